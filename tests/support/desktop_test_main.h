#pragma once

#include "support/private_desktop.h"

#include <QApplication>
#include <QTest>

// The main of a Qt Test class whose tests need a window manager: the class runs on a private
// desktop of the given screen size, which its constructor takes. Without that desktop no test
// can tell anything, so the run fails at once.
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
