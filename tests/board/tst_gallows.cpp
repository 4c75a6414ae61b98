// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board_game.h"
#include "board/figure_geometry.h"
#include "controls/colors.h"

#include <QTest>

namespace {

const QString Phrase = "SOL";
const QString EightMisses = "ABCDEFGH";

QWidgetList figureParts(frmTrqMV* board)
{
    return {board->prt1, board->prt7, board->LnSoga2, board->prt2, board->prt3, board->prt4,
            board->prt5, board->prt6, board->Line4,   board->Line5, board->Line6, board->prt8};
}

QStringList shownParts(frmTrqMV* board)
{
    QStringList shown;
    for (QWidget* part : figureParts(board)) {
        if (Visible(part))
            shown << part->objectName();
    }
    return shown;
}

// Compares every moving part with a geometry; the failure names the part that is off.
void verifyFigureAt(frmTrqMV* board, const FigureGeometry& figure)
{
    QCOMPARE(board->LnSoga2->ends(), figure.knot);
    QCOMPARE(board->prt1->geometry(), figure.head.toPixels());
    QCOMPARE(board->prt7->geometry(), figure.face.toPixels());
    QCOMPARE(board->prt2->ends(), figure.body);
    QCOMPARE(board->prt3->ends(), figure.leftArm);
    QCOMPARE(board->prt4->ends(), figure.rightArm);
    QCOMPARE(board->prt5->ends(), figure.leftLeg);
    QCOMPARE(board->prt6->ends(), figure.rightLeg);
}

}

class TestGallows : public QObject {
    Q_OBJECT
private slots:
    void figureFollowsStrikeBoxes_data();
    void figureFollowsStrikeBoxes();
    void deathDisplay_data();
    void deathDisplay();
    void newGameAfterDeathPutsFigureBack();
    void separatorFlash_data();
    void separatorFlash();
};

void TestGallows::figureFollowsStrikeBoxes_data()
{
    QTest::addColumn<QString>("guesses");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("face");

    const QStringList head = {"prt1", "prt7", "LnSoga2"};
    const QStringList body = head + QStringList{"prt2", "prt3", "prt4", "prt5", "prt6"};
    const QStringList strokes = {"Line4", "Line5", "Line6"};
    QTest::newRow("no miss leaves only the box under the feet") << "S" << QStringList{"prt8"} << "- -";
    QTest::newRow("three misses: head, knot, body and left arm")
        << "ABC" << head + QStringList{"prt2", "prt3", "prt8"} << "- -";
    QTest::newRow("seven misses: whole figure, frightened face and strokes")
        << "ABCDEFG" << body + strokes + QStringList{"prt8"} << "o o";
    QTest::newRow("a wrong whole phrase kills at once") << "=LUNA" << body << "x x";
    QTest::newRow("a right whole phrase after misses hides the figure") << "ABC=SOL" << QStringList{"prt8"} << "- -";
    QTest::newRow("a win after seven misses keeps the calm face") << "ABCDEFGSOL" << body + QStringList{"prt8"} << "- -";
}

void TestGallows::figureFollowsStrikeBoxes()
{
    // The figure is drawn from the strike boxes at every tick, and a win is never undone by a later tick.
    QFETCH(QString, guesses);
    QFETCH(QStringList, shown);
    QFETCH(QString, face);
    BoardGame game;
    game.handOver(Phrase);
    frmTrqMV* board = game.board;

    game.play(guesses);
    game.letTimePass();
    game.letTimePass();

    QCOMPARE(shownParts(board), shown);
    QCOMPARE(board->prt7->caption(), face);
}

void TestGallows::deathDisplay_data()
{
    QTest::addColumn<bool>("windowEnabled");
    QTest::newRow("on the usable board") << true;
    QTest::newRow("while the names dialog holds the board disabled") << false;
}

void TestGallows::deathDisplay()
{
    // The eighth miss drops the figure, paints the board red, shuts the inputs and shows the
    // answer within one tick, also on a disabled board, which only cannot take the focus.
    QFETCH(bool, windowEnabled);
    BoardGame game;
    QVERIFY(game.showActive());
    game.handOver(Phrase);
    frmTrqMV* board = game.board;
    auto& vars = game.vars();
    game.play(EightMisses.left(7));
    game.letTimePass();
    board->setEnabled(windowEnabled);
    // The eighth miss comes from the keyboard window, the one way to guess on a disabled board.
    vars.CurrentLetter = EightMisses.right(1);
    vars.GuessFromKeyboard = true;
    board->cmdOk->setValue(true);

    board->tmrTrelquin_Timer();

    verifyFigureAt(board, FigureGeometry::dropped());
    QCOMPARE(board->prt7->caption(), "x x");
    QVERIFY(!Visible(board->prt8));
    for (Line* stroke : {board->Line4, board->Line5, board->Line6})
        QVERIFY(!Visible(stroke));
    QCOMPARE(board->lblGame->caption(), "¡MUERTO!");
    for (QWidget* input : std::initializer_list<QWidget*>{board->cmdOk, board->cmdMore, board->txtLetter})
        QVERIFY2(!Enabled(input), qPrintable(input->objectName()));

    const QColor red = RGB(255, 0, 0);
    for (int k = 1; k <= StrikeBoxes; ++k)
        QCOMPARE(board->lblStrike[k]->backColor(), Colors::RedOrange);
    QCOMPARE(board->lblPlayer->backColor(), red);
    QCOMPARE(board->lblPlayer2->backColor(), red);
    QCOMPARE(board->txtTheme->backColor(), Colors::DeathRed);
    QCOMPARE(board->lblTheme->backColor(), Colors::DeathRed);
    QCOMPARE(board->lblShape->backColor(), Colors::DeathRed);
    QCOMPARE(board->lblGame->foreColor(), red);
    QCOMPARE(board->Line1->color(), red);
    QCOMPARE(board->Line2->color(), red);
    for (Shape* frame : {board->shpPaso1, board->shpPaso3, board->shpPaso4})
        QCOMPARE(frame->borderColor(), red);
    QCOMPARE(board->lblKey->backColor(), red);
    QCOMPARE(board->cmdOk->backColor(), red);
    QCOMPARE(board->txtLetter->backColor(), RGB(255, 192, 192));

    QVERIFY(Visible(board->lblRe));
    QCOMPARE(board->lblRe->foreColor(), RGB(192, 0, 0));
    QVERIFY(Visible(board->lblWords));
    QCOMPARE(board->lblWords->caption(), Phrase);
    QCOMPARE(board->cmdGame->hasFocus(), windowEnabled);
    QVERIFY(!board->tmrTrelquin->isEnabled());
    // The inputs stay shut, so the permission timer keeps the step at "JUGAR".
    board->tmrPermit_Timer();
    QCOMPARE(vars.Paso, PasoJugar);
}

void TestGallows::newGameAfterDeathPutsFigureBack()
{
    // A new game after a death stands the figure up again, hidden, and restarts the gallows timer.
    BoardGame game;
    game.handOver(Phrase);
    frmTrqMV* board = game.board;
    game.play(EightMisses);
    game.letTimePass();
    QVERIFY(!board->tmrTrelquin->isEnabled());

    board->mnuMenuNew_Click();
    board->tmrTrelquin_Timer();

    verifyFigureAt(board, FigureGeometry::design());
    QCOMPARE(shownParts(board), QStringList{"prt8"});
    QCOMPARE(board->prt7->caption(), "- -");
    QVERIFY(board->tmrTrelquin->isEnabled());
}

void TestGallows::separatorFlash_data()
{
    QTest::addColumn<QString>("guesses");
    QTest::addColumn<QColor>("flash");
    QTest::addColumn<bool>("flashEnds");

    const QColor green = RGB(0, 255, 0);
    const QColor red = RGB(255, 0, 0);
    QTest::newRow("a hit with letters left to find") << "S" << green << true;
    QTest::newRow("the hit that completes the phrase") << "SOL" << green << false;
    for (int misses = 1; misses < StrikeBoxes; ++misses)
        QTest::addRow("miss %d", misses) << EightMisses.left(misses) << red << true;
    QTest::newRow("the eighth miss") << EightMisses << red << false;
}

void TestGallows::separatorFlash()
{
    // The separators flash after a guess and return to blue at the strike timer's one tick,
    // except after the guess that ends the game.
    QFETCH(QString, guesses);
    QFETCH(QColor, flash);
    QFETCH(bool, flashEnds);
    BoardGame game;
    game.handOver(Phrase);
    frmTrqMV* board = game.board;

    game.play(guesses);
    QCOMPARE(board->Line1->color(), flash);
    QCOMPARE(board->tmrStrike->isEnabled(), flashEnds);
    if (!flashEnds)
        return;

    board->tmrStrike_Timer();
    QCOMPARE(board->Line1->color(), Colors::NormalBlue);
    QCOMPARE(board->Line2->color(), Colors::NormalBlue);
    QVERIFY(!board->tmrStrike->isEnabled());
}

QTEST_MAIN(TestGallows)
#include "tst_gallows.moc"
