// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole course run on fakes: virtual clock, silent sound device with durations from the
// WAV headers, fake recorder, and a content tree in a temporary folder. Every test starts
// from the state of program start.
#include "platform/FakeSoundDevice.h"
#include "platform/VirtualScheduler.h"
#include "shell/screens/Navigator.h"

#include <QColor>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace course {

class Screen;

// Writes a silent 16-bit mono WAV of `frames` frames at `sampleRate` (folders created).
void WriteSilentWav(const QString& fileSystemPath, int sampleRate, int frames);
// A small picture of one colour, as PNG bytes.
QByteArray PngBytes(QColor colour, int side = 8);

// A test's own screen, known to the navigator until the next test starts.
template <class T>
void AddTestScreen()
{
    Navigator::addScreen(QString::fromLatin1(T::kName), [] { return std::make_unique<T>(); });
}

class CourseTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The content tree root ("<tmp>/Arabic"), for writing fixture files.
    QString root() const;
    // Writes a file under the content root (relative path with '/' or '\'); creates folders.
    void writeFile(const QString& relative, const QByteArray& bytes);
    // Writes an INI file in code page 1256 with CR LF endings (text given as UTF-8 lines).
    void writeIni(const QString& relative, const QString& text);
    // Writes a silent 16-bit mono WAV of the given length.
    void writeWav(const QString& relative, int milliseconds);
    // Copies the checked-in mini tree (skins for the menu, sound effects) into the root.
    void useMiniTree();

    // Clicks, skin presses and the like, delivered as the stage delivers them.
    void press(Screen& s, const QString& element);
    void click(Screen& s, const QString& widget, int index = -1);
    void advance(qint64 ms) { clock.advance(ms); }

    VirtualScheduler clock;
    std::unique_ptr<FakeSoundDevice> sound;
    QTemporaryDir dir;
    QString recordingFile;
    int exitCode = -1; // set when the program asks to end
};

} // namespace course
