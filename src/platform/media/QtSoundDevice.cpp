#include "platform/media/QtSoundDevice.h"

#include "platform/Platform.h"
#include "platform/Scheduler.h"
#include "platform/media/LoopingPcmSource.h"
#include "platform/media/PcmConvert.h"
#include "platform/audio/WavDecoder.h"
#include "platform/Logging.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QScopeGuard>

#include <limits>

// Qt 6.4 gives the platform half of a QAudioSink the sink's parent as its own parent and
// deletes it from the sink's destructor too: a sink with a parent is deleted twice when
// that parent goes. The sinks here therefore have no parent and are deleted explicitly.
//
// The output runs in push mode, topped up from a timer: in pull mode the 6.4 PulseAudio
// sink stops asking for data once its buffer is full and waits for readyRead, which a
// source held in memory never emits.

namespace course {
namespace {

QAudioFormat int16Format(int rate, int channels)
{
    QAudioFormat f;
    f.setSampleRate(rate);
    f.setChannelCount(channels);
    f.setSampleFormat(QAudioFormat::Int16);
    return f;
}

// The decoded sound as the device takes it: as it is when the device accepts that,
// otherwise converted to the device's own rate and channel count.
PcmSound fitToDevice(const PcmSound& sound, const QAudioDevice& device)
{
    if (device.isFormatSupported(int16Format(sound.sampleRate, sound.channels)))
        return sound;
    const QAudioFormat preferred = device.preferredFormat();
    const int channels = qBound(1, preferred.channelCount(), 2);
    if (!device.isFormatSupported(int16Format(preferred.sampleRate(), channels)))
        return {};
    return convertPcm(sound, preferred.sampleRate(), channels);
}

qint64 bytesPerSecond(const PcmSound& s)
{
    return qint64(s.sampleRate) * s.bytesPerFrame();
}

} // namespace

QtSoundDevice::QtSoundDevice(QObject* parent) : QObject(parent)
{
    for (SlotState& s : m_slots) {
        s.feedTimer = new QTimer(this);
        s.feedTimer->setInterval(kFeedIntervalMs);
        connect(s.feedTimer, &QTimer::timeout, this, [this, &s] { feed(s); });

        s.endTimer = new QTimer(this);
        s.endTimer->setSingleShot(true);
        connect(s.endTimer, &QTimer::timeout, this, [this, &s] { release(s, false); });

        s.watchdog = new QTimer(this);
        s.watchdog->setSingleShot(true);
        connect(s.watchdog, &QTimer::timeout, this, [this, &s] {
            qCWarning(lcSound) << "slot" << indexOf(s) << "did not report its end in time:"
                               << s.file;
            // A looping slot keeps sounding; it only stops counting as busy.
            if (s.loop)
                setBusy(s, false);
            else
                release(s, false);
        });
    }
}

QtSoundDevice::~QtSoundDevice()
{
    // The scheduler may already be gone at this point: release without telling anyone.
    m_destroying = true;
    shutdown();
}

void QtSoundDevice::selectSlot(qint16 slot)
{
    if (slot >= Music && slot <= Recording)
        m_slot = slot;
    else
        qCWarning(lcSound) << "no such sound slot:" << slot;
}

void QtSoundDevice::action(int value)
{
    if (m_shutDown)
        return;
    switch (value) {
    case Initialise: initialise(); break;
    case Open: open(current()); break;
    case Play: play(current()); break;
    case Stop: release(current(), false); break;
    default: qCWarning(lcSound) << "unknown sound action:" << value;
    }
}

qint16 QtSoundDevice::busyStatus() const
{
    return m_slots[size_t(m_slot - 1)].busy ? 1 : 0;
}

bool QtSoundDevice::isSounding(qint16 slot) const
{
    if (slot < Music || slot > Recording)
        return false;
    const QAudioSink* sink = m_slots[size_t(slot - 1)].sink;
    return sink && (sink->state() == QAudio::ActiveState || sink->state() == QAudio::IdleState);
}

void QtSoundDevice::initialise()
{
    m_ready = QMediaDevices::defaultAudioOutput().isNull() ? 1 : 0;
    if (m_ready)
        qCWarning(lcSound) << "no audio output device: sounds stay silent";
}

void QtSoundDevice::open(SlotState& s)
{
    release(s, false);
    s.sound = {};
    s.file = m_fileName;

    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return; // said once at initialise; nothing could be heard anyway

    QString why;
    const auto decoded = decodeSoundFile(m_fileName, &why);
    if (!decoded) {
        qCWarning(lcSound) << "cannot play" << m_fileName << ":" << why;
        return;
    }
    s.sound = fitToDevice(*decoded, device);
    if (s.sound.isEmpty())
        qCWarning(lcSound) << "the output device takes no 16-bit format for" << m_fileName;
}

void QtSoundDevice::play(SlotState& s)
{
    release(s, false);
    s.loop = m_loop;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (s.sound.isEmpty() || device.isNull())
        return;

    auto* sink = new QAudioSink(device, int16Format(s.sound.sampleRate, s.sound.channels));
    sink->setBufferSize(int(bytesPerSecond(s.sound) * kBufferMs / 1000));
    s.sink = sink;
    s.source = new LoopingPcmSource(s.sound.samples, s.loop);
    s.source->open(QIODevice::ReadOnly | QIODevice::Unbuffered);

    const qint16 slot = indexOf(s);
    connect(s.source, &LoopingPcmSource::firstPulled, this, [this, slot] { emit started(slot); });
    if (s.loop) {
        // After the first pass the music no longer counts as busy: a looping sound must
        // never hold up a wait on its slot.
        connect(s.source, &LoopingPcmSource::passCompleted, this, [this, &s] {
            s.watchdog->stop();
            setBusy(s, false);
        });
    }
    connect(sink, &QAudioSink::stateChanged, this,
            [this, &s, sink](QAudio::State state) { onSinkState(s, sink, state); });

    s.out = sink->start();
    if (!s.out || (sink->error() != QAudio::NoError && sink->error() != QAudio::UnderrunError)) {
        qCWarning(lcSound) << "audio output failed to start for" << s.file << sink->error();
        release(s, false);
        return;
    }
    setBusy(s, true);
    s.watchdog->start(int(qMin<qint64>(s.sound.durationMs() + kWatchdogMarginMs,
                                       std::numeric_limits<int>::max())));
    feed(s);
    if (s.sink && !s.endTimer->isActive())
        s.feedTimer->start();
}

void QtSoundDevice::feed(SlotState& s)
{
    if (!s.sink || !s.out)
        return;
    const qint64 frameBytes = s.sound.bytesPerFrame();
    qint64 room = s.sink->bytesFree();
    room -= room % frameBytes;
    while (room > 0) {
        if (s.pending.isEmpty()) {
            if (s.source->atEnd())
                break;
            s.pending = s.source->read(room);
            if (s.pending.isEmpty())
                break;
        }
        const qint64 taken = s.out->write(s.pending);
        if (!s.sink)
            return; // the output failed while writing and has been let go
        if (taken <= 0)
            break; // the output is full after all; try again on the next tick
        s.pending.remove(0, taken);
        room -= taken;
    }

    if (s.pending.isEmpty() && s.source->atEnd() && !s.endTimer->isActive()) {
        // Everything is queued: the slot ends when the queue has played out.
        s.feedTimer->stop();
        const qint64 queued = qMax<qint64>(0, s.sink->bufferSize() - s.sink->bytesFree());
        s.endTimer->start(int(queued * 1000 / bytesPerSecond(s.sound)) + 20);
    }
}

void QtSoundDevice::onSinkState(SlotState& s, QAudioSink* sink, QAudio::State state)
{
    if (sink != s.sink)
        return; // a sink this slot has already let go of
    // Whatever runs from here on (busy listeners included) must not delete this sink.
    ++m_inSinkNotification;
    auto leave = qScopeGuard([this] { --m_inSinkNotification; });
    if (state == QAudio::StoppedState && sink->error() != QAudio::NoError) {
        qCWarning(lcSound) << "audio output stopped with an error for" << s.file << sink->error();
        release(s, true);
    } else if (state == QAudio::IdleState && s.endTimer->isActive()) {
        release(s, true); // the queue ran dry after the last sample: played out
    }
}

void QtSoundDevice::setBusy(SlotState& s, bool busy)
{
    if (s.busy == busy)
        return;
    s.busy = busy;
    if (m_destroying)
        return;
    emit busyChanged(indexOf(s), busy);
    if (Scheduler* scheduler = platform().scheduler)
        scheduler->wake();
}

void QtSoundDevice::release(SlotState& s, bool deferred)
{
    s.feedTimer->stop();
    s.endTimer->stop();
    s.watchdog->stop();
    s.pending.clear();
    s.out = nullptr;
    if (s.sink || s.source) {
        if (s.sink)
            s.sink->disconnect(this);
        if (s.source)
            s.source->disconnect(this);
        m_retired.push_back({s.sink, s.source});
        s.sink = nullptr;
        s.source = nullptr;
        if (deferred || m_inSinkNotification > 0)
            QMetaObject::invokeMethod(this, &QtSoundDevice::disposeRetired, Qt::QueuedConnection);
        else
            disposeRetired();
    }
    setBusy(s, false);
}

void QtSoundDevice::disposeRetired()
{
    std::vector<Retired> retired;
    retired.swap(m_retired);
    for (const Retired& r : retired) {
        if (r.sink) {
            r.sink->stop();
            delete r.sink;
        }
        delete r.source;
    }
}

void QtSoundDevice::shutdown()
{
    if (m_shutDown)
        return;
    m_shutDown = true;
    for (SlotState& s : m_slots)
        release(s, false);
    disposeRetired();
}

} // namespace course
