// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for the audio tests: sound files made on the spot and waits that run the Qt
// event loop (so sinks, timers and the film keep going while a test waits).
#include <QString>
#include <functional>

namespace audiotest {

// Writes a sine tone in the given libsndfile encoding (e.g. SF_FORMAT_WAV|SF_FORMAT_PCM_16).
// Returns false if libsndfile refuses the combination.
bool writeTone(const QString& path, int format, int sampleRate, int channels, double seconds);

// Runs the event loop until done() holds or deadlineMs passes; returns done().
bool waitFor(const std::function<bool()>& done, int deadlineMs);

// Runs the event loop for ms milliseconds.
void runEventsFor(int ms);

// What the test script promised about the sound server: "server" or "none".
QString expectedServer();

} // namespace audiotest
