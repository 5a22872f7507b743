/*
 * Supplies the default disk calls, thin wrappers over the POSIX functions, and the one shared
 * table through which they can be swapped.
 */
#include "platform/storage/StorageSystemCalls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/core/ResetHooks.h"

namespace engine {

StorageSystemCalls StorageSystemCalls::Real() {
    StorageSystemCalls calls;
    calls.open = [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); };
    calls.read = [](int fd, void* buffer, size_t size) { return ::read(fd, buffer, size); };
    calls.write = [](int fd, const void* buffer, size_t size) { return ::write(fd, buffer, size); };
    calls.fsync = [](int fd) { return ::fsync(fd); };
    // Returns 0 or -1 with errno set, like the plain calls. Only EINVAL leads to the link
    // fallback; EEXIST and other errors go straight to the caller.
    calls.renameNoReplace = [](const char* from, const char* to) {
        if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
        if (errno != EINVAL) return -1;
        // A file system without the flag: a hard link fails just as well when the name is taken.
        if (::link(from, to) != 0) return -1;
        return ::unlink(from);
    };
    return calls;
}

StorageSystemCalls& StorageSystemCalls::Instance() {
    static StorageSystemCalls calls = Real();
    // Registers the reset hook once, on first use. It assigns into the same object, so references
    // from Instance() stay valid.
    static const bool registered = (ResetHooks::Add([] { calls = Real(); }), true);
    (void)registered;
    return calls;
}

}  // namespace engine
