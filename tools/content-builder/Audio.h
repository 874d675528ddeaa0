// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound for the sample course: WAV files in the mixed formats older content has, tunes
// synthesised in code, and narration spoken by espeak-ng (run two at a time).
#include <QString>
#include <vector>

enum class WavKind { Pcm16, Pcm8Low, ImaAdpcm };

struct Sound {
    std::vector<float> samples; // mono, -1..1
    int rate = 22050;
};

bool writeWav(const QString& fsPath, const Sound& sound, WavKind kind);
Sound readWav(const QString& fsPath);

// A tune from a note list such as "C5:1 E5:1 G5:2 R:1" (name, octave, beats; R a rest).
Sound synthTune(const QString& notes, int bpm, int rate = 22050, double volume = 0.35);
// Pads a sound with silence at both ends.
void padSilence(Sound& s, double beforeSec, double afterSec);
// Cuts the silence before the first audible sample (above `threshold`), keeping at most
// `keepSec` of it, so that a narration is heard as soon as it starts.
void trimLeadingSilence(Sound& s, double keepSec, float threshold = 0.01f);

struct SpeechJob {
    QString text;   // Arabic, with short vowels where espeak needs them
    QString fsPath; // where the WAV goes
    WavKind kind = WavKind::Pcm16;
    int speed = 135;
};

// Speaks every job (two processes at a time); aborts if espeak-ng fails.
void runSpeech(const std::vector<SpeechJob>& jobs, const QString& tempFolder);
