// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pulse_player.h"

#include "platform/wave_clip.h"

#include <QCoreApplication>
#include <QtDebug>

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop.h>
#include <pulse/stream.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <optional>

using namespace std::chrono_literals;
using std::chrono::microseconds;

namespace {

using Clock = std::chrono::steady_clock;

// The server needs a moment to open the stream and hand the clip to the sink; a clip holds
// the game no longer than its length and this, whatever the server does.
constexpr auto ServerAllowance = 100ms;

template <auto release>
struct Releaser {
    template <typename T>
    void operator()(T* object) const { release(object); }
};
using Mainloop = std::unique_ptr<pa_mainloop, Releaser<pa_mainloop_free>>;
using Context = std::unique_ptr<pa_context, Releaser<pa_context_unref>>;
using Stream = std::unique_ptr<pa_stream, Releaser<pa_stream_unref>>;

// One clip on a connection of its own, run from the calling thread by iterating a loop of its
// own: no call waits past the deadline, and nothing of it is left once it is over.
class Playback {
public:
    enum class Outcome { Played, NoServer, Cut };

    Playback(const WaveClip& clip, const pa_sample_spec& format, Clock::time_point deadline);
    ~Playback();
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    Outcome run();
    // Why the server was not reached, or the clip not played to its end.
    QString failure() const;

private:
    void contextStateChanged();
    void openStream();
    void streamStateChanged();
    void askWhatIsPlayed();
    void playedArrived();
    microseconds unplayed(const pa_timing_info& timing) const;
    void iterateUntil(Clock::time_point wakeUp);

    const WaveClip& m_clip;
    const microseconds m_length;
    const Clock::time_point m_deadline;
    const pa_sample_spec m_format;
    Mainloop m_loop{pa_mainloop_new()};
    Context m_context;
    Stream m_stream;
    bool m_connected = false;
    bool m_failed = false;
    bool m_asked = false;
    // When the sink plays the clip's last sample, as the server's last answer foretells it.
    std::optional<Clock::time_point> m_lastSample;
    bool m_played = false;
};

Playback::Playback(const WaveClip& clip, const pa_sample_spec& format, Clock::time_point deadline)
    : m_clip(clip)
    , m_length(clip.duration())
    , m_deadline(deadline)
    , m_format(format)
{
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    m_context.reset(pa_context_new(pa_mainloop_get_api(m_loop.get()), name.constData()));
    pa_context_set_state_callback(
        m_context.get(), [](pa_context*, void* self) { static_cast<Playback*>(self)->contextStateChanged(); }, this);
    // A server started for the game would keep the game waiting for it.
    if (pa_context_connect(m_context.get(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        m_failed = true;
}

Playback::~Playback()
{
    // Closing the connection ends the stream in the server too; nothing waits for an answer.
    if (m_stream) {
        pa_stream_set_state_callback(m_stream.get(), nullptr, nullptr);
        pa_stream_disconnect(m_stream.get());
    }
    pa_context_set_state_callback(m_context.get(), nullptr, nullptr);
    pa_context_disconnect(m_context.get());
}

void Playback::contextStateChanged()
{
    switch (pa_context_get_state(m_context.get())) {
    case PA_CONTEXT_READY:
        m_connected = true;
        openStream();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        m_failed = true;
        break;
    default:
        break;
    }
}

// The stream leaves its buffer to the server. A stream that asks for a short one makes the
// server shorten the sink's latency, and with it how far the sink can take back what it has
// already mixed, before it takes it back for the new stream: an idle sink that had mixed two
// seconds of silence ahead (PulseAudio's null sink does) would sound the clip only after them.
void Playback::openStream()
{
    m_stream.reset(pa_stream_new(m_context.get(), "efecto de sonido", &m_format, nullptr));
    if (!m_stream) {
        m_failed = true;
        return;
    }
    pa_stream_set_state_callback(
        m_stream.get(), [](pa_stream*, void* self) { static_cast<Playback*>(self)->streamStateChanged(); }, this);
    // Every field left to the server: without attributes the library would ask for 250 ms.
    const auto serverDefault = quint32(-1);
    const pa_buffer_attr buffer{serverDefault, serverDefault, serverDefault, serverDefault, serverDefault};
    // Started once the whole clip is in: the sink then mixes it from its first sample at once.
    if (pa_stream_connect_playback(m_stream.get(), nullptr, &buffer, PA_STREAM_START_CORKED, nullptr, nullptr) < 0)
        m_failed = true;
}

void Playback::streamStateChanged()
{
    switch (pa_stream_get_state(m_stream.get())) {
    case PA_STREAM_READY:
        // The whole clip at once, so that the server never waits for the game to feed it.
        pa_stream_write(m_stream.get(), m_clip.samples.constData(), size_t(m_clip.samples.size()), nullptr, 0,
                        PA_SEEK_RELATIVE);
        pa_operation_unref(pa_stream_cork(m_stream.get(), 0, nullptr, nullptr));
        pa_operation_unref(pa_stream_drain(m_stream.get(), nullptr, nullptr));
        askWhatIsPlayed();
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        m_failed = true;
        break;
    default:
        break;
    }
}

void Playback::askWhatIsPlayed()
{
    m_asked = true;
    pa_operation_unref(pa_stream_update_timing_info(
        m_stream.get(), [](pa_stream*, int, void* self) { static_cast<Playback*>(self)->playedArrived(); }, this));
}

void Playback::playedArrived()
{
    m_asked = false;
    const pa_timing_info* timing = pa_stream_get_timing_info(m_stream.get());
    if (!timing)
        return;
    const microseconds left = unplayed(*timing);
    m_played = left <= 0us;
    m_lastSample = Clock::now() + left;
}

// How long the sink goes on playing the clip, by the server's account: what it has still to
// take from the stream, and what of that it holds yet. The drain's answer cannot tell, since
// a sink may send it a whole latency late. Once the stream has run dry the sink also holds the
// silence that it mixed in after the clip.
microseconds Playback::unplayed(const pa_timing_info& timing) const
{
    const auto lengthOf = [this](int64_t bytes) {
        return microseconds(pa_bytes_to_usec(uint64_t(std::max<int64_t>(bytes, 0)), &m_format));
    };
    const microseconds untaken = m_length - lengthOf(timing.read_index);
    const microseconds silenceAfter = timing.playing ? 0us : lengthOf(timing.since_underrun);
    const microseconds held = std::max(microseconds(timing.sink_usec) - silenceAfter, 0us);
    return untaken + held - microseconds(timing.transport_usec);
}

// A poll that waits no longer than until wakeUp; a long clip's wait is taken in several.
void Playback::iterateUntil(Clock::time_point wakeUp)
{
    const microseconds longestPoll(std::numeric_limits<int>::max());
    const auto timeout = std::clamp(std::chrono::ceil<microseconds>(wakeUp - Clock::now()), 0us, longestPoll);
    if (pa_mainloop_prepare(m_loop.get(), int(timeout.count())) < 0 || pa_mainloop_poll(m_loop.get()) < 0
        || pa_mainloop_dispatch(m_loop.get()) < 0)
        m_failed = true;
}

Playback::Outcome Playback::run()
{
    while (!m_failed && !m_played && Clock::now() < m_deadline) {
        // The server is asked again at the foretold end: the clip may have started late, or
        // the sink's clock may run apart from ours.
        if (m_lastSample && !m_asked && Clock::now() >= *m_lastSample)
            askWhatIsPlayed();
        iterateUntil(m_asked || !m_lastSample ? m_deadline : std::min(*m_lastSample, m_deadline));
    }
    if (m_failed)
        return m_connected ? Outcome::Cut : Outcome::NoServer;
    return m_played ? Outcome::Played : Outcome::Cut;
}

QString Playback::failure() const
{
    return m_failed ? pa_strerror(pa_context_errno(m_context.get())) : "the sound server did not play it in time";
}

// How the server is to take the clip's samples; nothing for a layout it cannot take.
std::optional<pa_sample_spec> sampleFormat(const WaveClip& clip)
{
    if (clip.channels > int(PA_CHANNELS_MAX) || clip.sampleRate > int(PA_RATE_MAX))
        return std::nullopt;
    const pa_sample_spec format{PA_SAMPLE_S16LE, quint32(clip.sampleRate), quint8(clip.channels)};
    return pa_sample_spec_valid(&format) ? std::optional(format) : std::nullopt;
}

}  // namespace

void PulsePlayer::play(SoundClip, const QByteArray& wave)
{
    const std::optional<WaveClip> clip = parseWaveClip(wave);
    const std::optional<pa_sample_spec> format = clip ? sampleFormat(*clip) : std::nullopt;
    if (!format)
        return;
    Playback playback(*clip, *format, Clock::now() + clip->duration() + ServerAllowance);
    switch (playback.run()) {
    case Playback::Outcome::Played:
        break;
    case Playback::Outcome::NoServer:
        // A desktop without a sound server is silent for the whole game: said once is enough.
        if (!m_toldNoServer)
            qWarning().noquote() << "The game plays no sound:" << playback.failure();
        m_toldNoServer = true;
        break;
    case Playback::Outcome::Cut:
        qWarning().noquote() << "A clip was cut short:" << playback.failure();
        break;
    }
}
