// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/PulseOutput.h"

#include "platform/Logging.h"

#include <QCoreApplication>

#include <pulse/pulseaudio.h>

#include <atomic>
#include <mutex>
#include <vector>

namespace course {

// The program's one connection to the sound server, with the server's event thread. Made
// and used on the program's main thread; the event thread only passes news on to it.
class PulseConnection : public std::enable_shared_from_this<PulseConnection> {
public:
    // The connection, made at the first call and again after the server went away; null
    // when no server can be reached. One still being made is returned as it is: streams
    // wait for it without holding the program up.
    static std::shared_ptr<PulseConnection> get();

    ~PulseConnection()
    {
        if (m_loop)
            pa_threaded_mainloop_stop(m_loop);
        if (m_probe) {
            pa_operation_cancel(m_probe);
            pa_operation_unref(m_probe);
        }
        if (m_context) {
            pa_context_set_state_callback(m_context, nullptr, nullptr);
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
        }
        if (m_loop)
            pa_threaded_mainloop_free(m_loop);
    }

    pa_context* context() const { return m_context; }

    // Holds the server's event thread off while the caller uses the connection.
    struct Lock {
        explicit Lock(const PulseConnection& c) : loop(c.m_loop) { pa_threaded_mainloop_lock(loop); }
        ~Lock() { pa_threaded_mainloop_unlock(loop); }
        pa_threaded_mainloop* loop;
    };

    // False once a stream waited in vain for the server, until the server answers again.
    bool answering() const { return m_answering; }
    bool ready() const
    {
        Lock lock(*this);
        return m_answering && pa_context_get_state(m_context) == PA_CONTEXT_READY;
    }
    void answered() { m_answering = true; }
    void stoppedAnswering()
    {
        m_answering = false;
        probe();
    }
    // Asks the server a question (one at a time) whose answer says it is back.
    void probe()
    {
        Lock lock(*this);
        // A connection still being made answers by becoming ready.
        if (pa_context_get_state(m_context) != PA_CONTEXT_READY)
            return;
        if (m_probe) {
            if (pa_operation_get_state(m_probe) == PA_OPERATION_RUNNING)
                return;
            pa_operation_unref(m_probe);
        }
        m_probe = pa_context_get_server_info(m_context, onProbed, this);
    }

    // Outputs waiting for the connection to be made (or to fail).
    void await(PulseOutput* output) { m_waiting.push_back(output); }
    void forget(PulseOutput* output) { std::erase(m_waiting, output); }

private:
    PulseConnection() = default;
    bool connect();
    bool gone() const
    {
        Lock lock(*this);
        return !PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context));
    }
    static void onContextState(pa_context* context, void* self);
    static void onProbed(pa_context*, const pa_server_info* info, void* self)
    {
        if (info)
            static_cast<PulseConnection*>(self)->answered();
    }
    // On the main thread: the connection is made or failed; the outputs waiting go on.
    void settled()
    {
        while (!m_waiting.empty()) {
            PulseOutput* output = m_waiting.front();
            m_waiting.erase(m_waiting.begin());
            output->connectionSettled();
        }
    }

    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_operation* m_probe = nullptr;
    std::atomic<bool> m_answering{true};
    std::vector<PulseOutput*> m_waiting; // on the main thread only
};

void PulseConnection::onContextState(pa_context* context, void* self)
{
    auto* c = static_cast<PulseConnection*>(self);
    const pa_context_state_t state = pa_context_get_state(context);
    if (state == PA_CONTEXT_READY)
        c->answered();
    if (state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state))
        QMetaObject::invokeMethod(QCoreApplication::instance(), [connection = c->weak_from_this()] {
            if (const auto alive = connection.lock())
                alive->settled();
        }, Qt::QueuedConnection);
}

bool PulseConnection::connect()
{
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop)
        return false;
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Arabic course");
    if (!m_context)
        return false;
    pa_context_set_state_callback(m_context, onContextState, this);
    // No autospawn: a desktop without a server keeps none, and the course then plays through
    // whatever the multimedia stack finds. Where no server listens this fails at once.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0
        || pa_threaded_mainloop_start(m_loop) < 0)
        return false;
    return !gone();
}

std::shared_ptr<PulseConnection> PulseConnection::get()
{
    static std::mutex guard;
    static std::shared_ptr<PulseConnection> current;
    std::lock_guard<std::mutex> lock(guard);
    if (current && !current->gone())
        return current;
    // Streams still on a connection that failed keep it until they go.
    current.reset(new PulseConnection);
    if (!current->connect()) {
        qCInfo(lcSound) << "no sound server to play to directly:"
                        << pa_strerror(current->m_context ? pa_context_errno(current->m_context) : PA_ERR_INTERNAL);
        current.reset();
    }
    return current;
}

bool PulseOutput::serverReachable() { return PulseConnection::get() != nullptr; }

bool PulseOutput::serverAnswers()
{
    const auto connection = PulseConnection::get();
    return connection && connection->ready();
}

PulseOutput::PulseOutput()
{
    m_acceptDeadline.setSingleShot(true);
    connect(&m_acceptDeadline, &QTimer::timeout, this, [this] {
        if (m_accepted || m_failed)
            return;
        if (m_stream) {
            PulseConnection::Lock lock(*m_server);
            if (pa_stream_get_state(m_stream) == PA_STREAM_READY)
                return; // accepted just now: the news is on its way
        }
        qCWarning(lcSound) << "the sound server did not take a stream within" << kAcceptMs
                           << "ms: sounds are skipped until it answers";
        m_server->stoppedAnswering();
        fail();
    });
}

PulseOutput::~PulseOutput() { close(); }

void PulseOutput::close()
{
    m_acceptDeadline.stop();
    if (m_server)
        m_server->forget(this);
    if (!m_stream)
        return;
    PulseConnection::Lock lock(*m_server);
    pa_stream_set_state_callback(m_stream, nullptr, nullptr);
    if (m_drain) {
        pa_operation_cancel(m_drain);
        pa_operation_unref(m_drain);
        m_drain = nullptr;
    }
    pa_stream_disconnect(m_stream);
    pa_stream_unref(m_stream);
    m_stream = nullptr;
}

void PulseOutput::fail()
{
    close();
    m_failed = true;
    emit failed();
}

void PulseOutput::onStreamState(pa_stream* stream, void* self)
{
    // On the server's thread: the news is handed to the program's own.
    auto* out = static_cast<PulseOutput*>(self);
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (state == PA_STREAM_READY) {
        out->m_server->answered();
        QMetaObject::invokeMethod(out, [out] {
            if (out->m_accepted || out->m_failed)
                return;
            out->m_accepted = true;
            out->m_acceptDeadline.stop();
            emit out->readyForData();
        }, Qt::QueuedConnection);
    } else if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) {
        QMetaObject::invokeMethod(out, [out] {
            if (out->m_failed)
                return;
            qCWarning(lcSound) << "the sound server ended a stream";
            out->fail();
        }, Qt::QueuedConnection);
    }
}

void PulseOutput::onDrained(pa_stream*, int success, void* self)
{
    if (!success || !self)
        return;
    auto* out = static_cast<PulseOutput*>(self);
    QMetaObject::invokeMethod(out, [out] {
        qCDebug(lcSound) << "the server played a stream out";
        emit out->ranDry();
    }, Qt::QueuedConnection);
}

bool PulseOutput::start(int sampleRate, int channels, qint64 bufferBytes)
{
    m_server = PulseConnection::get();
    if (!m_server)
        return false;
    const pa_sample_spec format{PA_SAMPLE_S16NE, uint32_t(sampleRate), uint8_t(channels)};
    if (!pa_sample_spec_valid(&format)) {
        qCWarning(lcSound) << "the sound server takes no" << sampleRate << "Hz," << channels << "channels";
        return false;
    }
    if (!m_server->answering()) {
        m_server->probe();
        qCDebug(lcSound) << "the sound server does not answer: a sound is skipped";
        return false;
    }
    m_sampleRate = sampleRate;
    m_channels = channels;
    m_bufferBytes = bufferBytes;
    if (!connectStream())
        return false;
    m_acceptDeadline.start(kAcceptMs);
    m_started = true;
    return true;
}

bool PulseOutput::connectStream()
{
    PulseConnection::Lock lock(*m_server);
    pa_context* context = m_server->context();
    const pa_context_state_t state = pa_context_get_state(context);
    if (!PA_CONTEXT_IS_GOOD(state)) {
        qCWarning(lcSound) << "the sound server went away:" << pa_strerror(pa_context_errno(context));
        return false;
    }
    if (state != PA_CONTEXT_READY) {
        m_server->await(this);
        return true;
    }
    const pa_sample_spec format{PA_SAMPLE_S16NE, uint32_t(m_sampleRate), uint8_t(m_channels)};
    m_stream = pa_stream_new(context, "Arabic course", &format, nullptr);
    if (!m_stream) {
        qCWarning(lcSound) << "the sound server made no stream:" << pa_strerror(pa_context_errno(context));
        return false;
    }
    pa_stream_set_state_callback(m_stream, onStreamState, this);
    pa_buffer_attr attr;
    attr.maxlength = uint32_t(-1);
    attr.tlength = uint32_t(m_bufferBytes);
    attr.prebuf = uint32_t(-1);
    // The server asks for more only once a good part of the queue has played: each ask
    // wakes the program, and small ones would wake it dozens of times a second.
    attr.minreq = uint32_t(m_bufferBytes / 4);
    attr.fragsize = uint32_t(-1);
    // The queue only: asking the server to fit the device's latency to it as well makes it
    // reconfigure the device, which held every new sound back by a tenth of a second. The
    // server's word that a stream has drained says when the last sample is safely out,
    // whatever the device holds.
    if (pa_stream_connect_playback(m_stream, nullptr, &attr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0) {
        qCWarning(lcSound) << "the sound server refused a stream:" << pa_strerror(pa_context_errno(context));
        return false;
    }
    return true;
}

void PulseOutput::connectionSettled()
{
    if (!m_failed && !m_stream && !connectStream())
        fail();
}

qint64 PulseOutput::bytesFree() const
{
    if (!m_stream || m_failed)
        return 0;
    PulseConnection::Lock lock(*m_server);
    const size_t n = pa_stream_writable_size(m_stream);
    return n == size_t(-1) ? 0 : qint64(n);
}

qint64 PulseOutput::bufferSize() const
{
    if (!m_stream)
        return 0;
    PulseConnection::Lock lock(*m_server);
    const pa_buffer_attr* attr = pa_stream_get_buffer_attr(m_stream);
    return attr ? qint64(attr->tlength) : 0;
}

qint64 PulseOutput::write(const QByteArray& data)
{
    if (!m_stream || m_failed || data.isEmpty())
        return 0;
    PulseConnection::Lock lock(*m_server);
    const size_t room = pa_stream_writable_size(m_stream);
    if (room == size_t(-1) || room == 0)
        return 0;
    const size_t n = qMin(room, size_t(data.size()));
    if (pa_stream_write(m_stream, data.constData(), n, nullptr, 0, PA_SEEK_RELATIVE) < 0)
        return 0;
    return qint64(n);
}

void PulseOutput::finish()
{
    if (!m_stream || m_failed)
        return;
    PulseConnection::Lock lock(*m_server);
    // A sound shorter than the queue would otherwise wait for more before it begins.
    if (pa_operation* op = pa_stream_trigger(m_stream, nullptr, nullptr))
        pa_operation_unref(op);
    // The server says when the last sample has been played, the device's own buffer
    // included: the queue's length alone would end a sound before its tail is heard.
    if (!m_drain)
        m_drain = pa_stream_drain(m_stream, onDrained, this);
    qCDebug(lcSound) << "all written; waiting for the server to play it out";
}

bool PulseOutput::sounding() const { return m_started && !m_failed; }

} // namespace course
