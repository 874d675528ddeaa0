// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/CaptureBuffer.h"

namespace course {

CaptureBuffer::CaptureBuffer(qint64 maxBytes, QObject* parent)
    : QIODevice(parent), m_maxBytes(maxBytes)
{
}

qint64 CaptureBuffer::writeData(const char* data, qint64 size)
{
    // Once the limit is reached, room is 0: with 90 of 100 bytes held, a 30-byte write keeps 10
    // and still reports 30.
    const qint64 room = qMax<qint64>(0, m_maxBytes - m_data.size());
    m_data.append(data, qMin(room, size));
    return size;
}

} // namespace course
