#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

std::string SystemError(std::string_view what, const std::filesystem::path& path) {
    return std::string(what) + " \"" + path.string() + "\": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

int FsyncRetrying(int fd) {
    int result;
    do result = ::fsync(fd);
    while (result != 0 && errno == EINTR);
    return result;
}

// The rename is only durable once the directory entry itself is on the disk.
std::string SyncDirectory(const std::filesystem::path& file) {
    std::filesystem::path dir = file.parent_path();
    if (dir.empty()) dir = ".";
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return SystemError("cannot open directory", dir);
    std::string error;
    if (FsyncRetrying(fd) != 0) error = SystemError("cannot flush directory", dir);
    ::close(fd);
    return error;
}

}  // namespace

std::filesystem::path AtomicFile::TemporaryPathFor(const std::filesystem::path& target) {
    std::filesystem::path tmp = target;
    tmp += ".tmp";
    return tmp;
}

std::string AtomicFile::Write(const std::filesystem::path& target, std::string_view content) {
    const std::filesystem::path tmp = TemporaryPathFor(target);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return SystemError("cannot create", tmp);
    std::string error;
    if (!WriteAll(fd, content))
        error = SystemError("cannot write", tmp);
    else if (FsyncRetrying(fd) != 0)
        error = SystemError("cannot flush", tmp);
    if (::close(fd) != 0 && error.empty()) error = SystemError("cannot close", tmp);
    if (error.empty() && ::rename(tmp.c_str(), target.c_str()) != 0) error = SystemError("cannot rename over", target);
    if (!error.empty()) {
        ::unlink(tmp.c_str());
        return error;
    }
    return SyncDirectory(target);
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path, std::string& error) {
    error.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        error = SystemError("cannot open", path);
        return std::nullopt;
    }
    std::string content;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = "\"" + path.string() + "\" is not a regular file";
        return std::nullopt;
    }
    content.reserve(static_cast<size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = SystemError("cannot read", path);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        content.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return content;
}

std::string AtomicFile::Remove(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) != 0) {
        if (errno == ENOENT) return {};
        return SystemError("cannot delete", path);
    }
    return SyncDirectory(path);
}

}  // namespace engine
