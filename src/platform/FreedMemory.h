// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The C library keeps memory the program has freed for its own later use instead of giving
// it back to the system; after a screen that needed much (the songs, a large skin), a
// classroom machine would carry that weight all day.
namespace course {

// Large blocks (decoded pictures, sounds) get pages of their own, given back the moment
// they are freed. Without this, glibc raises the size it serves from its heaps to that of
// the largest block freed so far, and the next pictures then stay in the heaps for good.
// Called once, at start.
void ReturnLargeBlocksWhenFreed();

// Hands the freed memory the C library holds back to the system, where it can (glibc).
void ReturnFreedMemory();

} // namespace course
