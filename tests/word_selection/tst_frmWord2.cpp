// SPDX-License-Identifier: GPL-3.0-or-later
#include "word_selection/frmWord2.h"

#include "controls/colors.h"
#include "controls/properties.h"
#include "state/word_bank.h"
#include "support/close_request.h"
#include "support/moment.h"
#include "support/settings_file_helpers.h"
#include "word_dialog_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

namespace {

// The colour that a button shows on screen, beside its caption.
QColor faceOf(QWidget* button)
{
    const QImage look = button->grab().toImage();
    return look.pixelColor(3, look.height() / 2);
}

}

class TestFrmWord2 : public QObject {
    Q_OBJECT

private slots:
    void browsingRunsRoundTheCycle_data();
    void browsingRunsRoundTheCycle();
    void showingAThemeRewritesTheSettings_data();
    void showingAThemeRewritesTheSettings();
    void hiddenThemeDrawsItsOwnTheme_data();
    void hiddenThemeDrawsItsOwnTheme();
    void okHandsTheDrawnWordToTheBoard_data();
    void okHandsTheDrawnWordToTheBoard();
    void repeatedThemeSwitchesAutomaticWordOn_data();
    void repeatedThemeSwitchesAutomaticWordOn();
    void automaticOk_data();
    void automaticOk();
    void closeBoxStartsNoGame();
    void boardCloseBoxWaitsForTheDialog();
    void boardTakesTheFocusBack_data();
    void boardTakesTheFocusBack();
    void okTurnsGreenUnderTheMouse();
};

void TestFrmWord2::browsingRunsRoundTheCycle_data()
{
    QTest::addColumn<int>("startTheme");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QString>("shownTheme");
    QTest::addColumn<int>("themeIndex");

    QTest::newRow("> on 19 shows 20") << 19 << true << "MATEMÁTICAS" << 20;
    QTest::newRow("> on 20 shows ????") << 20 << true << "????" << 0;
    QTest::newRow("> on ???? shows 1") << 0 << true << "COMIDA MEXICANA" << 1;
    QTest::newRow("< on 1 shows ????") << 1 << false << "????" << 0;
    QTest::newRow("< on ???? shows 20") << 0 << false << "MATEMÁTICAS" << 20;
}

void TestFrmWord2::browsingRunsRoundTheCycle()
{
    // ">" and "<" step along "????", 1 to 20, "????", and every step draws a word of the new theme.
    QFETCH(int, startTheme);
    QFETCH(bool, forward);
    QFETCH(QString, shownTheme);
    QFETCH(int, themeIndex);
    WordDialogFixture t;
    t.vars().ThemeIndex = Integer(startTheme);
    frmWord2* dialog = t.open<frmWord2>({drawOf(7), drawOf(7)});

    // From here every draw is 0: theme 15 behind "????", and the first word.
    t.test.random->numbers.clear();
    forward ? dialog->cmdDer_Click() : dialog->cmdIzq_Click();

    QCOMPARE(dialog->lblTheme->caption(), shownTheme);
    QCOMPARE(bool(t.vars().HiddenTheme), themeIndex == 0);
    const int drawnTheme = themeIndex == 0 ? 15 : themeIndex;
    QCOMPARE(t.vars().ThemeIndex, drawnTheme);
    QCOMPARE(dialog->txtWord->text(), WordBank::entry(drawnTheme, 1));
    QCOMPARE(dialog->windowTitle(), "Tema: " + shownTheme);
}

void TestFrmWord2::showingAThemeRewritesTheSettings_data()
{
    QTest::addColumn<int>("startTheme");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QByteArray>("themeLine");

    QTest::newRow("the first opening on ???? writes 0") << 0 << "open" << QByteArray("0");
    QTest::newRow("reopening on ???? writes the theme drawn behind it") << 0 << "reopen" << QByteArray("7");
    QTest::newRow("> writes the theme it shows") << 5 << ">" << QByteArray("6");
}

void TestFrmWord2::showingAThemeRewritesTheSettings()
{
    // The settings file is written before "????" sets the theme back to 0, so it keeps the last drawn theme.
    QFETCH(int, startTheme);
    QFETCH(QString, action);
    QFETCH(QByteArray, themeLine);
    WordDialogFixture t;
    t.vars().ThemeIndex = Integer(startTheme);
    frmWord2* dialog = t.open<frmWord2>({drawOf(7), drawOf(2)});
    if (action == "reopen") {
        QVERIFY(dialog->unload());
        dialog = t.open<frmWord2>();
    } else if (action == ">") {
        dialog->cmdDer_Click();
    }

    const QList<QByteArray> lines = fileContent(t.test.settingsPath()).split('\n');
    QCOMPARE(lines.value(10).trimmed(), themeLine);
}

void TestFrmWord2::hiddenThemeDrawsItsOwnTheme_data()
{
    QTest::addColumn<double>("themeDraw");
    QTest::addColumn<int>("theme");

    QTest::newRow("raw 0 gives theme 15") << 0.0 << 15;
    QTest::newRow("raw 1 gives theme 1") << drawOf(1) << 1;
    QTest::newRow("raw 15 gives theme 15") << drawOf(15) << 15;
    QTest::newRow("the highest draw gives theme 19, never 20") << 0.9999999 << 19;
}

void TestFrmWord2::hiddenThemeDrawsItsOwnTheme()
{
    // Behind "????" the theme is drawn with the word, and the dialog keeps showing "????".
    QFETCH(double, themeDraw);
    QFETCH(int, theme);
    WordDialogFixture t;
    frmWord2* dialog = t.open<frmWord2>({themeDraw, drawOf(3)});

    QCOMPARE(t.vars().ThemeIndex, theme);
    QCOMPARE(t.vars().WordIndex, 3);
    QCOMPARE(dialog->txtWord->text(), WordBank::entry(theme, 4));
    QCOMPARE(dialog->lblTheme->caption(), "????");
    QCOMPARE(t.vars().ThemeCaption, "????");
    QCOMPARE(dialog->windowTitle(), "Tema: ????");
}

void TestFrmWord2::okHandsTheDrawnWordToTheBoard_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<bool>("soundsOn");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<int>("letters");

    QTest::newRow("TOM Y JERRY") << 4 << false << "TOM Y JERRY" << 9;
    QTest::newRow("LOS SUPERSÓNICOS keeps its accent") << 12 << true << "LOS SUPERSÓNICOS" << 15;
}

void TestFrmWord2::okHandsTheDrawnWordToTheBoard()
{
    // OK hands the word over exactly as drawn, puts its theme on the board and starts the game.
    QFETCH(int, word);
    QFETCH(bool, soundsOn);
    QFETCH(QString, phrase);
    QFETCH(int, letters);
    WordDialogFixture t;
    t.vars().ThemeIndex = 4;
    t.vars().SoundsOn = soundsOn;
    frmWord2* dialog = t.open<frmWord2>({drawOf(word)});
    QCOMPARE(dialog->txtWord->displayText(), QString(phrase.size(), u'?'));

    dialog->cmdOk_Click();

    QCOMPARE(t.vars().Phrase, phrase);
    QCOMPARE(t.vars().PhraseLength, int(phrase.size()));
    QCOMPARE(t.vars().LettersToFind, letters);
    QCOMPARE(t.vars().Paso, PasoLetra);
    frmTrqMV* board = t.board;
    QCOMPARE(board->cmdGame->text(), "NUEVO JUEGO");
    QCOMPARE(board->lblGame->caption(), "JUGANDO...");
    QCOMPARE(board->lblTheme->caption(), "CARICATURAS VIEJAS");
    QCOMPARE(board->txtTheme->text(), "CARICATURAS VIEJAS");
    QVERIFY(!Visible(board->txtTheme));
    QVERIFY(Enabled(board->txtLetter));
    QVERIFY(Enabled(board->cmdMore));
    QVERIFY(board->mnuMenuNew->isEnabled());
    QVERIFY(Enabled(board));
    QVERIFY(!t.test.program->loadedForm<frmWord2>());
    // The start clip comes 50 ms after the hand-over, with sounds on.
    Moment(60).wait();
    QCOMPARE(t.test.sound->played, soundsOn ? QList<SoundClip>{SoundClip::Start} : QList<SoundClip>{});
}

void TestFrmWord2::repeatedThemeSwitchesAutomaticWordOn_data()
{
    QTest::addColumn<int>("secondTheme");
    QTest::addColumn<bool>("autoWord");

    QTest::newRow("two games on ???? switch it on") << 0 << true;
    QTest::newRow("another theme leaves it off") << 4 << false;
}

void TestFrmWord2::repeatedThemeSwitchesAutomaticWordOn()
{
    // Two drawn games in a row on the same theme switch the automatic word on, but not the menu's mark.
    QFETCH(int, secondTheme);
    QFETCH(bool, autoWord);
    WordDialogFixture t;
    t.open<frmWord2>()->cmdOk_Click();
    QVERIFY(!t.vars().AutoWord);
    t.newGame();

    frmWord2* second = t.open<frmWord2>();
    if (secondTheme != 0) {
        t.vars().ThemeIndex = Integer(secondTheme);
        t.vars().HiddenTheme = false;
        second->Tema();
        second->cmdOther_Click();
    }
    second->cmdOk_Click();

    QCOMPARE(bool(t.vars().AutoWord), autoWord);
    QCOMPARE(t.vars().PreviousTheme, t.vars().ThemeCaption);
    QVERIFY(!t.board->mnuMenuAuto->isTicked());
}

void TestFrmWord2::automaticOk_data()
{
    QTest::addColumn<bool>("autoWord");
    QTest::addColumn<bool>("messageBoxOpen");
    QTest::addColumn<bool>("handedOver");

    QTest::newRow("off: the dialog waits") << false << false << false;
    QTest::newRow("on: the word goes over") << true << false << true;
    QTest::newRow("on, with a message box open: it waits") << true << true << false;
}

void TestFrmWord2::automaticOk()
{
    // With the automatic word on, Timer2 presses OK, but never while a message box is open.
    QFETCH(bool, autoWord);
    QFETCH(bool, messageBoxOpen);
    QFETCH(bool, handedOver);
    WordDialogFixture t;
    t.vars().AutoWord = autoWord;
    frmWord2* dialog = t.open<frmWord2>();
    QDialog box;
    box.setModal(true);
    if (messageBoxOpen)
        box.show();

    dialog->Timer2_Timer();

    QCOMPARE(t.board->cmdGame->text(), handedOver ? "NUEVO JUEGO" : "JUGAR");
    QCOMPARE(!t.test.program->loadedForm<frmWord2>(), handedOver);
}

void TestFrmWord2::closeBoxStartsNoGame()
{
    // The close box gives the board back at "JUGAR" and stops the dialog's timers; what the draw wrote stays.
    WordDialogFixture t;
    frmWord2* dialog = t.open<frmWord2>({drawOf(2), drawOf(5)});
    QVERIFY(!Enabled(t.board));

    QVERIFY(dialog->unload());

    QVERIFY(!dialog->Timer2->isEnabled());
    QVERIFY(Enabled(t.board));
    QCOMPARE(t.board->cmdGame->text(), "JUGAR");
    QCOMPARE(t.vars().Paso, PasoJugar);
    QVERIFY(t.vars().RandomWord);
    QCOMPARE(t.vars().ThemeCaption, "????");
    QCOMPARE(t.vars().ThemeIndex, 2);
    QCOMPARE(t.vars().WordIndex, 5);
    QVERIFY(!t.test.program->loadedForm<frmWord2>());
}

void TestFrmWord2::boardCloseBoxWaitsForTheDialog()
{
    // The board is disabled while the dialog is open: its close box asks nothing, and no "Sí"
    // can end the game under the dialog.
    WordDialogFixture t;
    frmWord2* dialog = t.open<frmWord2>({drawOf(2), drawOf(5)});
    t.board->show();
    dialog->show();

    QVERIFY(!requestClose(*t.board));

    QVERIFY(t.test.messages->shown.isEmpty());
    QCOMPARE(t.test.quitCalls, 0);
    QCOMPARE(t.test.program->loadedForm<frmTrqMV>(), t.board);
    QCOMPARE(t.test.program->loadedForm<frmWord2>(), dialog);
    QVERIFY(dialog->Timer2->isEnabled());
}

void TestFrmWord2::boardTakesTheFocusBack_data()
{
    QTest::addColumn<bool>("byOk");

    QTest::newRow("after OK") << true;
    QTest::newRow("after the close box") << false;
}

void TestFrmWord2::boardTakesTheFocusBack()
{
    // However the dialog closes, the main window is the active window again.
    QFETCH(bool, byOk);
    WordDialogFixture t;
    t.board->show();
    frmWord2* dialog = t.open<frmWord2>();
    QVERIFY(QTest::qWaitForWindowActive(dialog));

    if (byOk)
        dialog->cmdOk_Click();
    else
        QVERIFY(dialog->unload());
    QCoreApplication::processEvents();

    QCOMPARE(QApplication::activeWindow(), t.board);
}

void TestFrmWord2::okTurnsGreenUnderTheMouse()
{
    // OK shows red-orange from the load, green under the mouse and red-orange again over the bare dialog.
    WordDialogFixture t;
    frmWord2* dialog = t.open<frmWord2>();
    QCOMPARE(faceOf(dialog->cmdOk), Colors::RedOrange);
    QCOMPARE(dialog->shpFond->fillColor(), Colors::NormalBlue);

    dialog->cmdOk_MouseMove();
    QCOMPARE(faceOf(dialog->cmdOk), Colors::HoverGreen);
    dialog->Form_MouseMove();
    QCOMPARE(faceOf(dialog->cmdOk), Colors::RedOrange);
}

QTEST_MAIN(TestFrmWord2)
#include "tst_frmWord2.moc"
