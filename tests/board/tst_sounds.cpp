// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board_game.h"
#include "platform/sound_clips.h"
#include "support/moment.h"
#include "support/settings_file_helpers.h"
#include "word_selection/frmWord2.h"
#include "word_selection/word_dialog_fixture.h"

#include <QTest>

using Clips = QList<SoundClip>;
Q_DECLARE_METATYPE(Clips)

namespace {

constexpr int SoundsLine = 8;

// The ticks of every armed sound timer, as they would come about 50 ms after the event.
void tickArmedSounds(frmTrqMV* board)
{
    for (int n = 1; n <= SoundTimers; ++n) {
        if (board->tmrSound[n]->isEnabled())
            board->tmrSound_Timer(n);
    }
}

QString settingsLine(const QString& path, int number)
{
    return QString::fromUtf8(fileContent(path)).split("\r\n").value(number - 1);
}

}

class TestSounds : public QObject {
    Q_OBJECT

private slots:
    void eventsPlayTheirClips_data();
    void eventsPlayTheirClips();
    void clipsPlayFromWhatTheLoadRead();
    void soundsOffArmNothing();
    void clipArmedBeforeTheToggleStillPlays();
    void handOverPlaysTheStartClip();
    void toggleSwitchesLookMarkAndFile();
    void toggleFollowsTheFlagNotTheMark();
    void speakerButtonToggles();
};

void TestSounds::eventsPlayTheirClips_data()
{
    QTest::addColumn<QString>("guesses");
    QTest::addColumn<Clips>("clips");

    // The phrase is "ANA"; a clip list is what plays after the last guess.
    QTest::newRow("a hit that leaves letters to find") << "N" << Clips{SoundClip::Hit};
    QTest::newRow("a hit that completes the phrase gives the win alone") << "AN" << Clips{SoundClip::Win};
    QTest::newRow("first miss") << "B" << Clips{SoundClip::Miss};
    QTest::newRow("sixth miss") << "BCDEFG" << Clips{SoundClip::Miss};
    QTest::newRow("seventh miss is the last chance") << "BCDEFGH" << Clips{SoundClip::LastChance};
    QTest::newRow("eighth miss is the death") << "BCDEFGHI" << Clips{SoundClip::Death};
    QTest::newRow("a repeated character gives nothing") << "BB" << Clips{};
    QTest::newRow("a whole phrase right gives the win alone") << "=ANA" << Clips{SoundClip::Win};
    QTest::newRow("a whole phrase wrong gives nothing") << "=OSO" << Clips{};
}

void TestSounds::eventsPlayTheirClips()
{
    // Each game event arms its own clip's timer, and the tick plays it through the sound service.
    QFETCH(QString, guesses);
    QFETCH(Clips, clips);
    BoardGame game;
    game.vars().SoundsOn = true;
    game.handOver("ANA");
    tickArmedSounds(game.board);

    const qsizetype phraseGuess = guesses.indexOf('=');
    for (QChar letter : guesses.left(phraseGuess)) {
        game.test.sound->played.clear();
        game.guess(letter);
        tickArmedSounds(game.board);
    }
    if (phraseGuess >= 0) {
        game.test.sound->played.clear();
        game.guessPhrase(guesses.mid(phraseGuess + 1));
        tickArmedSounds(game.board);
        // The death that a wrong phrase leads to shows at the gallows' next tick, silently.
        game.board->tmrTrelquin_Timer();
        tickArmedSounds(game.board);
    }
    QCOMPARE(game.test.sound->played, clips);
}

void TestSounds::clipsPlayFromWhatTheLoadRead()
{
    // The board hands the player the whole clip file it read into memory at its load.
    BoardGame game;
    game.vars().SoundsOn = true;
    game.handOver("ANA");
    game.guess("B");
    tickArmedSounds(game.board);
    QCOMPARE(game.test.sound->waves.last(), loadClip(SoundClip::Miss));
    QVERIFY(game.test.sound->waves.last().startsWith("RIFF"));
}

void TestSounds::soundsOffArmNothing()
{
    // With the sounds off no event arms a timer: a hit, misses up to the death, nothing plays.
    BoardGame game;
    game.handOver("ANA");
    for (QChar letter : QString("NBCDEFGHI")) {
        game.guess(letter);
        for (int n = 1; n <= SoundTimers; ++n)
            QVERIFY(!game.board->tmrSound[n]->isEnabled());
    }
    Moment(60).wait();
    QVERIFY(game.test.sound->played.isEmpty());
}

void TestSounds::clipArmedBeforeTheToggleStillPlays()
{
    // Switching the sounds off between an event and its tick does not take back the clip.
    BoardGame game;
    game.handOver("ANA");
    game.vars().SoundsOn = true;
    game.guess("B");
    game.board->mnuSounds_Click();
    QVERIFY(!game.vars().SoundsOn);
    tickArmedSounds(game.board);
    QCOMPARE(game.test.sound->played, Clips{SoundClip::Miss});
}

void TestSounds::handOverPlaysTheStartClip()
{
    // A word dialog's OK that starts a game plays the start clip once.
    WordDialogFixture t;
    t.vars().SoundsOn = true;
    t.open<frmWord2>({drawOf(3)})->cmdOk_Click();
    tickArmedSounds(t.board);
    tickArmedSounds(t.board);
    QCOMPARE(t.test.sound->played, Clips{SoundClip::Start});
}

void TestSounds::toggleSwitchesLookMarkAndFile()
{
    // Each click flips the flag, the check mark and the speaker's look, and saves line 8.
    BoardGame game;
    frmTrqMV* board = game.board;
    const QString path = game.test.settingsPath();
    for (bool on : {true, false}) {
        board->mnuSounds_Click();
        QCOMPARE(bool(game.vars().SoundsOn), on);
        QCOMPARE(board->mnuSounds->isTicked(), on);
        QCOMPARE(board->cmdVoz->icon().cacheKey(), (on ? board->cmdON : board->cmdOFF)->icon().cacheKey());
        QCOMPARE(board->cmdVoz->toolTip(), on ? QString(" Ocultar Sonidos ") : QString(" Mostrar Sonidos "));
        QCOMPARE(settingsLine(path, SoundsLine), on ? QString("1") : QString("0"));
    }
}

void TestSounds::toggleFollowsTheFlagNotTheMark()
{
    // After a failed read that switched the sounds on, the first click turns them off.
    TestProgram test;
    writeFile(test.settingsPath(), "\r\n\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\nno number\r\n");
    frmTrqMV* board = test.program->form<frmTrqMV>();
    QVERIFY(test.vars().SoundsOn);
    QVERIFY(!board->mnuSounds->isTicked());
    board->mnuSounds_Click();
    QVERIFY(!test.vars().SoundsOn);
    QVERIFY(!board->mnuSounds->isTicked());
    QCOMPARE(board->cmdVoz->toolTip(), QString(" Mostrar Sonidos "));
}

void TestSounds::speakerButtonToggles()
{
    // A real click on the speaker does what the menu item does.
    BoardGame game;
    QVERIFY(game.showActive());
    QTest::mouseClick(game.board->cmdVoz, Qt::LeftButton);
    QVERIFY(game.vars().SoundsOn);
    QVERIFY(game.board->mnuSounds->isTicked());
}

QTEST_MAIN(TestSounds)
#include "tst_sounds.moc"
