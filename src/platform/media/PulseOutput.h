// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stream straight to the PulseAudio (or PipeWire) sound server. The multimedia stack's
// sink on that server ticks on the program's main thread 50 times a second for as long as
// a stream is open, which would keep the course's background music from ever letting the
// program idle; this stream wakes the program only when it tops the queue up.
//
// Nothing here waits for the server: the connection and each stream are set up while the
// program goes on, and a server that stops answering (stopped, not gone) costs a sound,
// never a frozen window.
#include "platform/media/PcmOutput.h"

#include <QTimer>

#include <memory>

struct pa_stream;
struct pa_operation;

namespace course {

class PulseConnection;

class PulseOutput : public PcmOutput {
    Q_OBJECT
public:
    PulseOutput();
    ~PulseOutput() override;

    // Whether the program can reach a sound server (connects at the first call). A server
    // that is there but slow to answer counts as reachable.
    static bool serverReachable();
    // Whether the connection to the server is made and the server answers: false while it
    // is still being made, and while a stopped server keeps a stream waiting. Never waits.
    static bool serverAnswers();

    // How long a new stream may wait for the server to accept it. A stream that waits
    // longer fails, and sounds are then skipped at once until the server answers again.
    static constexpr int kAcceptMs = 1000;

    bool start(int sampleRate, int channels, qint64 bufferBytes) override;
    qint64 bytesFree() const override;
    qint64 bufferSize() const override;
    qint64 write(const QByteArray& data) override;
    void finish() override;
    bool sounding() const override;
    bool reportsEnd() const override { return true; }

private:
    friend class PulseConnection;

    static void onStreamState(pa_stream* stream, void* self);
    static void onDrained(pa_stream* stream, int success, void* self);
    // Makes the stream once the connection is ready; false when it cannot be made.
    bool connectStream();
    // The connection came up or went down while this waited for it.
    void connectionSettled();
    void fail();
    void close();

    std::shared_ptr<PulseConnection> m_server;
    int m_sampleRate = 0;
    int m_channels = 0;
    qint64 m_bufferBytes = 0;
    pa_stream* m_stream = nullptr;
    pa_operation* m_drain = nullptr; // the wait for the last sample, once all is written
    QTimer m_acceptDeadline;
    bool m_started = false;
    bool m_accepted = false;
    bool m_failed = false;
};

} // namespace course
