#include "build_settings.h"
#include "platform/deferred_player.h"
#include "platform/sound_clips.h"
#include "platform/sound_module/audio_sink_player.h"
#include "platform/sound_module/wave_clip.h"

#include <QAudioDevice>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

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

}  // namespace

class tst_Sound : public QObject {
    Q_OBJECT

private slots:
    void gameClips_data();
    void gameClips();
    void parserReadsPlainPcm_data();
    void parserReadsPlainPcm();
    void parserRefusesWhatItCannotPlay_data();
    void parserRefusesWhatItCannotPlay();
    void playerHoldsTheThreadForTheClip_data();
    void playerHoldsTheThreadForTheClip();
    void gameFindsItsSoundModule();
    void gameWithoutItsSoundModuleIsSilent();
};

void tst_Sound::gameClips_data()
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

void tst_Sound::gameClips()
{
    // Each clip the game carries is stereo 16-bit PCM at 44,100 Hz, of about its length, no
    // louder than -6 dBFS, and starts and ends in silence so that it does not click.
    QFETCH(SoundClip, clip);
    QFETCH(double, seconds);

    const std::optional<WaveClip> wave = parseWaveClip(loadClip(clip));
    QVERIFY(wave);
    QCOMPARE(wave->format.channelCount(), 2);
    QCOMPARE(wave->format.sampleRate(), 44100);
    QCOMPARE(wave->format.sampleFormat(), QAudioFormat::Int16);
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

void tst_Sound::parserReadsPlainPcm_data()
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

void tst_Sound::parserReadsPlainPcm()
{
    // A plain PCM file gives its layout and exactly its samples; chunks of other kinds, and
    // the pad byte after an odd one, are passed over.
    QFETCH(QByteArray, file);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(QByteArray, samples);

    const std::optional<WaveClip> clip = parseWaveClip(GuardedBytes(file).view());
    QVERIFY(clip);
    QCOMPARE(clip->format.channelCount(), channels);
    QCOMPARE(clip->format.sampleRate(), rate);
    QCOMPARE(clip->format.sampleFormat(), QAudioFormat::Int16);
    QCOMPARE(clip->samples, samples);
}

void tst_Sound::parserRefusesWhatItCannotPlay_data()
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

void tst_Sound::parserRefusesWhatItCannotPlay()
{
    // Bytes that are not a whole 16-bit PCM file give nothing, and are not read past their end.
    QFETCH(QByteArray, file);

    QVERIFY(!parseWaveClip(GuardedBytes(file).view()));
}

void tst_Sound::playerHoldsTheThreadForTheClip_data()
{
    QTest::addColumn<bool>("fromTheModule");
    QTest::newRow("the player") << false;
    QTest::newRow("the game's, from its module") << true;
}

void tst_Sound::playerHoldsTheThreadForTheClip()
{
    // A clip plays to its end before play() returns, and nothing is dispatched meanwhile: a
    // timer that came due during the clip ticks only afterwards.
    QFETCH(bool, fromTheModule);
    if (QMediaDevices::defaultAudioOutput().isNull())
        QSKIP("No sound server answers here");
    const QByteArray wave = loadClip(SoundClip::Miss);
    const auto length = parseWaveClip(wave)->duration();
    const std::unique_ptr<SoundPlayer> player = fromTheModule
        ? std::unique_ptr<SoundPlayer>(std::make_unique<DeferredPlayer>(BUILT_SOUND_MODULE))
        : std::make_unique<AudioSinkPlayer>();
    // A server may take a while to wake its device for the first clip after a silence.
    player->play(SoundClip::Miss, wave);
    bool ticked = false;
    QTimer::singleShot(0, [&] { ticked = true; });

    QElapsedTimer clock;
    clock.start();
    player->play(SoundClip::Miss, wave);
    const std::chrono::milliseconds took(clock.elapsed());

    QVERIFY2(took >= length - 20ms && took <= length + 500ms, qPrintable(QString::number(took.count())));
    QVERIFY(!ticked);
    QTRY_VERIFY(ticked);
}

void tst_Sound::gameFindsItsSoundModule()
{
    // The game in its build folder loads the module built beside it, even when one is
    // installed; the installed game, with none beside it, the installed one.
    QTemporaryDir root;
    const QString installed = root.filePath("lib/trelquin");
    QVERIFY(QDir().mkpath(installed));
    QFile installedModule(QDir(installed).filePath(SoundModuleName));
    QVERIFY(installedModule.open(QIODevice::WriteOnly));

    const QString built = findSoundModule(BUILT_PROGRAM_FOLDER, installed);
    QCOMPARE(built, QString(BUILT_SOUND_MODULE));
    QVERIFY(loadSoundModule(built));
    QCOMPARE(findSoundModule(root.filePath("bin"), installed), installedModule.fileName());
}

void tst_Sound::gameWithoutItsSoundModuleIsSilent()
{
    // Without its module the game skips every clip, and says why once, not at every clip.
    QTemporaryDir root;
    DeferredPlayer player(root.filePath(SoundModuleName));
    const QRegularExpression why("plays no sound");
    QTest::ignoreMessage(QtWarningMsg, why);
    QTest::failOnWarning(why);

    player.prepare();
    player.play(SoundClip::Miss, loadClip(SoundClip::Miss));
    player.play(SoundClip::Hit, loadClip(SoundClip::Hit));
}

QTEST_GUILESS_MAIN(tst_Sound)
#include "tst_sound.moc"
