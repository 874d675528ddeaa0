// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The steps that write the sample course. Each step writes its files into the tree and
// queues its narration; main() runs the queued speech at the end, two voices at a time.
#include "Audio.h"
#include "Tree.h"
#include <QString>
#include <vector>

struct Builder {
    ContentTree& tree;
    QString data;    // folder of the data tables
    QString temp;    // scratch folder for helpers' files
    std::vector<SpeechJob> speech;

    // Queues narration of text into the content path.
    void say(const QString& contentPath, const QString& text, WavKind kind = WavKind::Pcm16);

    void soundEffects();      // Data\soundeffect (the verdicts finish after the speech)
    void finishSoundEffects();
    void designPictures();    // Data\Help.gif, Exit.gif, Assistant.gif
    void alphabet();          // Hega.Ved and Data\SOUND\Hega
    void words();             // Words.Ved and Data\SOUND\Word
    void months();
    void topicLessons();      // directions, family, seasons
    void prayer();
    void computer();
    void dictionary();
    void clock();
    void arithmetic();        // addition, subtraction, multiplication
    void shapes();
    void arrange();
    void prompts();           // Data\Sound\games
    void banks();             // Data\Games\*\Games.ini and pictures
    void skins();             // Skn\*.skn and their pictures
    void songs();             // Data\Set
    void intro();             // Data\INTRO.avi
    void setupFolder();
};
