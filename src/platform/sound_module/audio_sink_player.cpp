#include "platform/sound_module/audio_sink_player.h"

#include "platform/sound_module/wave_clip.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSemaphore>
#include <QThread>
#include <QTimer>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// How much longer than its clip a playback may take: the sound server has to open a stream,
// and perhaps wake its device, before the first sample is heard.
constexpr auto ServerAllowance = 1500ms;
// How long the GUI thread waits beyond that for the playback to close its stream.
constexpr auto StopAllowance = 250ms;
constexpr auto ProgressCheckInterval = 10ms;
constexpr std::chrono::microseconds BufferLength = 100ms;

}  // namespace

// Plays one clip at a time on the audio thread, always through the same sink and buffer. The
// PulseAudio sink of Qt 6.4 may still be called back by the server for a stream it has just
// closed, so a sink destroyed right after its clip can crash the game; this one lives as long
// as the player.
class ClipOutput : public QObject {
public:
    void play(const QAudioDevice& device, const WaveClip& clip, QDeadlineTimer deadline);

private:
    std::unique_ptr<QAudioSink> sink;
    QAudioDevice sinkDevice;
    QBuffer samples{this};
};

// The sink pulls its samples on timer ticks of this thread. It goes idle once it has handed
// its last sample to the server, but the clip has been heard only when the server reports
// every sample played.
void ClipOutput::play(const QAudioDevice& device, const WaveClip& clip, QDeadlineTimer deadline)
{
    if (!sink || device != sinkDevice || sink->format() != clip.format) {
        sink = std::make_unique<QAudioSink>(device, clip.format);
        sinkDevice = device;
    }
    samples.close();
    samples.setData(clip.samples);
    samples.open(QIODevice::ReadOnly);

    // Left alone, the sink asks each new stream for the buffer the server granted its last
    // one, a little less every clip, until the samples no longer come in time.
    sink->setBufferSize(clip.format.bytesForDuration(BufferLength.count()));
    sink->start(&samples);
    if (sink->state() == QAudio::StoppedState)
        return;
    QEventLoop loop;
    QTimer progressCheck;
    QObject::connect(&progressCheck, &QTimer::timeout, &loop, [&] {
        const bool played = sink->state() == QAudio::IdleState
            && std::chrono::microseconds(sink->processedUSecs()) >= clip.duration();
        if (played || sink->state() == QAudio::StoppedState || deadline.hasExpired())
            loop.quit();
    });
    progressCheck.start(ProgressCheckInterval);
    loop.exec();
    sink->stop();
}

AudioSinkPlayer::AudioSinkPlayer()
    : audioThread(new QThread)
    , output(new ClipOutput)
    , playbackEnded(std::make_shared<QSemaphore>())
{
    output->moveToThread(audioThread);
    QObject::connect(audioThread, &QThread::finished, output, &QObject::deleteLater);
    audioThread->start();
}

AudioSinkPlayer::~AudioSinkPlayer()
{
    // Quitting cuts short a playback that is overdue, unless it is stuck in the sound server:
    // that must not hold up the end of the game, so its thread is left to end with the process.
    audioThread->quit();
    if (audioThread->wait(QDeadlineTimer(StopAllowance)))
        delete audioThread;
}

void AudioSinkPlayer::play(SoundClip, const QByteArray& wave)
{
    if (playbackOverdue) {
        if (!playbackEnded->tryAcquire())
            return;
        playbackOverdue = false;
    }
    std::optional<WaveClip> clip = parseWaveClip(wave);
    if (!clip)
        return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;

    // The clip holds the game for its length: the GUI thread blocks on the semaphore and
    // dispatches nothing meanwhile, neither input nor paint nor timer ticks, and ticks that
    // came due are handled after the clip. A local event loop on the GUI thread could not give
    // that: even with ExcludeUserInputEvents it runs the board's timers, and their handlers,
    // during the clip. So the sink, which needs an event loop, plays on a thread of its own.
    const QDeadlineTimer deadline(clip->duration() + ServerAllowance);
    QMetaObject::invokeMethod(output, [output = output, ended = playbackEnded, device, clip = std::move(*clip),
                                       deadline] {
        output->play(device, clip, deadline);
        ended->release();
    });
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(deadline.remainingTimeAsDuration() + StopAllowance);
    playbackOverdue = !playbackEnded->tryAcquire(1, int(wait.count()));
}
