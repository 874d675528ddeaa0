#include "platform/media/PulseOutput.h"

#include "platform/Logging.h"

#include <pulse/pulseaudio.h>

#include <mutex>

namespace course {

// The program's one connection to the sound server, with the server's event thread.
class PulseConnection {
public:
    // The connection, made at the first call and again after the server went away; null
    // when no server answers.
    static std::shared_ptr<PulseConnection> get();

    ~PulseConnection()
    {
        if (m_loop)
            pa_threaded_mainloop_stop(m_loop);
        if (m_context) {
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
        }
        if (m_loop)
            pa_threaded_mainloop_free(m_loop);
    }

    pa_threaded_mainloop* loop() const { return m_loop; }
    pa_context* context() const { return m_context; }

    // Holds the server's event thread off while the caller uses the connection.
    struct Lock {
        explicit Lock(const PulseConnection& c) : loop(c.m_loop) { pa_threaded_mainloop_lock(loop); }
        ~Lock() { pa_threaded_mainloop_unlock(loop); }
        pa_threaded_mainloop* loop;
    };

private:
    PulseConnection() = default;
    bool connect();
    bool ready() const
    {
        Lock lock(*this);
        return pa_context_get_state(m_context) == PA_CONTEXT_READY;
    }

    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
};

namespace {

void signalLoop(pa_context*, void* loop) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0); }

} // namespace

bool PulseConnection::connect()
{
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop)
        return false;
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Arabic course");
    if (!m_context)
        return false;
    pa_context_set_state_callback(m_context, signalLoop, m_loop);
    // No autospawn: a desktop without a server keeps none, and the course then plays through
    // whatever the multimedia stack finds.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0
        || pa_threaded_mainloop_start(m_loop) < 0)
        return false;
    Lock lock(*this);
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(m_context);
        if (state == PA_CONTEXT_READY)
            return true;
        if (!PA_CONTEXT_IS_GOOD(state))
            return false;
        pa_threaded_mainloop_wait(m_loop);
    }
}

std::shared_ptr<PulseConnection> PulseConnection::get()
{
    static std::mutex guard;
    static std::shared_ptr<PulseConnection> current;
    std::lock_guard<std::mutex> lock(guard);
    if (current && current->ready())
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

PulseOutput::~PulseOutput() { close(); }

void PulseOutput::close()
{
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

void PulseOutput::onStreamState(pa_stream* stream, void* self)
{
    auto* out = static_cast<PulseOutput*>(self);
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) {
        // On the server's thread: the news is handed to the program's own.
        QMetaObject::invokeMethod(out, [out] {
            if (out->m_failed)
                return;
            out->m_failed = true;
            qCWarning(lcSound) << "the sound server ended a stream";
            emit out->failed();
        }, Qt::QueuedConnection);
    }
    pa_threaded_mainloop_signal(out->m_server->loop(), 0);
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
    PulseConnection::Lock lock(*m_server);
    m_stream = pa_stream_new(m_server->context(), "Arabic course", &format, nullptr);
    if (!m_stream) {
        qCWarning(lcSound) << "the sound server made no stream:" << pa_strerror(pa_context_errno(m_server->context()));
        return false;
    }
    pa_stream_set_state_callback(m_stream, onStreamState, this);
    pa_buffer_attr attr;
    attr.maxlength = uint32_t(-1);
    attr.tlength = uint32_t(bufferBytes);
    attr.prebuf = uint32_t(-1);
    // The server asks for more only once a good part of the queue has played: each ask
    // wakes the program, and small ones would wake it dozens of times a second.
    attr.minreq = uint32_t(bufferBytes / 4);
    attr.fragsize = uint32_t(-1);
    // The queue only: asking the server to fit the device's latency to it as well makes it
    // reconfigure the device, which held every new sound (and the program) back by a
    // tenth of a second. The server's word that a stream has drained says when the last
    // sample is safely out, whatever the device holds.
    if (pa_stream_connect_playback(m_stream, nullptr, &attr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0) {
        qCWarning(lcSound) << "the sound server refused a stream:" << pa_strerror(pa_context_errno(m_server->context()));
        return false;
    }
    for (;;) {
        const pa_stream_state_t state = pa_stream_get_state(m_stream);
        if (state == PA_STREAM_READY)
            return true;
        if (!PA_STREAM_IS_GOOD(state)) {
            qCWarning(lcSound) << "the sound server refused a stream:" << pa_strerror(pa_context_errno(m_server->context()));
            m_failed = true;
            return false;
        }
        pa_threaded_mainloop_wait(m_server->loop());
    }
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

bool PulseOutput::sounding() const { return m_stream && !m_failed; }

} // namespace course
