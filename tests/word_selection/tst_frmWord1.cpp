// SPDX-License-Identifier: GPL-3.0-or-later
#include "word_selection/frmWord1.h"

#include "controls/colors.h"
#include "controls/properties.h"
#include "state/word_bank.h"
#include "support/moment.h"
#include "support/typing.h"
#include "word_dialog_fixture.h"

#include <QDialog>
#include <QSet>

namespace {

// Expected when "PARTICIPAR" is clicked for a drawn word that "VISIBLE" has already uncovered.
const QString SawWordWarning = "No puede participar en el juego una vez que ya vio la palabra seleccionada.";
// Expected from OK and from the automatic OK alike, so one constant serves both groups of tests.
const QString SymbolWarning = "Espere, hay mínimo un símbolo o letra con acento, revise si los hay y quítelos.";

// The friends' dialog as "JUGAR" opens it.
frmWord1* openFriends(WordDialogFixture& t, std::initializer_list<double> draws = {})
{
    // Set before open(), so the opening itself already runs in friends mode.
    t.vars().FriendsMode = true;
    return t.open<frmWord1>(draws);
}

// One step of a player: a mode, a tick, another word, the next theme, a theme or a pasted phrase.
void act(frmWord1* dialog, const QString& step)
{
    // A prefix takes its one blank with it: "FRASE  GATO" with two blanks inserts " GATO", and
    // "TEMA " empties the theme box. A theme replaces the box's text, while a phrase is inserted
    // as a paste would be. QFAIL leaves act() alone, so after an unknown step the test is marked
    // failed but goes on with the next one.
    if (step == "AL AZAR")
        dialog->Option2->click();
    else if (step == "LIBRE")
        dialog->Option1->click();
    else if (step == "VISIBLE")
        dialog->Check1->click();
    else if (step == "PARTICIPAR")
        dialog->Check2->click();
    else if (step == "OTRA")
        dialog->cmdOther->click();
    else if (step == ">")
        dialog->cmdDer->click();
    else if (step.startsWith("TEMA "))
        dialog->txtTheme->setText(step.mid(5));
    else if (step.startsWith("FRASE "))
        dialog->txtWord->insert(step.mid(6));
    else
        QFAIL(qPrintable("unknown step " + step));
}

void actAll(frmWord1* dialog, const QStringList& steps)
{
    for (const QString& step : steps)
        act(dialog, step);
}

bool handedOver(WordDialogFixture& t)
{
    // Both signs are needed: a dialog that was merely closed is unloaded too, but leaves the
    // board's button at "JUGAR", as participationSurvivesTheCloseBox() checks.
    return t.board->cmdGame->text() == "NUEVO JUEGO" && !t.test.program->loadedForm<frmWord1>();
}

}

// Checks the friends' word dialog from its opening to the hand-over of the phrase to the board.
// Each test builds its own fixture, sets the game variables, opens the dialog, plays the player's
// steps and then compares controls, variables and recorded message boxes. Timer and button
// handlers are mostly called directly, so a test decides when a tick happens instead of waiting
// for it, and can press OK without regard to whether the button is enabled.
class TestFrmWord1 : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the rows of a slot by the slot's name plus "_data" and runs the slot once for
    // each row, so the two names have to change together.
    void openingChoosesTheMode_data();
    void openingChoosesTheMode();
    void lookingAndTakingPartExcludeEachOther_data();
    void lookingAndTakingPartExcludeEachOther();
    void checkBoxesStayWhite();
    void typedPhraseComesBack();
    void leavingAlAzarKeepsTheTypedTheme_data();
    void leavingAlAzarKeepsTheTypedTheme();
    void hiddenThemeDrawsEveryTheme();
    void phraseBoxFiltersTypedKeys_data();
    void phraseBoxFiltersTypedKeys();
    void counterAndOkPermission_data();
    void counterAndOkPermission();
    void enterPressesOk_data();
    void enterPressesOk();
    void themeBoxEdits();
    void okRefusesSymbols_data();
    void okRefusesSymbols();
    void refusedDrawnWordGivesWayToAnother();
    void okHandsTheCapitalisedPhraseOver_data();
    void okHandsTheCapitalisedPhraseOver();
    void themeOfTheGame_data();
    void themeOfTheGame();
    void repeatedDrawnThemeAcrossATypedGame();
    void participationSurvivesTheCloseBox();
    void automaticOkAsksWhatOkAsks_data();
    void automaticOkAsksWhatOkAsks();
    void refusedAutomaticOkWaitsForAnotherPhrase();
    void automaticOkWaitsForAnOpenMessageBox();
};

void TestFrmWord1::openingChoosesTheMode_data()
{
    QTest::addColumn<bool>("autoWord");
    QTest::addColumn<bool>("randomWord");
    QTest::addColumn<bool>("setterPlays");
    QTest::addColumn<QString>("themeCaption");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<QString>("themeBox");
    QTest::addColumn<QString>("title");

    QTest::newRow("first opening: LIBRE, no theme")
        << false << false << false << "" << false << "(Ninguno)" << "Tema: (Ninguno)";
    QTest::newRow("after a typed game: its theme")
        << false << false << false << "Frase de Jugador 1" << false << "Frase de Jugador 1" << "Tema: Frase de Jugador 1";
    // 57 characters, set from the last game and not typed, so the box has to show it uncut
    // although its typing limit is 42.
    const QString longTheme = "Un tema retocado en el tablero, bastante más largo que 42";
    QTest::newRow("after a typed game: a theme beyond the typing limit, whole")
        << false << false << false << longTheme << false << longTheme << "Tema: " + longTheme;
    QTest::newRow("automatic word: AL AZAR") << true << false << false << "" << true << "(Ninguno)" << "Tema: ????";
    QTest::newRow("drawn last time: AL AZAR") << false << true << false << "" << true << "(Ninguno)" << "Tema: ????";
    // A restored "PARTICIPAR" also locks "VISIBLE", which the test derives from setterPlays
    // instead of a column of its own.
    QTest::newRow("PARTICIPAR restored") << false << true << true << "" << true << "(Ninguno)" << "Tema: ????";
}

void TestFrmWord1::openingChoosesTheMode()
{
    // The opening restores "PARTICIPAR", fills the theme box and picks the mode from the last game.
    QFETCH(bool, autoWord);
    QFETCH(bool, randomWord);
    QFETCH(bool, setterPlays);
    QFETCH(QString, themeCaption);
    QFETCH(bool, drawn);
    QFETCH(QString, themeBox);
    QFETCH(QString, title);
    WordDialogFixture t;
    // The four variables stand for what the last game left behind and have to be in place before
    // the dialog opens.
    t.vars().AutoWord = autoWord;
    t.vars().RandomWord = randomWord;
    t.vars().SetterPlays = setterPlays;
    t.vars().ThemeCaption = themeCaption;

    frmWord1* dialog = openFriends(t);
    // Brings the counter and the OK button up to date by hand, without waiting for the timer.
    dialog->Timer1_Timer();

    QCOMPARE(dialog->Option2->value(), drawn);
    QCOMPARE(dialog->Option1->value(), !drawn);
    QCOMPARE(dialog->txtTheme->text(), themeBox);
    QCOMPARE(dialog->windowTitle(), title);
    QCOMPARE(Visible(dialog->txtTheme), !drawn);
    QCOMPARE(Visible(dialog->lblLettersLimit), !drawn);
    QCOMPARE(Visible(dialog->Check2), drawn);
    QCOMPARE(Enabled(dialog->txtWord), !drawn);
    QCOMPARE(dialog->Check2->value(), setterPlays);
    QCOMPARE(Enabled(dialog->Check1), !setterPlays);
    QCOMPARE(dialog->txtWord->isMasked(), drawn);
    if (!drawn) {
        QCOMPARE(dialog->txtWord->text(), "");
        QCOMPARE(dialog->lblLettersLimit->caption(), "CARACTERES: 0/42");
        QVERIFY(!Enabled(dialog->cmdOk));
    } else {
        // Theme 20, entry 1 is what two raw draws of 0 pick: a 0 for a hidden theme stands for
        // theme 20, and a word's entry is its raw draw plus one.
        QCOMPARE(dialog->txtWord->text(), WordBank::entry(20, 1));
    }
}

void TestFrmWord1::lookingAndTakingPartExcludeEachOther_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("visibleTicked");
    QTest::addColumn<bool>("visibleEnabled");
    QTest::addColumn<bool>("takesPart");
    QTest::addColumn<bool>("takePartEnabled");
    QTest::addColumn<bool>("masked");
    QTest::addColumn<int>("warnings");

    QTest::newRow("LIBRE shows the phrase") << QStringList{} << true << true << false << false << false << 0;
    QTest::newRow("AL AZAR masks the word") << QStringList{"AL AZAR"} << false << true << false << true << true << 0;
    // The second "VISIBLE" unticks the box again, so nothing on the screen shows the look any
    // more. The dialog must still remember it: "PARTICIPAR" stays unticked and one warning
    // appears.
    QTest::newRow("looking, then taking part, is refused")
        << QStringList{"AL AZAR", "VISIBLE", "VISIBLE", "PARTICIPAR"} << false << true << false << true << true << 1;
    QTest::newRow("taking part unticks and locks VISIBLE")
        << QStringList{"AL AZAR", "PARTICIPAR"} << false << false << true << true << true << 0;
    QTest::newRow("leaving the game again unlocks VISIBLE")
        << QStringList{"AL AZAR", "PARTICIPAR", "PARTICIPAR"} << false << true << false << true << true << 0;
    // With "VISIBLE" still ticked the new word is in plain view, so "PARTICIPAR" is locked,
    // without a warning.
    QTest::newRow("another word keeps VISIBLE and shows plainly")
        << QStringList{"AL AZAR", "VISIBLE", "OTRA"} << true << true << false << false << false << 0;
    QTest::newRow("the next theme keeps VISIBLE too")
        << QStringList{"AL AZAR", "VISIBLE", ">"} << true << true << false << false << false << 0;
    // "OTRA" draws while "VISIBLE" is ticked, and the second "VISIBLE" unticks it. That unticking
    // does not count as a look at the new word, so "PARTICIPAR" goes through with no warning,
    // unlike in the refused row above.
    QTest::newRow("after another word, taking part is accepted")
        << QStringList{"AL AZAR", "VISIBLE", "OTRA", "VISIBLE", "PARTICIPAR"} << false << false << true << true << true << 0;
    // The visit to "LIBRE" unticks "VISIBLE", so the way back starts masked, with "PARTICIPAR" on
    // offer.
    QTest::newRow("back in AL AZAR the word is masked again")
        << QStringList{"AL AZAR", "VISIBLE", "LIBRE", "AL AZAR"} << false << true << false << true << true << 0;
}

void TestFrmWord1::lookingAndTakingPartExcludeEachOther()
{
    // A setter may look at the drawn word or take part, never both; every draw forgets the look.
    QFETCH(QStringList, steps);
    QFETCH(bool, visibleTicked);
    QFETCH(bool, visibleEnabled);
    QFETCH(bool, takesPart);
    QFETCH(bool, takePartEnabled);
    QFETCH(bool, masked);
    QFETCH(int, warnings);
    WordDialogFixture t;
    frmWord1* dialog = openFriends(t);

    actAll(dialog, steps);

    QCOMPARE(dialog->Check1->value(), visibleTicked);
    QCOMPARE(Enabled(dialog->Check1), visibleEnabled);
    QCOMPARE(dialog->Check2->value(), takesPart);
    QCOMPARE(Enabled(dialog->Check2), takePartEnabled);
    QCOMPARE(dialog->txtWord->isMasked(), masked);
    QCOMPARE(t.test.messages->shown.size(), warnings);
    // The guard keeps last() off an empty list in the rows without a warning.
    if (warnings > 0)
        QCOMPARE(t.test.messages->shown.last().text, SawWordWarning);
}

void TestFrmWord1::checkBoxesStayWhite()
{
    // "VISIBLE" and "PARTICIPAR" are white on the white band, also while one of them is locked.
    WordDialogFixture t;
    frmWord1* dialog = openFriends(t);
    actAll(dialog, {"AL AZAR", "PARTICIPAR"});
    // Makes sure that the loop below really sees one locked box and one free box; a disabled
    // control could otherwise be drawn in another colour unnoticed.
    QVERIFY(!Enabled(dialog->Check1));

    for (CheckBox* box : {dialog->Check1, dialog->Check2}) {
        // grab() renders the widget itself, so the picture does not depend on what lies over it on
        // the screen. The top right pixel is taken as a sample of the background.
        const QImage look = box->grab().toImage();
        QCOMPARE(look.pixelColor(look.width() - 1, 0), Colors::White);
    }
}

void TestFrmWord1::typedPhraseComesBack()
{
    // A phrase typed in "LIBRE" survives a visit to "AL AZAR"; the drawn word never replaces it.
    WordDialogFixture t;
    frmWord1* dialog = openFriends(t);
    typeKeys(dialog->txtWord, "mi frase");

    act(dialog, "AL AZAR");
    QCOMPARE(dialog->txtWord->text(), WordBank::entry(20, 1));
    act(dialog, "LIBRE");

    QCOMPARE(dialog->txtWord->text(), "mi frase");
    // TypedPhrase is where the text of "LIBRE" is kept while the box shows a drawn word. OK brings
    // it up to date as well, as okRefusesSymbols() checks.
    QCOMPARE(dialog->TypedPhrase, "mi frase");
    QVERIFY(!dialog->txtWord->isMasked());
}

void TestFrmWord1::leavingAlAzarKeepsTheTypedTheme_data()
{
    QTest::addColumn<QString>("themeBox");
    QTest::addColumn<QString>("themeCaption");
    QTest::addColumn<QString>("title");

    // "(Ninguno)" is a placeholder: put into the box as text, it still has to count as no theme,
    // so the stored caption is empty while the title keeps the word.
    QTest::newRow("no theme") << "(Ninguno)" << "" << "Tema: (Ninguno)";
    QTest::newRow("a typed theme") << "ANIMALES" << "ANIMALES" << "Tema: ANIMALES";
}

void TestFrmWord1::leavingAlAzarKeepsTheTypedTheme()
{
    // Back in "LIBRE", the theme box and not the drawn theme names the game.
    QFETCH(QString, themeBox);
    QFETCH(QString, themeCaption);
    QFETCH(QString, title);
    WordDialogFixture t;
    frmWord1* dialog = openFriends(t);

    actAll(dialog, {"TEMA " + themeBox, "AL AZAR", "LIBRE"});

    QCOMPARE(t.vars().ThemeCaption, themeCaption);
    QCOMPARE(dialog->windowTitle(), title);
    // Leaving "AL AZAR" has to take back the flag of a drawn word too, or the next opening would
    // start in "AL AZAR" again.
    QVERIFY(!t.vars().RandomWord);
}

void TestFrmWord1::hiddenThemeDrawsEveryTheme()
{
    // With friends, a hidden-theme draw of 0 stands for theme 20, so the 20 raw draws give the 20 themes.
    WordDialogFixture t;
    t.vars().RandomWord = true;
    frmWord1* dialog = openFriends(t);

    QSet<int> drawnThemes;
    for (int raw = 0; raw < 20; ++raw) {
        // Each round starts from an empty queue, so a number left over from the opening or an
        // earlier round cannot shift the theme and word draws.
        t.test.random->numbers.clear();
        // The first number picks the theme and the second the word; a raw 6 gives entry 7.
        t.test.random->numbers << drawOf(raw) << drawOf(6);
        dialog->cmdOther_Click();
        drawnThemes.insert(t.vars().ThemeIndex);
        QCOMPARE(dialog->txtWord->text(), WordBank::entry(t.vars().ThemeIndex, 7));
        QCOMPARE(t.vars().ThemeCaption, "????");
    }

    // A set drops repeats, so 20 entries after 20 rounds prove that no theme came twice.
    QCOMPARE(drawnThemes.size(), 20);
    // The size alone would also fit the themes 0 to 19, which is what the raw draws would give
    // without the step from 0 to 20.
    QVERIFY(drawnThemes.contains(20));
}

void TestFrmWord1::phraseBoxFiltersTypedKeys_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("two small words") << "hola mundo" << "hola mundo";
    QTest::newRow("a first blank is dropped") << " hola" << "hola";
    QTest::newRow("ñ and digits are taken") << "año 2000" << "año 2000";
    // None of the seven characters gets through, so the box stays empty and the counter is
    // expected at 0.
    QTest::newRow("accents and punctuation are dropped") << "á,é-ü.!" << "";
}

void TestFrmWord1::phraseBoxFiltersTypedKeys()
{
    // The phrase box takes letters, "ñ", digits and a blank after text, shown as typed.
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    WordDialogFixture t;
    frmWord1* dialog = openFriends(t);

    // Sent as single key presses, because the filter works on typed keys. Text put in with
    // insert() passes it by, which is how okRefusesSymbols() gets accents into the same box.
    typeKeys(dialog->txtWord, typed);
    dialog->Timer1_Timer();

    QCOMPARE(dialog->txtWord->text(), shown);
    QCOMPARE(dialog->lblLettersLimit->caption(), QString("CARACTERES: %1/42").arg(shown.size()));
}

void TestFrmWord1::counterAndOkPermission_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<bool>("okEnabled");

    QTest::newRow("empty") << "" << "CARACTERES: 0/42" << false;
    QTest::newRow("one letter") << "A" << "CARACTERES: 1/42" << true;
    // The blank comes in by insert(), past the key filter. It counts as a character, 1 + 4 = 5,
    // but keeps OK disabled.
    QTest::newRow("a first blank") << " GATO" << "CARACTERES: 5/42" << false;
    QTest::newRow("42 characters") << QString(42, u'A') << "CARACTERES: 42/42" << true;
    // 60 characters go in and 42 stay; the shortened phrase is still good for OK.
    QTest::newRow("a longer paste stops at 42") << QString(60, u'B') << "CARACTERES: 42/42" << true;
}

void TestFrmWord1::counterAndOkPermission()
{
    // Timer1 counts the characters and offers OK for a phrase that does not start with a blank.
    QFETCH(QString, pasted);
    QFETCH(QString, counter);
    QFETCH(bool, okEnabled);
    WordDialogFixture t;
    frmWord1* dialog = openFriends(t);

    dialog->txtWord->insert(pasted);
    dialog->Timer1_Timer();

    QCOMPARE(dialog->lblLettersLimit->caption(), counter);
    QCOMPARE(Enabled(dialog->cmdOk), okEnabled);
}

void TestFrmWord1::enterPressesOk_data()
{
    // The column handedOver gives the expected outcome, which depends on the phrase and not on the
    // box that has the key.
    QTest::addColumn<bool>("inThemeBox");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<bool>("handedOver");

    QTest::newRow("phrase box, phrase offered") << false << "GATO" << true;
    QTest::newRow("phrase box, nothing offered") << false << "" << false;
    QTest::newRow("theme box, phrase offered") << true << "GATO" << true;
    QTest::newRow("theme box, nothing offered") << true << "" << false;
}

void TestFrmWord1::enterPressesOk()
{
    // Enter in either box presses OK while OK is offered, and does nothing else.
    QFETCH(bool, inThemeBox);
    QFETCH(QString, phrase);
    QFETCH(bool, handedOver);
    WordDialogFixture t;
    frmWord1* dialog = openFriends(t);
    dialog->txtWord->insert(phrase);
    // The tick is what enables OK, so it has to come between the phrase and the Enter key.
    dialog->Timer1_Timer();

    QTest::keyClick(inThemeBox ? dialog->txtTheme : dialog->txtWord, Qt::Key_Return);

    // The local variable hides the function of the same name, hence the "::".
    QCOMPARE(::handedOver(t), handedOver);
    // After a hand-over the dialog is unloaded, so its text is read just in the rows where it
    // stays open.
    if (!handedOver)
        QCOMPARE(dialog->txtWord->text(), phrase);
}

void TestFrmWord1::themeBoxEdits()
{
    // The theme box clears "(Ninguno)" on entry, names the dialog as it is typed and refills when left empty.
    WordDialogFixture t;
    frmWord1* dialog = openFriends(t);
    TextBox* box = dialog->txtTheme;

    // The focus and double-click handlers are called directly, so the test does not depend on real
    // window focus.
    dialog->txtTheme_GotFocus();
    QCOMPARE(box->text(), "");
    // The comma, the blank and the exclamation marks all stay: the theme box does not share the
    // phrase box's key filter.
    typeKeys(box, "Animales, ¡ya!");
    QCOMPARE(box->text(), "Animales, ¡ya!");
    QCOMPARE(dialog->windowTitle(), "Tema: Animales, ¡ya!");

    // A double click empties the box but does not bring the placeholder back. The title says
    // "(Ninguno)" at once, the box not until it loses the focus.
    dialog->txtTheme_DblClick();
    QCOMPARE(box->text(), "");
    QCOMPARE(dialog->windowTitle(), "Tema: (Ninguno)");
    dialog->txtTheme_LostFocus();
    QCOMPARE(box->text(), "(Ninguno)");

    // 50 new characters go beyond the limit of 42 whatever the box held before.
    box->insert(QString(50, u'x'));
    QCOMPARE(box->text().size(), 42);
}

void TestFrmWord1::okRefusesSymbols_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("capitals");

    QTest::newRow("accented vowel") << "café con leche" << "CAFÉ CON LECHE";
    QTest::newRow("comma") << "uno, dos" << "UNO, DOS";
    QTest::newRow("hyphen") << "años-luz" << "AÑOS-LUZ";
    // QString::toUpper() would turn "ß" into "SS" and so pass it off as two allowed letters. The
    // expected "STRAßE" keeps one character for one, which leaves the "ß" to be refused.
    QTest::newRow("sharp s stays one character") << "straße" << "STRAßE";
    QTest::newRow("control character") << QString("a\u0007b") << QString("A\u0007B");
}

void TestFrmWord1::okRefusesSymbols()
{
    // OK upper-cases the phrase and refuses any character outside the 38 allowed; nothing is stored.
    QFETCH(QString, pasted);
    QFETCH(QString, capitals);
    WordDialogFixture t;
    t.seat(3, 2);
    frmWord1* dialog = openFriends(t);
    // Inserted and not typed, since the key filter would drop these characters before OK could see
    // them.
    dialog->txtWord->insert(pasted);

    dialog->cmdOk_Click();

    QCOMPARE(t.test.messages->texts(), QStringList{SymbolWarning});
    // The capitals are written back to the box although the phrase is refused, so the player goes
    // on editing the upper-case text.
    QCOMPARE(dialog->txtWord->text(), capitals);
    QCOMPARE(dialog->TypedPhrase, capitals);
    QCOMPARE(t.test.program->loadedForm<frmWord1>(), dialog);
    QCOMPARE(t.vars().Phrase, "");
    QCOMPARE(t.vars().PhraseLength, 0);
    // The refusal must leave the players alone as well: still three, with the setter's name in its
    // place.
    QCOMPARE(t.vars().PlayerCount, 3);
    QCOMPARE(t.vars().PlayerName[2], "Jugador 2");
    QCOMPARE(t.board->cmdGame->text(), "JUGAR");
}

void TestFrmWord1::refusedDrawnWordGivesWayToAnother()
{
    // "EL PÁJARO LOCO" drawn in "AL AZAR" is refused; "Otra Palabra" draws a word that goes over.
    WordDialogFixture t;
    t.vars().RandomWord = true;
    t.vars().ThemeIndex = 4;
    // One number is enough here: theme 4 is already chosen, so the draw picks the word alone. The
    // "Á" in that word is what OK refuses.
    frmWord1* dialog = openFriends(t, {drawOf(15)});
    QCOMPARE(dialog->txtWord->text(), "EL PÁJARO LOCO");

    dialog->cmdOk_Click();
    QCOMPARE(t.test.messages->texts(), QStringList{SymbolWarning});
    QVERIFY(!handedOver(t));

    // Queued after the refusal, so that "Otra Palabra" is the call that uses it.
    t.test.random->numbers.enqueue(drawOf(4));
    dialog->cmdOther_Click();
    dialog->cmdOk_Click();

    QVERIFY(handedOver(t));
    QCOMPARE(t.vars().Phrase, "TOM Y JERRY");
}

void TestFrmWord1::okHandsTheCapitalisedPhraseOver_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<int>("letters");

    // LettersToFind leaves out the blank: "EL NIÑO" has 7 characters and 6 letters.
    QTest::newRow("small letters with ñ") << "el niño" << "EL NIÑO" << 6;
    // Four times ten letters, a blank and a "z" make 42 characters, exactly the limit, with 41
    // letters to find.
    QTest::newRow("42 characters") << QString("abcdefghij").repeated(4) + " z" << QString("ABCDEFGHIJ").repeated(4) + " Z" << 41;
}

void TestFrmWord1::okHandsTheCapitalisedPhraseOver()
{
    // A typed phrase reaches the board in capitals, with the letter box ready for the first guess.
    QFETCH(QString, typed);
    QFETCH(QString, phrase);
    QFETCH(int, letters);
    WordDialogFixture t;
    // Switched on for the start clip that the end of this test expects.
    t.vars().SoundsOn = true;
    frmWord1* dialog = openFriends(t);
    typeKeys(dialog->txtWord, typed);
    dialog->Timer1_Timer();

    dialog->cmdOk_Click();

    // The variables come first and the board after them: the phrase and its counts have to be
    // stored, and the step of the game set to PasoLetra, for the letter box to be of use.
    QCOMPARE(t.vars().Phrase, phrase);
    QCOMPARE(t.vars().PhraseLength, int(phrase.size()));
    QCOMPARE(t.vars().LettersToFind, letters);
    QCOMPARE(t.vars().Paso, PasoLetra);
    frmTrqMV* board = t.board;
    QVERIFY(handedOver(t));
    QCOMPARE(board->lblGame->caption(), "JUGANDO...");
    QVERIFY(Enabled(board->txtLetter));
    QVERIFY(Enabled(board->cmdMore));
    QVERIFY(!Visible(board->txtTheme));
    QVERIFY(board->mnuMenuNew->isEnabled());
    QVERIFY(Enabled(board));
    QCOMPARE(board->focusWidget(), board->txtLetter);
    // The start clip comes 50 ms after the hand-over.
    Moment(60).wait();
    // The whole list is compared, so a second clip or a different one would fail as well.
    QCOMPARE(t.test.sound->played, QList<SoundClip>{SoundClip::Start});
}

void TestFrmWord1::themeOfTheGame_data()
{
    QTest::addColumn<int>("themeIndex");
    QTest::addColumn<QString>("setterName");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("theme");

    // ThemeIndex is 4 in the typed rows too, so these rows also show that a chosen theme does not
    // leak into a game with a typed phrase.
    QTest::newRow("typed, no theme: the setter's phrase") << 4 << "Jugador 1" << QStringList{"FRASE GATO"} << "Frase de Jugador 1";
    QTest::newRow("typed, no theme, a ten-letter name") << 4 << "Maximilian" << QStringList{"FRASE GATO"} << "Frase de Maximilian";
    QTest::newRow("typed, with a theme") << 4 << "Jugador 1" << QStringList{"FRASE GATO", "TEMA Animales"} << "Animales";
    // An emptied box counts as no theme, just like the placeholder, so the setter's name steps in.
    QTest::newRow("typed, theme box emptied") << 4 << "Jugador 1" << QStringList{"FRASE GATO", "TEMA "} << "Frase de Jugador 1";
    QTest::newRow("drawn: the drawn theme") << 4 << "Jugador 1" << QStringList{"AL AZAR"} << "CARICATURAS VIEJAS";
    QTest::newRow("drawn behind ????") << 0 << "Jugador 1" << QStringList{"AL AZAR"} << "????";
    QTest::newRow("a theme typed before AL AZAR wins") << 4 << "Jugador 1" << QStringList{"TEMA Mi tema", "AL AZAR"} << "Mi tema";
}

void TestFrmWord1::themeOfTheGame()
{
    // The theme bar shows the theme box's text, else the drawn theme, else the setter's name.
    QFETCH(int, themeIndex);
    QFETCH(QString, setterName);
    QFETCH(QStringList, steps);
    QFETCH(QString, theme);
    WordDialogFixture t;
    t.seat(2, 1);
    // seat(2, 1) makes player 1 the setter, so this is the name that "Frase de ..." has to pick
    // up.
    t.vars().PlayerName[1] = setterName;
    t.vars().ThemeIndex = Integer(themeIndex);
    frmWord1* dialog = openFriends(t);
    actAll(dialog, steps);

    dialog->cmdOk_Click();

    QVERIFY(handedOver(t));
    QCOMPARE(t.vars().ThemeCaption, theme);
    QCOMPARE(t.board->lblTheme->caption(), theme);
}

void TestFrmWord1::repeatedDrawnThemeAcrossATypedGame()
{
    // Only drawn games count for the repeated theme: a typed game between two on one theme breaks no run.
    WordDialogFixture t;
    t.vars().ThemeIndex = 4;
    t.vars().RandomWord = true;
    // First drawn game on theme 4. Its OK records the theme's name in PreviousTheme, against which
    // the last game of this test is compared.
    openFriends(t)->cmdOk_Click();
    QCOMPARE(t.vars().PreviousTheme, "CARICATURAS VIEJAS");
    t.newGame();

    frmWord1* typed = openFriends(t);
    // RandomWord is still set from the first game, so the dialog opens in "AL AZAR" and "LIBRE"
    // has to come before the phrase.
    actAll(typed, {"LIBRE", "FRASE GATO"});
    typed->cmdOk_Click();
    QCOMPARE(t.vars().ThemeCaption, "Frase de Jugador 1");
    // The typed game leaves the record as it was; had it stored its own caption here, the third
    // game would no longer count as a repeat.
    QCOMPARE(t.vars().PreviousTheme, "CARICATURAS VIEJAS");
    QVERIFY(!t.vars().AutoWord);
    t.newGame();

    // The typed game's theme reopens in the theme box; cleared, it lets the drawn theme through.
    frmWord1* drawn = openFriends(t);
    QCOMPARE(drawn->txtTheme->text(), "Frase de Jugador 1");
    // Clearing and leaving the box puts "(Ninguno)" back. Without these two calls the old text
    // would win over the drawn theme, as the last row of themeOfTheGame_data() shows.
    drawn->txtTheme_DblClick();
    drawn->txtTheme_LostFocus();
    act(drawn, "AL AZAR");
    drawn->cmdOk_Click();

    QCOMPARE(t.vars().ThemeCaption, "CARICATURAS VIEJAS");
    // The second drawn game in a row on the same theme switches AutoWord on, while the menu
    // entry's tick stays off; the two have to be checked apart.
    QVERIFY(t.vars().AutoWord);
    QVERIFY(!t.board->mnuMenuAuto->isTicked());
}

void TestFrmWord1::participationSurvivesTheCloseBox()
{
    // "PARTICIPAR" as of the last tick comes back at the next opening, also after the close box.
    WordDialogFixture t;
    frmWord1* dialog = openFriends(t);
    actAll(dialog, {"AL AZAR", "PARTICIPAR"});
    // The tick after the click and before the close takes in the state that the next opening
    // restores.
    dialog->Timer1_Timer();

    QVERIFY(dialog->unload());
    // Both timers have to stop with the dialog, or a late tick could still press the automatic OK
    // for a dialog that was closed.
    QVERIFY(!dialog->Timer1->isEnabled());
    QVERIFY(!dialog->Timer2->isEnabled());
    QVERIFY(Enabled(t.board));
    QCOMPARE(t.board->cmdGame->text(), "JUGAR");
    frmWord1* reopened = openFriends(t);

    // A new object, so what it shows was restored from the program's variables and not left over
    // in the old controls.
    QVERIFY(reopened != dialog);
    QVERIFY(reopened->Option2->value());
    QVERIFY(reopened->Check2->value());
    QVERIFY(!Enabled(reopened->Check1));
}

void TestFrmWord1::automaticOkAsksWhatOkAsks_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("handedOver");

    // No steps are needed: with AutoWord set the dialog opens in "AL AZAR" with a word already
    // drawn.
    QTest::newRow("drawn word") << QStringList{} << true;
    QTest::newRow("typed, empty") << QStringList{"LIBRE"} << false;
    // Two blanks after "FRASE": act() cuts one off with the prefix and the other leads the phrase.
    QTest::newRow("typed, first blank") << QStringList{"LIBRE", "FRASE  GATO"} << false;
    QTest::newRow("typed phrase") << QStringList{"LIBRE", "FRASE GATO"} << true;
}

void TestFrmWord1::automaticOkAsksWhatOkAsks()
{
    // The automatic OK hands over only a phrase that OK itself would be offered for.
    QFETCH(QStringList, steps);
    QFETCH(bool, handedOver);
    WordDialogFixture t;
    t.vars().AutoWord = true;
    frmWord1* dialog = openFriends(t);
    actAll(dialog, steps);

    // One tick of Timer2 is one attempt of the automatic OK.
    dialog->Timer2_Timer();

    QCOMPARE(::handedOver(t), handedOver);
    // A phrase that was held back must not have been stored either, so the two results are tied
    // together.
    QCOMPARE(t.vars().Phrase.isEmpty(), !handedOver);
}

void TestFrmWord1::refusedAutomaticOkWaitsForAnotherPhrase()
{
    // A drawn word that the automatic OK had refused is not offered again; another word is.
    WordDialogFixture t;
    t.vars().AutoWord = true;
    t.vars().ThemeIndex = 4;
    frmWord1* dialog = openFriends(t, {drawOf(15)});

    dialog->Timer2_Timer();
    // The second tick meets the same refused word and has to stay silent. Without that memory the
    // warning would come back with each tick.
    dialog->Timer2_Timer();
    QCOMPARE(t.test.messages->texts(), QStringList{SymbolWarning});

    // This word is refused as well, for its "Ó". The second warning shows that the silence
    // belonged to the earlier word and ends with a new draw.
    t.test.random->numbers.enqueue(drawOf(12));
    dialog->cmdOther_Click();
    QCOMPARE(dialog->txtWord->text(), "LOS SUPERSÓNICOS");
    dialog->Timer2_Timer();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(t.test.messages->texts(), (QStringList{SymbolWarning, SymbolWarning}));

    t.test.random->numbers.enqueue(drawOf(4));
    dialog->cmdOther_Click();
    dialog->Timer2_Timer();
    QVERIFY(handedOver(t));
}

void TestFrmWord1::automaticOkWaitsForAnOpenMessageBox()
{
    // No automatic OK runs while a message box is open; it comes once the box is closed.
    WordDialogFixture t;
    t.vars().AutoWord = true;
    frmWord1* dialog = openFriends(t);
    QDialog box;
    // Modal and opened with show() instead of exec(), which would block here until the box is
    // closed.
    box.setModal(true);
    box.show();

    dialog->Timer2_Timer();
    QVERIFY(!handedOver(t));

    // Nothing but the box changes between the two ticks, so the open box alone explains why the
    // first did nothing.
    box.close();
    dialog->Timer2_Timer();
    QVERIFY(handedOver(t));
}

QTEST_MAIN(TestFrmWord1)
#include "tst_frmWord1.moc"
