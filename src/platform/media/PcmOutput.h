// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One stream of interleaved 16-bit samples to the sound output, written ahead from memory.
// The sound device plays each slot through one of these; which kind depends on what the
// machine offers (see makePcmOutput).
#include <QByteArray>
#include <QObject>

#include <memory>

namespace course {

class PcmOutput : public QObject {
    Q_OBJECT
public:
    // False when the output cannot start; the reason has been logged. Returns at once: an
    // output may still be waiting for its device when it returns true (see readyForData).
    virtual bool start(int sampleRate, int channels, qint64 bufferBytes) = 0;
    // Room for more samples now, and the whole queue's size.
    virtual qint64 bytesFree() const = 0;
    virtual qint64 bufferSize() const = 0;
    // Queues what it can of `data`; the bytes taken (0 when full or failed).
    virtual qint64 write(const QByteArray& data) = 0;
    // Everything has been written: play what is queued even if it is less than the output
    // waits for before it begins.
    virtual void finish() {}
    // Started and not failed.
    virtual bool sounding() const = 0;
    // Whether ranDry after finish() is the output's own word that the last sample has been
    // heard (rather than that the queue it was fed through is empty).
    virtual bool reportsEnd() const { return false; }

signals:
    // An output that took its start before it could take samples (a stream the sound
    // server has yet to accept) takes them now. One that takes them at once never says so.
    void readyForData();
    // The output stopped on an error of its own (the server went, the device was removed,
    // the server did not accept the stream in time).
    void failed();
    // The queue ran empty: after finish(), everything has been heard.
    void ranDry();
};

// How a stream reaches the speakers.
enum class PcmRoute {
    Best,   // the sound server directly where there is one, else the multimedia stack's sink
    QtSink, // the multimedia stack's sink
    Server  // the sound server directly
};

// The route `wanted` comes to on this machine (Best becomes one of the other two).
PcmRoute ResolvePcmRoute(PcmRoute wanted);

// Whether any sound can be heard at all on a resolved route (no device: silent).
bool PcmOutputAvailable(PcmRoute route);

// Whether a resolved route takes 16-bit samples at any rate, 1 or 2 channels, as they are.
inline bool PcmOutputTakesAnyRate(PcmRoute route) { return route == PcmRoute::Server; }

std::unique_ptr<PcmOutput> makePcmOutput(PcmRoute route);

} // namespace course
