// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/desktop_test_main.h"

#include <QWidget>

// The desktop that the window-manager tests stand on: what they read of it must be what the
// window manager did.
class TestPrivateDesktop : public DesktopTest {
    Q_OBJECT
public:
    using DesktopTest::DesktopTest;

private slots:
    void windowIsManaged();
};

void TestPrivateDesktop::windowIsManaged()
{
    // A shown window gets a frame around it, becomes the active one, minimises and comes back.
    QWidget window;
    window.resize(300, 200);
    window.move(100, 50);
    window.show();
    const quint32 id = window.winId();
    QTRY_COMPARE(m_desktop.activeWindow(), id);
    const QRect frame = m_desktop.frameGeometry(id);
    QCOMPARE(frame.topLeft(), QPoint(100, 50));
    QVERIFY(frame.width() > 300 && frame.height() > 200);
    QCOMPARE(m_desktop.screenSize(), QSize(800, 600));

    QVERIFY(m_desktop.minimise(id));
    QTRY_VERIFY(m_desktop.isMinimised(id));
    QTRY_VERIFY(window.isMinimized());
    window.showNormal();
    QTRY_VERIFY(!m_desktop.isMinimised(id));
}

int main(int argc, char* argv[])
{
    return runOnPrivateDesktop<TestPrivateDesktop>(argc, argv, {800, 600});
}

#include "tst_private_desktop.moc"
