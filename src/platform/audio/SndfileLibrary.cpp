// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/SndfileLibrary.h"

#include "platform/Logging.h"

#include <QLibrary>

#include <utility>

namespace course::sndfile {

namespace {

// One pointer per libsndfile call, typed with decltype from the header's own declarations, so each
// resolved symbol is called with exactly its declared signature; a default Api, all null, stands
// for a missing library.
struct Api {
    decltype(&::sf_open) open = nullptr;
    decltype(&::sf_open_fd) openFd = nullptr;
    decltype(&::sf_close) close = nullptr;
    decltype(&::sf_strerror) strerror = nullptr;
    decltype(&::sf_command) command = nullptr;
    decltype(&::sf_readf_short) readfShort = nullptr;
    decltype(&::sf_writef_short) writefShort = nullptr;
};

template <typename F>
void resolve(QLibrary& library, F& function, const char* name)
{
    // QLibrary::resolve yields a null pointer for a missing symbol, which the completeness check
    // in api() then catches.
    function = reinterpret_cast<F>(library.resolve(name));
}

// Loaded once, on first use, from any thread; a library that lacks a call counts as none.
const Api& api()
{
    // A function-local static is initialised once even when several threads call here first, so
    // the library is searched for at most once per process.
    static const Api loaded = [] {
        // libsndfile.so.1 (Linux), libsndfile.1.dylib (macOS); sndfile.dll or
        // libsndfile-1.dll on Windows, as vcpkg and MSYS2 name it.
        const std::pair<const char*, int> names[] = {{"sndfile", 1}, {"sndfile", -1}, {"libsndfile-1", -1}};
        // Candidates are tried in order; one that loads but lacks any of the seven calls is
        // skipped for the next. QLibrary's destructor does not unload, so the pointers outlive
        // `library`.
        for (const auto& [name, version] : names) {
            QLibrary library(QString::fromLatin1(name), version);
            if (!library.load())
                continue;
            // A fresh Api for each candidate keeps pointers of a rejected library from mixing with
            // the next one's.
            Api a;
            resolve(library, a.open, "sf_open");
            resolve(library, a.openFd, "sf_open_fd");
            resolve(library, a.close, "sf_close");
            resolve(library, a.strerror, "sf_strerror");
            resolve(library, a.command, "sf_command");
            resolve(library, a.readfShort, "sf_readf_short");
            resolve(library, a.writefShort, "sf_writef_short");
            if (a.open && a.openFd && a.close && a.strerror && a.command && a.readfShort && a.writefShort)
                return a;
        }
        // Logged once, since the result is cached in `loaded`.
        qCWarning(lcSound) << "libsndfile cannot be loaded: no sound can be decoded or recorded";
        return Api{};
    }();
    return loaded;
}

} // namespace

// Each wrapper checks its pointer; a null result here reads to callers like an unopenable file.
SNDFILE* open(const char* path, int mode, SF_INFO* info)
{
    return api().open ? api().open(path, mode, info) : nullptr;
}

SNDFILE* openFd(int fd, int mode, SF_INFO* info, int closeDescriptor)
{
    return api().openFd ? api().openFd(fd, mode, info, closeDescriptor) : nullptr;
}

// Without the library, closing reports a system error rather than success.
int close(SNDFILE* file) { return api().close ? api().close(file) : SF_ERR_SYSTEM; }

const char* strerror(SNDFILE* file)
{
    return api().strerror ? api().strerror(file) : "libsndfile is not available";
}

int command(SNDFILE* file, int command, void* data, int dataSize)
{
    return api().command ? api().command(file, command, data, dataSize) : 0;
}

// Zero frames read or written is what callers already treat as end of data or a short write.
sf_count_t readfShort(SNDFILE* file, short* frames, sf_count_t count)
{
    return api().readfShort ? api().readfShort(file, frames, count) : 0;
}

sf_count_t writefShort(SNDFILE* file, const short* frames, sf_count_t count)
{
    return api().writefShort ? api().writefShort(file, frames, count) : 0;
}

} // namespace course::sndfile
