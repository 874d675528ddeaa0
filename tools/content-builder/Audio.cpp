// SPDX-License-Identifier: GPL-3.0-or-later
#include "Audio.h"
#include <QDir>
#include <QProcess>
#include <QtDebug>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <sndfile.h>
#include <thread>

// Copies the sound so the caller's samples stay untouched, resamples it for Pcm8Low, clamps it and
// writes mono WAV; it returns false only when the file cannot be opened, since the frame count
// written is not checked.
bool writeWav(const QString& fsPath, const Sound& sound, WavKind kind)
{
    Sound s = sound;
    if (kind == WavKind::Pcm8Low && s.rate > 11025) {
        // Halve (or more) the rate with a short averaging filter: enough for narration.
        const int factor = s.rate / 11025;
        std::vector<float> out;
        for (size_t i = 0; i + size_t(factor) <= s.samples.size(); i += size_t(factor)) {
            float acc = 0;
            for (int k = 0; k < factor; ++k) acc += s.samples[i + size_t(k)];
            out.push_back(acc / float(factor));
        }
        s.samples = out;
        s.rate = 11025;
    }
    SF_INFO info{};
    info.samplerate = s.rate;
    info.channels = 1;
    // Pcm16 maps to 16-bit PCM, Pcm8Low to unsigned 8-bit, and every other kind to IMA ADPCM.
    info.format = SF_FORMAT_WAV | (kind == WavKind::Pcm16 ? SF_FORMAT_PCM_16
                                   : kind == WavKind::Pcm8Low ? SF_FORMAT_PCM_U8 : SF_FORMAT_IMA_ADPCM);
    SNDFILE* f = sf_open(fsPath.toLocal8Bit().constData(), SFM_WRITE, &info);
    if (!f) {
        qWarning("cannot write %s: %s", qPrintable(fsPath), sf_strerror(nullptr));
        return false;
    }
    // Mixed or scaled sounds can go past -1..1, so each sample is clamped before it is converted
    // to integer formats.
    std::vector<float> clipped(s.samples);
    for (float& v : clipped) v = std::clamp(v, -1.0f, 1.0f);
    sf_writef_float(f, clipped.data(), sf_count_t(clipped.size()));
    sf_close(f);
    return true;
}

Sound readWav(const QString& fsPath)
{
    Sound s;
    SF_INFO info{};
    SNDFILE* f = sf_open(fsPath.toLocal8Bit().constData(), SFM_READ, &info);
    // If the file cannot be opened, the result is an empty sound with the default rate.
    if (!f) return s;
    std::vector<float> all(size_t(info.frames) * size_t(info.channels));
    sf_readf_float(f, all.data(), info.frames);
    sf_close(f);
    s.rate = info.samplerate;
    // Frames are interleaved, so taking every info.channels-th value keeps only the first channel.
    for (sf_count_t i = 0; i < info.frames; ++i) s.samples.push_back(all[size_t(i) * size_t(info.channels)]);
    return s;
}

static double noteFrequency(const QString& name)
{
    static const char* names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    // The last character is the octave and the rest is the pitch. "C5" gives i=0, octave 5, so
    // 440·2^(3/12) ≈ 523.25 Hz, and "A4" gives exactly 440. An unknown name returns 0, which
    // synthTune plays as silence.
    const QString pitch = name.left(name.size() - 1);
    const int octave = name.right(1).toInt();
    for (int i = 0; i < 12; ++i)
        if (pitch == QLatin1String(names[i]))
            return 440.0 * std::pow(2.0, (i - 9 + (octave - 4) * 12) / 12.0);
    return 0;
}

Sound synthTune(const QString& notes, int bpm, int rate, double volume)
{
    Sound s;
    s.rate = rate;
    const double beat = 60.0 / bpm;
    for (const QString& token : notes.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList p = token.split(QLatin1Char(':'));
        // A token without ":beats" lasts one beat. At 100 bpm a beat is 0.6 s, which is 13230
        // samples at 22050 Hz.
        const double beats = p.value(1, QStringLiteral("1")).toDouble();
        const int n = int(std::lround(beats * beat * rate));
        const double f = p[0] == QLatin1String("R") ? 0 : noteFrequency(p[0]);
        for (int i = 0; i < n; ++i) {
            const double t = double(i) / rate;
            // A soft bell: quick attack, gentle decay, released to zero at the note's end
            // so that notes (and loops) join without a click.
            const double attack = std::min(1.0, t / 0.01);
            // Ramps down over the last 20 ms of the note, which is 441 samples at 22050 Hz.
            const double release = std::min(1.0, double(n - i) / (0.02 * rate));
            const double env = attack * release * std::exp(-2.2 * t);
            // The harmonic weights 1 + 0.3 + 0.1 sum to 1.4, so dividing by 1.4 keeps the peak
            // within env.
            const double v = f > 0 ? env * (std::sin(2 * M_PI * f * t) + 0.3 * std::sin(4 * M_PI * f * t)
                                            + 0.1 * std::sin(6 * M_PI * f * t)) / 1.4
                                   : 0.0;
            s.samples.push_back(float(v * volume));
        }
    }
    return s;
}

void padSilence(Sound& s, double beforeSec, double afterSec)
{
    s.samples.insert(s.samples.begin(), size_t(beforeSec * s.rate), 0.0f);
    s.samples.insert(s.samples.end(), size_t(afterSec * s.rate), 0.0f);
}

void trimLeadingSilence(Sound& s, double keepSec, float threshold)
{
    const auto loud = std::find_if(s.samples.begin(), s.samples.end(),
                                   [threshold](float v) { return std::abs(v) > threshold; });
    // The cut is the index of the first loud sample minus the kept lead-in. A first loud sample at
    // 1000 with keepSec 0.005 at 22050 Hz keeps 110 samples and cuts 890. If no sample is loud,
    // everything but the last keep samples goes.
    const auto keep = std::ptrdiff_t(std::max(0.0, keepSec) * s.rate);
    const auto cut = std::max<std::ptrdiff_t>(0, (loud - s.samples.begin()) - keep);
    s.samples.erase(s.samples.begin(), s.samples.begin() + cut);
}

void runSpeech(const std::vector<SpeechJob>& jobs, const QString& tempFolder)
{
    QDir().mkpath(tempFolder);
    // Each worker takes the next job index from the shared atomic counter. One failure sets the
    // flag, and both workers stop taking new jobs.
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    auto worker = [&](int id) {
        // Each worker has its own scratch file, so the two concurrent espeak-ng runs never
        // overwrite each other's output.
        const QString tmp = tempFolder + QStringLiteral("/speech%1.wav").arg(id);
        for (size_t i = next++; i < jobs.size() && !failed; i = next++) {
            const SpeechJob& job = jobs[i];
            QProcess p;
            p.start(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), QStringLiteral("ar"), QStringLiteral("-s"),
                                                  QString::number(job.speed), QStringLiteral("-w"), tmp, job.text});
            if (!p.waitForFinished(60000) || p.exitCode() != 0) {
                qWarning("espeak-ng failed on %s", qPrintable(job.text));
                failed = true;
                return;
            }
            Sound s = readWav(tmp);
            // The child hears the word the moment it is pressed: espeak's lead-in goes.
            trimLeadingSilence(s, 0.005);
            padSilence(s, 0, 0.15);
            if (!writeWav(job.fsPath, s, job.kind)) failed = true;
        }
    };
    std::thread a(worker, 0), b(worker, 1);
    a.join();
    b.join();
    // Aborting waits until both threads have joined, so no worker is still running.
    if (failed) qFatal("speech failed");
}
