// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board_game.h"
#include "controls/colors.h"
#include "startup/frmNames.h"
#include "support/typing.h"

#include <QApplication>
#include <QTest>

namespace {

// The board with its players, and the names dialog as "Editar jugadores" opens it.
struct NamesDialog : BoardGame {
    explicit NamesDialog(int players, bool friends = true)
        : BoardGame(players)
    {
        vars().FriendsMode = friends;
    }

    frmNames* open()
    {
        if (!showActive())
            qFatal("the board never became the active window");
        board->mnuNames->trigger();
        dialog = test.program->loadedForm<frmNames>();
        // Its own window: Qt counts a dialog as active already while the board it belongs to is.
        if (!dialog || !QTest::qWaitFor([this] { return QGuiApplication::focusWindow() == dialog->windowHandle(); }))
            qFatal("the names dialog never became the active window");
        return dialog;
    }

    TextBox* box(int i) const { return dialog->txtPlayer[i]; }

    // The pointer moves onto a control, near its centre unless told where, and never onto the
    // point where it already is.
    static void hover(QWidget* target, std::optional<QPoint> near = {})
    {
        QPoint point = near.value_or(target->rect().center());
        while (target->mapToGlobal(point) == QCursor::pos())
            point += QPoint(1, 1);
        QTest::mouseMove(target, point);
    }

    // The player clicks into the box, selects the name there and types another over it.
    static void retype(TextBox* box, const QString& name)
    {
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        typeKeys(box, "\b" + name);
    }

    bool isOpen() const { return test.program->loadedForm<frmNames>() != nullptr; }

    frmNames* dialog = nullptr;
};

enum class Look { Idle, Focused, Hovered };

Look lookOf(const TextBox* box)
{
    const QColor text = box->palette().color(QPalette::Text);
    const QColor back = box->backColor();
    if (text == RGB(192, 192, 192) && back == Colors::White)
        return Look::Idle;
    if (text == Colors::White && back == Colors::NormalBlue)
        return Look::Focused;
    if (text == Colors::White && back == Colors::HoverGreen)
        return Look::Hovered;
    qFatal("a name box in no look of its own");
}

}

class TestFrmNames : public QObject {
    Q_OBJECT
private slots:
    void rowsAndHeight_data();
    void rowsAndHeight();
    void openingDisablesTheBoardUntilClosed();
    void focusClearsOnlyTheRowsOwnDefault_data();
    void focusClearsOnlyTheRowsOwnDefault();
    void hoverLooks();
    void atMostTwoTicks();
    void swapTwicePutsNamesBack();
    void enterMovesDownOrAccepts_data();
    void enterMovesDownOrAccepts();
    void emptiedBoxStoresItsDefault_data();
    void emptiedBoxStoresItsDefault();
    void acceptStoresEveryRowAndShowsTheBanner();
    void closeBoxStoresNothing();
};

void TestFrmNames::rowsAndHeight_data()
{
    QTest::addColumn<bool>("friends");
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("rows");

    QTest::newRow("alone, whatever the count") << false << 3 << 1;
    QTest::newRow("friends, the only chosen player sat out") << true << 0 << 1;
    for (int players = 1; players <= PlayerSlots; ++players)
        QTest::addRow("friends, %d players", players) << true << players << players;
}

void TestFrmNames::rowsAndHeight()
{
    // One row per player with friends, one alone; the buttons follow the last row and the
    // window's height follows the buttons.
    QFETCH(bool, friends);
    QFETCH(int, players);
    QFETCH(int, rows);
    NamesDialog names(players, friends);
    frmNames* dialog = names.open();

    for (int i = 1; i <= PlayerSlots; ++i)
        QCOMPARE(Visible(dialog->nameRow[i]), i <= rows);
    const int buttonsTop = 120 + 600 * rows;
    QCOMPARE(dialog->cmdOk->y(), px(buttonsTop));
    QCOMPARE(dialog->cmdChange->y(), px(buttonsTop));
    QCOMPARE(dialog->outerHeight(), buttonsTop + 1215);
    QCOMPARE(dialog->client()->height(), px(buttonsTop + 1215 - 480));
}

void TestFrmNames::openingDisablesTheBoardUntilClosed()
{
    // "Editar jugadores" disables the board and opens the dialog at its place with the first box
    // focused; the close box gives the board back its input and the focus.
    NamesDialog names(2);
    frmNames* dialog = names.open();

    QVERIFY(!names.board->isEnabled());
    QCOMPARE(dialog->windowTitle(), QString("JUGADORES:"));
    QCOMPARE(dialog->pos(), QPoint(px(13140), px(4755)));
    QVERIFY(!(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(QApplication::focusWidget(), names.box(1));
    QCOMPARE(int(dialog->FocusedRow), 1);

    dialog->unload();

    QVERIFY(!names.isOpen());
    QVERIFY(names.board->isEnabled());
    QVERIFY(QTest::qWaitForWindowActive(names.board));
}

void TestFrmNames::focusClearsOnlyTheRowsOwnDefault_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("whileFocused");

    QTest::newRow("the row's own default makes way") << "Jugador 5" << "";
    QTest::newRow("another row's default stays") << "Jugador 3" << "Jugador 3";
    QTest::newRow("a name stays") << "Ana" << "Ana";
}

void TestFrmNames::focusClearsOnlyTheRowsOwnDefault()
{
    // A box that takes the focus looks focused and empties only when it holds its own row's
    // default name; losing the focus gives an empty box that default back.
    QFETCH(QString, name);
    QFETCH(QString, whileFocused);
    NamesDialog names(5);
    names.vars().PlayerName[5] = name;
    names.open();
    QCOMPARE(names.box(1)->text(), QString());

    QTest::mouseClick(names.box(5), Qt::LeftButton);
    QCOMPARE(names.box(5)->text(), whileFocused);
    QCOMPARE(lookOf(names.box(5)), Look::Focused);
    QCOMPARE(int(names.dialog->FocusedRow), 5);
    QCOMPARE(names.box(1)->text(), QString("Jugador 1"));
    QCOMPARE(lookOf(names.box(1)), Look::Idle);

    QTest::mouseClick(names.box(1), Qt::LeftButton);
    QCOMPARE(names.box(5)->text(), name);
    QCOMPARE(lookOf(names.box(5)), Look::Idle);
}

void TestFrmNames::hoverLooks()
{
    // A box under the pointer turns green unless it is the focused row's; it stays green over its
    // own row and greys again over "ACEPTAR", which turns blue, or over the bare dialog.
    NamesDialog names(3);
    frmNames* dialog = names.open();

    NamesDialog::hover(names.box(2));
    QCOMPARE(lookOf(names.box(2)), Look::Hovered);
    NamesDialog::hover(dialog->Check[2]);
    QCOMPARE(lookOf(names.box(2)), Look::Hovered);
    NamesDialog::hover(names.box(1));
    QCOMPARE(lookOf(names.box(1)), Look::Focused);

    NamesDialog::hover(dialog->cmdOk);
    QCOMPARE(dialog->cmdOk->backColor(), Colors::NormalBlue);
    QCOMPARE(lookOf(names.box(2)), Look::Idle);
    QCOMPARE(lookOf(names.box(1)), Look::Focused);

    NamesDialog::hover(names.box(3));
    QCOMPARE(dialog->cmdOk->backColor(), Colors::White);
    // The margin above the first row is bare dialog.
    NamesDialog::hover(dialog->client(), QPoint(3, 3));
    QCOMPARE(lookOf(names.box(3)), Look::Idle);
    QCOMPARE(dialog->cmdOk->backColor(), Colors::White);
}

void TestFrmNames::atMostTwoTicks()
{
    // A third tick is taken back at once; unticking frees a place for another.
    NamesDialog names(4);
    frmNames* dialog = names.open();
    const auto ticks = [dialog] {
        QString marks;
        for (int i = 1; i <= 4; ++i)
            marks += dialog->Check[i]->value() ? 'x' : '-';
        return marks;
    };

    for (int i = 1; i <= 3; ++i)
        QTest::mouseClick(dialog->Check[i], Qt::LeftButton);
    QCOMPARE(ticks(), QString("xx--"));
    QCOMPARE(int(dialog->FocusedRow), 0);

    QTest::mouseClick(dialog->Check[1], Qt::LeftButton);
    QTest::mouseClick(dialog->Check[3], Qt::LeftButton);
    QCOMPARE(ticks(), QString("-xx-"));
}

void TestFrmNames::swapTwicePutsNamesBack()
{
    // The swap changes the names of the two ticked rows and keeps the ticks, so a second one
    // puts them back; with one tick it does nothing. Nothing is stored.
    NamesDialog names(4);
    for (const auto& [i, name] : {std::pair{1, "Ana"}, {2, "Beto"}, {3, "Carla"}, {4, "Dario"}})
        names.vars().PlayerName[i] = name;
    frmNames* dialog = names.open();
    const auto shown = [&names] {
        QStringList texts;
        for (int i = 1; i <= 4; ++i)
            texts.append(names.box(i)->text());
        return texts;
    };

    QTest::mouseClick(dialog->Check[2], Qt::LeftButton);
    QTest::mouseClick(dialog->cmdChange, Qt::LeftButton);
    QCOMPARE(shown(), (QStringList{"Ana", "Beto", "Carla", "Dario"}));

    QTest::mouseClick(dialog->Check[4], Qt::LeftButton);
    QTest::mouseClick(dialog->cmdChange, Qt::LeftButton);
    QCOMPARE(shown(), (QStringList{"Ana", "Dario", "Carla", "Beto"}));
    QVERIFY(dialog->Check[2]->value() && dialog->Check[4]->value());
    QCOMPARE(int(dialog->FocusedRow), 0);

    QTest::mouseClick(dialog->cmdChange, Qt::LeftButton);
    QCOMPARE(shown(), (QStringList{"Ana", "Beto", "Carla", "Dario"}));
    QCOMPARE(names.vars().PlayerName[2], QString("Beto"));
}

void TestFrmNames::enterMovesDownOrAccepts_data()
{
    QTest::addColumn<bool>("friends");
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("accepts");

    QTest::newRow("row 2 of 3 moves to row 3") << true << 3 << 2 << false;
    QTest::newRow("row 1 of 2 moves to row 2") << true << 2 << 1 << false;
    QTest::newRow("row 3 of 3 accepts") << true << 3 << 3 << true;
    QTest::newRow("row 9 accepts") << true << 9 << 9 << true;
    QTest::newRow("alone, row 1 accepts") << false << 2 << 1 << true;
}

void TestFrmNames::enterMovesDownOrAccepts()
{
    // Enter moves to the next shown row; in the last shown row it accepts the names.
    QFETCH(bool, friends);
    QFETCH(int, players);
    QFETCH(int, row);
    QFETCH(bool, accepts);
    NamesDialog names(players, friends);
    names.open();
    TextBox* box = names.box(row);
    NamesDialog::retype(box, "Zoe");

    QTest::keyClick(box, Qt::Key_Return);

    QCOMPARE(names.isOpen(), !accepts);
    QCOMPARE(names.vars().PlayerName[row], accepts ? QString("Zoe") : QString("Jugador %1").arg(row));
    if (!accepts) {
        QCOMPARE(box->text(), QString("Zoe"));
        QCOMPARE(QApplication::focusWidget(), names.box(row + 1));
        QCOMPARE(int(names.dialog->FocusedRow), row + 1);
    } else {
        QVERIFY(names.board->isEnabled());
    }
}

void TestFrmNames::emptiedBoxStoresItsDefault_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("playerEmptiesIt");
    QTest::addColumn<bool>("pressEnter");

    QTest::newRow("Enter at once on the default") << "Jugador 1" << false << true;
    QTest::newRow("ACEPTAR at once on the default") << "Jugador 1" << false << false;
    QTest::newRow("Enter in a box the player emptied") << "Ana" << true << true;
    QTest::newRow("ACEPTAR after the player emptied the box") << "Ana" << true << false;
}

void TestFrmNames::emptiedBoxStoresItsDefault()
{
    // A box emptied by its focus or by the player is stored as its row's default name, whether
    // Enter or "ACEPTAR" accepts: the banner never shows an empty name.
    QFETCH(QString, name);
    QFETCH(bool, playerEmptiesIt);
    QFETCH(bool, pressEnter);
    NamesDialog names(1, false);
    names.vars().PlayerName[1] = name;
    frmNames* dialog = names.open();
    if (playerEmptiesIt) {
        names.box(1)->selectAll();
        QTest::keyClick(names.box(1), Qt::Key_Backspace);
    }
    QCOMPARE(names.box(1)->text(), QString());

    if (pressEnter)
        QTest::keyClick(names.box(1), Qt::Key_Return);
    else
        QTest::mouseClick(dialog->cmdOk, Qt::LeftButton);

    QVERIFY(!names.isOpen());
    QCOMPARE(names.vars().PlayerName[1], QString("Jugador 1"));
    QCOMPARE(names.board->lblPlayer->caption(), QString("Jugador 1"));
}

void TestFrmNames::acceptStoresEveryRowAndShowsTheBanner()
{
    // "ACEPTAR" stores all nine rows, the hidden ones as loaded, and the banner shows the current
    // player's new name.
    NamesDialog names(3);
    auto& vars = names.vars();
    vars.PlayerName[7] = "Siete";
    vars.CurrentPlayer = 2;
    frmNames* dialog = names.open();
    NamesDialog::retype(names.box(1), "Ana");
    NamesDialog::retype(names.box(2), "Beto");
    QTest::mouseClick(dialog->Check[1], Qt::LeftButton);
    QTest::mouseClick(dialog->Check[2], Qt::LeftButton);
    QTest::mouseClick(dialog->cmdChange, Qt::LeftButton);

    QTest::mouseClick(dialog->cmdOk, Qt::LeftButton);

    QVERIFY(!names.isOpen());
    QStringList stored;
    for (int i = 1; i <= PlayerSlots; ++i)
        stored.append(vars.PlayerName[i]);
    QCOMPARE(stored, (QStringList{"Beto", "Ana", "Jugador 3", "Jugador 4", "Jugador 5", "Jugador 6", "Siete",
                                  "Jugador 8", "Jugador 9"}));
    QCOMPARE(names.board->lblPlayer->caption(), QString("Ana"));
    QVERIFY(names.board->isEnabled());
}

void TestFrmNames::closeBoxStoresNothing()
{
    // The close box drops every edit and swap: the names and the banner stay as they were.
    NamesDialog names(3);
    frmNames* dialog = names.open();
    NamesDialog::retype(names.box(2), "Zoe");
    QTest::mouseClick(dialog->Check[1], Qt::LeftButton);
    QTest::mouseClick(dialog->Check[3], Qt::LeftButton);
    QTest::mouseClick(dialog->cmdChange, Qt::LeftButton);

    dialog->close();

    QVERIFY(!names.isOpen());
    for (int i = 1; i <= PlayerSlots; ++i)
        QCOMPARE(names.vars().PlayerName[i], QString("Jugador %1").arg(i));
    QCOMPARE(names.board->lblPlayer->caption(), QString("Jugador 1"));
    QVERIFY(names.board->isEnabled());
}

QTEST_MAIN(TestFrmNames)
#include "tst_frmNames.moc"
