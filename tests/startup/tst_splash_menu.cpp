// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/frmTrqMV.h"
#include "controls/colors.h"
#include "startup/frmInicio.h"
#include "startup/frmMenu.h"
#include "support/moment.h"
#include "support/test_program.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTest>

namespace {

// The pointer and the keyboard of a player at the menu, by the names of its controls.
class MenuPlayer {
public:
    explicit MenuPlayer(frmMenu* menu)
        : m_menu(menu)
    {
    }

    // The pointer goes near the control's centre, never onto the point where it already is:
    // that would be no move at all.
    void hover(const QString& name)
    {
        QWidget* target = control(name);
        QPoint point = target->rect().center();
        while (target->mapToGlobal(point) == QCursor::pos())
            point += QPoint(1, 1);
        QTest::mouseMove(target, point);
    }
    void click(const QString& name) { QTest::mouseClick(control(name), Qt::LeftButton); }

    // Runs steps such as "hover lblMask", "click cmdOption4", "key 7" or "key Enter" typed at
    // the window, "box Backspace" typed into the digit box.
    void play(const QStringList& steps)
    {
        for (const QString& step : steps) {
            const QString verb = step.section(' ', 0, 0);
            const QString what = step.section(' ', 1);
            if (verb == "hover")
                hover(what);
            else if (verb == "click")
                click(what);
            else if (verb == "key")
                QTest::keyClick(m_menu, keyOf(what));
            else if (verb == "box")
                QTest::keyClick(m_menu->cmdOption4, keyOf(what));
            else
                QFAIL(qPrintable("unknown step " + step));
        }
    }

    QWidget* control(const QString& name) const
    {
        if (name == "window")
            return m_menu->client();
        auto* found = m_menu->findChild<QWidget*>(name);
        Q_ASSERT(found);
        return found;
    }

private:
    static Qt::Key keyOf(const QString& name)
    {
        if (name == "Enter")
            return Qt::Key_Return;
        if (name == "Backspace")
            return Qt::Key_Backspace;
        return Qt::Key(name.at(0).unicode());
    }

    frmMenu* m_menu;
};

}

class TestSplashMenu : public QObject {
    Q_OBJECT

private slots:
    void splashIsABorderlessLogo();
    void splashLoadGivesDefaultNames();
    void splashTimerRunsFromTheStart();
    void barFillsByFivePerTick();
    void menuShowsOnTheTwentyThirdTick();

    void menuWindowKeepsItsSize();
    void menuLoadLowersBackToMenu();
    void menuLoadColours();
    void hoverLooks_data();
    void hoverLooks();
    void firstHoverOverDigitBoxWritesFour();

    void choices_data();
    void choices();
    void nothingStarts_data();
    void nothingStarts();
    void focusedDigitBoxTakesTheCountWithoutStarting();
    void closingTheMenuEndsTheProgram();

private:
    static frmMenu* shownMenu(TestProgram& test)
    {
        auto* menu = test.program->form<frmMenu>();
        menu->show();
        return menu;
    }
};

void TestSplashMenu::splashIsABorderlessLogo()
{
    // The splash has no border, no title bar and no task bar entry, and wears the logo over its upper part.
    TestProgram test;
    frmInicio* splash = test.program->form<frmInicio>();
    QCOMPARE(splash->windowType(), Qt::SplashScreen);
    QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!splash->ImageLogo->pixmap().isNull());
    QVERIFY(splash->ImageLogo->hasScaledContents());
}

void TestSplashMenu::splashLoadGivesDefaultNames()
{
    // The splash names the nine players "Jugador 1" to "Jugador 9".
    TestProgram test;
    test.program->form<frmInicio>();
    for (int i = 1; i <= PlayerSlots; ++i)
        QCOMPARE(test.vars().PlayerName[i], QString("Jugador %1").arg(i));
}

void TestSplashMenu::splashTimerRunsFromTheStart()
{
    // Left alone from its load on, the splash takes its first step on the bar 75 ms later.
    TestProgram test;
    Moment beforeTheFirstStep(70);
    frmInicio* splash = test.program->form<frmInicio>();
    Moment afterIt(85);

    QCOMPARE(beforeTheFirstStep.see([splash] { return splash->ProgressBar1->value(); }), 0);
    afterIt.wait();
    QVERIFY(splash->ProgressBar1->value() > 0);
}

void TestSplashMenu::barFillsByFivePerTick()
{
    // Twenty ticks fill the bar from 0 to 100 in steps of 5, and it stays full.
    TestProgram test;
    frmInicio* splash = test.program->form<frmInicio>();
    QCOMPARE(splash->ProgressBar1->value(), 0);
    splash->Timer1_Timer();
    QCOMPARE(splash->ProgressBar1->value(), 5);
    for (int tick = 2; tick <= 21; ++tick)
        splash->Timer1_Timer();
    QCOMPARE(splash->ProgressBar1->value(), 100);
}

void TestSplashMenu::menuShowsOnTheTwentyThirdTick()
{
    // The 23rd tick shows the menu and only then unloads the splash, so the program goes on.
    TestProgram test;
    QPointer<frmInicio> splash = test.program->form<frmInicio>();
    splash->show();
    for (int tick = 1; tick <= 22; ++tick)
        splash->Timer1_Timer();
    QVERIFY(!test.program->loadedForm<frmMenu>());
    QCOMPARE(test.program->loadedForm<frmInicio>(), splash.data());

    splash->Timer1_Timer();
    frmMenu* menu = test.program->loadedForm<frmMenu>();
    QVERIFY(menu && menu->isVisible());
    QVERIFY(!test.program->loadedForm<frmInicio>());
    QVERIFY(!splash->Timer1->isEnabled());
    QCOMPARE(test.quitCalls, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(splash.isNull());
}

void TestSplashMenu::menuWindowKeepsItsSize()
{
    // The menu wears the title and the icon, opens at its design size and cannot be stretched or maximised.
    TestProgram test;
    frmMenu* menu = shownMenu(test);
    QCOMPARE(menu->windowTitle(), QString("TRELQUIN MIRVANE"));
    QVERIFY(!menu->windowIcon().availableSizes().isEmpty());
    QCOMPARE(menu->client()->size(), QSize(px(5175), px(2415)));
    const QSize designSize = menu->size();
    menu->resize(designSize + QSize(120, 80));
    QCOMPARE(menu->size(), designSize);
    QVERIFY(!(menu->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(menu->windowFlags() & Qt::WindowMinimizeButtonHint);
}

void TestSplashMenu::menuLoadLowersBackToMenu()
{
    // Coming back from the board, the menu's load lowers the flag that let the board close quietly.
    TestProgram test;
    test.vars().BackToMenu = true;
    test.program->form<frmMenu>();
    QVERIFY(!test.vars().BackToMenu);
}

void TestSplashMenu::menuLoadColours()
{
    // The load paints "1" red-orange, "2", "3" and "+" blue, the legend bar legend blue; the box waits hidden.
    TestProgram test;
    frmMenu* menu = test.program->form<frmMenu>();
    QCOMPARE(menu->cmdOption1->backColor(), Colors::RedOrange);
    QCOMPARE(menu->cmdOption2->backColor(), Colors::NormalBlue);
    QCOMPARE(menu->cmdOption3->backColor(), Colors::NormalBlue);
    QCOMPARE(menu->lblMask->backColor(), Colors::NormalBlue);
    QCOMPARE(menu->cmdOption4->backColor(), Colors::RedOrange);
    QCOMPARE(menu->lblLeyend->backColor(), Colors::StrikeBlue);
    QCOMPARE(menu->lblLeyend->caption(), QString("BIENVENIDOS"));
    QVERIFY(Visible(menu->lblMask));
    QVERIFY(!Visible(menu->cmdOption4));
    QVERIFY(menu->cmdOption4->text().isEmpty());
}

void TestSplashMenu::hoverLooks_data()
{
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<QColor>("one");
    QTest::addColumn<QColor>("two");
    QTest::addColumn<QColor>("three");
    QTest::addColumn<QColor>("plus");
    QTest::addColumn<QColor>("box");
    QTest::addColumn<QString>("legend");
    QTest::addColumn<bool>("boxShown");

    // Every row starts from the pointer over the digit box, which turns it green.
    const QStringList overBox{"hover lblMask", "hover cmdOption4"};
    const QColor ro = Colors::RedOrange, nb = Colors::NormalBlue, green = Colors::HoverGreen;
    QTest::newRow("bare window empties the legend") << overBox + QStringList{"hover window"} << ro << nb << nb << nb
                                                    << green << "" << false;
    QTest::newRow("question greets again") << overBox + QStringList{"hover lblMenu"} << ro << nb << nb << nb << green
                                           << "BIENVENIDOS" << false;
    QTest::newRow("1 plays alone") << overBox + QStringList{"hover cmdOption1"} << green << nb << nb << nb << green
                                   << "Juega Solo." << false;
    QTest::newRow("2 plays with a friend") << overBox + QStringList{"hover cmdOption2"} << ro << green << nb << nb
                                           << green << "Juega con 1 amigo." << false;
    QTest::newRow("3 plays with two friends") << overBox + QStringList{"hover cmdOption3"} << ro << nb << green << nb
                                              << green << "Juega con 2 amigos." << false;
    QTest::newRow("from 2 over the question") << QStringList{"hover cmdOption2", "hover lblMenu"} << ro << nb << nb
                                              << nb << ro << "BIENVENIDOS" << false;
    QTest::newRow("+ gives way to the box") << QStringList{"hover cmdOption2", "hover lblMask"} << ro << green << nb
                                            << nb << ro << "Juega con 1 amigo." << true;
    QTest::newRow("digit box many friends") << QStringList{"hover cmdOption3"} + overBox << ro << nb << nb << nb
                                            << green << "Juega con varios amigos." << true;
}

void TestSplashMenu::hoverLooks()
{
    // Each part under the pointer takes its hover look and the legend tells what a click does.
    QFETCH(QStringList, moves);
    TestProgram test;
    frmMenu* menu = shownMenu(test);
    MenuPlayer(menu).play(moves);

    QFETCH(QColor, one);
    QFETCH(QColor, two);
    QFETCH(QColor, three);
    QFETCH(QColor, plus);
    QFETCH(QColor, box);
    QFETCH(QString, legend);
    QFETCH(bool, boxShown);
    QCOMPARE(menu->cmdOption1->backColor(), one);
    QCOMPARE(menu->cmdOption2->backColor(), two);
    QCOMPARE(menu->cmdOption3->backColor(), three);
    QCOMPARE(menu->lblMask->backColor(), plus);
    QCOMPARE(menu->cmdOption4->backColor(), box);
    QCOMPARE(menu->lblLeyend->caption(), legend);
    QCOMPARE(Visible(menu->cmdOption4), boxShown);
    QCOMPARE(Visible(menu->lblMask), !boxShown);
}

void TestSplashMenu::firstHoverOverDigitBoxWritesFour()
{
    // The box offers four players on the first hover and keeps its text when it hides again.
    TestProgram test;
    frmMenu* menu = shownMenu(test);
    MenuPlayer player(menu);
    player.play({"hover lblMask", "hover cmdOption4"});
    QCOMPARE(menu->cmdOption4->text(), QString("4"));
    QCOMPARE(menu->cmdOption4->cursorPosition(), 1);
    menu->cmdOption4->setText("6");
    player.play({"hover window", "hover lblMask", "hover cmdOption4"});
    QCOMPARE(menu->cmdOption4->text(), QString("6"));
}

void TestSplashMenu::choices_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("friends");

    QTest::newRow("square 1 plays alone") << QStringList{"hover cmdOption1", "click cmdOption1"} << 1 << false;
    QTest::newRow("square 2 plays with a friend") << QStringList{"click cmdOption2"} << 2 << true;
    QTest::newRow("square 3 plays with two friends") << QStringList{"click cmdOption3"} << 3 << true;
    QTest::newRow("key 1 is one player with friends") << QStringList{"key 1"} << 1 << true;
    QTest::newRow("key 9 is nine players") << QStringList{"key 9"} << 9 << true;
    QTest::newRow("the box's first 4 starts four")
        << QStringList{"hover lblMask", "hover cmdOption4", "click cmdOption4"} << 4 << true;
    QTest::newRow("+ reads the hidden box")
        << QStringList{"hover lblMask", "hover cmdOption4", "hover cmdOption1", "click lblMask"} << 4 << true;
}

void TestSplashMenu::choices()
{
    // A choice writes the count and the mode, the start routine the turn order; the board replaces the menu.
    QFETCH(QStringList, steps);
    QFETCH(int, count);
    QFETCH(bool, friends);
    TestProgram test;
    auto& vars = test.vars();
    vars.CurrentPlayer = vars.ChosenPlayerCount = vars.PlayersBesidesSetter = 7;
    vars.FriendsMode = !friends;
    MenuPlayer(shownMenu(test)).play(steps);

    QCOMPARE(int(vars.PlayerCount), count);
    QCOMPARE(bool(vars.FriendsMode), friends);
    QCOMPARE(int(vars.ChosenPlayerCount), count);
    QCOMPARE(int(vars.PlayersBesidesSetter), count - 1);
    QCOMPARE(int(vars.CurrentPlayer), 1);
    frmTrqMV* board = test.program->loadedForm<frmTrqMV>();
    QVERIFY(board && board->isVisible());
    QVERIFY(!test.program->loadedForm<frmMenu>());
    QCOMPARE(test.quitCalls, 0);
}

void TestSplashMenu::nothingStarts_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("boxText");

    QTest::newRow("key 0") << QStringList{"key 0"} << "";
    QTest::newRow("a letter") << QStringList{"key A"} << "";
    QTest::newRow("Enter") << QStringList{"key Enter"} << "";
    QTest::newRow("+ with the box never hovered") << QStringList{"click lblMask"} << "";
    QTest::newRow("a 0 in the digit box")
        << QStringList{"hover lblMask", "hover cmdOption4", "box Backspace", "box 0", "click cmdOption4"} << "0";
}

void TestSplashMenu::nothingStarts()
{
    // Anything but a count from 1 to 9 leaves the menu up and the players as they were.
    QFETCH(QStringList, steps);
    QFETCH(QString, boxText);
    TestProgram test;
    frmMenu* menu = shownMenu(test);
    MenuPlayer(menu).play(steps);

    QCOMPARE(test.program->loadedForm<frmMenu>(), menu);
    QVERIFY(!test.program->loadedForm<frmTrqMV>());
    QCOMPARE(int(test.vars().PlayerCount), 0);
    QCOMPARE(int(test.vars().CurrentPlayer), 0);
    QCOMPARE(menu->cmdOption4->text(), boxText);
}

void TestSplashMenu::focusedDigitBoxTakesTheCountWithoutStarting()
{
    // Typed into the focused box, "7" replaces its text and waits; the next click on the box starts seven.
    TestProgram test;
    frmMenu* menu = shownMenu(test);
    MenuPlayer player(menu);
    player.play({"hover lblMask", "hover cmdOption4"});
    menu->cmdOption4->setFocus();
    player.play({"box 7"});
    QCOMPARE(menu->cmdOption4->text(), QString("7"));
    QCOMPARE(menu->cmdOption4->cursorPosition(), 1);
    QVERIFY(!test.program->loadedForm<frmTrqMV>());

    player.click("cmdOption4");
    QCOMPARE(int(test.vars().PlayerCount), 7);
    QVERIFY(test.vars().FriendsMode);
    QVERIFY(test.program->loadedForm<frmTrqMV>());
}

void TestSplashMenu::closingTheMenuEndsTheProgram()
{
    // The menu is the only window while it is up: closing it ends the program.
    TestProgram test;
    shownMenu(test)->unload();
    QCOMPARE(test.quitCalls, 1);
}

QTEST_MAIN(TestSplashMenu)
#include "tst_splash_menu.moc"
