// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board_game.h"
#include "board/phrase_rules.h"
#include "controls/keycodes.h"
#include "support/typing.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>

namespace {

// Drives the letter, answer and theme boxes of the board with typed keys, pastes, double-clicks
// and focus changes, then checks the text, captions and game step that result. phraseKeyFilter
// calls the key filter directly and needs no board; the other tests each build a fresh InputGame,
// so no game state passes between them. A test with a _data partner runs once per row and reads
// the columns by name. The tick that enables OK is not waited for: tests call tmrPermit_Timer
// themselves, before any Enter that is meant to guess.
const QString Phrase = "SOL";
// answerBoxEnter looks for this text among the recorded messages, so it has to match the board's
// question character for character.
const QString AnswerQuestion = "¿Está seguro?, morirá si se equivoca.";

// A game of Phrase under way on the board, shown as the active window so that focus and keys
// reach the boxes as they reach them for the player.
struct InputGame : BoardGame {
    // Activation comes before the hand-over, so the game starts on a window that can already hold
    // the focus. A failed QVERIFY here would only return from the constructor and let the test run
    // on with an inactive board; qFatal ends the run instead.
    InputGame()
    {
        if (!showActive())
            qFatal("the board never became the active window");
        handOver(Phrase);
    }
};

}

class TestInput : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots as tests, except that a slot ending in _data only fills the
    // table for the test it is named after.
    void letterBoxKeys_data();
    void letterBoxKeys();
    void enterInLetterBox_data();
    void enterInLetterBox();
    void phraseKeyFilter_data();
    void phraseKeyFilter();
    void answerBoxTyping_data();
    void answerBoxTyping();
    void answerBoxEnter_data();
    void answerBoxEnter();
    void answerBoxLimit();
    void answerBoxDoubleClickEmpties();
    void themeTextBecomesTheme_data();
    void themeTextBecomesTheme();
    void themeDoubleClickKeepsTheme();
    void themeEnterMovesToLetterBox();
    void themeFocusStep_data();
    void themeFocusStep();
    void themeBoxHides_data();
    void themeBoxHides();
    void themeBoxStaysOpenUnderAMenu();
    void longThemePaste();
    void anyKeyInAnyBox_data();
    void anyKeyInAnyBox();
};

void TestInput::letterBoxKeys_data()
{
    // The values of a row follow the order of these columns, and QFETCH needs the same names and
    // types.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("letterEnabled");

    QTest::newRow("a character stays as typed") << "a" << "a" << true;
    QTest::newRow("a character replaces the last one") << "ab" << "b" << true;
    QTest::newRow("Ñ replaces a letter") << "aÑ" << "Ñ" << true;
    QTest::newRow("€ is a character key") << "a€" << "€" << true;
    // A blank counts as weaker than a character: it fills an empty box, gives way to the next
    // character, and is dropped when a character is already there.
    QTest::newRow("a blank enters an empty box") << " " << " " << true;
    QTest::newRow("a blank does not replace a character") << "a " << "a" << true;
    QTest::newRow("a character replaces a blank") << " b" << "b" << true;
    QTest::newRow("backspace empties the box") << "a\b" << "" << true;
    QTest::newRow("a control character edits nothing") << "a\x01" << "a" << true;
    QTest::newRow("a character outside the key set is dropped") << "aΩ" << "a" << true;
    QTest::newRow("Delete types no character") << "a\x7f" << "a" << true;
    // The "a" typed first is gone as well: "!" clears the box, disables it and opens the strip.
    QTest::newRow("! leaves the box empty and disabled") << "a!" << "" << false;
    QTest::newRow("+ stays in the box") << "a+" << "+" << true;
}

void TestInput::letterBoxKeys()
{
    // The letter box holds only the last character key; "!" opens the answer strip instead.
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(bool, letterEnabled);
    InputGame game;

    typeKeys(game.board->txtLetter, keys);

    QCOMPARE(game.board->txtLetter->text(), text);
    QCOMPARE(Enabled(game.board->txtLetter), letterEnabled);
    // The strip is expected to be open exactly when the letter box is disabled, so one column
    // serves both checks.
    QCOMPARE(Visible(game.board->frmeAnswer), !letterEnabled);
}

void TestInput::enterInLetterBox_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<bool>("okEnabledFirst");
    QTest::addColumn<QString>("tried");
    QTest::addColumn<QString>("firstStrike");

    // With OK still disabled, the "a" has to stay in the box, untried and without a strike.
    QTest::newRow("Enter before OK is enabled does nothing") << "a" << false << "" << "";
    // The guess is made in upper case, and since SOL has no A it also lands in the first strike
    // label.
    QTest::newRow("Enter once OK is enabled guesses the character") << "a" << true << "A" << "A";
    QTest::newRow("a + left in the box is guessed as a miss") << "+" << true << "+" << "+";
}

void TestInput::enterInLetterBox()
{
    // Enter in the letter box runs OK only while the permission timer has OK enabled.
    QFETCH(QString, character);
    QFETCH(bool, okEnabledFirst);
    QFETCH(QString, tried);
    QFETCH(QString, firstStrike);
    InputGame game;

    typeKeys(game.board->txtLetter, character);
    // Has to run between the character and Enter, because the Enter below is ignored while OK is
    // disabled.
    if (okEnabledFirst)
        game.board->tmrPermit_Timer();
    typeKeys(game.board->txtLetter, "\r");

    QCOMPARE(game.board->txtAlfa->caption(), tried);
    QCOMPARE(game.board->lblStrike[1]->caption(), firstStrike);
    // A guess empties the box; a refused Enter leaves the character where it was.
    QCOMPARE(game.board->txtLetter->text(), okEnabledFirst ? QString() : character);
}

void TestInput::phraseKeyFilter_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("boxIsEmpty");
    QTest::addColumn<bool>("allowed");

    // Reads just the first UTF-16 unit of the literal, which is enough for the characters below
    // because each fits in one unit.
    const auto code = [](const char16_t* character) { return KeyCodes::fromChar(QChar(*character)); };
    QTest::newRow("digit 0") << code(u"0") << true << true;
    QTest::newRow("digit 9") << code(u"9") << false << true;
    QTest::newRow("capital A") << code(u"A") << true << true;
    QTest::newRow("capital Z") << code(u"Z") << false << true;
    QTest::newRow("small a") << code(u"a") << true << true;
    QTest::newRow("small z") << code(u"z") << false << true;
    QTest::newRow("capital Ñ") << code(u"Ñ") << true << true;
    QTest::newRow("small ñ") << code(u"ñ") << false << true;
    // The blank is the one key listed with two outcomes: the same code is refused in an empty box
    // and accepted after text.
    QTest::newRow("a blank cannot start the phrase") << int(KeyCodes::Blank) << true << false;
    QTest::newRow("a blank may follow text") << int(KeyCodes::Blank) << false << true;
    QTest::newRow("backspace in an empty box") << int(KeyCodes::Backspace) << true << true;
    QTest::newRow("backspace after text") << int(KeyCodes::Backspace) << false << true;
    QTest::newRow("accented á") << code(u"á") << false << false;
    QTest::newRow("accented É") << code(u"É") << false << false;
    QTest::newRow("ü") << code(u"ü") << false << false;
    QTest::newRow("comma") << code(u",") << false << false;
    QTest::newRow("hyphen") << code(u"-") << false << false;
    QTest::newRow("exclamation mark") << code(u"!") << false << false;
    QTest::newRow("Enter") << int(KeyCodes::Enter) << false << false;
    // A Ctrl+letter code is the letter's place in the alphabet: C is 3, V is 22, X is 24 and Z is
    // 26.
    QTest::newRow("copy, Ctrl+C") << 3 << false << false;
    QTest::newRow("paste, Ctrl+V") << 22 << false << false;
    QTest::newRow("cut, Ctrl+X") << 24 << false << false;
    QTest::newRow("undo, Ctrl+Z") << 26 << false << false;
    QTest::newRow("DEL") << 127 << false << false;
    QTest::newRow("no key") << int(KeyCodes::None) << false << false;
}

void TestInput::phraseKeyFilter()
{
    // A phrase box takes digits, letters of both cases with Ñ and ñ, backspace, and blanks after text.
    QFETCH(int, code);
    QFETCH(bool, boxIsEmpty);
    QFETCH(bool, allowed);

    // An accepted key comes back unchanged and a refused one comes back as None, so the filter
    // never swaps one character for another in these rows.
    QCOMPARE(PhraseRules::filterKey(code, boxIsEmpty), allowed ? code : int(KeyCodes::None));
}

void TestInput::answerBoxTyping_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");

    // The blank meets an empty box and is dropped; the box is still empty when "A" arrives, so the
    // result has no leading blank.
    QTest::newRow("a blank typed first is dropped") << " A" << "A";
    QTest::newRow("blanks follow text, one after another") << "A  B" << "A  B";
    QTest::newRow("lower case and ñ as typed") << "añB" << "añB";
    QTest::newRow("accents and punctuation dropped") << "áéü,-A" << "A";
    QTest::newRow("backspace works") << "AB\b" << "A";
    QTest::newRow("Enter while OK is disabled is dropped") << "A\r" << "A";
    // These are the codes for Ctrl+C, V, X and Z in hexadecimal: 0x16 is 22, 0x18 is 24 and 0x1a
    // is 26.
    QTest::newRow("control characters dropped") << "A\x03\x16\x18\x1a" << "A";
    QTest::newRow("characters outside the key set dropped") << "AΩ😀" << "A";
}

void TestInput::answerBoxTyping()
{
    // Typed keys reach the answer box only through the phrase key filter.
    QFETCH(QString, keys);
    QFETCH(QString, text);
    InputGame game;
    // Opens the answer strip, which holds the box under test.
    game.board->cmdMore_Click();

    typeKeys(game.board->txtWord, keys);

    QCOMPARE(game.board->txtWord->text(), text);
}

void TestInput::answerBoxEnter_data()
{
    QTest::addColumn<bool>("okEnabledFirst");
    QTest::newRow("before OK is enabled") << false;
    QTest::newRow("once OK is enabled") << true;
}

void TestInput::answerBoxEnter()
{
    // Enter in the answer box risks the whole phrase, but only once OK is enabled.
    QFETCH(bool, okEnabledFirst);
    InputGame game;
    game.board->cmdMore_Click();
    // Lower case is deliberate: the filter keeps it as typed, and the phrase must still be
    // recognised as SOL for the win below.
    typeKeys(game.board->txtWord, "sol");
    if (okEnabledFirst)
        game.board->tmrPermit_Timer();

    typeKeys(game.board->txtWord, "\r");

    // Without the tick neither the question nor the win may appear; with it, the game has to pass
    // through the question to the win.
    QCOMPARE(game.test.messages->texts().contains(AnswerQuestion), okEnabledFirst);
    QCOMPARE(game.board->lblGame->caption(), okEnabledFirst ? "¡SALVADO!" : "JUGANDO...");
}

void TestInput::answerBoxLimit()
{
    // The answer box holds 42 characters, typed or pasted; Ctrl+V is a dropped control key there.
    InputGame game;
    game.board->cmdMore_Click();

    // Of 50 typed characters the first 42 stay and the last 8 are dropped.
    typeKeys(game.board->txtWord, QString(50, 'A'));
    QCOMPARE(game.board->txtWord->text(), QString(MaxPhraseLength, 'A'));

    // A full box would take nothing from the paste, so it is emptied first. The clipboard holds B
    // rather than A, so text left over from the typing cannot pass for pasted text.
    game.board->txtWord->clear();
    QApplication::clipboard()->setText(QString(100, 'B'));
    // The clipboard is already filled, so an empty box afterwards means the key was dropped, not
    // that there was nothing to paste.
    QTest::keyClick(game.board->txtWord, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(game.board->txtWord->text(), QString());
    // paste() does not go through a key press, so here the length limit alone cuts the 100
    // characters to 42.
    game.board->txtWord->paste();
    QCOMPARE(game.board->txtWord->text(), QString(MaxPhraseLength, 'B'));
}

void TestInput::answerBoxDoubleClickEmpties()
{
    // A double-click empties the answer box.
    InputGame game;
    game.board->cmdMore_Click();
    typeKeys(game.board->txtWord, "SOL");

    QTest::mouseDClick(game.board->txtWord, Qt::LeftButton);

    QCOMPARE(game.board->txtWord->text(), QString());
}

void TestInput::themeTextBecomesTheme_data()
{
    QTest::addColumn<bool>("typed");
    QTest::newRow("written by code") << false;
    QTest::newRow("typed key by key") << true;
}

void TestInput::themeTextBecomesTheme()
{
    // Any non-empty text of the theme box becomes the game's theme at once and reopens the inputs.
    QFETCH(bool, typed);
    InputGame game;
    // Bound by reference, so the step written below reaches the running game and the later checks
    // read its current values.
    auto& vars = game.vars();
    // Sets up what the theme text has to undo: the strip opened, its button disabled and the step
    // at PasoTema. Without this the final checks could pass with no effect from the theme box.
    game.board->cmdMore_Click();
    game.board->cmdMore->setEnabled(false);
    vars.Paso = PasoTema;
    game.board->txtTheme->show();

    // Typing changes the text once per key, so each beginning ("M", "Mi", ...) becomes the theme
    // in turn; setText delivers the whole text in one change.
    if (typed)
        typeKeys(game.board->txtTheme, "Mis frutas");
    else
        game.board->txtTheme->setText("Mis frutas");

    QCOMPARE(vars.ThemeCaption, "Mis frutas");
    QCOMPARE(game.board->lblTheme->caption(), "Mis frutas");
    QCOMPARE(vars.Paso, PasoLetra);
    QVERIFY(Enabled(game.board->txtLetter));
    QVERIFY(Enabled(game.board->cmdMore));
}

void TestInput::themeDoubleClickKeepsTheme()
{
    // Emptying the theme box leaves the game's theme alone; Enter then blanks only the theme bar.
    InputGame game;
    auto& vars = game.vars();
    game.board->txtTheme->show();
    game.board->txtTheme->setText("FRUTAS");

    // The theme is kept in ThemeCaption and shown in lblTheme. An emptied box changes neither of
    // them.
    QTest::mouseDClick(game.board->txtTheme, Qt::LeftButton);
    QCOMPARE(game.board->txtTheme->text(), QString());
    QCOMPARE(vars.ThemeCaption, "FRUTAS");
    QCOMPARE(game.board->lblTheme->caption(), "FRUTAS");

    // Enter copies the empty box to the bar but not to ThemeCaption, so the two differ from here
    // on.
    typeKeys(game.board->txtTheme, "\r");
    QCOMPARE(game.board->lblTheme->caption(), QString());
    QCOMPARE(vars.ThemeCaption, "FRUTAS");
}

void TestInput::themeEnterMovesToLetterBox()
{
    // Enter closes the theme box and hands the letter box the focus.
    InputGame game;
    // Qt gives no focus to a disabled widget, so Enter has to enable the letter box before it can
    // pass the focus on.
    game.board->txtLetter->setEnabled(false);
    game.board->txtTheme->show();
    game.board->txtTheme->setFocus();

    typeKeys(game.board->txtTheme, "\r");

    QVERIFY(!Visible(game.board->txtTheme));
    QVERIFY(Enabled(game.board->txtLetter));
    QCOMPARE(QApplication::focusWidget(), game.board->txtLetter);
}

void TestInput::themeFocusStep_data()
{
    QTest::addColumn<bool>("letterEnabled");
    QTest::addColumn<Integer>("paso");
    QTest::newRow("letter box enabled: the step stays") << true << PasoLetra;
    QTest::newRow("letter box disabled: editing the theme") << false << PasoTema;
}

void TestInput::themeFocusStep()
{
    // The theme box taking the focus is the theme step only while no letter can be typed.
    QFETCH(bool, letterEnabled);
    QFETCH(Integer, paso);
    InputGame game;
    // Set before the theme box gets the focus, since the step is decided at that moment from
    // whether the letter box is enabled.
    game.board->txtLetter->setEnabled(letterEnabled);
    game.board->txtTheme->show();

    game.board->txtTheme->setFocus();

    QCOMPARE(game.vars().Paso, paso);
}

void TestInput::themeBoxHides_data()
{
    QTest::addColumn<bool>("themeFocusedFirst");
    QTest::addColumn<QString>("takesFocus");
    QTest::newRow("it loses the focus") << true << "cmdGame";
    // The theme box never has the focus in this row, so it can close only because the letter box
    // gains it.
    QTest::newRow("the letter box takes the focus") << false << "txtLetter";
}

void TestInput::themeBoxHides()
{
    // The theme box closes as soon as the focus is elsewhere, and whenever the letter box gets it.
    QFETCH(bool, themeFocusedFirst);
    QFETCH(QString, takesFocus);
    InputGame game;
    game.board->txtTheme->show();
    (themeFocusedFirst ? static_cast<QWidget*>(game.board->txtTheme) : game.board->cmdGame)->setFocus();
    // Confirms that the box is still open beforehand, also when it is merely shown while cmdGame
    // has the focus. Parking the focus on cmdGame also makes the letter box's focus below a real
    // change.
    QVERIFY(Visible(game.board->txtTheme));

    // findChild looks the widget up by object name and returns null for an unknown one, so the row
    // values must match the names set on the board.
    game.board->findChild<QWidget*>(takesFocus)->setFocus();

    QVERIFY(!Visible(game.board->txtTheme));
}

void TestInput::themeBoxStaysOpenUnderAMenu()
{
    // A menu opened over the window takes no focus from the theme box, so the box stays open.
    InputGame game;
    game.board->txtLetter->setEnabled(false);
    game.board->txtTheme->show();
    game.board->txtTheme->setFocus();
    // Focusing the theme box with the letter box disabled has just set the step to PasoTema.
    // Putting it back to PasoLetra makes a trap: if closing the menu counted as a new focus, the
    // step would change again and the last check would fail.
    game.vars().Paso = PasoLetra;
    auto* menu = game.board->findChild<QMenu*>("mnuOptions");

    // popup() returns at once, unlike exec(), so the test can look at the theme box while the menu
    // is open.
    menu->popup(game.board->mapToGlobal(QPoint(0, 0)));
    QVERIFY(menu->isVisible());
    QVERIFY(Visible(game.board->txtTheme));
    menu->close();

    QVERIFY(Visible(game.board->txtTheme));
    QCOMPARE(QApplication::focusWidget(), game.board->txtTheme);
    QCOMPARE(game.vars().Paso, PasoLetra);
}

void TestInput::longThemePaste()
{
    // The theme box has no limit of its own: a long paste becomes the theme whole.
    InputGame game;
    game.board->txtTheme->show();
    QApplication::clipboard()->setText(QString(10000, 'T'));

    // The same shortcut that the answer box drops does paste here, because the theme box does not
    // use the phrase key filter.
    QTest::keyClick(game.board->txtTheme, Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(game.vars().ThemeCaption.size(), 10000);
    QCOMPARE(game.board->lblTheme->caption(), game.vars().ThemeCaption);
}

void TestInput::anyKeyInAnyBox_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("letter box") << "txtLetter";
    QTest::newRow("theme box") << "txtTheme";
    QTest::newRow("answer box") << "txtWord";
}

void TestInput::anyKeyInAnyBox()
{
    // Every code of the key set, editing keys and characters beyond it, typed through games that
    // are won, lost and begun again, leave each box within its rules.
    QFETCH(QString, box);
    InputGame game;
    auto* target = game.board->findChild<TextBox*>(box);
    // True only in the txtWord row; it decides whether the strip should be open while keys are
    // typed.
    const bool answering = target == game.board->txtWord;
    const auto keepPlaying = [&] {
        // A disabled letter box with no strip open means that no game is taking input, as after a
        // win or a loss, so a new one is started and handed the phrase.
        if (!Enabled(game.board->txtLetter) && !Visible(game.board->frmeAnswer)) {
            game.board->mnuMenuNew_Click();
            game.handOver(Phrase);
        }
        // Acts only when the strip is in the wrong state: it opens the strip for the answer box,
        // and closes it for the other two, for instance after a typed "!".
        if (Visible(game.board->frmeAnswer) != answering)
            answering ? game.board->cmdMore_Click() : game.board->cmdCancel_Click();
        // Enter and focus moves hide the theme box, so it is shown again before each key.
        game.board->txtTheme->show();
    };
    QString keys;
    for (int code = 1; code <= 255; ++code)
        keys += KeyCodes::toChar(code);
    // Adds further backspaces and an Enter, then characters outside the key set: a Greek letter,
    // an emoji and an invisible joiner.
    keys += "\b\b\rΩ😀\u200d";

    // Splits by code point, not by UTF-16 unit: the emoji takes two units and would otherwise be
    // typed as two meaningless halves.
    for (char32_t key : keys.toUcs4()) {
        keepPlaying();
        typeKeys(target, QString::fromUcs4(&key, 1));
        // Enables OK so that the Enter on the next line can really submit; this is how games get
        // won and lost during the loop.
        game.board->tmrPermit_Timer();
        typeKeys(target, "\x7f\r");
        game.letTimePass();
        QVERIFY(game.board->txtLetter->text().size() <= 1);
        QVERIFY(game.board->txtWord->text().size() <= MaxPhraseLength);
        // Passing false treats each character as following text, so blanks are accepted at any
        // position. With an empty answer box the loop checks nothing.
        for (QChar typed : game.board->txtWord->text())
            QVERIFY(PhraseRules::filterKey(KeyCodes::fromChar(typed), false) != KeyCodes::None);
    }
}

// Supplies main() with the QApplication that widgets, focus and clipboard need. The .moc include
// below is required because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestInput)
#include "tst_input.moc"
