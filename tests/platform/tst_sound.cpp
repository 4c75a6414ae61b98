// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pulse_player.h"
#include "platform/sound_clips.h"
#include "platform/wave_clip.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <thread>

using namespace std::chrono_literals;

Q_DECLARE_METATYPE(SoundClip)

namespace {

QByteArray le16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray chunk(const QByteArray& id, const QByteArray& body)
{
    return id + le32(body.size()) + body + (body.size() % 2 ? QByteArray(1, '\0') : QByteArray());
}

QByteArray riff(const QByteArray& chunks)
{
    return chunk("RIFF", "WAVE" + chunks);
}

QByteArray formatBody(quint16 tag, quint16 channels, quint32 rate, quint16 bits, quint16 frameSize)
{
    return le16(tag) + le16(channels) + le32(rate) + le32(rate * frameSize) + le16(frameSize) + le16(bits);
}

QByteArray pcm16Format(quint16 channels, quint32 rate)
{
    return chunk("fmt ", formatBody(1, channels, rate, 16, channels * 2));
}

const QByteArray twoStereoFrames("\x01\x02\x03\x04\x05\x06\x07\x08", 8);

// The bytes of a file copied to the very end of readable memory: a read past them crashes.
class GuardedBytes {
public:
    explicit GuardedBytes(const QByteArray& bytes)
    {
        const qsizetype page = sysconf(_SC_PAGESIZE);
        mappedSize = (bytes.size() / page + 2) * page;
        mapped = static_cast<char*>(mmap(nullptr, mappedSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        char* guard = mapped + mappedSize - page;
        mprotect(guard, page, PROT_NONE);
        start = guard - bytes.size();
        std::memcpy(start, bytes.constData(), bytes.size());
        size = bytes.size();
    }
    ~GuardedBytes() { munmap(mapped, mappedSize); }
    GuardedBytes(const GuardedBytes&) = delete;
    GuardedBytes& operator=(const GuardedBytes&) = delete;

    QByteArrayView view() const { return {start, size}; }

private:
    char* mapped;
    qsizetype mappedSize;
    char* start;
    qsizetype size;
};

// A sound server of the test's own: PulseAudio with a null sink alone, listening on a socket in
// a temporary folder that also holds its files, and without a session bus. No result depends
// on the machine's sound, and the machine's sound is left alone.
class PrivateSoundServer {
public:
    // Points this process's players at the server in folder, whether one runs there or not.
    static void pointPlayersAt(const QTemporaryDir& folder)
    {
        qputenv("PULSE_SERVER", "unix:" + folder.filePath("native").toUtf8());
    }

    explicit PrivateSoundServer(const QTemporaryDir& folder)
        : m_socket(folder.filePath("native"))
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + folder.filePath("no-bus"));
        for (const char* place : {"HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
            const QString path = folder.filePath(place);
            QDir().mkpath(path);
            environment.insert(place, path);
        }
        m_process.setProcessEnvironment(environment);
        m_process.setProgram("pulseaudio");
        m_process.setArguments({"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                                "--realtime=no", "--high-priority=no", "--log-level=error",
                                "-L", "module-null-sink",
                                "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + m_socket});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        m_process.waitForStarted();
    }

    ~PrivateSoundServer()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    // The server takes connections on its socket. Its file shows before the server listens
    // there, and a server stopped in between would refuse the player as if there were none.
    bool answers()
    {
        QDeadlineTimer patience(5s);
        while (!takesConnections() && m_process.state() != QProcess::NotRunning && !patience.hasExpired())
            QThread::msleep(10);
        return takesConnections() && m_process.state() == QProcess::Running;
    }

    pid_t pid() const { return pid_t(m_process.processId()); }

private:
    bool takesConnections() const
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(m_socket);
        if (path.size() >= qsizetype(sizeof address.sun_path))
            return false;
        std::memcpy(address.sun_path, path.constData(), path.size());
        const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool connected = ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(probe);
        return connected;
    }

    QString m_socket;
    QProcess m_process;
};

enum class Server { Answers, StoppedBefore, StoppedMidClip, DiesMidClip };

}  // namespace

Q_DECLARE_METATYPE(Server)

class TestSound : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void gameClips_data();
    void gameClips();
    void parserReadsPlainPcm_data();
    void parserReadsPlainPcm();
    void parserRefusesWhatItCannotPlay_data();
    void parserRefusesWhatItCannotPlay();
    void playerHoldsTheThreadForTheClipAlone_data();
    void playerHoldsTheThreadForTheClipAlone();
    void playerWithoutAServerIsSilent();
    void playerSkipsWhatTheServerCannotTake_data();
    void playerSkipsWhatTheServerCannotTake();

private:
    QTemporaryDir m_clientFolder;
};

void TestSound::initTestCase()
{
    // The players read no sound settings of the machine's.
    QVERIFY(m_clientFolder.isValid());
    qputenv("PULSE_CLIENTCONFIG", m_clientFolder.filePath("client.conf").toUtf8());
    qputenv("PULSE_COOKIE", m_clientFolder.filePath("cookie").toUtf8());
}

void TestSound::gameClips_data()
{
    QTest::addColumn<SoundClip>("clip");
    QTest::addColumn<double>("seconds");
    QTest::newRow("last chance") << SoundClip::LastChance << 1.33;
    QTest::newRow("start") << SoundClip::Start << 1.15;
    QTest::newRow("death") << SoundClip::Death << 0.90;
    QTest::newRow("miss") << SoundClip::Miss << 0.53;
    QTest::newRow("win") << SoundClip::Win << 1.62;
    QTest::newRow("hit") << SoundClip::Hit << 0.78;
}

void TestSound::gameClips()
{
    // Each clip the game carries is stereo 16-bit PCM at 44,100 Hz, of about its length, no
    // louder than -6 dBFS, and starts and ends in silence so that it does not click.
    QFETCH(SoundClip, clip);
    QFETCH(double, seconds);

    const std::optional<WaveClip> wave = parseWaveClip(loadClip(clip));
    QVERIFY(wave);
    QCOMPARE(wave->channels, 2);
    QCOMPARE(wave->sampleRate, 44100);
    const double length = std::chrono::duration<double>(wave->duration()).count();
    QVERIFY2(qAbs(length - seconds) <= 0.15 * seconds, qPrintable(QString::number(length)));

    const auto* samples = reinterpret_cast<const qint16*>(wave->samples.constData());
    const qsizetype count = wave->samples.size() / 2;
    int loudest = 0;
    for (qsizetype i = 0; i < count; ++i)
        loudest = qMax(loudest, qAbs(int(qFromLittleEndian(samples[i]))));
    QVERIFY2(loudest <= 16500, qPrintable(QString::number(loudest)));
    for (qsizetype i : {qsizetype(0), qsizetype(1), count - 2, count - 1})
        QCOMPARE(qFromLittleEndian(samples[i]), 0);
}

void TestSound::parserReadsPlainPcm_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QByteArray>("samples");

    QTest::newRow("stereo") << riff(pcm16Format(2, 44100) + chunk("data", twoStereoFrames)) << 2 << 44100
                            << twoStereoFrames;
    const QByteArray oddList = chunk("LIST", "INFOabc");
    QTest::newRow("mono, behind chunks of other kinds, one of odd size")
        << riff(oddList + pcm16Format(1, 22050) + oddList + chunk("data", "\x10\x20")) << 1 << 22050
        << QByteArray("\x10\x20");
}

void TestSound::parserReadsPlainPcm()
{
    // A plain PCM file gives its layout and exactly its samples; chunks of other kinds, and
    // the pad byte after an odd one, are passed over.
    QFETCH(QByteArray, file);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(QByteArray, samples);

    const std::optional<WaveClip> clip = parseWaveClip(GuardedBytes(file).view());
    QVERIFY(clip);
    QCOMPARE(clip->channels, channels);
    QCOMPARE(clip->sampleRate, rate);
    QCOMPARE(clip->samples, samples);
}

void TestSound::parserRefusesWhatItCannotPlay_data()
{
    QTest::addColumn<QByteArray>("file");

    const QByteArray stereo = pcm16Format(2, 44100);
    const QByteArray whole = riff(stereo + chunk("data", twoStereoFrames));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut inside the RIFF header") << whole.first(10);
    QTest::newRow("not RIFF") << QByteArray("RIFX" + whole.sliced(4));
    QTest::newRow("RIFF but not WAVE") << QByteArray(whole.first(8) + "AVI " + whole.sliced(12));
    QTest::newRow("RIFF longer than the file") << whole.chopped(2);
    QTest::newRow("samples longer than the file") << riff(stereo + "data" + le32(1000) + twoStereoFrames);
    QTest::newRow("chunk of nearly 4 GiB") << riff(stereo + "data" + le32(0xFFFFFFFF) + twoStereoFrames);
    QTest::newRow("cut inside a chunk header") << riff(stereo + "dat");
    QTest::newRow("format chunk too short")
        << riff(chunk("fmt ", formatBody(1, 2, 44100, 16, 4).first(14)) + chunk("data", twoStereoFrames));
    QTest::newRow("samples before the format") << riff(chunk("data", twoStereoFrames) + stereo);
    QTest::newRow("no samples chunk") << riff(stereo);
    QTest::newRow("no samples") << riff(stereo + chunk("data", {}));
    QTest::newRow("half a frame") << riff(stereo + chunk("data", twoStereoFrames.first(6)));
    QTest::newRow("odd number of bytes") << riff(pcm16Format(1, 44100) + chunk("data", "\x01\x02\x03"));
    QTest::newRow("MPEG layer III")
        << riff(chunk("fmt ", formatBody(0x55, 2, 44100, 0, 1)) + chunk("data", twoStereoFrames));
    QTest::newRow("float samples")
        << riff(chunk("fmt ", formatBody(3, 2, 44100, 32, 8)) + chunk("data", twoStereoFrames));
    QTest::newRow("8-bit samples")
        << riff(chunk("fmt ", formatBody(1, 2, 44100, 8, 2)) + chunk("data", twoStereoFrames));
    QTest::newRow("no channels") << riff(chunk("fmt ", formatBody(1, 0, 44100, 16, 0)) + chunk("data", twoStereoFrames));
    QTest::newRow("frame size unlike the channels")
        << riff(chunk("fmt ", formatBody(1, 2, 44100, 16, 2)) + chunk("data", twoStereoFrames));
    QTest::newRow("no sample rate") << riff(pcm16Format(2, 0) + chunk("data", twoStereoFrames));
    QTest::newRow("sample rate beyond an int") << riff(pcm16Format(2, 0x80000000) + chunk("data", twoStereoFrames));
}

void TestSound::parserRefusesWhatItCannotPlay()
{
    // Bytes that are not a whole 16-bit PCM file give nothing, and are not read past their end.
    QFETCH(QByteArray, file);

    QVERIFY(!parseWaveClip(GuardedBytes(file).view()));
}

void TestSound::playerHoldsTheThreadForTheClipAlone_data()
{
    QTest::addColumn<Server>("server");
    QTest::newRow("a server that answers") << Server::Answers;
    QTest::newRow("a server stopped before the clip") << Server::StoppedBefore;
    QTest::newRow("a server stopped in the middle of the clip") << Server::StoppedMidClip;
    QTest::newRow("a server that dies in the middle of the clip") << Server::DiesMidClip;
}

void TestSound::playerHoldsTheThreadForTheClipAlone()
{
    // The clip holds the thread for its length, and nothing is dispatched meanwhile: a timer
    // that came due ticks only afterwards. A server that stalls or dies holds it no longer,
    // and a sink that mixed seconds of silence ahead of the clip does not hold the clip back.
    QFETCH(Server, server);
    const bool wholeClip = server == Server::Answers;
    QTemporaryDir folder;
    PrivateSoundServer soundServer(folder);
    QVERIFY2(soundServer.answers(), "pulseaudio does not start; ./game.sh test installs it");
    PrivateSoundServer::pointPlayersAt(folder);
    const QByteArray wave = loadClip(SoundClip::Miss);
    const auto length = parseWaveClip(wave)->duration();
    PulsePlayer player;
    // A clip that could not be played to its end is said to be cut short.
    if (wholeClip)
        QTest::failOnWarning(QRegularExpression("."));
    else
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^A clip was cut short"));

    const pid_t serverPid = soundServer.pid();
    if (server == Server::StoppedBefore)
        ::kill(serverPid, SIGSTOP);
    std::thread midClip;
    if (server == Server::StoppedMidClip || server == Server::DiesMidClip) {
        midClip = std::thread([serverPid, length, server] {
            std::this_thread::sleep_for(length / 2);
            ::kill(serverPid, server == Server::DiesMidClip ? SIGKILL : SIGSTOP);
        });
    }
    bool ticked = false;
    QTimer::singleShot(0, [&] { ticked = true; });
    QElapsedTimer clock;
    clock.start();
    player.play(SoundClip::Miss, wave);
    const std::chrono::milliseconds took(clock.elapsed());
    if (midClip.joinable())
        midClip.join();

    const auto shortest = wholeClip ? length - 20ms : 0ms;
    QVERIFY2(took >= shortest && took <= length + 150ms, qPrintable(QString::number(took.count())));
    QVERIFY(!ticked);
    QTRY_VERIFY(ticked);
}

void TestSound::playerWithoutAServerIsSilent()
{
    // Without a sound server a clip is skipped at once, and the player says why once, not at
    // every clip.
    QTemporaryDir folder;
    PrivateSoundServer::pointPlayersAt(folder);
    PulsePlayer player;
    const QRegularExpression why("plays no sound");
    QTest::ignoreMessage(QtWarningMsg, why);
    QTest::failOnWarning(why);

    QElapsedTimer clock;
    clock.start();
    player.play(SoundClip::Miss, loadClip(SoundClip::Miss));
    player.play(SoundClip::Hit, loadClip(SoundClip::Hit));
    QVERIFY2(clock.elapsed() < 50, qPrintable(QString::number(clock.elapsed())));
}

void TestSound::playerSkipsWhatTheServerCannotTake_data()
{
    QTest::addColumn<QByteArray>("wave");
    const auto silence = [](quint16 channels, quint32 rate) {
        return riff(pcm16Format(channels, rate) + chunk("data", QByteArray(100 * channels * 2, '\0')));
    };
    QTest::newRow("more channels than the server mixes") << silence(33, 44100);
    QTest::newRow("more channels than a byte counts") << silence(258, 44100);
    QTest::newRow("a rate beyond the server's") << silence(2, 400000);
}

void TestSound::playerSkipsWhatTheServerCannotTake()
{
    // A clip whose layout the server cannot take is skipped at once and silently, as one the
    // player cannot read: it is not taken for another layout, nor for a server at fault.
    QFETCH(QByteArray, wave);
    QTemporaryDir folder;
    PrivateSoundServer soundServer(folder);
    QVERIFY2(soundServer.answers(), "pulseaudio does not start; ./game.sh test installs it");
    PrivateSoundServer::pointPlayersAt(folder);
    PulsePlayer player;
    QTest::failOnWarning(QRegularExpression("."));

    QElapsedTimer clock;
    clock.start();
    player.play(SoundClip::Miss, wave);
    QVERIFY2(clock.elapsed() < 50, qPrintable(QString::number(clock.elapsed())));
}

QTEST_GUILESS_MAIN(TestSound)
#include "tst_sound.moc"
