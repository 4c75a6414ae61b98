// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board_game.h"

#include "controls/colors.h"
#include "support/moment.h"
#include "support/typing.h"

#include <QApplication>
#include <QTest>

namespace {

// Plays guesses on a real board through BoardGame and checks what the board and the shared
// variables show afterwards. A phrase is handed over first, then single characters go in through
// the letter box, whole phrases through the answer strip, or a character through the keyboard
// window's variables. The checks cover revealed cells, strike boxes, the turn, message boxes and
// sounds. Order matters: flags, timers and event filters are set after the preparing guesses, so
// that the checks see the effect of the last action alone.
const QColor HitGreen = RGB(0, 255, 0);
// These two colours belong to Line1 and Line2 after a guess. The win display uses the darker
// RGB(0, 192, 0) elsewhere, while the lines keep HitGreen even after a win.
const QColor MissRed = RGB(255, 0, 0);
// The same text is expected for a symbol such as the "!" in "HOLA!", not just for an accent.
const QString AccentRefusal = "Espere, hay mínimo un símbolo o letra con acento, revise si los hay y quítelos.";
const QString SureQuestion = "¿Está seguro?, morirá si se equivoca.";

// The clips heard so far: each plays 50 ms after the event that arms it.
QList<SoundClip> heard(BoardGame& game)
{
    // Waiting 60 ms leaves 10 ms beyond the clip's delay. A shorter wait could read the list too
    // early, and the tests that expect silence would then pass without proving anything.
    Moment(60).wait();
    return game.test.sound->played;
}

// Notes who is on the banner at the moment the win display recolours OK.
class BannerAtWin : public QObject {
public:
    // Construct it only after the guesses that lead up to the win. A recolouring of OK seen
    // earlier would fix the banner text too soon.
    explicit BannerAtWin(frmTrqMV* board)
        : m_board(board)
    {
        // Qt drops the filter when this object is destroyed, so it can be a local variable
        // declared after the game.
        board->cmdOk->installEventFilter(this);
    }
    // Empty until the first palette change of OK, which also serves as the mark that nothing has
    // been noted yet.
    QString banner;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Just the first change counts: once the banner holds a name, later recolourings cannot
        // overwrite it.
        if (event->type() == QEvent::PaletteChange && banner.isEmpty())
            banner = m_board->lblPlayer->caption();
        // False lets the event go on to the button, so watching does not alter how the board
        // behaves.
        return false;
    }

private:
    frmTrqMV* m_board;
};

}

// Qt Test runs the private slots in the order of declaration. A slot ending in _data is not a test
// itself: it fills the table for the slot of the same name, which then runs once for each row.
// Each test builds its own BoardGame, and a failed QCOMPARE or QVERIFY leaves the test at once,
// skipping the checks below it.
class TestGuess : public QObject {
    Q_OBJECT
private slots:
    void characterIsComparedExactly_data();
    void characterIsComparedExactly();
    void repeatIsRefusedAndChangesNothingElse_data();
    void repeatIsRefusedAndChangesNothingElse();
    void soundsFollowTheGuessOnlyWithSoundsOn_data();
    void soundsFollowTheGuessOnlyWithSoundsOn();
    void eightMissesFillTheBoxesInOrder();
    void phrasePlayedToAWin();
    void turnPassesBeforeTheWinShows();
    void wholePhraseIsUpperCasedAndChecked_data();
    void wholePhraseIsUpperCasedAndChecked();
    void correctWholePhraseWins();
    void answerStripOpensAndCloses();
    void wrongWholePhraseSpellsMuerto_data();
    void wrongWholePhraseSpellsMuerto();
    void okPermissionFollowsTheBoxes_data();
    void okPermissionFollowsTheBoxes();
    void turnWrapsWithinThePlayers_data();
    void turnWrapsWithinThePlayers();
    void bannerNamesThePlayerAndTheCount_data();
    void bannerNamesThePlayerAndTheCount();
    void keyboardKeyIsEvaluatedWhileOkIsDisabled();
    void keyboardKeyDuringAnAnswerPlaysNoPart();
    void emptyLetterEvaluatesNothing();
    void guessAfterTheEighthStrikeRecordsNothing_data();
    void guessAfterTheEighthStrikeRecordsNothing();
    void winOnADisabledWindowRunsToItsEnd_data();
    void winOnADisabledWindowRunsToItsEnd();
};

// Column names and types must match the QFETCH lines of the test, since they are looked up by name
// at run time. In revealed an underscore is a cell still hidden; in strikes it is an empty box.
void TestGuess::characterIsComparedExactly_data()
{
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("revealed");
    QTest::addColumn<QString>("strikes");
    QTest::addColumn<int>("revealedCount");
    QTest::newRow("a hit counts every matching cell") << "BANANA" << "A" << "_A_A_A" << "________" << 3;
    QTest::newRow("a small letter is tried as its capital") << "ANA" << "a" << "A_A" << "________" << 2;
    // Ñ and N are separate letters in both directions: Ñ against NANA costs a strike, and N
    // against NIÑO opens the first cell alone.
    QTest::newRow("Ñ does not reveal N") << "NANA" << "Ñ" << "____" << "Ñ_______" << 0;
    QTest::newRow("N does not reveal Ñ") << "NIÑO" << "N" << "N___" << "________" << 1;
    // The blank in "LA CASA" is shown from the start and is not a cell to find. Guessing a blank
    // therefore matches nothing and is itself written into the first strike box.
    QTest::newRow("a blank cell is never revealed") << "LA CASA" << " " << "__ ____" << " _______" << 0;
    QTest::newRow("+ is a miss for any phrase") << "ANA" << "+" << "___" << "+_______" << 0;
}

void TestGuess::characterIsComparedExactly()
{
    // A character reveals the underlined cells that hold exactly it, or fills the next strike box.
    QFETCH(QString, phrase);
    QFETCH(QString, letter);
    QFETCH(QString, revealed);
    QFETCH(QString, strikes);
    QFETCH(int, revealedCount);
    BoardGame game(2);
    game.handOver(phrase);

    game.guess(letter);

    QCOMPARE(game.revealed(), revealed);
    QCOMPARE(game.strikes(), strikes);
    QCOMPARE(game.board->RevealedCount, revealedCount);
    // LetterHit is a flag and not a count: A in BANANA opens three cells, so RevealedCount is 3
    // while LetterHit is 1.
    QCOMPARE(game.board->LetterHit, revealedCount > 0 ? 1 : 0);
    QCOMPARE(game.board->Line1->color(), revealedCount > 0 ? HitGreen : MissRed);
    QCOMPARE(game.board->Line2->color(), game.board->Line1->color());
    QVERIFY(game.board->tmrStrike->isEnabled());
    QCOMPARE(game.board->txtAlfa->caption(), letter.toUpper());
    QVERIFY(game.board->txtLetter->text().isEmpty());
    // The turn passes after a hit as well as after a miss, so with two players either leads from
    // player 1 to player 2.
    QCOMPARE(game.vars().CurrentPlayer, Integer(2));
}

void TestGuess::repeatIsRefusedAndChangesNothingElse_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("again");
    QTest::newRow("a repeated hit") << "A" << "A";
    QTest::newRow("a repeated miss") << "X" << "X";
    // The repeat is found although the case differs, because the first n was recorded as N.
    QTest::newRow("N after a small n") << "n" << "N";
}

void TestGuess::repeatIsRefusedAndChangesNothingElse()
{
    // A character tried before neither fills a box nor passes the turn; the player is told.
    QFETCH(QString, first);
    QFETCH(QString, again);
    BoardGame game(3);
    game.handOver("ANA");
    game.guess(first);
    // The state is copied after the first guess, so one set of checks serves rows that begin with
    // a hit and rows that begin with a miss.
    const QString strikes = game.strikes();
    const QString revealed = game.revealed();
    const int revealedCount = game.board->RevealedCount;
    // The first guess left this timer running. Stopping it here means that finding it on later
    // would show that the refused guess had started it again.
    game.board->tmrStrike->setEnabled(false);
    game.vars().SoundsOn = true;

    game.guess(again);

    QCOMPARE(game.test.messages->texts(), QStringList{"YA SE ESCRIBIÓ, INTENTE OTRO."});
    QCOMPARE(game.test.messages->shown.first().kind, QString("information"));
    QCOMPARE(game.board->txtAlfa->caption(), first.toUpper());
    QCOMPARE(game.strikes(), strikes);
    QCOMPARE(game.revealed(), revealed);
    QCOMPARE(game.board->RevealedCount, revealedCount);
    // Three players make a wrongly passed turn visible: the first guess moved from 1 to 2, and a
    // second pass would give 3.
    QCOMPARE(game.vars().CurrentPlayer, Integer(2));
    QVERIFY(!game.board->tmrStrike->isEnabled());
    QVERIFY(game.board->txtLetter->text().isEmpty());
    QCOMPARE(game.vars().Paso, PasoLetra);
    QVERIFY(heard(game).isEmpty());
    // The refusal leaves nothing behind: the next new character counts.
    game.guess("S");
    // S is a miss for "ANA", yet it joins the list after the first character, and the count of
    // message boxes stays at one.
    QCOMPARE(game.board->txtAlfa->caption(), first.toUpper() + "S");
    QCOMPARE(game.test.messages->shown.size(), 1);
}

void TestGuess::soundsFollowTheGuessOnlyWithSoundsOn_data()
{
    QTest::addColumn<bool>("soundsOn");
    QTest::addColumn<QString>("earlier");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QList<SoundClip>>("clips");
    QTest::newRow("a hit") << true << "" << "A" << QList<SoundClip>{SoundClip::Hit};
    QTest::newRow("miss 1") << true << "" << "B" << QList<SoundClip>{SoundClip::Miss};
    QTest::newRow("miss 6") << true << "BCDEF" << "G" << QList<SoundClip>{SoundClip::Miss};
    // The seven characters B to H are all misses for "ANA". The seventh has a clip of its own in
    // place of the ordinary miss, and so has the eighth, I.
    QTest::newRow("miss 7 is the last chance") << true << "BCDEFG" << "H" << QList<SoundClip>{SoundClip::LastChance};
    QTest::newRow("miss 8 is the death") << true << "BCDEFGH" << "I" << QList<SoundClip>{SoundClip::Death};
    // A opens the two outer cells of "ANA", so N completes it. The list holds Win without Hit,
    // since the winning guess must not be heard twice.
    QTest::newRow("the winning hit is heard as the win alone") << true << "A" << "N" << QList<SoundClip>{SoundClip::Win};
    QTest::newRow("no sound for a hit without SoundsOn") << false << "" << "A" << QList<SoundClip>{};
    QTest::newRow("no sound for miss 8 without SoundsOn") << false << "BCDEFGH" << "I" << QList<SoundClip>{};
    QTest::newRow("no sound for a win without SoundsOn") << false << "A" << "N" << QList<SoundClip>{};
}

void TestGuess::soundsFollowTheGuessOnlyWithSoundsOn()
{
    // Each guess is heard by its own clip, once, and only while sounds are on.
    QFETCH(bool, soundsOn);
    QFETCH(QString, earlier);
    QFETCH(QString, last);
    QFETCH(QList<SoundClip>, clips);
    BoardGame game;
    game.handOver("ANA");
    for (QChar letter : earlier)
        game.guess(letter);
    // Sounds are set after the earlier guesses, so that the list can be compared with the last
    // guess's clip alone.
    game.vars().SoundsOn = soundsOn;

    game.guess(last);

    QCOMPARE(heard(game), clips);
}

void TestGuess::eightMissesFillTheBoxesInOrder()
{
    // Misses fill boxes 1 to 8 in order; after the eighth the lines stay red and the turn has passed.
    BoardGame game(3);
    frmTrqMV* board = game.board;
    game.handOver("ANA");
    const QString misses = "BCDEFGHI";

    for (int k = 1; k <= StrikeBoxes; ++k) {
        // The timer is stopped before each miss, so its state afterwards comes from that miss:
        // misses 1 to 7 start it, the eighth does not.
        board->tmrStrike->setEnabled(false);
        game.guess(misses.at(k - 1));
        // After the third miss, for example, the boxes read "BCD_____": three characters from the
        // left and five underscores.
        QCOMPARE(game.strikes(), misses.left(k) + QString(StrikeBoxes - k, '_'));
        QCOMPARE(board->Line1->color(), MissRed);
        QCOMPARE(board->tmrStrike->isEnabled(), k < StrikeBoxes);
    }

    QCOMPARE(board->Line2->color(), MissRed);
    QCOMPARE(board->txtAlfa->caption(), misses);
    QCOMPARE(game.revealed(), QString("___"));
    // Starting from player 1, eight steps among three players go twice round and two further,
    // which gives player 3.
    QCOMPARE(game.vars().CurrentPlayer, Integer(3)); // eight passes among three players
}

void TestGuess::phrasePlayedToAWin()
{
    // A phrase placed in the shared variables is played through the letter box to "¡SALVADO!".
    BoardGame game;
    frmTrqMV* board = game.board;
    game.handOver("LA CASA");

    // L opens one cell, A three and C one, so five of the six letters are found before the last
    // guess. X adds a strike on the way, to show that a miss does not stop a later win.
    for (QString letter : {"l", "A", "X", "C"}) {
        game.guess(letter);
        QVERIFY(board->lblGame->caption() != "¡SALVADO!");
    }
    // C left the timer running. It is stopped so that the check below proves the winning guess
    // does not start it.
    board->tmrStrike->setEnabled(false);
    game.guess("S");

    const auto& vars = game.vars();
    QCOMPARE(game.revealed(), QString("LA CASA"));
    QCOMPARE(game.strikes(), QString("X_______"));
    QCOMPARE(board->RevealedCount, int(vars.LettersToFind));
    QCOMPARE(board->lblGame->caption(), QString("¡SALVADO!"));
    QCOMPARE(board->lblGame->foreColor(), RGB(0, 192, 0));
    QCOMPARE(board->Line1->color(), HitGreen);
    QVERIFY(!board->tmrStrike->isEnabled());
    // The strike labels are counted from 1, and the win recolours all of them, the one holding X
    // as well as the empty ones.
    for (int k = 1; k <= StrikeBoxes; ++k)
        QCOMPARE(board->lblStrike[k]->backColor(), Colors::HoverGreen);
    for (Label* green : {board->lblPlayer, board->lblPlayer2, board->lblKey, board->lblTheme, board->lblShape})
        QCOMPARE(green->backColor(), RGB(0, 192, 0));
    QCOMPARE(board->cmdOk->backColor(), RGB(0, 192, 0));
    QCOMPARE(board->txtTheme->backColor(), RGB(0, 192, 0));
    QCOMPARE(board->txtLetter->backColor(), RGB(192, 255, 192));
    for (Shape* frame : {board->shpPaso1, board->shpPaso3, board->shpPaso4})
        QCOMPARE(frame->borderColor(), RGB(0, 192, 0));
    QCOMPARE(board->prt7->caption(), QString("- -"));
    QVERIFY(!Visible(board->Line4) && !Visible(board->Line5) && !Visible(board->Line6));
    QCOMPARE(vars.Paso, PasoJugar);
    QVERIFY(!Enabled(board->cmdOk));
    QVERIFY(!Enabled(board->cmdMore));
    QVERIFY(!Enabled(board->txtLetter));
    QCOMPARE(board->cmdGame->text(), QString("NUEVO JUEGO"));
}

// With two players A moves the turn from 1 to 2 and N moves it back to 1. If the win were shown
// first, the banner would still read "Jugador 2" when OK changes colour.
void TestGuess::turnPassesBeforeTheWinShows()
{
    // The winning character passes the turn first, so the win shows with the next player named.
    BoardGame game(2);
    game.handOver("ANA");
    game.guess("A");
    QCOMPARE(game.board->lblPlayer->caption(), QString("Jugador 2"));
    // Created after the first guess and the banner check, so it sees the winning guess alone.
    BannerAtWin watch(game.board);

    game.guess("N");

    QCOMPARE(watch.banner, QString("Jugador 1"));
    QCOMPARE(game.board->lblGame->caption(), QString("¡SALVADO!"));
}

void TestGuess::wholePhraseIsUpperCasedAndChecked_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("refused");
    QTest::newRow("small letters pass upper-cased") << "la casa" << "LA CASA" << false;
    // Ñ counts as a letter of its own and not as an accented N, so it is accepted where Á and É
    // are refused.
    QTest::newRow("ñ passes as Ñ") << "niño" << "NIÑO" << false;
    QTest::newRow("digits pass") << "route 66" << "ROUTE 66" << false;
    // An empty answer is not stopped by the character check; it gets as far as the question.
    QTest::newRow("the empty text passes") << "" << "" << false;
    QTest::newRow("an accent first is refused") << "ácido" << "ÁCIDO" << true;
    QTest::newRow("an accent in the middle is refused") << "el pájaro" << "EL PÁJARO" << true;
    QTest::newRow("an accent last is refused") << "café" << "CAFÉ" << true;
    QTest::newRow("a symbol is refused") << "HOLA!" << "HOLA!" << true;
}

void TestGuess::wholePhraseIsUpperCasedAndChecked()
{
    // The answer is upper-cased in its box, then refused for a foreign character or confirmed; No does nothing.
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, refused);
    BoardGame game(2);
    game.handOver("LA CASA");

    // The second argument answers No to the question. The refused rows never reach it, which is
    // why one message box is expected in both cases.
    game.guessPhrase(typed, false);

    const auto& boxes = game.test.messages->shown;
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().kind, refused ? QString("warning") : QString("question"));
    QCOMPARE(boxes.first().text, refused ? AccentRefusal : SureQuestion);
    // The upper-cased text stays in the box after a refusal or a No, and the strip stays open, so
    // the player can correct it.
    QCOMPARE(game.board->txtWord->text(), shown);
    QVERIFY(Visible(game.board->frmeAnswer));
    QVERIFY(Visible(game.board->lblRe));
    QCOMPARE(game.strikes(), QString("________"));
    QCOMPARE(game.revealed(), QString("__ ____"));
    QCOMPARE(game.vars().CurrentPlayer, Integer(1));
}

void TestGuess::correctWholePhraseWins()
{
    // The right phrase clears the strikes, reveals every underlined cell, passes the turn and wins.
    BoardGame game(2);
    frmTrqMV* board = game.board;
    game.handOver("LA CASA");
    // One miss and one hit come first, so there is a strike to clear and a cell already open.
    // Their two turns bring play back to player 1.
    game.guess("X");
    game.guess("C");
    QCOMPARE(game.vars().CurrentPlayer, Integer(1));

    game.guessPhrase("la casa");

    QCOMPARE(game.strikes(), QString("________"));
    QCOMPARE(game.revealed(), QString("LA CASA"));
    // C was already revealed, so the count must not take it twice: "LA CASA" has six letters to
    // find and the total ends at six.
    QCOMPARE(board->RevealedCount, int(game.vars().LettersToFind));
    QCOMPARE(game.vars().CurrentPlayer, Integer(2));
    QCOMPARE(board->lblGame->caption(), QString("¡SALVADO!"));
    QVERIFY(!Visible(board->lblRe));
    QVERIFY(!Visible(board->frmeAnswer));
    QVERIFY(board->txtWord->text().isEmpty());
}

void TestGuess::answerStripOpensAndCloses()
{
    // "!" reaching the window opens the answer strip over a shut letter box; "X" gives the letter box back.
    BoardGame game;
    frmTrqMV* board = game.board;
    // Keyboard focus exists only in an active window, and the focus checks below depend on it.
    QVERIFY(game.showActive());
    game.handOver("ANA");
    // A letter is left in the box so that opening the strip can be seen to clear it.
    board->txtLetter->setText("a");
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    // With no control holding the focus, the window itself is the one that receives keys.
    focused->clearFocus();

    // An ordinary letter is sent first to show that it does not open the strip, so the opening is
    // due to "!".
    QTest::keyClick(board, 'a');
    QVERIFY(!Visible(board->frmeAnswer));
    QTest::keyClick(board, '!');

    QVERIFY(Visible(board->frmeAnswer));
    QVERIFY(Visible(board->lblRe));
    QVERIFY(board->txtLetter->text().isEmpty());
    QVERIFY(!Enabled(board->txtLetter));
    QCOMPARE(QApplication::focusWidget(), board->txtWord);

    // This is the right phrase, yet cancelling drops it unchecked: no question appears and the box
    // is emptied.
    typeKeys(board->txtWord, "ANA");
    QTest::mouseClick(board->cmdCancel, Qt::LeftButton);

    QVERIFY(!Visible(board->frmeAnswer));
    QVERIFY(!Visible(board->lblRe));
    QVERIFY(board->txtWord->text().isEmpty());
    QVERIFY(Enabled(board->txtLetter));
    QCOMPARE(QApplication::focusWidget(), board->txtLetter);
    QVERIFY(game.test.messages->shown.isEmpty());
}

void TestGuess::wrongWholePhraseSpellsMuerto_data()
{
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("answer");
    QTest::newRow("a different phrase") << "LA CASA" << "LA COSA";
    // A and Á are compared as different characters, so the unaccented answer counts as wrong.
    QTest::newRow("the accent left out of EL PÁJARO LOCO") << "EL PÁJARO LOCO" << "EL PAJARO LOCO";
}

void TestGuess::wrongWholePhraseSpellsMuerto()
{
    // A wrong phrase spells "¡MUERTO!" in the boxes, silently and without passing the turn.
    QFETCH(QString, phrase);
    QFETCH(QString, answer);
    BoardGame game(3);
    frmTrqMV* board = game.board;
    game.handOver(phrase);
    // L occurs in both phrases, so it opens cells that the wrong answer must leave as they are,
    // and it moves the turn to player 2.
    game.guess("L");
    const QString revealed = game.revealed();
    game.vars().SoundsOn = true;

    game.guessPhrase(answer);

    // The text has eight characters, counting both exclamation marks, so it fills the eight strike
    // boxes exactly.
    QCOMPARE(game.strikes(), QString("¡MUERTO!"));
    QCOMPARE(game.vars().CurrentPlayer, Integer(2));
    QCOMPARE(game.revealed(), revealed);
    QVERIFY(Visible(board->lblRe));
    QVERIFY(!Visible(board->frmeAnswer));
    QVERIFY(board->txtWord->text().isEmpty());
    QVERIFY(board->lblGame->caption() != "¡SALVADO!");
    QVERIFY(heard(game).isEmpty());
}

void TestGuess::okPermissionFollowsTheBoxes_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("letterBoxEnabled");
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<int>("paso");
    QTest::newRow("an empty letter box") << "" << "" << true << false << int(PasoLetra);
    // The blank lies just below "!", the lowest character accepted, so this row and the "!" row
    // test both sides of that limit. "ÿ" is the upper end.
    QTest::newRow("a blank") << " " << "" << true << false << int(PasoLetra);
    QTest::newRow("a control character") << "\x01" << "" << true << false << int(PasoLetra);
    QTest::newRow("+") << "+" << "" << true << true << int(PasoAceptar);
    QTest::newRow("!") << "!" << "" << true << true << int(PasoAceptar);
    QTest::newRow("Ñ") << "Ñ" << "" << true << true << int(PasoAceptar);
    QTest::newRow("ÿ") << "ÿ" << "" << true << true << int(PasoAceptar);
    // Answer text is enough to enable OK and move Paso on, even with the letter box disabled and
    // empty.
    QTest::newRow("text in the answer box") << "" << "LA CASA" << false << true << int(PasoAceptar);
    QTest::newRow("a disabled letter box leaves Paso") << "" << "" << false << false << int(PasoTema);
}

void TestGuess::okPermissionFollowsTheBoxes()
{
    // OK is offered for a character from "!" to "ÿ" or any answer text; Paso follows while the letter box takes keys.
    QFETCH(QString, letter);
    QFETCH(QString, answer);
    QFETCH(bool, letterBoxEnabled);
    QFETCH(bool, okEnabled);
    QFETCH(int, paso);
    BoardGame game;
    frmTrqMV* board = game.board;
    // OK starts in the opposite state from the one expected, so a tick that did nothing would fail
    // in every row.
    board->cmdOk->setEnabled(!okEnabled);
    board->txtLetter->setEnabled(letterBoxEnabled);
    board->txtLetter->setText(letter);
    board->txtWord->setText(answer);
    // Set last, just before the tick. Eight of the nine rows expect a different value, so there
    // Paso has to be written; the last row expects it untouched.
    game.vars().Paso = PasoTema;

    // The timer's handler is called directly, so the test does not wait for a real tick.
    board->tmrPermit_Timer();

    QCOMPARE(Enabled(board->cmdOk), okEnabled);
    QCOMPARE(int(game.vars().Paso), paso);
}

void TestGuess::turnWrapsWithinThePlayers_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("next");
    // With a count of 0 the next number, 2, is beyond the players in play, so the turn goes back
    // to 1 and never to 0.
    QTest::newRow("no players in play goes back to 1") << 0 << 1 << 1;
    QTest::newRow("one player stays 1") << 1 << 1 << 1;
    QTest::newRow("three players: 1 to 2") << 3 << 1 << 2;
    QTest::newRow("three players: 3 wraps to 1") << 3 << 3 << 1;
}

void TestGuess::turnWrapsWithinThePlayers()
{
    // A click on the banner passes the turn, wrapping within the players in play.
    QFETCH(int, players);
    QFETCH(int, current);
    QFETCH(int, next);
    BoardGame game;
    auto& vars = game.vars();
    vars.PlayerCount = Integer(players);
    vars.CurrentPlayer = Integer(current);

    game.board->lblPlayer_Click();

    QCOMPARE(int(vars.CurrentPlayer), next);
    QCOMPARE(game.board->lblPlayer->caption(), vars.PlayerName[next]);
}

void TestGuess::bannerNamesThePlayerAndTheCount_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tip");
    QTest::newRow("one player plays alone") << 1 << 1 << "Ana" << " Jugando solo ";
    // Just a count of exactly one gets the text for playing alone; zero uses the plural form with
    // its number.
    QTest::newRow("no players in play") << 0 << 1 << "Ana" << " 0 Jugadores están jugando ";
    QTest::newRow("three players") << 3 << 3 << "Eva" << " 3 Jugadores están jugando ";
    // Player 1 is named "Ana" here, so "Jugador 1" proves that the old caption was kept and not
    // replaced by the first player's name.
    QTest::newRow("a player out of range leaves the name") << 3 << 0 << "Jugador 1" << " 3 Jugadores están jugando ";
}

void TestGuess::bannerNamesThePlayerAndTheCount()
{
    // The banner names the player to move; both its parts tell how many play.
    QFETCH(int, players);
    QFETCH(int, current);
    QFETCH(QString, caption);
    QFETCH(QString, tip);
    BoardGame game;
    auto& vars = game.vars();
    vars.PlayerName[1] = "Ana";
    vars.PlayerName[2] = "Luis";
    vars.PlayerName[3] = "Eva";
    vars.PlayerCount = Integer(players);
    vars.CurrentPlayer = Integer(current);

    game.board->showCurrentPlayer();

    QCOMPARE(game.board->lblPlayer->caption(), caption);
    QCOMPARE(game.board->lblPlayer->toolTip(), tip);
    QCOMPARE(game.board->lblPlayer2->toolTip(), tip);
}

void TestGuess::keyboardKeyIsEvaluatedWhileOkIsDisabled()
{
    // The keyboard window presses the disabled OK; its character is evaluated, not the letter box.
    BoardGame game;
    frmTrqMV* board = game.board;
    game.handOver("ANA");
    auto& vars = game.vars();
    // The keyboard window passes its character in CurrentLetter and raises GuessFromKeyboard to
    // say that OK must read it from there. Both have to be set before OK is pressed.
    vars.CurrentLetter = "N";
    vars.GuessFromKeyboard = true;
    QVERIFY(!Enabled(board->cmdOk));

    // A mouse click on a disabled button is ignored by Qt, so the press is made through setValue,
    // which still runs the OK action.
    board->cmdOk->setValue(true);

    QCOMPARE(game.revealed(), QString("_N_"));
    QCOMPARE(board->txtAlfa->caption(), QString("N"));
    // The flag holds for one press. Left up, it would make the next typed letter be ignored in
    // favour of CurrentLetter.
    QVERIFY(!vars.GuessFromKeyboard);
}

void TestGuess::keyboardKeyDuringAnAnswerPlaysNoPart()
{
    // A keyboard key while the strip is open sends the answer; the next typed letter is read as typed.
    BoardGame game;
    frmTrqMV* board = game.board;
    game.handOver("LA CASA");
    auto& vars = game.vars();
    board->cmdMore_Click();
    board->txtWord->setText("la cosa");
    // The No is queued before OK is pressed, because the question takes its answer during the
    // press. With a Yes, "la cosa" would end the game and the later guess could not be tested.
    game.test.messages->answers.enqueue(false);
    vars.CurrentLetter = "A";
    vars.GuessFromKeyboard = true;

    board->cmdOk->setValue(true);
    QCOMPARE(game.test.messages->texts(), QStringList{SureQuestion});
    // The flag is dropped even though the press sent the answer and never used the character.
    QVERIFY(!vars.GuessFromKeyboard);
    board->cmdCancel_Click();
    game.guess("c");

    QCOMPARE(board->txtAlfa->caption(), QString("C"));
    // If the waiting A had been read in place of the typed c, the cells would show "_A _A_A".
    QCOMPARE(game.revealed(), QString("__ C___"));
}

void TestGuess::emptyLetterEvaluatesNothing()
{
    // OK pressed on an emptied letter box (Enter just before the permission tick) records nothing.
    BoardGame game(2);
    // Two players are needed here: with one, a wrongly passed turn would wrap back to 1 and go
    // unnoticed.
    frmTrqMV* board = game.board;
    game.handOver("ANA");
    game.vars().SoundsOn = true;

    game.guess("");

    QVERIFY(board->txtAlfa->caption().isEmpty());
    QCOMPARE(game.strikes(), QString("________"));
    QCOMPARE(game.vars().CurrentPlayer, Integer(1));
    QVERIFY(!board->tmrStrike->isEnabled());
    // The lines still have their resting blue, so the press was not shown as a hit or as a miss.
    QCOMPARE(board->Line1->color(), Colors::NormalBlue);
    QVERIFY(heard(game).isEmpty());
}

void TestGuess::guessAfterTheEighthStrikeRecordsNothing_data()
{
    QTest::addColumn<QString>("letter");
    QTest::newRow("a hit") << "A";
    QTest::newRow("a miss") << "X";
}

void TestGuess::guessAfterTheEighthStrikeRecordsNothing()
{
    // Between the eighth strike and the death display no character may reveal, strike or pass the turn.
    QFETCH(QString, letter);
    BoardGame game(2);
    frmTrqMV* board = game.board;
    game.handOver("ANA");
    // A wrong phrase fills all eight boxes in one step. Unlike eight misses it records no
    // characters and passes no turn, so the list is still empty and player 1 is still to move.
    game.guessPhrase("ONA");
    game.vars().SoundsOn = true;

    game.guess(letter);

    // The A row would show "A_A" here if the guess were still evaluated.
    QCOMPARE(game.revealed(), QString("___"));
    QCOMPARE(board->RevealedCount, 0);
    QVERIFY(board->txtAlfa->caption().isEmpty());
    QCOMPARE(game.strikes(), QString("¡MUERTO!"));
    QCOMPARE(game.vars().CurrentPlayer, Integer(1));
    QVERIFY(heard(game).isEmpty());
}

void TestGuess::winOnADisabledWindowRunsToItsEnd_data()
{
    QTest::addColumn<bool>("windowEnabled");
    QTest::newRow("an enabled window gives the big button the focus") << true;
    QTest::newRow("a disabled window still shows the whole win") << false;
}

void TestGuess::winOnADisabledWindowRunsToItsEnd()
{
    // The keyboard window can win while the names dialog has the board disabled; the win still completes.
    QFETCH(bool, windowEnabled);
    BoardGame game;
    frmTrqMV* board = game.board;
    QVERIFY(game.showActive());
    game.handOver("ANA");
    game.guess("A");
    // Disabled after the first guess, so that just the winning press meets the disabled window.
    board->setEnabled(windowEnabled);
    auto& vars = game.vars();
    vars.CurrentLetter = "N";
    vars.GuessFromKeyboard = true;

    board->cmdOk->setValue(true);

    QCOMPARE(board->lblGame->caption(), QString("¡SALVADO!"));
    QCOMPARE(vars.Paso, PasoJugar);
    QVERIFY(!Enabled(board->cmdOk) && !Enabled(board->cmdMore) && !Enabled(board->txtLetter));
    // Qt gives no focus to a control in a disabled window, so the button has it in the enabled row
    // alone, while the checks above hold in both.
    QCOMPARE(board->cmdGame->hasFocus(), windowEnabled);
}

// Creates the application object that the widgets need and runs the tests. The moc file is
// included below it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(TestGuess)
#include "tst_guess.moc"
