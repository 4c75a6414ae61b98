// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/help_site.h"

#include "build_settings.h"

#include <QDir>

QUrl findHelpSite(const QString& configured, const QString& programFolder)
{
    if (!configured.isEmpty())
        return QUrl(configured);
    return QUrl::fromLocalFile(QDir::cleanPath(QDir(programFolder).filePath(HelpFolderFromProgram)));
}

QUrl helpPage(const QUrl& site)
{
    // The site is a folder: without its closing slash, resolving would replace its last part.
    QUrl root = site;
    if (!root.path().endsWith('/'))
        root.setPath(root.path() + '/');
    return root.resolved(QUrl(HelpPageName));
}
