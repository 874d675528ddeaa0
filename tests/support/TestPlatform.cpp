// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestPlatform.h"

#include "platform/FakeWaveRecorder.h"
#include "platform/Platform.h"
#include "shell/content/ContentPaths.h"
#include "shell/frames/ProcessState.h"
#include "shell/screens/EventScope.h"
#include "shell/screens/Globals.h"
#include "shell/content/IniFile.h"
#include "shell/screens/Navigator.h"
#include "program/CourseScreens.h"
#include "shell/sound/SoundLog.h"
#include "shell/sound/VoiceRecorder.h"


#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <sndfile.h>
#include <vector>

namespace course {

void CourseTest::SetUp()
{
    // The temporary folder must exist before any fixture path below is built from it; if it does
    // not, the fatal assert ends SetUp here.
    ASSERT_TRUE(dir.isValid());
    // The shared process state is reset first, then the platform hooks below are pointed at this
    // test's own fakes.
    ResetProcessState();
    UseCourse(); // forgets the screens an earlier test added
    // The fake sound device runs on the same virtual clock the test moves with advance(), so sound
    // lengths pass in virtual time.
    sound = std::make_unique<FakeSoundDevice>(clock);
    Platform& p = platform();
    p.scheduler = &clock;
    p.sound = sound.get();
    p.makeRecorder = [] { return std::make_unique<FakeWaveRecorder>(); };
    // Ending the program only stores the code in exitCode, which stays -1 until then, so the test
    // run itself goes on.
    p.exitProcess = [this](int code) { exitCode = code; };
    QDir().mkpath(root());
    LanguageMode = 1;
    // DataRoot joins the temporary path's '/' with a trailing backslash, the separator content
    // paths use; writeFile and writeWav turn backslashes into '/' to reach the real file.
    DataRoot = dir.path() + QStringLiteral("/Arabic\\");
    recordingFile = dir.path() + QStringLiteral("/runtime/lettsave.wav");
    SetRecordingPath(recordingFile);
    contentResolver().setDataRoot(DataRoot);
    // The recording lies outside the content tree, so that one path is allowed on its own.
    contentResolver().setAllowedOutside(recordingFile);
    // Cleared after the root and the allowed path are set; every helper below that writes files
    // clears it again.
    contentResolver().clearCache();
    // A widget name the screen does not have is a mistake of the code under test.
    SetMissingWidgetHandler([](const QString& screen, const QString& widget, int index) {
        ADD_FAILURE() << qPrintable(screen) << " has no widget " << qPrintable(widget) << "(" << index << ")";
    });
}

void CourseTest::TearDown()
{
    // The sound device is released only after the process state is reset, since platform().sound
    // was pointed at it in SetUp.
    ResetProcessState();
    sound.reset();
}

QString CourseTest::root() const { return dir.path() + QStringLiteral("/Arabic"); }

void CourseTest::writeFile(const QString& relative, const QByteArray& bytes)
{
    // Either separator is accepted, e.g. "Data\Hega.Ved" becomes root() + "/Data/Hega.Ved".
    QString rel = relative;
    rel.replace('\\', '/');
    const QString path = root() + '/' + rel;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A failed open returns from this function only, reporting the path as a test failure.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(path);
    f.write(bytes);
    f.close();
    // A lookup made before this write must not hide the new file.
    contentResolver().clearCache();
}

void CourseTest::writeIni(const QString& relative, const QString& text)
{
    QString crlf = text;
    // Endings are folded to "\n" first so text already in CR LF is not doubled, e.g. "a\r\nb\n"
    // becomes "a\r\nb\r\n".
    crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\n', QStringLiteral("\r\n"));
    // Arabic letters in code page 1256 through the same decoder table the reader checks.
    QByteArray bytes;
    for (QChar c : crlf) {
        const ushort u = c.unicode();
        if (u < 0x80) {
            bytes.append(char(u));
            continue;
        }
        bool found = false;
        // Each byte from 0x80 to 0xFF is decoded by IniDocument::decode, and the first one giving
        // exactly this single character is written, so reading back returns the same text.
        for (int b = 0x80; b <= 0xFF && !found; ++b) {
            const QString decoded = IniDocument::decode(QByteArray(1, char(b)));
            if (decoded.size() == 1 && decoded[0] == c) {
                bytes.append(char(b));
                found = true;
            }
        }
        // A character that no byte decodes to is written as '?'.
        if (!found)
            bytes.append('?');
    }
    writeFile(relative, bytes);
}

void WriteSilentWav(const QString& path, int sampleRate, int frames)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    ASSERT_NE(f, nullptr) << qPrintable(path);
    // A negative frame count is clamped to zero, giving a WAV with no samples.
    std::vector<short> silence(size_t(std::max(0, frames)), 0);
    sf_writef_short(f, silence.data(), sf_count_t(silence.size()));
    sf_close(f);
}

void CourseTest::writeWav(const QString& relative, int milliseconds)
{
    QString rel = relative;
    rel.replace('\\', '/');
    // At 8000 frames a second a millisecond is 8 frames, so 300 ms writes 2400 frames.
    WriteSilentWav(root() + '/' + rel, 8000, milliseconds * 8);
    contentResolver().clearCache();
}

QByteArray PngBytes(QColor colour, int side)
{
    // An opaque square of one colour; the default side of 8 gives an 8 x 8 PNG.
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void CourseTest::useMiniTree()
{
    const QString src = QStringLiteral(COURSE_TEST_FIXTURES "/mini/Arabic");
    QDirIterator it(src, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // Each file keeps its place relative to the source, e.g. src + "/x/y.wav" lands at root()
        // + "/x/y.wav".
        const QString target = root() + file.mid(src.size());
        QDir().mkpath(QFileInfo(target).absolutePath());
        // QFile::copy does not overwrite, so a file already written under the root keeps its
        // content.
        QFile::copy(file, target);
    }
    contentResolver().clearCache();
}

void CourseTest::press(Screen& s, const QString& element)
{
    // The scope makes the press run as an event handler, as at() in LessonTest does for timed
    // events.
    EventScope scope;
    s.onSkinPress(element);
}

void CourseTest::click(Screen& s, const QString& widget, int index)
{
    EventScope scope;
    Widget* w = s.find(widget, index);
    // A missing widget fails the test and returns before anything is called.
    ASSERT_NE(w, nullptr) << qPrintable(widget);
    if (w->onClick) {
        // The call runs on a copy, so it holds even if the handler replaces or clears w->onClick.
        auto handler = w->onClick;
        // The handler gets the index the test passed, -1 when none was given.
        handler(index);
    }
}

} // namespace course
