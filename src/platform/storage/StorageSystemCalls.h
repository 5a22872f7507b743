#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>

namespace engine {

// The system calls through which the save files touch the disk. Tests replace one to fail the way a worn card, a full
// disk or a process out of file descriptors would, or to watch what is flushed; engine::Reset() restores the real ones.
struct StorageSystemCalls {
    std::function<int(const char* path, int flags, mode_t mode)> open;
    std::function<ssize_t(int fd, void* buffer, size_t size)> read;
    std::function<ssize_t(int fd, const void* buffer, size_t size)> write;
    std::function<int(int fd)> fsync;
    // Fails with EEXIST instead of replacing what is at `to`.
    std::function<int(const char* from, const char* to)> renameNoReplace;

    static StorageSystemCalls& Instance();
    static StorageSystemCalls Real();
};

}  // namespace engine
