// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// libsndfile, loaded when the first sound is decoded or written rather than with the
// program: with its codec libraries it is nine shared objects that the first picture does
// not need. The calls mirror libsndfile's own; when the library cannot be loaded they fail
// as they would for an unreadable file, and `strerror` says why.
#include <sndfile.h>

namespace course::sndfile {

SNDFILE* open(const char* path, int mode, SF_INFO* info);
SNDFILE* openFd(int fd, int mode, SF_INFO* info, int closeDescriptor);
int close(SNDFILE* file);
const char* strerror(SNDFILE* file);
int command(SNDFILE* file, int command, void* data, int dataSize);
sf_count_t readfShort(SNDFILE* file, short* frames, sf_count_t count);
sf_count_t writefShort(SNDFILE* file, const short* frames, sf_count_t count);

} // namespace course::sndfile
