// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

// The help is one page at the root of a help site: a web address that the build may name, or
// the folder where the game installs its own copy of the page.

inline constexpr auto HelpPageName = "trqen-mv-help.html";

// The configured address when there is one; otherwise the installed help folder, found from
// the folder that holds the running program.
QUrl findHelpSite(const QString& configured, const QString& programFolder);

// The help page at the root of a site.
QUrl helpPage(const QUrl& site);
