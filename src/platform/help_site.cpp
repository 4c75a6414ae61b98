#include "platform/help_site.h"

#include <QDir>
#include <QFileInfo>

QUrl findHelpSite(const QString& configured, const QString& installedFolder, const QString& sourceFolder)
{
    if (!configured.isEmpty())
        return QUrl(configured);
    const bool installed = QFileInfo::exists(QDir(installedFolder).filePath(HelpPageName));
    return QUrl::fromLocalFile(installed ? installedFolder : sourceFolder);
}

QUrl helpPage(const QUrl& site)
{
    // The site is a folder: without its closing slash, resolving would replace its last part.
    QUrl root = site;
    if (!root.path().endsWith('/'))
        root.setPath(root.path() + '/');
    return root.resolved(QUrl(HelpPageName));
}
