#pragma once

#include <QString>
#include <QUrl>

// The help is one page at the root of a help site: a web address that the build may name, or
// the folder where the game installs its own copy of the page.

inline constexpr auto HelpPageName = "trqen-mv-help.html";

// The configured address when there is one; otherwise the installed help folder, or, when
// the page is not installed there (the game runs from its build folder), the source tree's copy.
QUrl findHelpSite(const QString& configured, const QString& installedFolder, const QString& sourceFolder);

// The help page at the root of a site.
QUrl helpPage(const QUrl& site);
