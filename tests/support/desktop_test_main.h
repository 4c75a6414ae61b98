// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/private_desktop.h"

#include <QApplication>
#include <QTest>

// A Qt Test class whose tests need a window manager: it runs on the private desktop that
// runOnPrivateDesktop hands it.
class DesktopTest : public QObject {
public:
    explicit DesktopTest(const PrivateDesktop& desktop)
        : m_desktop(desktop)
    {
    }

protected:
    const PrivateDesktop& m_desktop;
};

// The main of a DesktopTest class: its tests run on a private desktop of the given screen size.
// Without that desktop no test can tell anything, so the run fails at once.
template <class TestClass>
int runOnPrivateDesktop(int argc, char* argv[], QSize screen)
{
    PrivateDesktop desktop(screen);
    if (!desktop.isReady()) {
        qCritical("No desktop for the tests: %s", qPrintable(desktop.error()));
        return 1;
    }
    desktop.enter();
    QApplication app(argc, argv);
    TestClass test(desktop);
    return QTest::qExec(&test, argc, argv);
}
