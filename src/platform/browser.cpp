#include "platform/browser.h"

#include <QDesktopServices>

void DesktopBrowser::open(const QUrl& page)
{
    QDesktopServices::openUrl(page);
}
