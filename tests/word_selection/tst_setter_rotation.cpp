// SPDX-License-Identifier: GPL-3.0-or-later
#include "word_selection/frmWord1.h"

#include "support/typing.h"
#include "word_dialog_fixture.h"

namespace {

// The default names in the order of the given player numbers.
QStringList players(std::initializer_list<int> numbers)
{
    QStringList names;
    for (int n : numbers)
        names.append(QString("Jugador %1").arg(n));
    return names;
}

// Reads every place from 1 to PlayerSlots, not just the seated ones, so a rotation that disturbs a
// name beyond the player count also fails the comparison.
QStringList names(WordDialogFixture& t)
{
    QStringList names;
    for (int place = 1; place <= PlayerSlots; ++place)
        names.append(t.vars().PlayerName[place]);
    return names;
}

}

// Qt Test runs a slot once per row of the slot with the same name plus "_data", so the two names
// must change together. Each row builds its own fixture, and no seating carries over.
class TestSetterRotation : public QObject {
    Q_OBJECT

private slots:
    void setterWhoSitsOutGoesLast_data();
    void setterWhoSitsOutGoesLast();
    void takingPartKeepsTheSetterInPlace_data();
    void takingPartKeepsTheSetterInPlace();
};

void TestSetterRotation::setterWhoSitsOutGoesLast_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("setter");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<int>("playerCount");
    QTest::addColumn<int>("currentPlayer");
    QTest::addColumn<QString>("banner");
    QTest::addColumn<QString>("bannerTip");

    // Place 2 goes behind place 4, so 1, 3, 4, 2 comes out and 5 to 9 stay put. The count falls
    // from 4 to 3, and the turn stays at place 2, where Jugador 3 now sits.
    QTest::newRow("four players, setter 2 sits out")
        << 4 << 2 << players({1, 3, 4, 2, 5, 6, 7, 8, 9}) << 3 << 2 << "Jugador 3"
        << " 3 Jugadores están jugando ";
    // The setter is already last, so no name moves. Place 3 is past the new count of 2, and the
    // turn wraps to place 1.
    QTest::newRow("three players, the last one sits out")
        << 3 << 3 << players({1, 2, 3, 4, 5, 6, 7, 8, 9}) << 2 << 1 << "Jugador 1"
        << " 2 Jugadores están jugando ";
    QTest::newRow("nine players, setter 1 sits out")
        << 9 << 1 << players({2, 3, 4, 5, 6, 7, 8, 9, 1}) << 8 << 1 << "Jugador 2"
        << " 8 Jugadores están jugando ";
    QTest::newRow("nine players, setter 4 sits out")
        << 9 << 4 << players({1, 2, 3, 5, 6, 7, 8, 9, 4}) << 8 << 4 << "Jugador 5"
        << " 8 Jugadores están jugando ";
    QTest::newRow("one player sits out: nobody in turn")
        << 1 << 1 << players({1, 2, 3, 4, 5, 6, 7, 8, 9}) << 0 << 1 << "Jugador 1"
        << " 0 Jugadores están jugando ";
    // Setter 5 is past the 3 seated players: the order stays, yet the count still drops to 2 and
    // the turn goes to place 1.
    QTest::newRow("a setter beyond the players moves nobody")
        << 3 << 5 << players({1, 2, 3, 4, 5, 6, 7, 8, 9}) << 2 << 1 << "Jugador 1"
        << " 2 Jugadores están jugando ";
}

void TestSetterRotation::setterWhoSitsOutGoesLast()
{
    // OK moves a setter who sits out behind the other players and leaves him out of this game's count.
    QFETCH(int, count);
    QFETCH(int, setter);
    QFETCH(QStringList, order);
    QFETCH(int, playerCount);
    QFETCH(int, currentPlayer);
    QFETCH(QString, banner);
    QFETCH(QString, bannerTip);
    WordDialogFixture t;
    t.seat(count, setter);
    // Must come before open(), which presses "JUGAR" at once and then looks for a loaded frmWord1.
    t.vars().FriendsMode = true;
    frmWord1* dialog = t.open<frmWord1>();
    typeKeys(dialog->txtWord, "GATO");

    dialog->cmdOk_Click();

    QCOMPARE(names(t), order);
    QCOMPARE(t.vars().PlayerCount, playerCount);
    QCOMPARE(t.vars().CurrentPlayer, currentPlayer);
    QCOMPARE(t.board->lblPlayer->caption(), banner);
    QCOMPARE(t.board->lblPlayer->toolTip(), bannerTip);
    // The game's theme names the setter taken before the rotation.
    QCOMPARE(t.vars().ThemeCaption, QString("Frase de Jugador %1").arg(setter));
}

void TestSetterRotation::takingPartKeepsTheSetterInPlace_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("sitsOut");

    QTest::newRow("PARTICIPAR ticked: the setter stays") << QStringList{"AL AZAR", "PARTICIPAR"} << false;
    QTest::newRow("PARTICIPAR unticked again: the setter sits out")
        << QStringList{"AL AZAR", "PARTICIPAR", "PARTICIPAR"} << true;
    QTest::newRow("LIBRE after PARTICIPAR: the setter sits out") << QStringList{"AL AZAR", "PARTICIPAR", "LIBRE"} << true;
}

void TestSetterRotation::takingPartKeepsTheSetterInPlace()
{
    // Only a setter who ticked "PARTICIPAR" and kept it keeps his place, the count and the banner.
    QFETCH(QStringList, steps);
    QFETCH(bool, sitsOut);
    WordDialogFixture t;
    t.seat(4, 2);
    t.vars().FriendsMode = true;
    frmWord1* dialog = t.open<frmWord1>();
    // Any label other than the two named here clicks Check2, so a new kind of step needs its own
    // branch.
    for (const QString& step : steps) {
        if (step == "AL AZAR")
            dialog->Option2->click();
        else if (step == "LIBRE")
            dialog->Option1->click();
        else
            dialog->Check2->click();
    }
    if (dialog->Option1->value())
        typeKeys(dialog->txtWord, "GATO");
    // Read before OK, because the rows where the setter stays expect this same text and tip
    // afterwards.
    const QString banner = t.board->lblPlayer->caption();
    const QString bannerTip = t.board->lblPlayer->toolTip();

    dialog->cmdOk_Click();

    // Proves that OK started the game; without it, the unchanged order and banner of a setter who
    // stays could also mean that OK did nothing.
    QCOMPARE(t.board->cmdGame->text(), "NUEVO JUEGO");
    QCOMPARE(names(t), sitsOut ? players({1, 3, 4, 2, 5, 6, 7, 8, 9}) : players({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    QCOMPARE(t.vars().PlayerCount, sitsOut ? 3 : 4);
    // Both outcomes give 2: either the setter kept that place or Jugador 3 moved up into it. The
    // banner below tells them apart.
    QCOMPARE(t.vars().CurrentPlayer, 2);
    QCOMPARE(t.board->lblPlayer->caption(), sitsOut ? "Jugador 3" : banner);
    QCOMPARE(t.board->lblPlayer->toolTip(), sitsOut ? " 3 Jugadores están jugando " : bannerTip);
}

QTEST_MAIN(TestSetterRotation)
#include "tst_setter_rotation.moc"
