// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board_game.h"
#include "board/frmKey.h"
#include "controls/colors.h"
#include "controls/twips.h"
#include "support/typing.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>

namespace {

const QString Repeated = "YA SE ESCRIBIÓ, INTENTE OTRO.";
const QColor VowelGrey = RGB(224, 224, 224);
const QColor DigitGrey = RGB(192, 192, 192);
const QColor DarkBackground = RGB(64, 64, 64);

// A board with the keyboard window beside it, played with the pointer and the keys of a
// player: keys are named by their captions, "!" included.
struct KeyboardGame : BoardGame {
    using BoardGame::BoardGame;

    frmKey* keys() const { return test.program->loadedForm<frmKey>(); }

    // "Mostrar teclado": the keyboard window opens as the active window.
    bool open()
    {
        board->mnuKeyBoard_Click();
        return QTest::qWaitForWindowActive(keys());
    }

    Label* key(const QString& caption) const
    {
        if (caption == "!")
            return keys()->cmdAns;
        for (int i = 1; i <= KeyCount; ++i) {
            if (keys()->cmd[i]->caption() == caption)
                return keys()->cmd[i];
        }
        qFatal("no key %s", qPrintable(caption));
    }

    // The pointer's events go to the window, which hands them to whatever lies under the
    // pointer there: a hidden key takes none.
    QPoint inWindow(const QString& caption) const
    {
        Label* target = key(caption);
        return target->mapTo(keys(), target->rect().center());
    }
    void click(const QString& caption) { QTest::mouseClick(keys()->windowHandle(), Qt::LeftButton, {}, inWindow(caption)); }
    void clickKeys(const QString& captions)
    {
        for (QChar caption : captions)
            click(caption);
    }
    void press(const QString& caption) { QTest::mousePress(keys()->windowHandle(), Qt::LeftButton, {}, inWindow(caption)); }
    void release(const QString& caption) { QTest::mouseRelease(keys()->windowHandle(), Qt::LeftButton, {}, inWindow(caption)); }
    void hover(const QString& caption) { QTest::mouseMove(keys()->windowHandle(), inWindow(caption)); }

    // Keys typed while the keyboard window is the active one.
    void type(const QString& characters) { typeKeys(keys(), characters); }

    QImage look() const { return keys()->grab().toImage(); }
};

}

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void windowOpensBesideTheBoard();
    void plusTabShowsOrFocusesTheKeyboard();
    void keyIsEvaluatedWhileOkIsDisabled_data();
    void keyIsEvaluatedWhileOkIsDisabled();
    void digitKeysNeverHide_data();
    void digitKeysNeverHide();
    void typedKeys_data();
    void typedKeys();
    void answerKeyOpensTheStrip_data();
    void answerKeyOpensTheStrip();
    void overlayMergesWithThePixelsBeneath_data();
    void overlayMergesWithThePixelsBeneath();
    void keysUnavailableWithoutAGame_data();
    void keysUnavailableWithoutAGame();
    void newGameShowsEveryKeyAgain();
    void noKeyOvertakesTheEighthStrike();
    void closeBoxUnloadsAndTheBoardReloadsIt();
    void returningToTheMenuUnloadsTheKeyboardForGood();
    void hoverColours_data();
    void hoverColours();
    void moveOntoAHiddenKeyRestsEveryKey();
    void pressedBorder();
};

void TestKeyboard::windowOpensBesideTheBoard()
{
    // The keyboard opens by the board, 14 pixels below its top and inside the screen, with a
    // size the player cannot change.
    KeyboardGame game;
    QVERIFY(game.showActive());
    QVERIFY(game.open());
    frmKey* keys = game.keys();

    QCOMPARE(keys->windowTitle(), QString("TECLADO:"));
    QCOMPARE(keys->frameGeometry().top(), game.board->frameGeometry().top() + 14);
    QVERIFY(keys->screen()->availableGeometry().contains(keys->frameGeometry()));
    QCOMPARE(keys->client()->size(), QSize(px(2175), px(6735)));
    QCOMPARE(keys->minimumSize(), keys->maximumSize());
    QVERIFY(!(keys->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));
    QVERIFY(keys->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!keys->parentWidget());
}

void TestKeyboard::plusTabShowsOrFocusesTheKeyboard()
{
    // "+" opens the keyboard and greys "Mostrar teclado"; while it shows, "+" gives it the focus.
    KeyboardGame game;
    QVERIFY(game.showActive());
    QVERIFY(game.keys() && !game.keys()->isVisible());

    game.board->lblKey_Click();
    QVERIFY(QTest::qWaitForWindowActive(game.keys()));
    QVERIFY(!game.board->mnuKeyBoard->isEnabled());

    QVERIFY(game.showActive());
    game.board->lblKey_Click();
    QVERIFY(QTest::qWaitForWindowActive(game.keys()));
    QVERIFY(!game.board->mnuKeyBoard->isEnabled());
}

void TestKeyboard::keyIsEvaluatedWhileOkIsDisabled_data()
{
    QTest::addColumn<bool>("boardEnabled");
    QTest::newRow("on the usable board") << true;
    QTest::newRow("while the names dialog holds the board disabled") << false;
}

void TestKeyboard::keyIsEvaluatedWhileOkIsDisabled()
{
    // A key presses the disabled OK: its letter is evaluated, its key goes and the keyboard keeps
    // the focus, until the win gives the big button the focus and with it the board the
    // activation, which a disabled board does not take.
    QFETCH(bool, boardEnabled);
    KeyboardGame game;
    game.handOver("PERA");
    QVERIFY(game.showActive());
    QVERIFY(game.open());
    game.board->setEnabled(boardEnabled);
    QVERIFY(!Enabled(game.board->cmdOk));

    game.click("E");

    QCOMPARE(game.revealed(), QString("_E__"));
    QCOMPARE(game.board->txtAlfa->caption(), QString("E"));
    QVERIFY(!Visible(game.key("E")));
    QVERIFY(!game.vars().GuessFromKeyboard);
    QCOMPARE(QApplication::activeWindow(), game.keys());

    game.clickKeys("PRA");
    QCOMPARE(game.board->lblGame->caption(), QString("¡SALVADO!"));
    QVERIFY(!Visible(game.keys()->Frame1));
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), boardEnabled ? static_cast<QWidget*>(game.board) : game.keys());
    QCOMPARE(game.board->cmdGame->hasFocus(), boardEnabled);
}

void TestKeyboard::digitKeysNeverHide_data()
{
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("digit");
    QTest::addColumn<QString>("revealed");
    QTest::addColumn<QString>("strikes");
    QTest::newRow("a digit in the phrase") << "R2D2" << "2" << "_2_2" << "________";
    QTest::newRow("a missed digit") << "PERA" << "7" << "____" << "7_______";
    QTest::newRow("the wide 0 key") << "PERA" << "0" << "____" << "0_______";
}

void TestKeyboard::digitKeysNeverHide()
{
    // A digit's key stays after its guess; the second click on it is refused as a repeat.
    QFETCH(QString, phrase);
    QFETCH(QString, digit);
    QFETCH(QString, revealed);
    QFETCH(QString, strikes);
    KeyboardGame game;
    game.handOver(phrase);
    QVERIFY(game.open());

    game.click(digit);
    QCOMPARE(game.revealed(), revealed);
    QCOMPARE(game.strikes(), strikes);
    QVERIFY(Visible(game.key(digit)));
    QVERIFY(game.test.messages->texts().isEmpty());

    game.click(digit);
    QCOMPARE(game.test.messages->texts(), QStringList{Repeated});
    QCOMPARE(game.strikes(), strikes);
    QCOMPARE(game.board->txtAlfa->caption(), digit);
    QVERIFY(Visible(game.key(digit)));
}

void TestKeyboard::typedKeys_data()
{
    QTest::addColumn<QString>("earlier");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tried");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("e submits E") << "" << "e" << "E" << QStringList{};
    QTest::newRow("E submits E") << "" << "E" << "E" << QStringList{};
    QTest::newRow("ñ submits Ñ") << "" << "ñ" << "Ñ" << QStringList{};
    QTest::newRow("a digit submits itself") << "" << "3" << "3" << QStringList{};
    QTest::newRow("a letter whose key is gone is refused by the board")
        << "N" << "n" << "N" << QStringList{Repeated};
    QTest::newRow("# does nothing") << "" << "#" << "" << QStringList{};
    QTest::newRow(": does nothing") << "" << ":" << "" << QStringList{};
    QTest::newRow("á does nothing") << "" << "á" << "" << QStringList{};
    QTest::newRow("a blank does nothing") << "" << " " << "" << QStringList{};
    QTest::newRow("backspace does nothing") << "" << "\b" << "" << QStringList{};
    QTest::newRow("Enter does nothing") << "" << "\r" << "" << QStringList{};
}

void TestKeyboard::typedKeys()
{
    // A key typed on the keyboard window is a guess of its capital, or nothing when no key stands for it.
    QFETCH(QString, earlier);
    QFETCH(QString, text);
    QFETCH(QString, tried);
    QFETCH(QStringList, messages);
    KeyboardGame game;
    game.handOver("EÑE3");
    QVERIFY(game.open());
    game.clickKeys(earlier);

    game.type(text);

    QCOMPARE(game.board->txtAlfa->caption(), tried);
    QCOMPARE(game.test.messages->texts(), messages);
    QVERIFY(!Visible(game.board->frmeAnswer));
}

void TestKeyboard::answerKeyOpensTheStrip_data()
{
    QTest::addColumn<bool>("typed");
    QTest::newRow("the ! key clicked") << false;
    QTest::newRow("! typed on the keyboard window") << true;
}

void TestKeyboard::answerKeyOpensTheStrip()
{
    // "!" opens the board's answer strip with the focus in the answer box, and greys the keys.
    QFETCH(bool, typed);
    KeyboardGame game;
    QVERIFY(game.showActive());
    game.handOver("PERA");
    QVERIFY(game.open());

    if (typed)
        game.type("!");
    else
        game.click("!");

    QVERIFY(Visible(game.board->frmeAnswer));
    QVERIFY(!Enabled(game.board->txtLetter));
    QVERIFY(QTest::qWaitForWindowActive(game.board));
    QCOMPARE(QApplication::focusWidget(), game.board->txtWord);
    QVERIFY(Visible(game.keys()->shpVisible));
    QCOMPARE(game.key("!")->backColor(), Colors::HoverGreen);

    game.board->cmdCancel_Click();
    QVERIFY(!Visible(game.keys()->shpVisible));
}

void TestKeyboard::overlayMergesWithThePixelsBeneath_data()
{
    QTest::addColumn<QString>("under");
    QTest::addColumn<QColor>("beneath");
    QTest::addColumn<QColor>("greyed");
    QTest::newRow("a white key keeps its white") << "B" << Colors::White << Colors::White;
    QTest::newRow("a vowel keeps its grey") << "A" << VowelGrey << VowelGrey;
    QTest::newRow("a digit keeps its grey") << "7" << DigitGrey << DigitGrey;
    QTest::newRow("a hovered key pales") << "C" << Colors::NormalBlue << RGB(219, 212, 227);
    QTest::newRow("the background where a tried key was turns grey") << "N" << DarkBackground << DigitGrey;
    QTest::newRow("a key's outline turns grey") << "outline" << Colors::Black << DigitGrey;
    QTest::newRow("the ! key lies outside the overlay") << "!" << Colors::HoverGreen << Colors::HoverGreen;
}

void TestKeyboard::overlayMergesWithThePixelsBeneath()
{
    // The open strip ORs light grey into the keys: light keys stay, the dark parts turn grey.
    QFETCH(QString, under);
    QFETCH(QColor, beneath);
    QFETCH(QColor, greyed);
    KeyboardGame game;
    game.handOver("PERA");
    QVERIFY(game.open());
    game.click("N");
    game.hover("C");
    // Low in a key's box, clear of its caption; the outline at the left edge of "D".
    const QPoint point = under == "outline" ? game.key("D")->mapTo(game.keys(), QPoint(0, 28))
                                            : game.key(under)->mapTo(game.keys(), QPoint(5, 28));

    QCOMPARE(game.look().pixelColor(point), beneath);
    game.type("!");
    QCOMPARE(game.look().pixelColor(point), greyed);
}

void TestKeyboard::keysUnavailableWithoutAGame_data()
{
    QTest::addColumn<QString>("play");
    QTest::newRow("before the first game") << "";
    QTest::newRow("after a win") << "PERA";
    QTest::newRow("after the eighth miss") << "BCDFGHIJ";
    QTest::newRow("after a wrong whole phrase") << "=PERO";
    QTest::newRow("after a right whole phrase") << "=PERA";
    QTest::newRow("after NUEVO JUEGO") << "PE*";
}

void TestKeyboard::keysUnavailableWithoutAGame()
{
    // With no game running only "TECLADO NO DISPONIBLE" shows; no click or typed key reaches the board.
    QFETCH(QString, play);
    KeyboardGame game;
    if (!play.isEmpty())
        game.handOver("PERA");
    QVERIFY(game.open());
    if (play.startsWith('='))
        game.guessPhrase(play.mid(1));
    else if (play.endsWith('*')) {
        game.clickKeys(play.chopped(1));
        game.board->cmdGame_Click();
    } else
        game.clickKeys(play);
    game.board->tmrTrelquin_Timer();
    const QString tried = game.board->txtAlfa->caption();
    const QString strikes = game.strikes();
    const QStringList messages = game.test.messages->texts();

    QVERIFY(!Visible(game.keys()->Frame1));
    QVERIFY(!Visible(game.keys()->shpVisible));
    QVERIFY(Visible(game.keys()->Label1));
    QCOMPARE(game.keys()->Label1->caption(), QString("TECLADO NO DISPONIBLE"));
    game.type("z");
    game.type("!");
    game.click("Z");
    game.click("!");
    QCOMPARE(game.board->txtAlfa->caption(), tried);
    QCOMPARE(game.strikes(), strikes);
    QCOMPARE(game.test.messages->texts(), messages);
    QVERIFY(!Visible(game.board->frmeAnswer));
}

void TestKeyboard::newGameShowsEveryKeyAgain()
{
    // "NUEVO JUEGO" brings back every letter key; the key frame returns with the next hand-over.
    KeyboardGame game;
    game.handOver("PERA");
    QVERIFY(game.open());
    game.clickKeys("PEXÑ");

    game.board->cmdGame_Click();
    for (int i = 1; i <= KeyCount; ++i)
        QVERIFY2(Visible(game.keys()->cmd[i]), qPrintable(game.keys()->cmd[i]->caption()));
    QVERIFY(!Visible(game.keys()->Frame1));

    game.handOver("SOL");
    QVERIFY(Visible(game.keys()->Frame1));
}

void TestKeyboard::noKeyOvertakesTheEighthStrike()
{
    // Between the eighth strike and the death display the keys are still up, yet a key wins nothing.
    KeyboardGame game;
    game.handOver("PERA");
    QVERIFY(game.open());
    game.clickKeys("BCDFGHIJ");
    QCOMPARE(game.strikes(), QString("BCDFGHIJ"));
    QVERIFY(Visible(game.keys()->Frame1));

    game.clickKeys("PERA");
    QCOMPARE(game.revealed(), QString("____"));
    QVERIFY(game.board->lblGame->caption() != "¡SALVADO!");

    game.board->tmrTrelquin_Timer();
    QCOMPARE(game.board->lblGame->caption(), QString("¡MUERTO!"));
    QVERIFY(!Visible(game.keys()->Frame1));
}

void TestKeyboard::closeBoxUnloadsAndTheBoardReloadsIt()
{
    // The close box unloads the keyboard and offers it again; the next permission tick reloads it
    // hidden, with the running game's keys.
    KeyboardGame game;
    game.handOver("PERA");
    QVERIFY(game.open());
    game.clickKeys("EX");
    QPointer<frmKey> closed = game.keys();

    QVERIFY(closed->close());
    QVERIFY(game.board->mnuKeyBoard->isEnabled());
    QVERIFY(!game.keys());
    QTRY_VERIFY(!closed);

    game.board->tmrPermit_Timer();
    frmKey* reloaded = game.keys();
    QVERIFY(reloaded && !reloaded->isVisible());
    QVERIFY(Visible(reloaded->Frame1));
    QVERIFY(!Visible(reloaded->shpVisible));
    QVERIFY(!Visible(game.key("E")) && !Visible(game.key("X")));
    QVERIFY(Visible(game.key("P")));
    QVERIFY(Enabled(reloaded->cmdAns));
    QCOMPARE(reloaded->cmdAns->backColor(), Colors::HoverGreen);

    QVERIFY(game.open());
    QCOMPARE(game.keys(), reloaded);
    game.click("P");
    QCOMPARE(game.revealed(), QString("PE__"));
}

void TestKeyboard::returningToTheMenuUnloadsTheKeyboardForGood()
{
    // "Volver al menu" unloads the board, then the keyboard; nothing loads the keyboard again and
    // its unload leaves the board's menu alone.
    KeyboardGame game;
    game.handOver("PERA");
    QVERIFY(game.open());
    auto& vars = game.vars();
    vars.BackToMenu = true;

    QVERIFY(game.board->unload());
    game.board->keyboard().unloadWindow();

    QVERIFY(!game.keys());
    QVERIFY(!game.board->mnuKeyBoard->isEnabled());
    game.board->tmrPermit_Timer();
    QVERIFY(!game.keys());
    QCOMPARE(game.test.quitCalls, 1);
}

void TestKeyboard::hoverColours_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("hover");
    QTest::addColumn<QColor>("resting");
    QTest::newRow("a vowel turns red-orange") << "A" << Colors::RedOrange << VowelGrey;
    QTest::newRow("the last vowel too") << "U" << Colors::RedOrange << VowelGrey;
    QTest::newRow("a consonant turns blue") << "B" << Colors::NormalBlue << Colors::White;
    QTest::newRow("Ñ is a consonant") << "Ñ" << Colors::NormalBlue << Colors::White;
    QTest::newRow("a digit turns blue") << "7" << Colors::NormalBlue << DigitGrey;
    QTest::newRow("the wide 0 key") << "0" << Colors::NormalBlue << DigitGrey;
    QTest::newRow("the ! key") << "!" << Colors::NormalBlue << Colors::HoverGreen;
}

void TestKeyboard::hoverColours()
{
    // The key under the pointer wears its hover colour until the pointer moves onto another key.
    QFETCH(QString, caption);
    QFETCH(QColor, hover);
    QFETCH(QColor, resting);
    KeyboardGame game;
    game.handOver("PERA");
    QVERIFY(game.open());
    QCOMPARE(game.key(caption)->backColor(), resting);

    game.hover(caption);
    QCOMPARE(game.key(caption)->backColor(), hover);

    game.hover(caption == "Z" ? "Y" : "Z");
    QCOMPARE(game.key(caption)->backColor(), resting);
}

void TestKeyboard::moveOntoAHiddenKeyRestsEveryKey()
{
    // Over the place of a tried letter the pointer is over the bare key frame: every key rests.
    KeyboardGame game;
    game.handOver("PERA");
    QVERIFY(game.open());
    game.click("B");
    game.hover("A");
    QCOMPARE(game.key("A")->backColor(), Colors::RedOrange);

    game.hover("B");

    QCOMPARE(game.key("A")->backColor(), VowelGrey);
}

void TestKeyboard::pressedBorder()
{
    // A pressed key wears its border until its click, or, released elsewhere, until the next press.
    KeyboardGame game;
    game.handOver("PERA");
    QVERIFY(game.open());

    game.press("A");
    game.release("B");
    QVERIFY(game.key("A")->hasBorder());
    QVERIFY(game.board->txtAlfa->caption().isEmpty());

    game.press("C");
    QVERIFY(!game.key("A")->hasBorder());
    QVERIFY(game.key("C")->hasBorder());
    game.release("C");
    QVERIFY(!game.key("C")->hasBorder());
    QCOMPARE(game.board->txtAlfa->caption(), QString("C"));

    game.press("D");
    game.press("!");
    QVERIFY(game.key("!")->hasBorder());
    QVERIFY(game.key("D")->hasBorder());
    game.release("!");
    QVERIFY(!game.key("!")->hasBorder());
    QVERIFY(Visible(game.board->frmeAnswer));
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
