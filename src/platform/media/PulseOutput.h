#pragma once
// A stream straight to the PulseAudio (or PipeWire) sound server. The multimedia stack's
// sink on that server ticks on the program's main thread 50 times a second for as long as
// a stream is open, which would keep the course's background music from ever letting the
// program idle; this stream wakes the program only when it tops the queue up.
#include "platform/media/PcmOutput.h"

#include <memory>

struct pa_stream;
struct pa_operation;

namespace course {

class PulseConnection;

class PulseOutput : public PcmOutput {
    Q_OBJECT
public:
    ~PulseOutput() override;

    // Whether the program can reach a sound server (connects at the first call).
    static bool serverReachable();

    bool start(int sampleRate, int channels, qint64 bufferBytes) override;
    qint64 bytesFree() const override;
    qint64 bufferSize() const override;
    qint64 write(const QByteArray& data) override;
    void finish() override;
    bool sounding() const override;
    bool reportsEnd() const override { return true; }

private:
    static void onStreamState(pa_stream* stream, void* self);
    static void onDrained(pa_stream* stream, int success, void* self);
    void close();

    std::shared_ptr<PulseConnection> m_server;
    pa_stream* m_stream = nullptr;
    pa_operation* m_drain = nullptr; // the wait for the last sample, once all is written
    bool m_failed = false;
};

} // namespace course
