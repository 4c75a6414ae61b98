// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/desktop_game.h"
#include "designer/frmDiseno.h"
#include "startup/frmNames.h"
#include "support/desktop_test_main.h"
#include "word_selection/frmWord2.h"

// What the game's windows do under a window manager, on a 1600 x 1000 screen: which stays
// above which, what comes back from minimised, which window the next key reaches, and where
// the keyboard window opens.
class TestWindowManager : public DesktopTest {
    Q_OBJECT
public:
    using DesktopTest::DesktopTest;

private slots:
    void dialogStaysAboveTheDisabledBoard_data();
    void dialogStaysAboveTheDisabledBoard();
    void showingBringsAMinimisedWindowBack_data();
    void showingBringsAMinimisedWindowBack();
    void closingTheDesignerHandsTheFocusOn_data();
    void closingTheDesignerHandsTheFocusOn();
    void keyAfterTheRepeatNoticeReachesTheKeyboard();
    void enterAfterAnEndOnTheKeyboardPressesNuevoJuego_data();
    void enterAfterAnEndOnTheKeyboardPressesNuevoJuego();
    void keyboardOpensBesideTheBoard();
    void namesDialogOpensAtItsPlaceEveryTime();
};

void TestWindowManager::dialogStaysAboveTheDisabledBoard_data()
{
    QTest::addColumn<bool>("names");
    QTest::newRow("Editar jugadores: the names dialog") << true;
    QTest::newRow("JUGAR: the word dialog") << false;
}

void TestWindowManager::dialogStaysAboveTheDisabledBoard()
{
    // A click on the board that a dialog holds disabled leaves the dialog above it, in reach.
    QFETCH(bool, names);
    DesktopGame game(m_desktop);
    QVERIFY(game.showBoard());
    QVERIFY(names ? m_desktop.pressKey("ctrl+j") : game.click(game.board->cmdGame));
    Form* dialog = nullptr;
    QVERIFY(QTest::qWaitFor([&] {
        dialog = names ? static_cast<Form*>(game.test.program->loadedForm<frmNames>())
                       : game.test.program->loadedForm<frmWord2>();
        return dialog;
    }, DesktopGame::Timeout));
    QVERIFY(game.becomesActive(dialog));

    // The letter box lies outside both dialogs; the window manager activates what is clicked.
    QVERIFY(game.click(game.board->txtLetter));
    QVERIFY(game.becomesActive(game.board));

    QVERIFY(m_desktop.isAbove(dialog->winId(), game.board->winId()));
}

void TestWindowManager::showingBringsAMinimisedWindowBack_data()
{
    QTest::addColumn<bool>("keyboard");
    QTest::newRow("+ brings back the keyboard window") << true;
    QTest::newRow("Cambiar diseño brings back the designer") << false;
}

void TestWindowManager::showingBringsAMinimisedWindowBack()
{
    // The command that shows a window restores it from minimised, above the board and active.
    QFETCH(bool, keyboard);
    DesktopGame game(m_desktop);
    QVERIFY(game.showBoard());
    Form* window;
    if (keyboard) {
        QVERIFY(game.openKeyboard());
        window = game.keys();
    } else {
        QVERIFY(game.choose("mnuOptions", game.board->mnuMenuColors));
        QTRY_VERIFY_WITH_TIMEOUT(window = game.test.program->loadedForm<frmDiseno>(), DesktopGame::Timeout);
        QVERIFY(game.becomesActive(window));
    }

    QVERIFY(m_desktop.minimise(window->winId()));
    QTRY_VERIFY2_WITH_TIMEOUT(m_desktop.isMinimised(window->winId()) && window->isMinimized(),
                              qPrintable(QString("minimised for the window manager %1, for Qt %2")
                                             .arg(m_desktop.isMinimised(window->winId())).arg(window->isMinimized())),
                              DesktopGame::Timeout);
    QVERIFY(game.becomesActive(game.board));
    if (keyboard) {
        // "Mostrar teclado" stays greyed: the keyboard window exists, minimised or not.
        QVERIFY(!game.board->mnuKeyBoard->isEnabled());
        QVERIFY(game.click(game.board->lblKey));
    } else {
        QVERIFY(game.choose("mnuOptions", game.board->mnuMenuColors));
    }

    QVERIFY(game.becomesActive(window));
    QVERIFY(!m_desktop.isMinimised(window->winId()));
    QVERIFY(m_desktop.isAbove(window->winId(), game.board->winId()));
}

void TestWindowManager::closingTheDesignerHandsTheFocusOn_data()
{
    QTest::addColumn<bool>("namesOpen");
    QTest::newRow("to the board") << false;
    QTest::newRow("to the names dialog while it holds the board disabled") << true;
}

void TestWindowManager::closingTheDesignerHandsTheFocusOn()
{
    // The designer's close makes the board the active window; while the names dialog holds the
    // board disabled, the names dialog, where the keys are of use.
    QFETCH(bool, namesOpen);
    DesktopGame game(m_desktop);
    QVERIFY(game.showBoard());
    QVERIFY(game.choose("mnuOptions", game.board->mnuMenuColors));
    frmDiseno* designer = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(designer = game.test.program->loadedForm<frmDiseno>(), DesktopGame::Timeout);
    QVERIFY(game.becomesActive(designer));
    QWidget* handedTo = game.board;
    if (namesOpen) {
        QVERIFY(game.click(game.board->txtLetter));
        QVERIFY(game.becomesActive(game.board));
        QVERIFY(m_desktop.pressKey("ctrl+j"));
        QTRY_VERIFY_WITH_TIMEOUT(handedTo = game.test.program->loadedForm<frmNames>(), DesktopGame::Timeout);
        QVERIFY(game.becomesActive(handedTo));
        QVERIFY(m_desktop.activate(designer->winId()));
        QVERIFY(game.becomesActive(designer));
    }

    // Openbox closes the active window on Alt+F4, as its close box does.
    QVERIFY(m_desktop.pressKey("alt+F4"));

    QTRY_VERIFY_WITH_TIMEOUT(!game.test.program->loadedForm<frmDiseno>(), DesktopGame::Timeout);
    QVERIFY(game.becomesActive(handedTo));
}

void TestWindowManager::keyAfterTheRepeatNoticeReachesTheKeyboard()
{
    // After "YA SE ESCRIBIÓ" for a key of the keyboard window, the next key typed reaches it.
    DesktopGame game(m_desktop, TestProgram::Boxes::Desktop);
    game.handOver("PERA");
    QVERIFY(game.showBoard());
    QVERIFY(game.openKeyboard());
    QVERIFY(game.type("7"));
    QTRY_COMPARE_WITH_TIMEOUT(game.board->triedCharacters(), QString("7"), DesktopGame::Timeout);
    BoxCloser closer(m_desktop);

    QVERIFY(game.type("7"));
    QTRY_COMPARE_WITH_TIMEOUT(closer.closedTexts, QStringList{"YA SE ESCRIBIÓ, INTENTE OTRO."}, DesktopGame::Timeout);
    QVERIFY(game.becomesActive(game.keys()));
    QVERIFY(game.type("e"));

    QTRY_COMPARE_WITH_TIMEOUT(game.revealed(), QString("_E__"), DesktopGame::Timeout);
}

void TestWindowManager::enterAfterAnEndOnTheKeyboardPressesNuevoJuego_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("status");
    QTest::newRow("the win") << "pera" << "¡SALVADO!";
    QTest::newRow("the death, at the gallows' next tick") << "12345678" << "¡MUERTO!";
}

void TestWindowManager::enterAfterAnEndOnTheKeyboardPressesNuevoJuego()
{
    // The end of a game played on the keyboard window gives the big button the focus, and the
    // board with it: Enter presses "NUEVO JUEGO".
    QFETCH(QString, keys);
    QFETCH(QString, status);
    DesktopGame game(m_desktop);
    game.handOver("PERA");
    QVERIFY(game.showBoard());
    QVERIFY(game.openKeyboard());

    QVERIFY(game.type(keys));
    QTRY_COMPARE_WITH_TIMEOUT(game.board->lblGame->caption(), status, DesktopGame::Timeout);
    QVERIFY(game.becomesActive(game.board));
    QVERIFY(m_desktop.pressKey("Return"));

    QTRY_COMPARE_WITH_TIMEOUT(game.board->cmdGame->text(), QString("JUGAR"), DesktopGame::Timeout);
}

void TestWindowManager::keyboardOpensBesideTheBoard()
{
    // Where the screen has room, the keyboard window opens beside the board, not over it.
    DesktopGame game(m_desktop);
    QVERIFY(game.showBoard());
    QVERIFY(game.openKeyboard());

    const QRect board = game.frameOf(game.board);
    const QRect keyboard = game.frameOf(game.keys());
    QVERIFY2(!keyboard.intersects(board), qPrintable(QString("keyboard %1,%2 %3x%4 over the board %5,%6 %7x%8")
        .arg(keyboard.x()).arg(keyboard.y()).arg(keyboard.width()).arg(keyboard.height())
        .arg(board.x()).arg(board.y()).arg(board.width()).arg(board.height())));
    QCOMPARE(keyboard.left(), board.left() + board.width() + 22);
    QCOMPARE(keyboard.top(), board.top() + 14);
}

void TestWindowManager::namesDialogOpensAtItsPlaceEveryTime()
{
    // The names dialog's frame opens with its top-left corner at its place, whatever was shown before.
    DesktopGame game(m_desktop);
    QVERIFY(game.showBoard());
    const QPoint place(px(13140), px(4755));
    for (bool keyboardFirst : {false, true}) {
        if (keyboardFirst) {
            QVERIFY(game.openKeyboard());
            QVERIFY(game.click(game.board->txtLetter));
            QVERIFY(game.becomesActive(game.board));
        }
        QVERIFY(m_desktop.pressKey("ctrl+j"));
        frmNames* names = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(names = game.test.program->loadedForm<frmNames>(), DesktopGame::Timeout);
        QVERIFY(game.becomesActive(names));
        QCOMPARE(game.frameOf(names).topLeft(), place);
        // "ACEPTAR" gives the board back the focus.
        QVERIFY(game.click(names->cmdOk));
        QVERIFY(game.becomesActive(game.board));
    }
}

int main(int argc, char* argv[])
{
    return runOnPrivateDesktop<TestWindowManager>(argc, argv, {1600, 1000});
}

#include "tst_window_manager.moc"
