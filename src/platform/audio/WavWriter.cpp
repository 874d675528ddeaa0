// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/WavWriter.h"

#include <QSaveFile>
#include <sndfile.h>

namespace course {

bool writeWav16(const QString& path, const PcmSound& sound, QString* why)
{
    auto fail = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (sound.sampleRate <= 0 || sound.channels <= 0)
        return fail(QStringLiteral("no audio format"));

    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return fail(out.errorString());
    // A child's voice: readable by the user alone, from the first byte on.
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    SF_INFO info{};
    info.samplerate = sound.sampleRate;
    info.channels = sound.channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    // libsndfile writes through the temporary file's descriptor; QSaveFile renames it
    // into place on commit.
    SNDFILE* file = sf_open_fd(out.handle(), SFM_WRITE, &info, SF_FALSE);
    if (!file)
        return fail(QString::fromUtf8(sf_strerror(nullptr)));
    const sf_count_t frames = sound.frames();
    const auto* samples = reinterpret_cast<const short*>(sound.samples.constData());
    const sf_count_t written = frames > 0 ? sf_writef_short(file, samples, frames) : 0;
    const int closeError = sf_close(file);
    if (written != frames || closeError != 0)
        return fail(QStringLiteral("write failed"));
    if (!out.commit())
        return fail(out.errorString());
    return true;
}

} // namespace course
