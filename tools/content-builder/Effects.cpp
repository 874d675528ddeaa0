// SPDX-License-Identifier: GPL-3.0-or-later
// Sound effects (Data\soundeffect) and the design pictures the content tree carries.
#include "Art.h"
#include "Builder.h"
#include "shell/design/DesignArt.h"
#include <QDir>

namespace {

Sound mix(const Sound& a, const Sound& b)
{
    Sound out = a;
    out.samples.resize(std::max(a.samples.size(), b.samples.size()), 0.0f);
    for (size_t i = 0; i < b.samples.size(); ++i) out.samples[i] += b.samples[i];
    return out;
}

Sound then(Sound a, const Sound& b)
{
    a.samples.insert(a.samples.end(), b.samples.begin(), b.samples.end());
    return a;
}

} // namespace

void Builder::soundEffects()
{
    // Four bars of 4/4 at 100 beats a minute; every note is released to silence, so the
    // loop starts and ends on zero and joins without a click.
    const Sound melody = synthTune(QStringLiteral("C5:1 E5:1 G5:1 E5:1 F5:1 A5:1 G5:2 E5:1 G5:1 C6:1 G5:1 F5:1 D5:1 C5:2"), 100, 22050, 0.16);
    const Sound bass = synthTune(QStringLiteral("C3:2 G3:2 F3:2 C3:2 C3:2 E3:2 G3:2 C3:2"), 100, 22050, 0.12);
    Sound back = mix(melody, bass);
    back.samples.resize(size_t(std::lround(16 * 60.0 / 100 * 22050)), 0.0f);
    back.samples.front() = back.samples.back() = 0.0f;
    writeWav(tree.fsPath(QStringLiteral("Data\\soundeffect\\back.wav")), back, WavKind::Pcm16);
    writeWav(tree.fsPath(QStringLiteral("Data\\soundeffect\\retuern.wav")),
             synthTune(QStringLiteral("G5:0.5 E5:0.5 C5:1.5"), 240), WavKind::Pcm16);
    // The verdicts: a chime, then a word of praise or encouragement.
    speech.push_back({QStringLiteral("أَحْسَنْت"), temp + QStringLiteral("/true-word.wav"), WavKind::Pcm16, 140});
    speech.push_back({QStringLiteral("حاوِلْ مَرَّةً أُخْرى"), temp + QStringLiteral("/false-word.wav"), WavKind::Pcm16, 140});
}

void Builder::finishSoundEffects()
{
    const Sound yes = then(synthTune(QStringLiteral("C5:0.5 E5:0.5 G5:0.5 C6:1.5"), 300), readWav(temp + QStringLiteral("/true-word.wav")));
    const Sound no = then(synthTune(QStringLiteral("E4:0.75 C4:1.5"), 200), readWav(temp + QStringLiteral("/false-word.wav")));
    writeWav(tree.fsPath(QStringLiteral("Data\\soundeffect\\True.wav")), yes, WavKind::Pcm16);
    writeWav(tree.fsPath(QStringLiteral("Data\\soundeffect\\False.wav")), no, WavKind::Pcm16);
}

void Builder::designPictures()
{
    // At the course's picture scale, on the panel colour their screens stand on (no white
    // corners).
    tree.writeGif(QStringLiteral("Data\\Help.gif"), course::designFrames(QStringLiteral("help"), kArtScale), 250, course::kFramePanelColour);
    tree.writeGif(QStringLiteral("Data\\Exit.gif"), course::designFrames(QStringLiteral("exit"), kArtScale), 250, course::kFramePanelColour);
    tree.writeGif(QStringLiteral("Data\\Assistant.gif"), course::designFrames(QStringLiteral("assistant"), kArtScale), 180);
}
