// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/browser.h"

#include <QDesktopServices>

void DesktopBrowser::open(const QUrl& page)
{
    // The desktop picks the handler by scheme, so local pages work too.
    QDesktopServices::openUrl(page);
}
