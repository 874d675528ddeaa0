// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/QtSoundDevice.h"

#include "platform/Platform.h"
#include "platform/Scheduler.h"
#include "platform/media/LoopingPcmSource.h"
#include "platform/media/PcmConvert.h"
#include "platform/media/QtSinkOutput.h"
#include "platform/audio/WavDecoder.h"
#include "platform/Logging.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QScopeGuard>

#include <limits>

namespace course {
namespace {

// The decoded sound as the output takes it: as it is when the output accepts that,
// otherwise converted to the device's own rate and channel count.
PcmSound fitToOutput(const PcmSound& sound, PcmRoute route)
{
    if (PcmOutputTakesAnyRate(route) && sound.channels >= 1 && sound.channels <= 2)
        return sound;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return {};
    if (device.isFormatSupported(Int16AudioFormat(sound.sampleRate, sound.channels)))
        return sound;
    const QAudioFormat preferred = device.preferredFormat();
    const int channels = qBound(1, preferred.channelCount(), 2);
    if (!device.isFormatSupported(Int16AudioFormat(preferred.sampleRate(), channels)))
        return {};
    return convertPcm(sound, preferred.sampleRate(), channels);
}

qint64 bytesPerSecond(const PcmSound& s)
{
    return qint64(s.sampleRate) * s.bytesPerFrame();
}

int watchdogMs(const PcmSound& s)
{
    return int(qMin<qint64>(s.durationMs() + QtSoundDevice::kWatchdogMarginMs, std::numeric_limits<int>::max()));
}

} // namespace

QtSoundDevice::QtSoundDevice(PcmRoute route, QObject* parent) : QObject(parent), m_wantedRoute(route)
{
    for (SlotState& s : m_slots) {
        s.feedTimer = new QTimer(this);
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

QtSoundDevice::SlotState* QtSoundDevice::slotState(Slot slot)
{
    if (slot >= Music && slot <= Recording)
        return &m_slots[size_t(slot - 1)];
    qCWarning(lcSound) << "no such sound slot:" << slot;
    return nullptr;
}

void QtSoundDevice::start(Slot slot, const QString& path, bool loop)
{
    SlotState* s = slotState(slot);
    if (m_shutDown || !s)
        return;
    open(*s, path);
    play(*s, loop);
}

void QtSoundDevice::stop(Slot slot)
{
    SlotState* s = slotState(slot);
    if (m_shutDown || !s)
        return;
    release(*s, false);
}

bool QtSoundDevice::busy(Slot slot) const
{
    return slot >= Music && slot <= Recording && m_slots[size_t(slot - 1)].busy;
}

bool QtSoundDevice::isSounding(qint16 slot) const
{
    if (slot < Music || slot > Recording)
        return false;
    const PcmOutput* output = m_slots[size_t(slot - 1)].output;
    return output && output->sounding();
}

PcmRoute QtSoundDevice::route()
{
    if (!m_route)
        m_route = ResolvePcmRoute(m_wantedRoute);
    return *m_route;
}

bool QtSoundDevice::initialise()
{
    if (m_shutDown)
        return false;
    const bool ready = PcmOutputAvailable(route());
    if (!ready)
        qCWarning(lcSound) << "no audio output device: sounds stay silent";
    return ready;
}

void QtSoundDevice::open(SlotState& s, const QString& path)
{
    release(s, false);
    s.sound = {};
    s.file = path;

    if (!PcmOutputAvailable(route()))
        return; // said once at initialise; nothing could be heard anyway

    QString why;
    const auto decoded = decodeSoundFile(path, &why);
    if (!decoded) {
        qCWarning(lcSound) << "cannot play" << path << ":" << why;
        return;
    }
    s.sound = fitToOutput(*decoded, route());
    if (s.sound.isEmpty())
        qCWarning(lcSound) << "the output device takes no 16-bit format for" << path
                           << "or it would take too much memory converted";
}

void QtSoundDevice::play(SlotState& s, bool loop)
{
    release(s, false);
    s.loop = loop;
    if (s.sound.isEmpty())
        return;

    PcmOutput* output = makePcmOutput(route()).release();
    s.output = output;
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
    connect(output, &PcmOutput::failed, this, [this, &s, output] {
        if (output == s.output) {
            qCWarning(lcSound) << "audio output stopped with an error for" << s.file;
            endFromOutput(s);
        }
    });
    connect(output, &PcmOutput::readyForData, this, [this, &s, output] {
        if (output != s.output)
            return;
        // The sound begins only now: its watchdog counts from here.
        s.watchdog->start(watchdogMs(s.sound));
        feed(s);
    });
    connect(output, &PcmOutput::ranDry, this, [this, &s, output] {
        if (output == s.output && s.endTimer->isActive())
            endFromOutput(s); // the queue ran dry after the last sample: played out
    });

    // Never a queue longer than the sound: an output that waits for a full queue before it
    // begins (the multimedia stack's PulseAudio sink does) would never play a short one.
    qint64 queue = bytesPerSecond(s.sound) * (s.loop ? kLoopBufferMs : kBufferMs) / 1000;
    if (!s.loop)
        queue = qMin<qint64>(queue, s.sound.samples.size());
    s.feedTimer->setInterval(s.loop ? kLoopFeedIntervalMs : kFeedIntervalMs);
    if (!output->start(s.sound.sampleRate, s.sound.channels, queue)) {
        qCWarning(lcSound) << "audio output failed to start for" << s.file;
        release(s, false);
        return;
    }
    setBusy(s, true);
    s.watchdog->start(watchdogMs(s.sound));
    feed(s);
    if (s.output && !s.endTimer->isActive())
        s.feedTimer->start();
}

void QtSoundDevice::feed(SlotState& s)
{
    if (!s.output)
        return;
    const qint64 frameBytes = s.sound.bytesPerFrame();
    qint64 room = s.output->bytesFree();
    room -= room % frameBytes;
    while (room > 0) {
        if (s.pending.isEmpty()) {
            if (s.source->atEnd())
                break;
            s.pending = s.source->read(room);
            if (s.pending.isEmpty())
                break;
        }
        const qint64 taken = s.output->write(s.pending);
        if (!s.output)
            return; // the output failed while writing and has been let go
        if (taken <= 0)
            break; // the output is full after all; try again on the next tick
        s.pending.remove(0, taken);
        room -= taken;
    }

    if (s.pending.isEmpty() && s.source->atEnd() && !s.endTimer->isActive()) {
        // Everything is queued: the slot ends when the queue has played out.
        s.feedTimer->stop();
        s.output->finish();
        const qint64 queued = qMax<qint64>(0, s.output->bufferSize() - s.output->bytesFree());
        // An output that reports the last sample heard ends the slot itself; the timer then
        // only guards against that word never coming.
        const int queuedMs = int(queued * 1000 / bytesPerSecond(s.sound));
        s.endTimer->start(queuedMs + (s.output->reportsEnd() ? kWatchdogMarginMs : 20));
    }
}

void QtSoundDevice::endFromOutput(SlotState& s)
{
    // Whatever runs from here on (busy listeners included) must not delete the output
    // whose notification this is.
    ++m_inOutputNotification;
    auto leave = qScopeGuard([this] { --m_inOutputNotification; });
    release(s, true);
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
    if (s.output || s.source) {
        if (s.output)
            s.output->disconnect(this);
        if (s.source)
            s.source->disconnect(this);
        m_retired.push_back({s.output, s.source});
        s.output = nullptr;
        s.source = nullptr;
        if (deferred || m_inOutputNotification > 0)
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
        delete r.output;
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
