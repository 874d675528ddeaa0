#pragma once
// The pictures of the screen a start opens on, kept decoded on disk, so that the next start
// paints them without decoding. Loading the picture decoders and decoding a JPEG background
// and a dozen PNG buttons is most of what a start does beyond opening its window.
//
// Only what the first screen decodes before its first picture is kept: a few megabytes for
// each way of starting, written once in idle time and then only when the content changes.
// Each kept picture names its file's path, size and time; a file changed since is decoded
// afresh.
#include "shell/content/Picture.h"

#include <QString>

namespace course {

// The folder for the pictures of one first screen within the program's cache folder:
// each way of starting (the intro film, the menu) keeps its own. "" for a screen name
// that is no plain identifier.
QString StartPicturesFolder(const QString& cacheFolder, const QString& firstScreen);
// From now until StopTakingStartPictures, pictures are read from `folder` where it holds
// them up to date, and noted for SaveStartPictures. An empty folder keeps nothing.
void TakeStartPictures(const QString& folder);
// The first screen has painted: later pictures are decoded as usual and not noted.
void StopTakingStartPictures();
// Writes the noted pictures the folder lacks and removes the files of any other picture
// (one the first screen no longer shows). Pictures nobody holds any more are left out.
// Quietly does nothing where the folder cannot be written.
void SaveStartPictures();

// For the decoder: the kept picture of this file, or nullptr (none, out of date, broken,
// or not taking). Safe on any thread.
Picture ReadStartPicture(const QString& fileSystemPath);
// For the decoder: a picture decoded while taking (read: it came from the folder).
// Safe on any thread.
void NoteStartPicture(const Picture& picture, bool read);

} // namespace course
