// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/desktop_game.h"
#include "support/desktop_test_main.h"

// The game on a 1024 x 768 screen, which has no room beside the board on either side.
class TestSmallScreen : public DesktopTest {
    Q_OBJECT
public:
    using DesktopTest::DesktopTest;

private slots:
    void keyboardOpensInsideTheScreen();
};

void TestSmallScreen::keyboardOpensInsideTheScreen()
{
    // With no room beside the board, the keyboard window opens at the screen's right edge, whole.
    DesktopGame game(m_desktop);
    QVERIFY(game.showBoard());
    QVERIFY(game.openKeyboard());

    const QRect keyboard = game.frameOf(game.keys());
    QVERIFY(QRect(QPoint(0, 0), m_desktop.screenSize()).contains(keyboard));
    QCOMPARE(keyboard.right(), m_desktop.screenSize().width() - 1);
    QCOMPARE(keyboard.top(), game.frameOf(game.board).top() + 14);
}

int main(int argc, char* argv[])
{
    return runOnPrivateDesktop<TestSmallScreen>(argc, argv, {1024, 768});
}

#include "tst_small_screen.moc"
