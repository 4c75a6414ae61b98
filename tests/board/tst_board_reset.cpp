// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board_game.h"

#include "controls/colors.h"
#include "support/moment.h"
#include "support/paint_counter.h"
#include "word_selection/frmWord1.h"
#include "word_selection/frmWord2.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

// Which of the 42 cells wear an underline: "u" for one, "." for none.
QString underlines(const frmTrqMV* board)
{
    QString marks;
    for (int i = 1; i <= LetterCells; ++i)
        marks += Visible(board->lnLetter[i]) ? QChar('u') : QChar('.');
    return marks;
}

// Many tests here never show the window, where QWidget::isVisible would be false for every cell;
// the count therefore goes through Visible.
int shownCells(const frmTrqMV* board)
{
    int shown = 0;
    for (int i = 1; i <= LetterCells; ++i)
        shown += Visible(board->lblLetter[i]) ? 1 : 0;
    return shown;
}

using BoardStep = std::function<void(BoardGame&)>;
using BoardProbe = std::function<bool(const BoardGame&)>;

}

// QTest::addColumn and QFETCH carry values through Qt's meta-type system, so both function types
// must be declared to it. The macro specialises a Qt template and has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(BoardStep)
Q_DECLARE_METATYPE(BoardProbe)

class TestBoardReset : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs each private slot as a test and fills its rows from the slot of the same name
    // ending in _data. Each test builds its own BoardGame, so none relies on what another left
    // behind.
    void resetLeavesNoGameRunning();
    void playerReachesOnlyTheControlsOfTheMoment_data();
    void playerReachesOnlyTheControlsOfTheMoment();
    void timersTickAtTheirPace_data();
    void timersTickAtTheirPace();
    void pollsShowTheStateWithinATick_data();
    void pollsShowTheStateWithinATick();
    void animatedStatusLineMovesWithinHalfASecond();
    void separatorsFlashForFourTenthsOfASecond();
    void startClipIsHeardOnceJustAfterTheHandOver_data();
    void startClipIsHeardOnceJustAfterTheHandOver();
    void eachTimerTickRunsItsHandler();
    void nuevoJuegoClearsThePlayedBoard();
    void nuevoJuegoPutsTheNormalColoursBack();
    void bigButtonOnNuevoJuegoClearsAndOffersJugar();
    void themeStaysOnlyForTypedPhrases_data();
    void themeStaysOnlyForTypedPhrases();
    void phraseIsLaidIntoTheCells_data();
    void phraseIsLaidIntoTheCells();
    void cellsRunInThreeRowsOfFourteen();
    void shorterPhraseLeavesTheLaterCellsHidden();
    void ticksOnAnUnchangedGameRepaintNothing();
    void nuevoJuegoClosesAnOpenAnswerStrip();
    void menuShortcutsWinOverTheFocusedTextBox_data();
    void menuShortcutsWinOverTheFocusedTextBox();
    void jugarOpensTheWordDialogOfTheMode_data();
    void jugarOpensTheWordDialogOfTheMode();
};

void TestBoardReset::resetLeavesNoGameRunning()
{
    // The reset leaves no game running: "JUGAR" next, nothing to type, every cell and strike empty.
    BoardGame game(3);
    // These differ from the 3 players and player 1 of the constructor, so the checks can tell the
    // sources apart: PlayerCount must go from 3 to the chosen 4, while the turn must stay with
    // player 2.
    game.vars().CurrentPlayer = 2;
    game.vars().ChosenPlayerCount = 4;
    frmTrqMV* board = game.board;

    board->Nuevo();

    const auto& vars = game.vars();
    QCOMPARE(vars.Paso, PasoJugar);
    QCOMPARE(vars.PlayerCount, Integer(4));
    QCOMPARE(vars.CurrentPlayer, Integer(2));
    QCOMPARE(board->cmdGame->text(), QString("JUGAR"));
    QCOMPARE(board->lblGame->caption(), QString("NUEVO JUEGO >>>"));
    QCOMPARE(underlines(board), QString(LetterCells, '.'));
    QCOMPARE(shownCells(board), 0);
    // One "_" for each strike box, all free.
    QCOMPARE(game.strikes(), QString("________"));
    QVERIFY(!Enabled(board->cmdOk));
    QVERIFY(!Enabled(board->txtLetter));
    QVERIFY(board->txtLetter->text().isEmpty());
    // The figure's timer keeps polling between games, while the separator timer rests until a
    // guess arms it.
    QVERIFY(board->tmrTrelquin->isEnabled());
    QVERIFY(!board->tmrStrike->isEnabled());
    // An empty board shows prt8 and hides prt1, the part that the first miss brings out.
    QVERIFY(Visible(board->prt8));
    QVERIFY(!Visible(board->prt1));
    for (MenuItem* item : {board->mnuMenuNew, board->mnuKeyBoard, board->mnuSounds, board->mnuMenuAuto})
        QVERIFY(item->isEnabled() && !item->isTicked());
}

void TestBoardReset::playerReachesOnlyTheControlsOfTheMoment_data()
{
    QTest::addColumn<QString>("moment");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("disabled");

    const QStringList always{"cmdGame",    "cmdVoz",     "lblGame",    "lblKey",     "lblMono",    "lblPlayer",
                             "lblPlayer2", "lblShape",   "lblStatus",  "lblStrike1", "lblStrike2", "lblStrike3",
                             "lblStrike4", "lblStrike5", "lblStrike6", "lblStrike7", "lblStrike8", "lblTema",
                             "lblTheme"};
    // Disabled controls belong in the lists too: they lie under the pointer although they do not
    // react.
    QTest::newRow("a fresh board") << "loaded" << always << QStringList{"cmdOk", "txtLetter"};
    QTest::newRow("a game handed over") << "playing" << always + QStringList{"txtLetter"} << QStringList{"cmdOk"};
    // While the strip is open the letter box is disabled but still in reach, so a player can guess
    // in one place only.
    QTest::newRow("the answer strip open") << "answering" << always + QStringList{"cmdCancel", "lblRe", "txtWord"}
                                           << QStringList{"cmdOk", "txtLetter"};
}

void TestBoardReset::playerReachesOnlyTheControlsOfTheMoment()
{
    // Anywhere on the board the pointer finds only the controls of the moment on top: no hidden
    // state button, theme box or closed strip, and no control that another covers. With the
    // step hints off, no hint frame shows either.
    QFETCH(QString, moment);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, disabled);
    BoardGame game;
    // The window has to be on screen: childAt finds only visible children, and isVisible below
    // would be false for every hint of a hidden window.
    QVERIFY(game.showActive());
    if (moment != "loaded")
        game.handOver("SOL");
    if (moment == "answering")
        game.board->cmdMore_Click();

    // A set, because a control is hit at many points but counts once.
    QSet<QWidget*> onTop;
    const QSize area = game.board->client()->size();
    // Every second pixel in both directions is enough to hit any uncovered area of 2 by 2 pixels.
    // childAt returns the topmost child, so a fully covered control never gets in. The underlines
    // of "SOL" show but stand in neither list, so childAt must not return them.
    for (int y = 0; y < area.height(); y += 2) {
        for (int x = 0; x < area.width(); x += 2) {
            if (QWidget* control = game.board->client()->childAt(x, y))
                onTop.insert(control);
        }
    }
    QStringList reachedEnabled;
    QStringList reachedDisabled;
    // as_const keeps the loop from detaching the Qt container.
    for (const QWidget* control : std::as_const(onTop))
        (control->isEnabled() ? reachedEnabled : reachedDisabled).append(control->objectName());
    // The order of a QSet is unspecified, so both sides are sorted before they are compared.
    for (QStringList* names : {&reachedEnabled, &reachedDisabled, &enabled, &disabled})
        names->sort();

    // Comparing whole lists fails on a control too many as well as on one missing.
    QCOMPARE(reachedEnabled, enabled);
    QCOMPARE(reachedDisabled, disabled);
    for (const Shape* hint : {game.board->shpPaso1, game.board->shpPaso3, game.board->shpPaso4})
        QVERIFY2(!hint->isVisible(), qPrintable(hint->objectName()));
}

void TestBoardReset::timersTickAtTheirPace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("polls");
    QTest::newRow("the gallows follow the strike boxes") << "tmrTrelquin" << 100 << true;
    QTest::newRow("OK follows the boxes") << "tmrPermit" << 100 << true;
    QTest::newRow("the phrase layout and the step hints") << "tmrWord" << 100 << true;
    QTest::newRow("the cell style") << "tmrDiseño" << 100 << true;
    QTest::newRow("the status line's animation") << "tmrSusp" << 500 << true;
    // With polls false the test expects no tick at all, since no guess is made.
    QTest::newRow("the separator flash waits for a guess") << "tmrStrike" << 400 << false;
}

void TestBoardReset::timersTickAtTheirPace()
{
    // From any moment after the load a polling timer ticks within 1.1 of its interval, and at
    // most three times within 2.1 of it, so never at twice its pace. A one-shot waits to be armed.
    QFETCH(QString, name);
    QFETCH(int, interval);
    QFETCH(bool, polls);
    BoardGame game;
    QSignalSpy ticks(game.board->findChild<Timer*>(name), &Timer::tick);
    // A name that findChild does not find gives a null sender and an invalid spy; without this
    // check the one-shot row would pass on a misspelt name.
    QVERIFY(ticks.isValid());
    // For 100 ms these are 110 and 210 ms, for 500 ms 550 and 1050 ms. Whatever its phase, a 100
    // ms timer ticks at most three times in 210 ms, while one at 50 ms would tick at least four
    // times.
    Moment oneInterval(interval * 11 / 10);
    Moment twoIntervals(interval * 21 / 10);

    oneInterval.wait();
    // Works in both directions: a polling timer must have ticked, a one-shot must not.
    QCOMPARE(ticks.count() >= 1, polls);
    twoIntervals.wait();
    QVERIFY2(ticks.count() <= (polls ? 3 : 0), qPrintable(QString::number(ticks.count())));
}

void TestBoardReset::pollsShowTheStateWithinATick_data()
{
    QTest::addColumn<bool>("gameRunning");
    QTest::addColumn<BoardStep>("change");
    QTest::addColumn<BoardProbe>("shown");

    // Calls startGame directly, because BoardGame::handOver also runs tmrWord_Timer and would lay
    // out the cells before the timer could.
    QTest::newRow("a handed-over phrase is laid into the cells")
        << false << BoardStep([](BoardGame& g) { BoardHandover::startGame(*g.test.program, "SOL"); })
        << BoardProbe([](const BoardGame& g) { return g.revealed() == "___"; });
    QTest::newRow("a typed character is offered OK")
        << true << BoardStep([](BoardGame& g) { g.board->txtLetter->setText("S"); })
        << BoardProbe([](const BoardGame& g) { return Enabled(g.board->cmdOk); });
    // "X" is not in "SOL", so the guess fills a strike box, and the figure's timer has to turn
    // that into a visible head.
    QTest::newRow("a miss shows the head")
        << true << BoardStep([](BoardGame& g) { g.guess("X"); })
        << BoardProbe([](const BoardGame& g) { return Visible(g.board->prt1); });
    // Looks at the last cell, which no phrase has reached, so the style must go to all the way to
    // the end of the board and not just to cells in use.
    QTest::newRow("a chosen cell style shows")
        << false << BoardStep([](BoardGame& g) { g.vars().DesignStyle = StyleNegro; })
        << BoardProbe([](const BoardGame& g) { return g.board->lblLetter[LetterCells]->backColor() == Colors::Black; });
    QTest::newRow("the step hints follow their option")
        << false << BoardStep([](BoardGame& g) { g.vars().ShowSteps = true; })
        << BoardProbe([](const BoardGame& g) { return Visible(g.board->shpPaso1); });
}

void TestBoardReset::pollsShowTheStateWithinATick()
{
    // Left alone, the board shows what changed within one 100 ms tick of the timer that polls it.
    QFETCH(bool, gameRunning);
    QFETCH(BoardStep, change);
    QFETCH(BoardProbe, shown);
    BoardGame game;
    if (gameRunning)
        game.handOver("SOL");
    // The probe has to fail before the change and again right after it; otherwise its success at
    // the end would not prove that a timer did the work.
    QVERIFY(!shown(game));

    change(game);
    QVERIFY(!shown(game));
    // One 100 ms interval and a tenth of it to spare.
    Moment(110).wait();

    QVERIFY(shown(game));
}

void TestBoardReset::animatedStatusLineMovesWithinHalfASecond()
{
    // Switched on, the animation takes the hand-over's "JUGANDO..." one step on within half a second.
    BoardGame game;
    game.handOver("SOL");
    // Longer than one 500 ms tick of tmrSusp, so the line is seen to stand still while the
    // animation is off.
    Moment(550).wait();
    QCOMPARE(game.board->lblGame->caption(), QString("JUGANDO..."));

    game.vars().AnimatedStatus = true;
    Moment(550).wait();

    // Only the word and the fact of a change are checked, not which step of the animation comes
    // next.
    QVERIFY(game.board->lblGame->caption().startsWith("JUGANDO"));
    QVERIFY(game.board->lblGame->caption() != "JUGANDO...");
}

void TestBoardReset::separatorsFlashForFourTenthsOfASecond()
{
    // A guess colours the separators for 400 ms; the next guess's flash is timed from that guess.
    BoardGame game;
    frmTrqMV* board = game.board;
    // "S" fills two of the five cells and leaves O, L and E hidden, so the game is still running
    // for the miss with "X".
    game.handOver("SOLES");

    for (const QString& letter : {"S", "X"}) {
        // Green for the hit, red for the miss.
        const QColor flash = letter == "S" ? RGB(0, 255, 0) : RGB(255, 0, 0);
        // 370 ms ends 30 ms before the flash does; the 60 ms added below lead to 430 ms, 30 ms
        // after its end. Both margins allow for timer jitter.
        Moment stillFlashing(370);
        game.guess(letter);
        QCOMPARE(stillFlashing.see([board] { return board->Line1->color(); }), flash);
        Moment(60).wait();
        QCOMPARE(board->Line1->color(), Colors::NormalBlue);
        QCOMPARE(board->Line2->color(), Colors::NormalBlue);
    }
}

void TestBoardReset::startClipIsHeardOnceJustAfterTheHandOver_data()
{
    QTest::addColumn<bool>("soundsOn");
    QTest::addColumn<QList<SoundClip>>("heard");
    QTest::newRow("with sounds on") << true << QList<SoundClip>{SoundClip::Start};
    QTest::newRow("with sounds off") << false << QList<SoundClip>{};
}

void TestBoardReset::startClipIsHeardOnceJustAfterTheHandOver()
{
    // A loaded board is silent; the hand-over's clip plays 50 ms later, once, and only with sounds on.
    QFETCH(bool, soundsOn);
    QFETCH(QList<SoundClip>, heard);
    BoardGame game;
    game.vars().SoundsOn = soundsOn;
    // A reference and not a copy, so the later checks see the clips that are added meanwhile.
    const QList<SoundClip>& played = game.test.sound->played;
    // Longer than the clip's delay of 50 ms, so a clip started by the load itself would show up
    // here.
    Moment(60).wait();
    QVERIFY(played.isEmpty());

    // The hand-over's clip is due at 50 ms: nothing may be heard up to 40, and the 20 ms that
    // follow lead to 60, past the due time.
    Moment notYet(40);
    game.handOver("SOL");
    QVERIFY(notYet.see([&played] { return played.isEmpty(); }));
    Moment(20).wait();
    QCOMPARE(played, heard);
    // Time for two more rounds of 50 ms, in which a sound timer that failed to stop would play
    // again.
    Moment(100).wait();
    QCOMPARE(played, heard);
}

void TestBoardReset::eachTimerTickRunsItsHandler()
{
    // Every tick of a board timer reaches the handler of that timer.
    BoardGame game;
    frmTrqMV* board = game.board;
    auto& vars = game.vars();
    // The state is set by hand, without startGame, so that each result checked below has to come
    // from a handler.
    vars.Phrase = "SOL";
    vars.PhraseLength = 3;
    board->txtLetter->setEnabled(true);
    board->txtLetter->setText("S");
    board->lblStrike[1]->setCaption("X");
    board->Line1->setColor(RGB(255, 0, 0));
    // Switched on first, because the handler is recognised by its switching the timer off; the
    // sound timers get the same treatment.
    board->tmrStrike->setEnabled(true);
    for (int n = 1; n <= SoundTimers; ++n)
        board->tmrSound[n]->setEnabled(true);

    // Emitting the signal replaces the waiting: within one thread the connected handler has run by
    // the time emit returns.
    for (Timer* timer : {board->tmrWord, board->tmrPermit, board->tmrTrelquin, board->tmrStrike})
        emit timer->tick();
    for (int n = 1; n <= SoundTimers; ++n)
        emit board->tmrSound[n]->tick();

    // One result for each timer, in the order of the loop above: the laid-out cell for tmrWord, OK
    // for tmrPermit, the head for tmrTrelquin, the separator's colour for tmrStrike.
    QCOMPARE(board->lblLetter[1]->caption(), QString("S"));
    QVERIFY(Enabled(board->cmdOk));
    QVERIFY(Visible(board->prt1));
    QCOMPARE(board->Line1->color(), Colors::NormalBlue);
    QVERIFY(!board->tmrStrike->isEnabled());
    for (int n = 1; n <= SoundTimers; ++n)
        QVERIFY(!board->tmrSound[n]->isEnabled());
}

void TestBoardReset::nuevoJuegoClearsThePlayedBoard()
{
    // "Nuevo juego" takes away everything the last game left, but the big button's caption.
    BoardGame game;
    frmTrqMV* board = game.board;
    // "A" reveals cells 1 and 3 and "X" takes a strike; the hidden N keeps the game from being
    // won.
    game.handOver("ANA");
    game.guess("A");
    game.guess("X");
    // These parts are forced out of their resting state by hand, so that the reset has something
    // to undo in each of them.
    board->lblRe->show();
    board->lblRe->setForeColor(Colors::DeathRed);
    board->lblWords->show();
    board->prt1->show();
    board->prt8->hide();
    board->prt7->setCaption("x x");

    board->mnuMenuNew_Click();

    const auto& vars = game.vars();
    QCOMPARE(shownCells(board), 0);
    QCOMPARE(underlines(board), QString(LetterCells, '.'));
    QVERIFY(board->txtAlfa->caption().isEmpty());
    QCOMPARE(game.strikes(), QString("________"));
    QCOMPARE(board->lblGame->caption(), QString("NUEVO JUEGO >>>"));
    QVERIFY(!Visible(board->lblRe));
    QCOMPARE(board->lblRe->foreColor(), RGB(0, 0, 64));
    QVERIFY(!Visible(board->lblWords));
    QVERIFY(!Visible(board->prt1));
    QVERIFY(Visible(board->prt8));
    QCOMPARE(board->prt7->caption(), QString("- -"));
    QVERIFY(!board->mnuMenuNew->isEnabled());
    // The menu command leaves this caption, whereas Nuevo() by itself leaves "JUGAR", as
    // resetLeavesNoGameRunning checks.
    QCOMPARE(board->cmdGame->text(), QString("NUEVO JUEGO"));
    // The state behind the screen must be empty too: the layout timer keeps polling and would lay
    // a remaining phrase into the cells again.
    QVERIFY(vars.Phrase.isEmpty());
    QCOMPARE(vars.PhraseLength, Integer(0));
    QCOMPARE(board->RevealedCount, 0);
    QCOMPARE(vars.Paso, PasoJugar);
    QVERIFY(!Enabled(board->txtLetter));
}

void TestBoardReset::nuevoJuegoPutsTheNormalColoursBack()
{
    // A won game's greens go, and every part wears its resting colour again.
    BoardGame game;
    frmTrqMV* board = game.board;
    game.handOver("SI");
    game.guess("S");
    game.guess("I");
    // Makes sure that the game was really won; on a board that never changed colour the checks
    // below would prove nothing.
    QCOMPARE(board->lblGame->caption(), QString("¡SALVADO!"));

    board->mnuMenuNew_Click();

    for (Label* label : {board->lblPlayer, board->lblPlayer2, board->lblKey, board->lblShape, board->lblTheme})
        QCOMPARE(label->backColor(), Colors::NormalBlue);
    QCOMPARE(board->cmdOk->backColor(), Colors::NormalBlue);
    QCOMPARE(board->txtTheme->backColor(), Colors::NormalBlue);
    QCOMPARE(board->Line1->color(), Colors::NormalBlue);
    QCOMPARE(board->Line2->color(), Colors::NormalBlue);
    QCOMPARE(board->txtLetter->backColor(), Colors::White);
    // The strike boxes rest in a blue of their own, not in the NormalBlue of the labels.
    for (int k = 1; k <= StrikeBoxes; ++k)
        QCOMPARE(board->lblStrike[k]->backColor(), Colors::StrikeBlue);
    for (Shape* frame : {board->shpPaso1, board->shpPaso3, board->shpPaso4})
        QCOMPARE(frame->borderColor(), RGB(0, 0, 255));
    QCOMPARE(board->lblGame->foreColor(), RGB(0, 0, 192));
}

void TestBoardReset::bigButtonOnNuevoJuegoClearsAndOffersJugar()
{
    // F2 leaves "NUEVO JUEGO" on the big button; the button clears once more, shows "JUGAR" and asks nothing.
    BoardGame game(2);
    frmTrqMV* board = game.board;
    game.handOver("ANA");
    game.guess("A");
    board->mnuMenuNew_Click();
    // Read after F2 and before the button, so the comparison below covers the button's effect
    // alone.
    const Integer player = game.vars().CurrentPlayer;

    board->cmdGame_Click();

    QCOMPARE(board->cmdGame->text(), QString("JUGAR"));
    QVERIFY(!board->mnuMenuNew->isEnabled());
    QCOMPARE(shownCells(board), 0);
    QCOMPARE(game.vars().CurrentPlayer, player);
    QVERIFY(game.test.messages->shown.isEmpty());
}

void TestBoardReset::themeStaysOnlyForTypedPhrases_data()
{
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<QString>("theme");
    QTest::newRow("a typed phrase keeps its theme") << false << "ANIMALES";
    QTest::newRow("a drawn phrase empties the bar") << true << "";
}

void TestBoardReset::themeStaysOnlyForTypedPhrases()
{
    // The theme of a drawn word must not give away the next draw; a typed theme stays.
    QFETCH(bool, drawn);
    QFETCH(QString, theme);
    BoardGame game;
    auto& vars = game.vars();
    // Both values must be in place before the hand-over: the board takes its theme from
    // ThemeCaption, and the reset later goes by RandomWord.
    vars.RandomWord = drawn;
    vars.ThemeCaption = "ANIMALES";
    game.handOver("GATO");
    QCOMPARE(game.board->lblTheme->caption(), QString("ANIMALES"));

    game.board->mnuMenuNew_Click();

    // Variable and label are checked separately, since clearing one would not show that the other
    // was cleared.
    QCOMPARE(vars.ThemeCaption, theme);
    QCOMPARE(game.board->lblTheme->caption(), theme);
}

void TestBoardReset::phraseIsLaidIntoTheCells_data()
{
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("marks");
    // 26 letters, 10 digits, Ñ and 5 more letters make 42, exactly LetterCells.
    QTest::newRow("42 characters underline every cell")
        << "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ÑABCDE" << QString(LetterCells, 'u');
    // The blank is the third character, so the third mark is a dot; 7 marks and 35 dots fill the
    // 42 cells.
    QTest::newRow("a blank has no underline") << "LA CASA" << "uu.uuuu" + QString(35, '.');
    QTest::newRow("cells after the phrase stay bare") << "SOL" << "uuu" + QString(39, '.');
}

void TestBoardReset::phraseIsLaidIntoTheCells()
{
    // Each character goes to its cell, hidden until guessed; only non-blanks are underlined.
    QFETCH(QString, phrase);
    QFETCH(QString, marks);
    BoardGame game;

    game.handOver(phrase);

    QCOMPARE(underlines(game.board), marks);
    QCOMPARE(shownCells(game.board), 0);
    // Cells count from 1 and QString positions from 0, hence i - 1. The captions are already there
    // while the cells are hidden, so a hit only has to show them.
    for (int i = 1; i <= phrase.size(); ++i)
        QCOMPARE(game.board->lblLetter[i]->caption(), phrase.mid(i - 1, 1));
    QCOMPARE(game.board->lblWords->caption(), phrase);
}

void TestBoardReset::cellsRunInThreeRowsOfFourteen()
{
    // Cell 15 starts the second row under cell 1, cell 29 the third; each underline sits under its cell.
    BoardGame game;
    const auto cell = [&](int i) { return game.board->lblLetter[i]->geometry(); };

    QCOMPARE(cell(15).left(), cell(1).left());
    QCOMPARE(cell(29).left(), cell(1).left());
    // Distances are given in twips, as in the layout, and px turns them into pixels: the rows are
    // 720 twips apart.
    QCOMPARE(cell(15).top() - cell(1).top(), px(720));
    QCOMPARE(cell(29).top() - cell(15).top(), px(720));
    QCOMPARE(cell(14).top(), cell(1).top());
    // Cell 14 is 13 steps of 600 twips to the right of cell 1. The product is converted as a
    // whole, so the rounding of single steps does not add up.
    QCOMPARE(cell(14).left() - cell(1).left(), px(13 * 600));
    // Both ends of the first row, the starts of the other two and the very last cell.
    for (int i : {1, 14, 15, 29, 42}) {
        const QRect underline = game.board->lnLetter[i]->geometry();
        QVERIFY(underline.top() > cell(i).top());
        QVERIFY(underline.left() <= cell(i).left() && underline.right() >= cell(i).left());
    }
}

void TestBoardReset::shorterPhraseLeavesTheLaterCellsHidden()
{
    // After a 10-character game, a 5-character one must show nothing of cells 6 to 10.
    BoardGame game;
    frmTrqMV* board = game.board;
    game.handOver("ABCDEFGHIJ");
    // F and J are characters 6 and 10, so cells beyond the next phrase's five are showing when the
    // new game comes.
    game.guess("F");
    game.guess("J");
    QVERIFY(Visible(board->lblLetter[6]));
    board->cmdGame_Click();

    game.handOver("VWXYZ");

    // Five underlines and 37 bare cells, 42 in all.
    QCOMPARE(underlines(board), "uuuuu" + QString(37, '.'));
    QCOMPARE(shownCells(board), 0);
}

void TestBoardReset::ticksOnAnUnchangedGameRepaintNothing()
{
    // The layout and permission ticks rewrite every cell ten times a second; unchanged, that costs no repaint.
    BoardGame game;
    frmTrqMV* board = game.board;
    // A window that is not on screen paints nothing, and the count of 0 would then be worthless.
    QVERIFY(game.showActive());
    game.handOver("ABCDEFGHIJKLMN OPQRSTUVWXYZ 0123456789ÑAB");
    game.guess("A");
    // The repaints that the guess itself causes are worked off here, before the counter exists.
    board->tmrPermit_Timer();
    QCoreApplication::processEvents();
    PaintCounter paints;

    board->tmrWord_Timer();
    board->tmrPermit_Timer();
    // Qt only queues a repaint on update(); without this call a needless one would still be
    // waiting and go uncounted.
    QCoreApplication::processEvents();

    QCOMPARE(paints.count, 0);
}

void TestBoardReset::nuevoJuegoClosesAnOpenAnswerStrip()
{
    // An answer strip left open would offer a whole-phrase guess on an empty board.
    BoardGame game;
    frmTrqMV* board = game.board;
    QVERIFY(game.showActive());
    game.handOver("ANA");
    board->cmdMore_Click();
    // Typed but not sent, so the reset has to deal with text left in the strip.
    board->txtWord->setText("ANA");

    board->mnuMenuNew_Click();

    QVERIFY(!Visible(board->frmeAnswer));
    QVERIFY(!Visible(board->lblRe));
    QVERIFY(board->txtWord->text().isEmpty());
    QVERIFY(!Enabled(board->cmdMore));
    QVERIFY(!Enabled(board->txtLetter));
    QVERIFY(!board->txtLetter->hasFocus());
    // OK follows the boxes at each permission tick, so it must still be off after one and not just
    // right after the reset.
    board->tmrPermit_Timer();
    QVERIFY(!Enabled(board->cmdOk));
}

void TestBoardReset::menuShortcutsWinOverTheFocusedTextBox_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("item");
    // Key and modifiers travel as int and are cast back to the Qt types at the key press.
    QTest::newRow("F2 reaches Nuevo juego") << int(Qt::Key_F2) << 0 << "mnuMenuNew";
    QTest::newRow("Ctrl+A reaches Palabra automática") << int(Qt::Key_A) << int(Qt::ControlModifier) << "mnuMenuAuto";
}

void TestBoardReset::menuShortcutsWinOverTheFocusedTextBox()
{
    // The menu's keys work while the player types in the letter box.
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, item);
    BoardGame game;
    frmTrqMV* board = game.board;
    QVERIFY(game.showActive());
    game.handOver("ANA");
    board->txtLetter->setFocus();
    // Focus may arrive only after events have been handled, so this polls instead of checking
    // once.
    QTRY_VERIFY(board->txtLetter->hasFocus());
    QSignalSpy clicks(board->findChild<MenuItem*>(item), &MenuItem::Click);

    // The key goes to the text box and not to the menu. Ctrl+A usually means "select all" in a
    // text box, which makes it the harder case.
    QTest::keyClick(board->txtLetter, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(clicks.count(), 1);
    QVERIFY(board->txtLetter->text().isEmpty());
}

void TestBoardReset::jugarOpensTheWordDialogOfTheMode_data()
{
    QTest::addColumn<bool>("friends");
    QTest::newRow("alone opens frmWord2") << false;
    QTest::newRow("with friends opens frmWord1") << true;
}

void TestBoardReset::jugarOpensTheWordDialogOfTheMode()
{
    // "JUGAR" disables the board and opens the dialog that sets the phrase for this mode.
    QFETCH(bool, friends);
    BoardGame game;
    game.vars().FriendsMode = friends;
    Program& program = *game.test.program;

    game.board->cmdGame_Click();

    QVERIFY(!Enabled(game.board));
    // Both branches are cast to the common base Form, because the conditional operator needs one
    // type.
    Form* opened = friends ? static_cast<Form*>(program.loadedForm<frmWord1>())
                           : static_cast<Form*>(program.loadedForm<frmWord2>());
    QVERIFY(opened);
    QVERIFY(opened->isVisible());
    // Together these two lines demand that exactly one dialog is loaded, the one for the mode.
    QCOMPARE(program.loadedForm<frmWord1>() == nullptr, !friends);
    QCOMPARE(program.loadedForm<frmWord2>() == nullptr, friends);
}

// Supplies main with the application object that widgets need. The .moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestBoardReset)
#include "tst_board_reset.moc"
