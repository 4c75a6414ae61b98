// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/cell_look.h"
#include "controls/colors.h"

#include <QTest>

namespace {

const QColor White = Colors::White;
const QColor Black = Colors::Black;
// Listed in the order in which the COLORES rows expect them: place p takes entry (p - 1) % 5
// counted from Red, so place 15 gives 14 % 5 = 4, Blue.
const QColor Red = RGB(255, 0, 0);
const QColor Orange = RGB(255, 128, 0);
const QColor Yellow = RGB(255, 255, 0);
const QColor Green = RGB(0, 255, 0);
const QColor Blue = RGB(0, 0, 255);

// Both tables that end in compareLook() share these columns, so a column added or renamed here
// must change there too. The first five are the input of cellLook(), the last four the expected
// look. Rows stream their values in this order, and Qt Test checks only the type of each value, so
// two swapped bools go unnoticed.
void addLookColumns()
{
    QTest::addColumn<Integer>("style");
    QTest::addColumn<int>("place");
    QTest::addColumn<bool>("transparentCells");
    QTest::addColumn<bool>("whiteLetters");
    QTest::addColumn<bool>("whiteLines");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<bool>("opaque");
    QTest::addColumn<QColor>("letters");
    QTest::addColumn<QColor>("underline");
}

// Runs once per data row, on the row Qt Test has made current. A failing QCOMPARE returns from
// this helper only, not from the test slot, so the slots call it as their last statement.
void compareLook(CellSurface surface)
{
    QFETCH(Integer, style);
    QFETCH(int, place);
    QFETCH(bool, transparentCells);
    QFETCH(bool, whiteLetters);
    QFETCH(bool, whiteLines);
    QFETCH(QColor, back);
    QFETCH(bool, opaque);
    QFETCH(QColor, letters);
    QFETCH(QColor, underline);

    const CellLook look = cellLook(
        style, {.transparentCells = transparentCells, .whiteLetters = whiteLetters, .whiteLines = whiteLines}, place,
        surface);

    // The fill is compared even when the cell is transparent: a see-through LIBRE cell still has
    // to report White.
    QCOMPARE(look.back, back);
    QCOMPARE(look.opaque, opaque);
    QCOMPARE(look.letters, letters);
    QCOMPARE(look.underline, underline);
}

}

// Qt Test pairs the slots by name: it runs each _data slot first to build the table, then its
// partner once per row. Renaming one of a pair without the other breaks the link. Q_OBJECT in a
// .cpp file is also why the .moc file is included at the end.
class TestCellLook : public QObject {
    Q_OBJECT
private slots:
    void boardCell_data();
    void boardCell();
    void coloresFillsRunOnAcrossTheRows_data();
    void coloresFillsRunOnAcrossTheRows();
    void previewCell_data();
    void previewCell();
};

void TestCellLook::boardCell_data()
{
    addLookColumns();
    QTest::newRow("LIBRE, no flag: opaque white, black letters and lines")
        << StyleLibre << 1 << false << false << false << White << true << Black << Black;
    QTest::newRow("LIBRE, all three flags: transparent, white letters and lines")
        << StyleLibre << 20 << true << true << true << White << false << White << White;
    QTest::newRow("LIBRE, transparent only: letters and lines stay black")
        << StyleLibre << 42 << true << false << false << White << false << Black << Black;
    QTest::newRow("LIBRE, white letters only: still opaque")
        << StyleLibre << 7 << false << true << false << White << true << White << Black;
    // The same style, place and flags come back in previewCell_data(), where the cell is opaque;
    // only the surface differs.
    QTest::newRow("NORMAL, no flag: transparent all the same")
        << StyleNormal << 1 << false << false << false << White << false << Black << Black;
    QTest::newRow("NORMAL, opaque asked and white letters: transparent with black letters")
        << StyleNormal << 9 << false << true << false << White << false << Black << Black;
    QTest::newRow("NORMAL, all three flags: only the lines turn white")
        << StyleNormal << 30 << true << true << true << White << false << Black << White;
    QTest::newRow("COLORES, no flag: opaque, black letters")
        << StyleColores << 1 << false << false << false << Red << true << Black << Black;
    // The fill follows from the place, not the flags: 15 gives 14 % 5 = 4, Blue.
    QTest::newRow("COLORES, all three flags: still opaque with black letters, white lines")
        << StyleColores << 15 << true << true << true << Blue << true << Black << White;
    QTest::newRow("NEGRO, white letters not asked: the letters are white")
        << StyleNegro << 1 << false << false << false << Black << true << White << Black;
    QTest::newRow("NEGRO, transparency asked: still opaque")
        << StyleNegro << 42 << true << true << true << Black << true << White << White;
    // The flags are mixed so that the row fits LIBRE alone: NORMAL would have black letters,
    // COLORES an opaque orange cell and NEGRO an opaque black one. The cast gives the literal the
    // type declared for the column.
    QTest::newRow("a style no writer stores looks as LIBRE")
        << Integer(7) << 2 << true << true << false << White << false << White << Black;
}

void TestCellLook::boardCell()
{
    // On the board only LIBRE obeys all three flags; the other styles fix opacity and letters.
    compareLook(CellSurface::Board);
}

void TestCellLook::coloresFillsRunOnAcrossTheRows_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<QColor>("fill");
    QTest::newRow("cell 1 is red") << 1 << Red;
    QTest::newRow("cell 2 is orange") << 2 << Orange;
    QTest::newRow("cell 3 is yellow") << 3 << Yellow;
    QTest::newRow("cell 4 is green") << 4 << Green;
    QTest::newRow("cell 5 is blue") << 5 << Blue;
    QTest::newRow("cell 6 starts the five again with red") << 6 << Red;
    QTest::newRow("cell 14 ends the first row in green") << 14 << Green;
    // Tells a running count from one that restarts: with a restart at the row, place 15 would be
    // Red.
    QTest::newRow("cell 15 opens the second row in blue") << 15 << Blue;
    QTest::newRow("cell 29 opens the third row in green") << 29 << Green;
    QTest::newRow("cell 42 is orange") << 42 << Orange;
}

void TestCellLook::coloresFillsRunOnAcrossTheRows()
{
    // The five COLORES fills follow the place in reading order, never starting again at a row.
    QFETCH(int, place);
    QFETCH(QColor, fill);
    // Both surfaces must give the same fill for a place.
    for (CellSurface surface : {CellSurface::Board, CellSurface::Preview})
        QCOMPARE(cellLook(StyleColores, {}, place, surface).back, fill);
}

void TestCellLook::previewCell_data()
{
    addLookColumns();
    // On the board the letters would stay black here, as COLORES ignores that flag there.
    QTest::newRow("COLORES with white letters: white letters over the fill")
        << StyleColores << 5 << false << true << false << Blue << true << White << Black;
    QTest::newRow("COLORES, sixth preview cell: red again") << StyleColores << 6 << false << false << true << Red
                                                            << true << Black << White;
    QTest::newRow("NORMAL with opaque asked: opaque white cells")
        << StyleNormal << 1 << false << false << false << White << true << Black << Black;
    QTest::newRow("NORMAL with opaque asked and white letters: white on white")
        << StyleNormal << 2 << false << true << false << White << true << White << Black;
    // The board forces NEGRO to opaque cells with white letters; here both flags are obeyed and
    // only the fill comes from the style.
    QTest::newRow("NEGRO with transparency and black letters asked: as asked, over a black fill")
        << StyleNegro << 3 << true << false << false << Black << false << Black << Black;
    QTest::newRow("LIBRE: as on the board") << StyleLibre << 4 << true << true << true << White << false << White
                                            << White;
}

void TestCellLook::previewCell()
{
    // The designer's preview shows the two cell flags in every style, over the style's fill.
    compareLook(CellSurface::Preview);
}

// No GUI application is needed, since the tests compare plain values and create no widget.
QTEST_GUILESS_MAIN(TestCellLook)
#include "tst_cell_look.moc"
