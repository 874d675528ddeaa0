// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The write side of a recording: keeps what the microphone delivers, up to a limit, so
// that a recording left running cannot eat all memory.
#include <QByteArray>
#include <QIODevice>

namespace course {

class CaptureBuffer : public QIODevice {
    Q_OBJECT
public:
    explicit CaptureBuffer(qint64 maxBytes, QObject* parent = nullptr);

    bool isSequential() const override { return true; }
    const QByteArray& data() const { return m_data; }
    void clear() { m_data.clear(); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // Accepts everything so the source never stalls; bytes past the limit are dropped.
    qint64 writeData(const char* data, qint64 size) override;

private:
    const qint64 m_maxBytes;
    QByteArray m_data;
};

} // namespace course
