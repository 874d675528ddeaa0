// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson steps: data files, pictures and narration of every lesson screen.
#include "Arabic.h"
#include "Art.h"
#include "Builder.h"
#include "Tables.h"
#include <QPainter>
#include <map>
#include <tuple>

// A taa marbuta that ends a word without a vowel after it is read in its pausal form
// ("-ah"); espeak-ng would say "-at", so it is given the sound of haa.
static QString pausalForms(const QString& text)
{
    // A taa marbuta becomes haa when it ends the string or is followed by something that is
    // neither a letter, a number nor a non-spacing mark. Example: the one before a space or a full
    // stop changes, while one carrying a vowel or tanween mark is kept. Marks are not letters, so
    // the second test is what protects them.
    QString out = text;
    for (int i = 0; i < out.size(); ++i)
        if (out[i] == QChar(0x0629) && (i + 1 == out.size() || !out[i + 1].isLetterOrNumber()) && (i + 1 == out.size() || out[i + 1].category() != QChar::Mark_NonSpacing))
            out[i] = QChar(0x0647);
    return out;
}

// Only queues the job: the text with pausal forms applied, the file-system path of the content
// path, the wave kind and 135. Nothing is spoken here.
void Builder::say(const QString& contentPath, const QString& text, WavKind kind)
{
    speech.push_back({pausalForms(text), tree.fsPath(contentPath), kind, 135});
}

// Returns the lessons.tsv rows whose first field equals name, with that field dropped, in table
// order.
static std::vector<QStringList> topic(const QString& data, const QString& name)
{
    std::vector<QStringList> out;
    for (const QStringList& row : readTable(data, QStringLiteral("lessons.tsv")))
        if (row[0] == name) out.push_back(row.mid(1));
    return out;
}

static void introductions(Builder& b)
{
    // Each intro row gives the content path and the text to speak there.
    for (const QStringList& row : topic(b.data, QStringLiteral("intro"))) b.say(row[0], row[1]);
}

// Row n of hega.tsv becomes section Ch<n>, counted from 1. Column 0 is the letter and column 1 its
// narration; columns 2 to 7 hold three word and picture pairs. Example: k = 2 reads word r[4] and
// art r[5] and writes n-2.wav and n-2.gif.
void Builder::alphabet()
{
    introductions(*this);
    IniText ini;
    const auto rows = readTable(data, QStringLiteral("hega.tsv"));
    for (int n = 1; n <= int(rows.size()); ++n) {
        const QStringList& r = rows[size_t(n - 1)];
        const QString sec = QStringLiteral("Ch%1").arg(n);
        ini.set(sec, QStringLiteral("Ch"), r[0]);
        say(QStringLiteral("Data\\SOUND\\Hega\\%1.wav").arg(n), r[1]);
        for (int k = 1; k <= 3; ++k) {
            const QString word = r[2 * k], art = r[2 * k + 1];
            ini.set(sec, QStringLiteral("Word%1").arg(k), shownText(word));
            say(QStringLiteral("Data\\SOUND\\Hega\\%1-%2.wav").arg(n).arg(k), spokenText(word));
            tree.writeImage(QStringLiteral("Data\\SOUND\\Hega\\%1-%2.gif").arg(n).arg(k), subjectPicture(art, QSize(160, 128)));
        }
    }
    tree.writeIni(QStringLiteral("Data\\Hega.Ved"), ini);
}

void Builder::words()
{
    IniText ini;
    const auto rows = readTable(data, QStringLiteral("words.tsv"));
    // Sections count from 1 but sound files from 0. Row 0 gives section Word1, 0.wav for its first
    // word and -0.wav for its second.
    ini.set(QStringLiteral("intialization"), QStringLiteral("TotalWords"), QString::number(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const QString sec = QStringLiteral("Word%1").arg(i + 1);
        ini.set(sec, QStringLiteral("W1"), shownText(rows[size_t(i)][0]));
        ini.set(sec, QStringLiteral("W2"), shownText(rows[size_t(i)][1]));
        say(QStringLiteral("Data\\SOUND\\Word\\%1.wav").arg(i), spokenText(rows[size_t(i)][0]));
        say(QStringLiteral("Data\\SOUND\\Word\\-%1.wav").arg(i), spokenText(rows[size_t(i)][1]));
    }
    tree.writeIni(QStringLiteral("Data\\Words.Ved"), ini);
}

void Builder::months()
{
    // Both month tables share one sound folder. The second gets a leading "-" so its files never
    // take the first one's names: row 0 gives 0.wav and -0.wav.
    for (const auto& [name, file, prefix] : {std::tuple{QStringLiteral("gmonth"), QStringLiteral("Data\\CMonth.Ved"), QString()},
                                             std::tuple{QStringLiteral("hmonth"), QStringLiteral("Data\\HMonth.Ved"), QStringLiteral("-")}}) {
        IniText ini;
        const auto rows = topic(data, name);
        for (int i = 0; i < int(rows.size()); ++i) {
            ini.set(QStringLiteral("Month"), QStringLiteral("Word%1").arg(i + 1), shownText(rows[size_t(i)][0]));
            say(QStringLiteral("Data\\SOUND\\MOnth\\%1%2.wav").arg(prefix).arg(i), spokenText(rows[size_t(i)][0]));
        }
        tree.writeIni(file, ini);
    }
}

// The word keys count from 1 in table order, but each sound file is named by the row's second
// field, not by its position. Season rows only queue sounds and write no data file.
void Builder::topicLessons()
{
    IniText dir, fam;
    int k = 1;
    for (const QStringList& r : topic(data, QStringLiteral("direction"))) {
        dir.set(QStringLiteral("Eletghat"), QStringLiteral("word%1").arg(k++), shownText(r[0]));
        say(QStringLiteral("Data\\SOUND\\ELetgahat\\%1.wav").arg(r[1]), spokenText(r[0]));
    }
    tree.writeIni(QStringLiteral("Data\\Etgah.Ved"), dir);
    k = 1;
    for (const QStringList& r : topic(data, QStringLiteral("family"))) {
        fam.set(QStringLiteral("Famly"), QStringLiteral("word%1").arg(k++), shownText(r[0]));
        say(QStringLiteral("Data\\SOUND\\Famly\\%1.wav").arg(r[1]), spokenText(r[0]), WavKind::Pcm8Low);
    }
    tree.writeIni(QStringLiteral("Data\\Famly.Ved"), fam);
    for (const QStringList& r : topic(data, QStringLiteral("season")))
        say(QStringLiteral("Data\\SOUND\\Fasoel\\%1.wav").arg(r[1]), spokenText(r[0]));
}

// Both tables write into Data\Elsala. Pictures are named by the row's second field, and sounds by
// the table's letter plus a count from 1, such as W1.wav or S3.wav.
void Builder::prayer()
{
    for (const auto& [name, file, letter] : {std::tuple{QStringLiteral("wodo"), QStringLiteral("Wodo"), QStringLiteral("W")},
                                             std::tuple{QStringLiteral("sala"), QStringLiteral("Elsala"), QStringLiteral("S")}}) {
        IniText ini;
        const auto rows = topic(data, name);
        ini.set(QStringLiteral("intialization"), QStringLiteral("TotalWords"), QString::number(rows.size()));
        for (int i = 0; i < int(rows.size()); ++i) {
            const QStringList& r = rows[size_t(i)];
            const QString sec = QStringLiteral("Word%1").arg(i + 1);
            ini.set(sec, QStringLiteral("Word"), shownText(r[0]));
            ini.set(sec, QStringLiteral("PicName"), r[1]);
            tree.writeImage(QStringLiteral("Data\\Elsala\\%1.bmp").arg(r[1]), subjectPicture(r[2], QSize(191, 220)));
            say(QStringLiteral("Data\\SOUND\\Elsla\\%1%2.wav").arg(letter).arg(i + 1), spokenText(r[0]));
        }
        tree.writeIni(QStringLiteral("Data\\Elsala\\%1.Ved").arg(file), ini);
    }
}

// The sound is named by the first field, and its narration reads both words with a ". " between
// them so the speech pauses.
void Builder::computer()
{
    IniText ini;
    const auto rows = topic(data, QStringLiteral("computer"));
    ini.set(QStringLiteral("intialization"), QStringLiteral("TotalWords"), QString::number(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const QStringList& r = rows[size_t(i)];
        const QString sec = QStringLiteral("Word%1").arg(i + 1);
        ini.set(sec, QStringLiteral("W1"), shownText(r[1]));
        ini.set(sec, QStringLiteral("W2"), shownText(r[2]));
        ini.set(sec, QStringLiteral("sound"), r[0]);
        say(QStringLiteral("Data\\Sound\\Computer\\%1.wav").arg(r[0]), spokenText(r[1]) + QStringLiteral(". ") + spokenText(r[2]));
    }
    tree.writeIni(QStringLiteral("Data\\Computer.Ved"), ini);
}

// Rows are grouped by category. std::map writes the categories in key order, and rows keep table
// order within each.
void Builder::dictionary()
{
    std::map<QString, std::vector<QStringList>> cats;
    for (const QStringList& r : readTable(data, QStringLiteral("dictionary.tsv")))
        if (!r[3].isEmpty()) cats[r[0]].push_back(r); // word lines; category lines have no picture field
    int serial = 0;
    for (auto& [cat, rows] : cats) {
        IniText ini;
        // Both spellings of the first section occur in the course; the files use either.
        ini.set(cat == QLatin1String("C2") ? QStringLiteral("Intialization") : QStringLiteral("intialization"),
                QStringLiteral("TotalWords"), QString::number(rows.size()));
        for (int i = 0; i < int(rows.size()); ++i) {
            const QStringList& r = rows[size_t(i)];
            const QString sec = QStringLiteral("Word%1").arg(i + 1);
            ini.set(sec, QStringLiteral("Word"), shownText(r[1]));
            ini.set(sec, QStringLiteral("PicName"), r[2]);
            std::vector<QImage> frames;
            // serial runs across all categories, so the 5th, 10th, 15th ... picture of the whole
            // dictionary gets four frames.
            const bool animated = ++serial % 5 == 0; // a few pictures move, as the course allows
            for (int f = 0; f < (animated ? 4 : 1); ++f) frames.push_back(subjectPicture(r[3], QSize(244, 231), {}, f));
            tree.writeGif(QStringLiteral("Data\\Dic\\%1.gif").arg(r[2]), frames, 220);
            say(QStringLiteral("Data\\Dic\\%1.wav").arg(r[2]), spokenText(r[1]));
        }
        tree.writeIni(QStringLiteral("Data\\Dic\\%1.ini").arg(cat), ini);
    }
}

// The text is spoken as given in the third field. Files are numbered from 000 by row order: row 7
// gives 007.wav, and rows 3, 7, 11 ... use IMA ADPCM.
void Builder::clock()
{
    int i = 0;
    for (const QStringList& r : topic(data, QStringLiteral("clock"))) {
        say(QStringLiteral("Data\\Sound\\Clock\\%1.wav").arg(i, 3, 10, QLatin1Char('0')), r[2],
            i % 4 == 3 ? WavKind::ImaAdpcm : WavKind::Pcm16);
        ++i;
    }
}

void Builder::arithmetic()
{
    // Addition covers all 100 pairs. Subtraction only covers b not above a, 55 pairs, so no answer
    // is negative.
    for (int a = 0; a <= 9; ++a)
        for (int b = 0; b <= 9; ++b) {
            say(QStringLiteral("Data\\SOUND\\Addtion\\+\\%1-%2.wav").arg(a).arg(b), additionText(a, b));
            if (b <= a) say(QStringLiteral("Data\\SOUND\\Addtion\\-\\%1-%2.wav").arg(a).arg(b), subtractionText(a, b));
        }
    for (int t = 1; t <= 12; ++t)
        for (int r = 1; r <= 12; ++r) {
            // Also 11 x 2 would be 112.wav, the name of 1 x 12. Both 11 x 1 and 11 x 2 get a
            // leading "-": -111.wav and -112.wav.
            const bool clash = t == 11 && r <= 2; // 11 x 1 would be 111.wav, the name of 1 x 11
            say(QStringLiteral("Data\\SOUND\\Tabel\\%1%2%3.wav").arg(clash ? QStringLiteral("-") : QString()).arg(t).arg(r),
                multiplicationText(t, r), WavKind::Pcm8Low);
        }
}

// The same lesson data is written to two paths, with sections Sh1, Sh2 ... in table order.
void Builder::shapes()
{
    IniText lesson;
    int k = 1;
    for (const QStringList& r : topic(data, QStringLiteral("shape"))) {
        lesson.set(QStringLiteral("Sh%1").arg(k++), QStringLiteral("Word"), shownText(r[0]));
        say(QStringLiteral("Data\\SOUND\\Shape\\%1.wav").arg(r[1]), spokenText(r[0]), WavKind::ImaAdpcm);
    }
    tree.writeIni(QStringLiteral("Data\\Shape.Ved"), lesson);
    tree.writeIni(QStringLiteral("Data\\Games\\TestShape\\Shape.Ved"), lesson);
}

void Builder::arrange()
{
    int n = 1;
    for (const QStringList& r : topic(data, QStringLiteral("ordinal"))) {
        QImage img = subjectPicture(QStringLiteral("ordinal-%1").arg(n), QSize(320, 240), shownText(r[0]));
        tree.writeImage(QStringLiteral("Data\\Arrange\\%1.bmp").arg(n), img);
        say(QStringLiteral("Data\\SOUND\\Arrange\\%1.wav").arg(n), spokenText(r[0]));
        ++n;
    }
}

void Builder::prompts()
{
    // Each prompt names its file by the first field and is spoken from the second as written.
    for (const QStringList& r : topic(data, QStringLiteral("prompt")))
        say(QStringLiteral("Data\\Sound\\games\\%1.wav").arg(r[0]), r[1]);
}

void Builder::setupFolder()
{
    // Start-up copies the components of this folder; the Linux course needs none.
    tree.makeFolder(QStringLiteral("Setup"));
}
