// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board_game.h"
#include "controls/colors.h"
#include "support/paint_counter.h"

#include <QTest>

namespace {

const QColor Blue = Colors::NormalBlue;
const QColor Green = Colors::HoverGreen;
const QColor White = Colors::White;

// A point of the client area where no control takes the mouse: the bare window.
const QPoint BareWindow(px(12200), px(5200));

QColor backColorOf(const frmTrqMV* board, const QString& name)
{
    const QWidget* control = board->findChild<QWidget*>(name);
    Q_ASSERT(control);
    if (const auto* label = qobject_cast<const Label*>(control))
        return label->backColor();
    if (const auto* button = qobject_cast<const PushButton*>(control))
        return button->backColor();
    return qobject_cast<const TextBox*>(control)->backColor();
}

// A running game on a shown board, with a character typed so that OK takes the mouse too.
struct HoverGame : BoardGame {
    HoverGame()
        : BoardGame(3)
    {
        if (!showActive())
            qFatal("the board never became the active window");
        handOver("SOL");
        board->txtLetter->setText("Z");
        board->tmrPermit_Timer();
    }

    // The pointer moves onto a control, near its top-left corner (where the theme bar is
    // bare), or onto the bare window; never onto the point where it already is.
    void hover(const QString& name)
    {
        QWidget* area = board->client();
        QPoint point = BareWindow;
        if (name != "window") {
            const QWidget* target = board->findChild<QWidget*>(name);
            QVERIFY2(target, qPrintable(name));
            point = target->mapTo(area, QPoint(3, 3));
        }
        if (area->mapToGlobal(point) == QCursor::pos())
            point += QPoint(1, 1);
        QWidget* under = area->childAt(point);
        QVERIFY2(name == "window" ? under == nullptr : under && under->objectName() == name, qPrintable(name));
        QTest::mouseMove(area, point);
    }

    void hoverAll(const QStringList& names)
    {
        for (const QString& name : names)
            hover(name);
    }

    void finishWith(const QString& guesses)
    {
        board->txtLetter->clear();
        play(guesses);
        letTimePass();
    }
};

}

class TestHover : public QObject {
    Q_OBJECT
private slots:
    void eachControlHoversAndRests_data();
    void eachControlHoversAndRests();
    void hoverStaysUntilTheBareWindow_data();
    void hoverStaysUntilTheBareWindow();
    void outcomeColoursSurviveTheMouse_data();
    void outcomeColoursSurviveTheMouse();
    void movesOverTheBannerShowTheCurrentPlayer_data();
    void movesOverTheBannerShowTheCurrentPlayer();
    void restingMovesRepaintNothing();
};

void TestHover::eachControlHoversAndRests_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("coloured");
    QTest::addColumn<QColor>("underMouse");
    QTest::addColumn<QColor>("atRest");
    QTest::newRow("the big button turns blue, white again") << "cmdGame" << QStringList{"cmdGame"} << Blue << White;
    QTest::newRow("OK turns green") << "cmdOk" << QStringList{"cmdOk"} << Green << Blue;
    QTest::newRow("the + tab turns green") << "lblKey" << QStringList{"lblKey"} << Green << Blue;
    QTest::newRow("the banner turns green with its strip")
        << "lblPlayer" << QStringList{"lblPlayer", "lblPlayer2"} << Green << Blue;
    QTest::newRow("the strip turns green with the banner")
        << "lblPlayer2" << QStringList{"lblPlayer", "lblPlayer2"} << Green << Blue;
    QTest::newRow("the theme bar turns green with its hidden edit box")
        << "lblShape" << QStringList{"lblShape", "txtTheme"} << Green << Blue;
    QTest::newRow("the theme edit box turns green with the bar")
        << "txtTheme" << QStringList{"lblShape", "txtTheme"} << Green << Blue;
    QTest::newRow("the theme on the bar counts as the bar")
        << "lblTheme" << QStringList{"lblShape", "txtTheme"} << Green << Blue;
    QTest::newRow("the bar's title counts as the bar") << "lblTema" << QStringList{"lblShape", "txtTheme"} << Green
                                                      << Blue;
}

void TestHover::eachControlHoversAndRests()
{
    // Each clickable part takes its hover colour under the mouse, with its partner, and the
    // bare window gives it its resting colour back.
    QFETCH(QString, control);
    QFETCH(QStringList, coloured);
    QFETCH(QColor, underMouse);
    QFETCH(QColor, atRest);
    HoverGame game;
    game.board->lblTheme->setCaption("ANIMALES");
    if (control == "txtTheme")
        game.board->txtTheme->show();

    game.hover(control);
    for (const QString& name : coloured)
        QCOMPARE(backColorOf(game.board, name), underMouse);

    game.hover("window");
    for (const QString& name : coloured)
        QCOMPARE(backColorOf(game.board, name), atRest);
}

void TestHover::hoverStaysUntilTheBareWindow_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QStringList>("green");
    QTest::newRow("banner, then the strike boxes")
        << QStringList{"lblPlayer", "lblStrike3"} << QStringList{"lblPlayer", "lblPlayer2"};
    QTest::newRow("+ tab, then the letter box") << QStringList{"lblKey", "txtLetter"} << QStringList{"lblKey"};
    QTest::newRow("OK, then the banner")
        << QStringList{"cmdOk", "lblPlayer2"} << QStringList{"cmdOk", "lblPlayer", "lblPlayer2"};
    QTest::newRow("every hover control in turn")
        << QStringList{"cmdGame", "cmdOk", "lblKey", "lblPlayer", "lblShape", "lblStatus"}
        << QStringList{"cmdOk", "lblKey", "lblPlayer", "lblPlayer2", "lblShape", "txtTheme"};
}

void TestHover::hoverStaysUntilTheBareWindow()
{
    // A control keeps its hover colour as the mouse goes on to other controls, so several can be
    // green at once; the bare window puts every one of them back at once.
    QFETCH(QStringList, path);
    QFETCH(QStringList, green);
    HoverGame game;

    game.hoverAll(path);
    for (const QString& name : green)
        QCOMPARE(backColorOf(game.board, name), Green);
    QCOMPARE(game.board->cmdGame->backColor(), path.contains("cmdGame") ? Blue : White);

    game.hover("window");
    for (const QString& name : green)
        QCOMPARE(backColorOf(game.board, name), Blue);
    QCOMPARE(game.board->cmdGame->backColor(), White);
}

void TestHover::outcomeColoursSurviveTheMouse_data()
{
    QTest::addColumn<QString>("guesses");
    QTest::addColumn<QColor>("banner");
    QTest::addColumn<QColor>("themeBar");
    QTest::addColumn<QColor>("ok");
    const QColor won = RGB(0, 192, 0);
    const QColor dead = RGB(255, 0, 0);
    QTest::newRow("a win") << "SOL" << won << won << won;
    QTest::newRow("a death") << "ABCDEFGH" << dead << Colors::DeathRed << dead;
}

void TestHover::outcomeColoursSurviveTheMouse()
{
    // A win's or a death's colours on the banner, the theme bar and the disabled OK survive the
    // mouse until the next reset; the + tab gives its colour up to the hover and then rests blue.
    QFETCH(QString, guesses);
    QFETCH(QColor, banner);
    QFETCH(QColor, themeBar);
    QFETCH(QColor, ok);
    HoverGame game;
    frmTrqMV* board = game.board;
    game.finishWith(guesses);
    QCOMPARE(board->lblKey->backColor(), banner);

    game.hoverAll({"lblPlayer", "lblShape", "cmdOk", "lblKey"});
    QCOMPARE(board->lblKey->backColor(), Green);
    game.hover("window");

    QCOMPARE(board->lblKey->backColor(), Blue);
    QCOMPARE(board->lblPlayer->backColor(), banner);
    QCOMPARE(board->lblPlayer2->backColor(), banner);
    QCOMPARE(board->lblShape->backColor(), themeBar);
    QCOMPARE(board->txtTheme->backColor(), themeBar);
    QCOMPARE(board->cmdOk->backColor(), ok);
}

void TestHover::movesOverTheBannerShowTheCurrentPlayer_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("guesses");
    QTest::newRow("over the banner") << "lblPlayer" << "";
    QTest::newRow("over the strip") << "lblPlayer2" << "";
    QTest::newRow("over the banner after a win, which stays green") << "lblPlayer" << "SOL";
}

void TestHover::movesOverTheBannerShowTheCurrentPlayer()
{
    // Every move over the banner or its strip writes the current player's name and how many
    // play, whatever the banner's colour; until then it shows its design caption.
    QFETCH(QString, control);
    QFETCH(QString, guesses);
    HoverGame game;
    auto& vars = game.vars();
    vars.PlayerName[2] = "Lucía";
    vars.CurrentPlayer = 2;
    QCOMPARE(game.board->lblPlayer->caption(), "Jugador 1");
    if (!guesses.isEmpty())
        game.finishWith(guesses);
    vars.CurrentPlayer = 2;

    game.hover(control);
    QCOMPARE(game.board->lblPlayer->caption(), "Lucía");
    vars.PlayerName[2] = "Lucía Gómez";
    game.hover(control);

    QCOMPARE(game.board->lblPlayer->caption(), "Lucía Gómez");
    QCOMPARE(game.board->lblPlayer->toolTip(), " 3 Jugadores están jugando ");
    QCOMPARE(game.board->lblPlayer2->toolTip(), " 3 Jugadores están jugando ");
}

void TestHover::restingMovesRepaintNothing()
{
    // The mouse moving on over the bare window or over the banner rewrites colours it already
    // shows; that repaints nothing.
    HoverGame game;
    game.hoverAll({"lblPlayer", "window"});
    QCoreApplication::processEvents();
    PaintCounter paints;

    game.hover("window");
    game.hover("window");
    QCoreApplication::processEvents();

    QCOMPARE(paints.count, 0);
}

QTEST_MAIN(TestHover)
#include "tst_hover.moc"
