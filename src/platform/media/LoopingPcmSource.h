// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The read side of a playing slot: hands out the decoded samples and, when looping,
// starts again from the beginning without a gap.
#include <QByteArray>
#include <QIODevice>

namespace course {

class LoopingPcmSource : public QIODevice {
    Q_OBJECT
public:
    LoopingPcmSource(QByteArray samples, bool loop, QObject* parent = nullptr);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    bool atEnd() const override;

signals:
    // The sink took the first bytes: sound is on its way out.
    void firstPulled();
    // Every sample has been handed over once (a looping source carries on).
    void passCompleted();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const QByteArray m_samples;
    const bool m_loop;
    qint64 m_pos = 0;
    bool m_pulled = false;
    bool m_passDone = false;
};

} // namespace course
