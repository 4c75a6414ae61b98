// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>

// Opens a page in the desktop's browser, in a window of its own that the game leaves open.
// Nothing tells the game whether the page opened: the help fails silently.
class Browser {
public:
    virtual ~Browser() = default;
    virtual void open(const QUrl& page) = 0;
};

class DesktopBrowser : public Browser {
public:
    void open(const QUrl& page) override;
};
