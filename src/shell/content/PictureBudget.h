// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One budget for every decoded picture the course holds at once: the screen on display, the
// one it hands over to, and what is decoded ahead of need. Each picture alone stays within
// kPicturePixelBudget, but a tree of large pictures would otherwise fill memory with all of
// them together.
//
// Decoding ahead of need gives way first: it stops where the budget is near, and what it
// holds is let go when the screen on display needs the room. A screen on display that
// still finds no room gets its pictures smaller, or not at all.
#include <QtGlobal>

#include <functional>

namespace course {

// Every decoded picture held at once, all together.
inline constexpr qint64 kHeldPicturesBytes = 256LL << 20;
// Decoding ahead of need takes nothing beyond this: the rest is kept for the screen on
// display.
inline constexpr qint64 kAheadOfNeedBytes = 192LL << 20;

// The bytes all decoded pictures hold now. Safe on any thread.
qint64 HeldPictureBytes();

// Takes `bytes` from the budget for a picture about to be decoded: up to kAheadOfNeedBytes
// ahead of need, up to kHeldPicturesBytes otherwise. False when they do not fit. Safe on
// any thread.
bool TakePictureBytes(qint64 bytes, bool ahead);
// Gives bytes back: a picture freed, or decoded smaller than was taken for it.
void ReturnPictureBytes(qint64 bytes);
// What TakePictureBytes may still give now (0 when nothing).
qint64 PictureBytesLeft(bool ahead);

// Decoding that runs within one, on this thread, is ahead of need: it takes only what the
// budget has to spare, and a picture that does not fit is not decoded.
class AheadOfNeedScope {
public:
    AheadOfNeedScope();
    ~AheadOfNeedScope();
    AheadOfNeedScope(const AheadOfNeedScope&) = delete;
    AheadOfNeedScope& operator=(const AheadOfNeedScope&) = delete;
    // Whether a picture was left out for the budget since the scope began: what was decoded
    // with it is incomplete, and must not stand in for what the screen will need.
    bool gaveWay() const;
    // Whether decoding on this thread is ahead of need now.
    static bool active();

private:
    quint64 refusalsBefore_;
};

// Counts a picture left out ahead of need (for AheadOfNeedScope::gaveWay). Safe on any thread.
void NoteAheadOfNeedRefusal();

// Lets go of what decoding ahead of need holds, and says whether it held anything (set by
// it; run on the main thread only, when a screen on display found the budget short).
// Returns the one it replaces.
std::function<bool()> SetAheadOfNeedRelief(std::function<bool()> relief);
// Lets go of what decoding ahead of need holds; whether it held anything (the pictures
// found short of room are then worth decoding again). Main thread only, while no decoding
// runs (elsewhere it does nothing).
bool MakeRoomForShownPictures();

} // namespace course
