// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/keyboard_place.h"

#include <QTest>

namespace {

// The keyboard window's frame and the board's, as openbox frames them.
const QSize Keyboard(147, 470);
const QSize Board(819, 393);

}

class TestKeyboardPlace : public QObject {
    Q_OBJECT
private slots:
    void besideTheBoard_data();
    void besideTheBoard();
};

void TestKeyboardPlace::besideTheBoard_data()
{
    QTest::addColumn<QPoint>("board");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("keyboard");
    QTest::newRow("room on the right: 22 px right of the board, 14 px below its top")
        << QPoint(390, 294) << QRect(0, 0, 1600, 1000) << QPoint(1231, 308);
    // The right edge is exclusive: 612 + 819 + 22 = 1453, and 1453 + 147 = 1600 just fits.
    QTest::newRow("just room on the right")
        << QPoint(612, 294) << QRect(0, 0, 1600, 1000) << QPoint(1453, 308);
    // One pixel more would end at 1601, so the left side is taken: 613 - 22 - 147 = 444.
    QTest::newRow("one pixel short on the right: 22 px left of the board")
        << QPoint(613, 294) << QRect(0, 0, 1600, 1000) << QPoint(444, 308);
    // The area starts at x = 48, not 0, and 217 - 22 - 147 = 48 still counts as room.
    QTest::newRow("just room on the left of an area beside a panel")
        << QPoint(217, 100) << QRect(48, 0, 1052, 800) << QPoint(48, 114);
    // The right would end at 1090 and the left start at -67, so x becomes 1024 - 147 = 877, over
    // the board.
    QTest::newRow("room on neither side: inside the screen at its right edge")
        << QPoint(102, 187) << QRect(0, 0, 1024, 768) << QPoint(877, 201);
    // 360 + 14 + 470 = 844 passes 768, so y becomes 768 - 470 = 298.
    QTest::newRow("a board low on the screen: the keyboard stays above its bottom")
        << QPoint(102, 360) << QRect(0, 0, 1024, 768) << QPoint(877, 298);
}

void TestKeyboardPlace::besideTheBoard()
{
    // The keyboard opens beside the board where the screen has room, never off the screen.
    QFETCH(QPoint, board);
    QFETCH(QRect, screen);
    QFETCH(QPoint, keyboard);
    // Comparing whole rectangles also checks that the keyboard keeps its size.
    QCOMPARE(KeyboardPlace::besideBoard(QRect(board, Board), Keyboard, screen), QRect(keyboard, Keyboard));
}

QTEST_GUILESS_MAIN(TestKeyboardPlace)
#include "tst_keyboard_place.moc"
