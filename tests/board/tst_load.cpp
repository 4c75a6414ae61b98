// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board_game.h"
#include "support/settings_file_helpers.h"
#include "support/test_program.h"

#include <QTest>

namespace {

const QString WithError = " La Personalización Se Cargó Con Error ";
const QString WithoutError = " La Personalización Se Cargó Sin Error ";
const QString ExitQuestion = "Se cerrará todo el juego, ¿Está seguro?";
// The theme of an earlier game, which a line 11 that is no number must leave alone.
constexpr int ThemeBefore = 5;

// Lines 1 to 6 of a settings file: no picture, no folder, style 2, the appearance flags off.
const QByteArray Appearance = "\r\n\r\n2\r\n0\r\n0\r\n0\r\n";

struct Ticks {
    bool autoWord, animated, steps, sounds;
};

void compareTicks(const frmTrqMV* board, Ticks expected)
{
    QCOMPARE(board->mnuMenuAuto->isTicked(), expected.autoWord);
    QCOMPARE(board->mnuMenuTime->isTicked(), expected.animated);
    QCOMPARE(board->mnuMenuLessons->isTicked(), expected.steps);
    QCOMPARE(board->mnuSounds->isTicked(), expected.sounds);
}

void compareSpeakerLook(const frmTrqMV* board, bool soundsOn)
{
    const PushButton* picture = soundsOn ? board->cmdON : board->cmdOFF;
    QVERIFY(!picture->icon().isNull());
    QCOMPARE(board->cmdVoz->icon().cacheKey(), picture->icon().cacheKey());
    QCOMPARE(board->cmdVoz->toolTip(), soundsOn ? QString(" Ocultar Sonidos ") : QString(" Mostrar Sonidos "));
}

}

Q_DECLARE_METATYPE(Ticks)

class TestLoad : public QObject {
    Q_OBJECT

private slots:
    void firstStartWithoutSettings();
    void settingsFile_data();
    void settingsFile();
    void boardKeepsItsDesignSize();
    void closeAsksAndYesEndsTheProgram();
    void closeAnsweredNoKeepsTheWindow();
    void closeWithoutQuestionWhenBackToMenu();
};

void TestLoad::firstStartWithoutSettings()
{
    // With no settings file the square turns red, nothing is ticked and the speaker stays off.
    BoardGame game;
    const frmTrqMV* board = game.board;
    QCOMPARE(board->lblStatus->backColor(), QColor(255, 0, 0));
    QCOMPARE(board->lblStatus->toolTip(), WithError);
    compareTicks(board, {false, false, false, false});
    compareSpeakerLook(board, false);
}

void TestLoad::settingsFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("readWell");
    QTest::addColumn<Ticks>("ticks");
    QTest::addColumn<bool>("soundsFlag");
    QTest::addColumn<int>("themeIndex");

    // After the appearance, the steps, the sounds, the automatic word, the animated status and the
    // theme; "{missing}" stands for a picture in the test's folder that is not there.
    QTest::newRow("sounds, steps and animated status on")
        << Appearance + "1\r\n1\r\n0\r\n1\r\n7\r\n" << true << Ticks{false, true, true, true} << true << 7;
    QTest::newRow("automatic word only, sounds off")
        << Appearance + "0\r\n0\r\n1\r\n0\r\n20\r\n" << true << Ticks{true, false, false, false} << false << 20;
    QTest::newRow("line 1 names a deleted picture")
        << "{missing}" + Appearance + "1\r\n1\r\n1\r\n1\r\n7\r\n" << false << Ticks{} << true << 7;
    QTest::newRow("line 11 is no number")
        << Appearance + "1\r\n1\r\n1\r\n1\r\nabc\r\n" << false << Ticks{} << true << ThemeBefore;
}

void TestLoad::settingsFile()
{
    // A good read ticks the options that are on and paints the square blue; a failed one ticks nothing.
    QFETCH(QByteArray, content);
    QFETCH(bool, readWell);
    QFETCH(Ticks, ticks);
    QFETCH(bool, soundsFlag);
    QFETCH(int, themeIndex);
    TestProgram test;
    content.replace("{missing}", QFile::encodeName(test.folder.filePath("borrada.jpg")));
    writeFile(test.settingsPath(), content);
    test.vars().ThemeIndex = ThemeBefore;

    frmTrqMV* board = test.program->form<frmTrqMV>();
    QCOMPARE(board->lblStatus->backColor(), readWell ? QColor(0, 0, 255) : QColor(255, 0, 0));
    QCOMPARE(board->lblStatus->toolTip(), readWell ? WithoutError : WithError);
    compareTicks(board, ticks);
    compareSpeakerLook(board, ticks.sounds);
    QCOMPARE(bool(test.vars().SoundsOn), soundsFlag);
    QCOMPARE(int(test.vars().ThemeIndex), themeIndex);
}

void TestLoad::boardKeepsItsDesignSize()
{
    // The board opens at its design size and cannot be stretched or maximised; it can be minimised.
    BoardGame game;
    frmTrqMV* board = game.board;
    board->show();
    QCOMPARE(board->client()->size(), QSize(px(12255), px(5295)));
    const QSize designSize = board->size();
    board->resize(designSize + QSize(120, 80));
    QCOMPARE(board->size(), designSize);
    QVERIFY(!(board->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(board->windowFlags() & Qt::WindowMinimizeButtonHint);
}

void TestLoad::closeAsksAndYesEndsTheProgram()
{
    // Closing the board asks first; Yes ends the whole program once, at once, and saves nothing.
    BoardGame game;
    frmTrqMV* board = game.board;
    board->show();
    game.test.messages->answers.enqueue(true);
    board->unload();
    QCOMPARE(game.test.messages->texts(), QStringList{ExitQuestion});
    QCOMPARE(game.test.messages->shown.first().kind, QString("question"));
    QCOMPARE(game.test.quitCalls, 1);
    QVERIFY(!game.test.program->loadedForm<frmTrqMV>());
    QVERIFY(!QFile::exists(game.test.settingsPath()));
}

void TestLoad::closeAnsweredNoKeepsTheWindow()
{
    // No keeps the board open as it was: the game in progress and every polling timer go on.
    BoardGame game;
    frmTrqMV* board = game.board;
    board->show();
    game.handOver("GATO");
    game.test.messages->answers.enqueue(false);
    QVERIFY(!board->unload());
    QCOMPARE(game.test.messages->texts(), QStringList{ExitQuestion});
    QCOMPARE(game.test.program->loadedForm<frmTrqMV>(), board);
    QVERIFY(board->isVisible());
    QCOMPARE(game.test.quitCalls, 0);
    QCOMPARE(game.vars().Phrase, QString("GATO"));
    QCOMPARE(int(game.vars().Paso), int(PasoLetra));
    for (const Timer* timer : {board->tmrTrelquin, board->tmrPermit, board->tmrWord, board->tmrDiseño, board->tmrSusp})
        QVERIFY2(timer->isEnabled(), qPrintable(timer->objectName()));
}

void TestLoad::closeWithoutQuestionWhenBackToMenu()
{
    // On the way back to the menu the board closes without asking.
    BoardGame game;
    frmTrqMV* board = game.board;
    board->show();
    game.vars().BackToMenu = true;
    QVERIFY(board->unload());
    QVERIFY(game.test.messages->shown.isEmpty());
    QVERIFY(!game.test.program->loadedForm<frmTrqMV>());
}

QTEST_MAIN(TestLoad)
#include "tst_load.moc"
