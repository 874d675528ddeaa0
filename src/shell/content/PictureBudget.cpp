// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/content/PictureBudget.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <utility>

namespace course {

namespace {

// Bytes taken by every decoded picture, shared by all threads. refusals only grows, so a scope
// detects refusals by comparing snapshots, including refusals made on other threads. aheadScopes
// is per thread, so nested scopes add up.
std::atomic<qint64> held{0};
std::atomic<quint64> refusals{0};
thread_local int aheadScopes = 0;

std::function<bool()>& relief()
{
    static std::function<bool()> r;
    return r;
}

bool onMainThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

qint64 ceilingFor(bool ahead)
{
    return ahead ? kAheadOfNeedBytes : kHeldPicturesBytes;
}

} // namespace

qint64 HeldPictureBytes() { return held.load(); }

// On failure, compare_exchange_weak reloads `now`, so the ceiling check and the add act as one
// step and two threads cannot both fit into room for one. Example: with 190 MB held and 3 MB
// asked, ahead of need is refused (192 MB ceiling) but otherwise taken (256 MB).
bool TakePictureBytes(qint64 bytes, bool ahead)
{
    qint64 now = held.load();
    do {
        if (now + bytes > ceilingFor(ahead))
            return false;
    } while (!held.compare_exchange_weak(now, now + bytes));
    return true;
}

void ReturnPictureBytes(qint64 bytes) { held -= bytes; }

qint64 PictureBytesLeft(bool ahead) { return std::max<qint64>(0, ceilingFor(ahead) - held.load()); }

AheadOfNeedScope::AheadOfNeedScope() : refusalsBefore_(refusals.load())
{
    ++aheadScopes;
}

AheadOfNeedScope::~AheadOfNeedScope() { --aheadScopes; }

bool AheadOfNeedScope::gaveWay() const { return refusals.load() != refusalsBefore_; }

bool AheadOfNeedScope::active() { return aheadScopes > 0; }

void NoteAheadOfNeedRefusal() { ++refusals; }

std::function<bool()> SetAheadOfNeedRelief(std::function<bool()> r) { return std::exchange(relief(), std::move(r)); }

bool MakeRoomForShownPictures()
{
    // Letting go frees pictures, never decodes one: it cannot come back here.
    static bool running = false;
    // running stops relief() from calling back into itself. Without relief set, or off the main
    // thread, nothing is freed.
    if (running || !relief() || !onMainThread())
        return false;
    running = true;
    const bool freed = relief()();
    running = false;
    return freed;
}

} // namespace course
