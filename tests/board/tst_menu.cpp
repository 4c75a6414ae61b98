// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board_game.h"
#include "board/frmKey.h"
#include "startup/frmMenu.h"
#include "state/settings_file.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

using FlagField = Flag basVariables::*;

const QString SaveFailed = "No se pudo guardar, intente más tarde";
const QString NoNetwork = "Se requiere una conexión a Internet, intente más tarde.";

QString settingsLine(const TestProgram& test, int number)
{
    const std::optional<QStringList> lines = readSettingsLines(test.settingsPath());
    return lines && lines->size() >= number ? lines->at(number - 1) : QString("(no line)");
}

}

Q_DECLARE_METATYPE(FlagField)

class TestMenu : public QObject {
    Q_OBJECT
private slots:
    void optionToggles_data();
    void optionToggles();
    void failedSaveStillToggles();
    void themeBar_data();
    void themeBar();
    void help_data();
    void help();
    void aboutBox();
    void backToMenuDuringAGame();
    void menuAfterGoingBackEndsTheProgramWhenClosed();
    void exitWritesNothing();
    void exitStopsEveryTimer();
    void shortcutsWhileATextBoxHasTheFocus_data();
    void shortcutsWhileATextBoxHasTheFocus();
};

void TestMenu::optionToggles_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<FlagField>("flag");
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("flagBefore");

    const struct {
        const char* name;
        FlagField flag;
        int line;
    } options[] = {
        {"mnuMenuLessons", &basVariables::ShowSteps, 7},
        {"mnuMenuAuto", &basVariables::AutoWord, 9},
        {"mnuMenuTime", &basVariables::AnimatedStatus, 10},
    };
    for (const auto& option : options) {
        QTest::addRow("%s, flag down", option.name) << option.name << option.flag << option.line << false;
        QTest::addRow("%s, flag up without its mark", option.name) << option.name << option.flag << option.line << true;
    }
}

void TestMenu::optionToggles()
{
    // The check mark decides each click: the first ticks the item and raises the flag (one already
    // up stays up), the second clears both, and each click saves the option's line.
    QFETCH(QString, item);
    QFETCH(FlagField, flag);
    QFETCH(int, line);
    QFETCH(bool, flagBefore);
    BoardGame game;
    auto& vars = game.vars();
    auto* option = game.board->findChild<MenuItem*>(item);
    vars.*flag = flagBefore;

    option->trigger();
    QVERIFY(option->isTicked());
    QVERIFY(option->isChecked());
    QVERIFY(vars.*flag);
    QCOMPARE(settingsLine(game.test, line), QString("1"));

    option->trigger();
    QVERIFY(!option->isTicked());
    QVERIFY(!option->isChecked());
    QVERIFY(!(vars.*flag));
    QCOMPARE(settingsLine(game.test, line), QString("0"));
    QVERIFY(game.test.messages->shown.isEmpty());
}

void TestMenu::failedSaveStillToggles()
{
    // A settings file that cannot be written is reported, and every option is switched on all the same.
    BoardGame game;
    QVERIFY(QDir().mkdir(game.test.settingsPath()));
    const frmTrqMV* board = game.board;

    for (MenuItem* option : {board->mnuMenuLessons, board->mnuMenuAuto, board->mnuMenuTime})
        option->trigger();

    const auto& vars = game.vars();
    QVERIFY(vars.ShowSteps && vars.AutoWord && vars.AnimatedStatus);
    QVERIFY(board->mnuMenuLessons->isTicked() && board->mnuMenuAuto->isTicked() && board->mnuMenuTime->isTicked());
    QCOMPARE(game.test.messages->texts(), QStringList(3, SaveFailed));
}

void TestMenu::themeBar_data()
{
    QTest::addColumn<bool>("drawnWord");
    QTest::addColumn<bool>("gameRunning");
    QTest::addColumn<bool>("opens");

    QTest::newRow("a typed phrase's game opens the theme box") << false << true << true;
    QTest::newRow("a drawn word's game keeps it shut") << true << true << false;
    QTest::newRow("no game running keeps it shut") << false << false << false;
}

void TestMenu::themeBar()
{
    // A click on the theme bar opens the theme box on the bar's theme, only for a typed phrase in play.
    QFETCH(bool, drawnWord);
    QFETCH(bool, gameRunning);
    QFETCH(bool, opens);
    BoardGame game;
    QVERIFY(game.showActive());
    game.vars().RandomWord = drawnWord;
    if (gameRunning)
        game.handOver("GATO");
    frmTrqMV* board = game.board;
    board->lblTheme->setCaption("ANIMALES");

    QTest::mouseClick(board->lblTheme, Qt::LeftButton);

    QCOMPARE(Visible(board->txtTheme), opens);
    QCOMPARE(board->txtTheme->text(), opens ? QString("ANIMALES") : QString());
    QCOMPARE(QApplication::focusWidget() == board->txtTheme, opens);
    QCOMPARE(board->lblTheme->caption(), QString("ANIMALES"));
}

void TestMenu::help_data()
{
    const QUrl shipped = QUrl::fromLocalFile("/usr/share/trelquin/help");
    QTest::addColumn<QUrl>("site");
    QTest::addColumn<bool>("networkUp");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QList<QUrl>>("opened");

    QTest::newRow("no network: a notice and no browser")
        << TestProgram::HelpSite << false << QStringList{NoNetwork} << QList<QUrl>{};
    QTest::newRow("a network: the help page at the site's root")
        << TestProgram::HelpSite << true << QStringList{}
        << QList<QUrl>{QUrl("https://ayuda.example.org/trelquin/trqen-mv-help.html")};
    QTest::newRow("no network: the page shipped with the game opens all the same")
        << shipped << false << QStringList{}
        << QList<QUrl>{QUrl::fromLocalFile("/usr/share/trelquin/help/trqen-mv-help.html")};
}

void TestMenu::help()
{
    // "Ver la Ayuda" asks for a network before it opens a page on the web, then opens the help
    // page in the browser.
    QFETCH(QUrl, site);
    QFETCH(bool, networkUp);
    QFETCH(QStringList, messages);
    QFETCH(QList<QUrl>, opened);
    TestProgram test(TestProgram::Boxes::Fake, site);
    test.network->alive = networkUp;
    frmTrqMV* board = test.program->form<frmTrqMV>();

    board->mnuHelpAyuda->trigger();

    QCOMPARE(test.messages->texts(), messages);
    for (const FakeMessageBoxes::Shown& box : test.messages->shown)
        QCOMPARE(box.kind, QString("information"));
    QCOMPARE(test.browser->opened, opened);
}

void TestMenu::aboutBox()
{
    // The about box, owned by the board, names the program, its version and its maker, with the icon.
    BoardGame game;
    game.board->mnuHelpAbout->trigger();

    QCOMPARE(game.test.about->shown.size(), 1);
    const RecordingAboutBox::Shown& shown = game.test.about->shown.first();
    QCOMPARE(shown.owner.data(), game.board);
    QCOMPARE(shown.text.application, QString("Trelquin Mirvane"));
    QCOMPARE(shown.text.further, QString("Versión 4.1\nVelkor"));
    QVERIFY(!shown.text.icon.isNull());
    QCOMPARE(shown.text.icon.cacheKey(), game.board->windowIcon().cacheKey());
}

void TestMenu::backToMenuDuringAGame()
{
    // "Volver al menu" drops the game without a question and brings the menu back; the next
    // choice loads a fresh board, and the players keep their names.
    BoardGame game(3);
    auto& vars = game.vars();
    vars.PlayerName[1] = "Ana";
    QVERIFY(game.showActive());
    game.handOver("GATO");
    game.guess("X");
    QPointer<frmTrqMV> oldBoard = game.board;

    oldBoard->mnuMenuBack->trigger();

    QVERIFY(game.test.messages->shown.isEmpty());
    QVERIFY(!game.test.program->loadedForm<frmTrqMV>());
    QVERIFY(!oldBoard->isVisible());
    for (const Timer* timer : oldBoard->findChildren<Timer*>())
        QVERIFY2(!timer->isEnabled(), qPrintable(timer->objectName()));
    frmMenu* menu = game.test.program->loadedForm<frmMenu>();
    QVERIFY(menu && menu->isVisible());
    QVERIFY(!vars.BackToMenu);
    QCOMPARE(game.test.quitCalls, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(oldBoard.isNull());

    menu->cmdOption2_Click();

    frmTrqMV* board = game.test.program->loadedForm<frmTrqMV>();
    QVERIFY(board && board->isVisible());
    QVERIFY(board->offersJugar());
    QCOMPARE(board->strikeCount(), 0);
    QVERIFY(board->triedCharacters().isEmpty());
    QCOMPARE(int(vars.Paso), int(PasoJugar));
    QCOMPARE(int(vars.PlayerCount), 2);
    QCOMPARE(vars.PlayerName[1], QString("Ana"));
    QCOMPARE(game.test.quitCalls, 0);
}

void TestMenu::menuAfterGoingBackEndsTheProgramWhenClosed()
{
    // Back at the menu it is the only window again: closing it ends the program.
    BoardGame game;
    game.board->show();
    game.board->mnuMenuBack->trigger();
    QCOMPARE(game.test.quitCalls, 0);

    game.test.program->loadedForm<frmMenu>()->unload();

    QCOMPARE(game.test.quitCalls, 1);
}

void TestMenu::exitWritesNothing()
{
    // "Salir" ends the program during a game at once: no question, no settings written.
    BoardGame game;
    QVERIFY(game.showActive());
    game.handOver("GATO");

    game.board->mnuMenuExit->trigger();

    QCOMPARE(game.test.quitCalls, 1);
    QVERIFY(game.test.messages->shown.isEmpty());
    QVERIFY(!game.test.program->loadedForm<frmTrqMV>());
    QVERIFY(!QFile::exists(game.test.settingsPath()));
}

void TestMenu::exitStopsEveryTimer()
{
    // The windows go only after "Salir" has returned, yet none of their timers ticks again in
    // between, so nothing loads a window after the end.
    BoardGame game;
    QVERIFY(game.showActive());
    game.handOver("GATO");
    QList<QPointer<Timer>> timers;
    for (const Form* window : std::initializer_list<const Form*>{game.board, game.test.program->loadedForm<frmKey>()}) {
        QVERIFY(window);
        for (Timer* timer : window->findChildren<Timer*>())
            timers.append(timer);
    }

    game.board->mnuMenuExit->trigger();

    for (const QPointer<Timer>& timer : timers)
        QVERIFY2(!timer->isEnabled(), qPrintable(timer->objectName()));
    QTRY_VERIFY(std::none_of(timers.begin(), timers.end(), [](const QPointer<Timer>& timer) { return timer; }));
}

void TestMenu::shortcutsWhileATextBoxHasTheFocus_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("item");

    QTest::newRow("F2 Nuevo juego") << QKeySequence(Qt::Key_F2) << "mnuMenuNew";
    QTest::newRow("F3 Mostrar teclado") << QKeySequence(Qt::Key_F3) << "mnuKeyBoard";
    QTest::newRow("Ctrl+P Señalar pasos") << QKeySequence(Qt::CTRL | Qt::Key_P) << "mnuMenuLessons";
    QTest::newRow("Ctrl+S Mostrar sonidos") << QKeySequence(Qt::CTRL | Qt::Key_S) << "mnuSounds";
    QTest::newRow("Ctrl+A Palabra automática") << QKeySequence(Qt::CTRL | Qt::Key_A) << "mnuMenuAuto";
    QTest::newRow("Ctrl+J Editar jugadores") << QKeySequence(Qt::CTRL | Qt::Key_J) << "mnuNames";
    QTest::newRow("F1 Ver la Ayuda") << QKeySequence(Qt::Key_F1) << "mnuHelpAyuda";
}

void TestMenu::shortcutsWhileATextBoxHasTheFocus()
{
    // Each shortcut of the menu runs its command once from any of the board's three text boxes.
    QFETCH(QKeySequence, keys);
    QFETCH(QString, item);
    for (const QString box : {"txtLetter", "txtTheme", "txtWord"}) {
        BoardGame game;
        QVERIFY(game.showActive());
        game.handOver("GATO");
        frmTrqMV* board = game.board;
        if (box == "txtWord")
            board->cmdMore_Click();
        if (box == "txtTheme")
            board->txtTheme->show();
        auto* focused = board->findChild<TextBox*>(box);
        focused->setFocus();
        QCOMPARE(QApplication::focusWidget(), focused);
        QSignalSpy clicks(board->findChild<MenuItem*>(item), &MenuItem::Click);

        QTest::keySequence(focused, keys);

        QVERIFY2(clicks.count() == 1, qPrintable(box));
    }
}

QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
