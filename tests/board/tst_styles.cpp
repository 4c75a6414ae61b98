// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board_game.h"
#include "controls/colors.h"
#include "support/paint_counter.h"
#include "support/settings_file_helpers.h"

#include <QImage>
#include <QTest>

#include <optional>

namespace {

const QColor White = Colors::White;
const QColor Black = Colors::Black;
const QColor HintBlue = RGB(0, 0, 255);

// What a style shows on the board: its fills, in a cycle by place, and what it fixes whatever
// the flags say (nothing, for LIBRE).
struct StyleOnBoard {
    const char* name;
    Integer style;
    QList<QColor> fills;
    std::optional<bool> opaque;
    std::optional<QColor> letters;
};

const StyleOnBoard StylesOnBoard[] = {
    {"LIBRE", StyleLibre, {White}, {}, {}},
    {"NORMAL", StyleNormal, {White}, false, Black},
    {"COLORES", StyleColores, {RGB(255, 0, 0), RGB(255, 128, 0), RGB(255, 255, 0), RGB(0, 255, 0), RGB(0, 0, 255)},
     true, Black},
    {"NEGRO", StyleNegro, {Black}, true, White},
};

void setAppearance(basVariables& vars, Integer style, bool transparent, bool whiteLetters, bool whiteLines)
{
    vars.DesignStyle = style;
    vars.TransparentCells = transparent;
    vars.WhiteLetters = whiteLetters;
    vars.WhiteLines = whiteLines;
}

// Which hint frames show, by their numbers: "1" for the big button's, "3" the letter box's,
// "4" OK's.
QString shownFrames(const frmTrqMV* board)
{
    QString shown;
    for (const auto& [frame, number] : {std::pair{board->shpPaso1, '1'}, {board->shpPaso3, '3'}, {board->shpPaso4, '4'}})
        if (Visible(frame))
            shown += QChar(number);
    return shown;
}

void showFrames(frmTrqMV* board, const QString& frames)
{
    board->shpPaso1->setVisible(frames.contains('1'));
    board->shpPaso3->setVisible(frames.contains('3'));
    board->shpPaso4->setVisible(frames.contains('4'));
}

// Whether two colours agree within what a JPEG picture's compression moves a flat colour.
bool nearly(const QColor& seen, const QColor& expected)
{
    const int tolerance = 8;
    return qAbs(seen.red() - expected.red()) <= tolerance && qAbs(seen.green() - expected.green()) <= tolerance
        && qAbs(seen.blue() - expected.blue()) <= tolerance;
}

}

class TestStyles : public QObject {
    Q_OBJECT
private slots:
    void oneTickStylesEveryCell_data();
    void oneTickStylesEveryCell();
    void transparentCellShowsTheBackgroundPicture_data();
    void transparentCellShowsTheBackgroundPicture();
    void hintFramesFollowTheStep_data();
    void hintFramesFollowTheStep();
    void bigButtonFrameWearsTheOutcome_data();
    void bigButtonFrameWearsTheOutcome();
    void statusLineTick_data();
    void statusLineTick();
    void unchangedTicksRepaintNothing();
};

void TestStyles::oneTickStylesEveryCell_data()
{
    QTest::addColumn<Integer>("style");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<bool>("whiteLetters");
    QTest::addColumn<bool>("whiteLines");
    QTest::addColumn<QList<QColor>>("fills");
    QTest::addColumn<bool>("opaque");
    QTest::addColumn<QColor>("letters");
    QTest::addColumn<QColor>("underline");
    for (const StyleOnBoard& look : StylesOnBoard) {
        for (int flags = 0; flags < 8; ++flags) {
            const bool transparent = flags & 1;
            const bool whiteLetters = flags & 2;
            const bool whiteLines = flags & 4;
            QTest::addRow("%s, transparent %d, white letters %d, white lines %d", look.name, transparent, whiteLetters,
                          whiteLines)
                << look.style << transparent << whiteLetters << whiteLines << look.fills
                << look.opaque.value_or(!transparent) << look.letters.value_or(whiteLetters ? White : Black)
                << (whiteLines ? White : Black);
        }
    }
}

void TestStyles::oneTickStylesEveryCell()
{
    // One tick gives all 42 cells and underlines the style's look, from any look before it and
    // on hidden cells too; NORMAL keeps black letters, COLORES runs its five fills across the rows.
    QFETCH(Integer, style);
    QFETCH(bool, transparent);
    QFETCH(bool, whiteLetters);
    QFETCH(bool, whiteLines);
    QFETCH(QList<QColor>, fills);
    QFETCH(bool, opaque);
    QFETCH(QColor, letters);
    QFETCH(QColor, underline);
    BoardGame game;
    frmTrqMV* board = game.board;
    game.handOver("EL SOL BRILLA");
    game.guess("L");
    auto& vars = game.vars();
    setAppearance(vars, Integer((style + 2) % 4), !transparent, !whiteLetters, !whiteLines);
    board->tmrDiseño_Timer();
    setAppearance(vars, style, transparent, whiteLetters, whiteLines);

    board->tmrDiseño_Timer();

    for (int i = 1; i <= LetterCells; ++i) {
        const Label* cell = board->lblLetter[i];
        QCOMPARE(cell->backColor(), fills[(i - 1) % fills.size()]);
        QCOMPARE(cell->isOpaque(), opaque);
        QCOMPARE(cell->foreColor(), letters);
        QCOMPARE(board->lnLetter[i]->color(), underline);
    }
}

void TestStyles::transparentCellShowsTheBackgroundPicture_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("transparent");
    QTest::addColumn<bool>("pictureShows");
    QTest::addColumn<QColor>("cellColor");
    QTest::newRow("LIBRE with transparent cells shows the picture") << "0" << "1" << true << QColor();
    QTest::newRow("LIBRE with opaque cells covers it in white") << "0" << "0" << false << White;
    QTest::newRow("NORMAL shows the picture though opaque cells were asked") << "1" << "0" << true << QColor();
    QTest::newRow("NEGRO covers it in black though transparent cells were asked") << "3" << "1" << false << Black;
}

void TestStyles::transparentCellShowsTheBackgroundPicture()
{
    // The window's background picture shows through a transparent cell and never through an opaque one.
    QFETCH(QString, style);
    QFETCH(QString, transparent);
    QFETCH(bool, pictureShows);
    QFETCH(QColor, cellColor);
    BoardGame game;
    frmTrqMV* board = game.board;
    const QColor pictureColor = RGB(200, 40, 160);
    const QString picture = game.test.folder.filePath("fondo.jpg");
    QImage image(900, 400, QImage::Format_RGB32);
    image.fill(pictureColor);
    QVERIFY(image.save(picture, "JPG", 100));
    const QString lines = picture + "\r\n\r\n" + style + "\r\n" + transparent + "\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
    writeFile(game.test.settingsPath(), lines.toUtf8());
    QVERIFY(board->readSettings());
    QVERIFY(game.showActive());
    game.handOver("ASA");
    game.play("A");

    board->tmrDiseño_Timer();

    const Label* cell = board->lblLetter[1];
    QVERIFY(Visible(cell));
    // Near the cell's top-left corner, away from its centred letter and its underline.
    const QPoint inCell = cell->geometry().topLeft() + QPoint(3, 3);
    const QColor seen = board->client()->grab().toImage().pixelColor(inCell);
    const QColor expected = pictureShows ? pictureColor : cellColor;
    QVERIFY2(nearly(seen, expected), qPrintable(seen.name() + " where " + expected.name() + " was expected"));
}

void TestStyles::hintFramesFollowTheStep_data()
{
    QTest::addColumn<bool>("showSteps");
    QTest::addColumn<QString>("before");
    QTest::addColumn<Integer>("paso");
    QTest::addColumn<QString>("after");
    QTest::newRow("no game: the big button's frame") << true << "" << PasoJugar << "1";
    QTest::newRow("a game just cleared: the big button's frame alone") << true << "4" << PasoJugar << "1";
    QTest::newRow("type a character: the letter box's frame alone") << true << "1" << PasoLetra << "3";
    QTest::newRow("press OK: OK's frame alone") << true << "3" << PasoAceptar << "4";
    QTest::newRow("typing a theme leaves the big button's frame") << true << "1" << PasoTema << "1";
    QTest::newRow("typing a theme leaves the letter box's frame") << true << "3" << PasoTema << "3";
    QTest::newRow("typing a theme leaves OK's frame") << true << "4" << PasoTema << "4";
    QTest::newRow("typing a theme shows no frame where none was") << true << "" << PasoTema << "";
    QTest::newRow("steps off hide the big button's frame") << false << "1" << PasoJugar << "";
    QTest::newRow("steps off hide the letter box's frame") << false << "3" << PasoLetra << "";
    QTest::newRow("steps off hide OK's frame") << false << "4" << PasoAceptar << "";
    QTest::newRow("steps off hide a frame left by the theme") << false << "1" << PasoTema << "";
}

void TestStyles::hintFramesFollowTheStep()
{
    // With "Señalar pasos" on the layout tick frames the control of the next step, and keeps the
    // last frame while a theme is typed; with it off, no frame shows.
    QFETCH(bool, showSteps);
    QFETCH(QString, before);
    QFETCH(Integer, paso);
    QFETCH(QString, after);
    BoardGame game;
    frmTrqMV* board = game.board;
    showFrames(board, before);
    game.vars().ShowSteps = showSteps;
    game.vars().Paso = paso;

    board->tmrWord_Timer();

    QCOMPARE(shownFrames(board), after);
}

void TestStyles::bigButtonFrameWearsTheOutcome_data()
{
    QTest::addColumn<QString>("guesses");
    QTest::addColumn<QColor>("frameColor");
    QTest::newRow("a win: green") << "SOL" << RGB(0, 192, 0);
    QTest::newRow("a death: red") << "ABCDEFGH" << RGB(255, 0, 0);
}

void TestStyles::bigButtonFrameWearsTheOutcome()
{
    // With "Señalar pasos" on, the frame of the big button returns when a game ends, in the
    // outcome's colour, and is blue again once the board is cleared.
    QFETCH(QString, guesses);
    QFETCH(QColor, frameColor);
    BoardGame game;
    frmTrqMV* board = game.board;
    game.vars().ShowSteps = true;
    QVERIFY(game.showActive());
    game.handOver("SOL");
    QCOMPARE(shownFrames(board), "3");

    game.play(guesses);
    game.letTimePass();
    board->tmrWord_Timer();
    QCOMPARE(shownFrames(board), "1");
    QCOMPARE(board->shpPaso1->borderColor(), frameColor);

    board->cmdGame_Click();
    board->tmrWord_Timer();
    QCOMPARE(shownFrames(board), "1");
    QCOMPARE(board->shpPaso1->borderColor(), HintBlue);
}

void TestStyles::statusLineTick_data()
{
    QTest::addColumn<bool>("animated");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("next");
    const QStringList nuevoJuego = {"NUEVO JUEGO", "NUEVO JUEGO >", "NUEVO JUEGO >>", "NUEVO JUEGO >>>"};
    const QStringList jugando = {"JUGANDO", "JUGANDO.", "JUGANDO..", "JUGANDO..."};
    for (const QStringList& cycle : {nuevoJuego, jugando}) {
        for (int step = 0; step < cycle.size(); ++step) {
            QTest::addRow("animated: \"%s\" moves one step", qPrintable(cycle[step]))
                << true << cycle[step] << cycle[(step + 1) % cycle.size()];
            QTest::addRow("fixed: \"%s\" shows its full form", qPrintable(cycle[step]))
                << false << cycle[step] << cycle.last();
        }
    }
    for (bool animated : {true, false}) {
        const char* mode = animated ? "animated" : "fixed";
        QTest::addRow("%s: \"¡SALVADO!\" never moves", mode) << animated << "¡SALVADO!" << "¡SALVADO!";
        QTest::addRow("%s: \"¡MUERTO!\" never moves", mode) << animated << "¡MUERTO!" << "¡MUERTO!";
        QTest::addRow("%s: a caption of neither cycle stays", mode) << animated << "JUGANDO...." << "JUGANDO....";
        QTest::addRow("%s: the cycles are told apart by case", mode) << animated << "Jugando" << "Jugando";
    }
}

void TestStyles::statusLineTick()
{
    // With "Estado animado" on each tick moves the status line one step along its cycle; off, it
    // shows the cycle's full form; the win's and the death's captions never move.
    QFETCH(bool, animated);
    QFETCH(QString, caption);
    QFETCH(QString, next);
    BoardGame game;
    game.vars().AnimatedStatus = animated;
    game.board->lblGame->setCaption(caption);

    game.board->tmrSusp_Timer();

    QCOMPARE(game.board->lblGame->caption(), next);
}

void TestStyles::unchangedTicksRepaintNothing()
{
    // The style and step ticks rewrite every cell and frame ten times a second; unchanged, that
    // costs no repaint, nor does the status tick on a fixed caption.
    BoardGame game;
    frmTrqMV* board = game.board;
    auto& vars = game.vars();
    setAppearance(vars, StyleColores, false, false, true);
    vars.ShowSteps = true;
    QVERIFY(game.showActive());
    game.handOver("ABCDEFGHIJKLMN OPQRSTUVWXYZ 0123456789ÑAB");
    game.guess("A");
    board->tmrDiseño_Timer();
    board->tmrWord_Timer();
    board->tmrSusp_Timer();
    QCoreApplication::processEvents();
    PaintCounter paints;

    board->tmrDiseño_Timer();
    board->tmrWord_Timer();
    board->tmrSusp_Timer();
    QCoreApplication::processEvents();

    QCOMPARE(paints.count, 0);
}

QTEST_MAIN(TestStyles)
#include "tst_styles.moc"
