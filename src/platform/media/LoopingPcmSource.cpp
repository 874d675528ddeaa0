// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/LoopingPcmSource.h"

#include <cstring>
#include <limits>

namespace course {

// An empty sample buffer never loops, which keeps readData from spinning forever on zero-length
// chunks.
LoopingPcmSource::LoopingPcmSource(QByteArray samples, bool loop, QObject* parent)
    : QIODevice(parent), m_samples(std::move(samples)), m_loop(loop && !m_samples.isEmpty())
{
}

qint64 LoopingPcmSource::bytesAvailable() const
{
    // A looping source never runs dry, so it reports the largest int instead of a real count.
    if (m_loop)
        return std::numeric_limits<int>::max();
    return m_samples.size() - m_pos + QIODevice::bytesAvailable();
}

bool LoopingPcmSource::atEnd() const
{
    return !m_loop && m_pos >= m_samples.size();
}

qint64 LoopingPcmSource::readData(char* data, qint64 maxSize)
{
    qint64 written = 0;
    while (written < maxSize) {
        if (m_pos >= m_samples.size()) {
            // passCompleted fires once, after the first full pass, however many times a looping
            // source wraps.
            if (!m_passDone) {
                m_passDone = true;
                emit passCompleted();
            }
            if (!m_loop)
                break;
            // Wrapping inside the same call fills the rest of the request from the start, so the
            // sink hears no gap.
            m_pos = 0;
        }
        const qint64 chunk = qMin(maxSize - written, m_samples.size() - m_pos);
        std::memcpy(data + written, m_samples.constData() + m_pos, size_t(chunk));
        written += chunk;
        m_pos += chunk;
    }
    if (written > 0 && !m_pulled) {
        m_pulled = true;
        emit firstPulled();
    }
    return written;
}

} // namespace course
