/*
 * Reads, replaces, removes and sets aside whole files, and creates directories, with errors
 * returned as text instead of thrown by its own code. Replacement follows a fixed order: create a
 * temporary file, write, flush, close, rename, then flush the directory. Operations that change a
 * directory entry end with that same directory flush. Interrupted reads, writes and flushes are
 * retried, while other failures become a message built from errno.
 */
#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/storage/StorageSystemCalls.h"

namespace engine {

namespace {

// Names a write tries before it gives up: only leftovers of killed processes with this one's id take them.
constexpr int kTemporaryAttempts = 100;

StorageSystemCalls& Calls() {
    return StorageSystemCalls::Instance();
}

std::string Quoted(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

// Reads errno, so it must be called right after the failing call, before another call can change
// it.
std::string SystemError(std::string_view what, const std::filesystem::path& path) {
    return std::string(what) + " " + Quoted(path) + ": " + std::strerror(errno);
}

// Closes on every path out of a function; a close error after a read has nothing left to lose.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // The close of a written file reports late write errors, so its result counts.
    int Close() {
        int result = ::close(fd_);
        // Stops the destructor from closing the number again, when it might already belong to
        // another open file.
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        ssize_t n = Calls().write(fd, content.data(), content.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take only part of the data: if 4 of 10 bytes are accepted, the loop goes on
        // with the remaining 6.
        content.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

int FsyncRetrying(int fd) {
    int result;
    do result = Calls().fsync(fd);
    while (result != 0 && errno == EINTR);
    return result;
}

std::filesystem::path DirectoryOf(const std::filesystem::path& path) {
    std::filesystem::path dir = path.parent_path();
    // A bare name such as "save.json" has an empty parent, which cannot be opened; "." stands for
    // the same directory.
    return dir.empty() ? std::filesystem::path(".") : dir;
}

// A new or removed directory entry is only durable once the directory itself is on the disk.
std::string SyncDirectoryOf(const std::filesystem::path& entry) {
    const std::filesystem::path dir = DirectoryOf(entry);
    Descriptor fd(Calls().open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    if (fd.get() < 0) return SystemError("cannot open directory", dir);
    if (FsyncRetrying(fd.get()) != 0) return SystemError("cannot flush directory", dir);
    return {};
}

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

std::filesystem::path AtomicFile::TemporaryPathFor(const std::filesystem::path& target, int attempt) {
    std::filesystem::path tmp = target;
    // Only the name is extended, so the file stays in the target's directory and the final rename
    // does not cross file systems.
    tmp += "." + std::to_string(::getpid()) + (attempt > 0 ? "-" + std::to_string(attempt) : "") + ".tmp";
    return tmp;
}

std::optional<std::string> AtomicFile::TargetOfTemporary(std::string_view fileName) {
    constexpr std::string_view kEnd = ".tmp";
    if (fileName.size() <= kEnd.size() || fileName.substr(fileName.size() - kEnd.size()) != kEnd) return std::nullopt;
    std::string_view target = fileName.substr(0, fileName.size() - kEnd.size());
    const size_t dot = target.rfind('.');
    // A leading dot belongs to the name itself; cutting there would leave an empty target.
    if (dot == std::string_view::npos || dot == 0) return std::string(target);
    std::string_view unique = target.substr(dot + 1);
    const size_t dash = unique.find('-');
    // "save.json.42-1.tmp" has the unique part "42-1" and gives "save.json". In "save.json.tmp"
    // the part after the last dot is "json", not digits, so only ".tmp" is removed.
    const bool isUnique = dash == std::string_view::npos
                              ? AllDigits(unique)
                              : AllDigits(unique.substr(0, dash)) && AllDigits(unique.substr(dash + 1));
    return std::string(isUnique ? target.substr(0, dot) : target);
}

std::string AtomicFile::Write(const std::filesystem::path& target, std::string_view content) {
    // O_EXCL | O_NOFOLLOW: a name already taken, by another writer or a planted link, is never written through.
    std::filesystem::path tmp;
    int created = -1;
    for (int attempt = 0; created < 0; ++attempt) {
        tmp = TemporaryPathFor(target, attempt);
        created = Calls().open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Only a taken name is worth another attempt. The hundredth failure, at attempt 99,
        // returns even for that.
        if (created < 0 && (errno != EEXIST || attempt + 1 == kTemporaryAttempts))
            return SystemError("cannot create", tmp);
    }
    Descriptor fd(created);
    std::string error;
    if (!WriteAll(fd.get(), content))
        error = SystemError("cannot write", tmp);
    else if (FsyncRetrying(fd.get()) != 0)
        error = SystemError("cannot flush", tmp);
    // Closed whether or not the write worked, but the first error is the one reported.
    if (fd.Close() != 0 && error.empty()) error = SystemError("cannot close", tmp);
    // The data is flushed before this point; renaming earlier could leave the target's name on
    // unwritten content after a crash. Until the rename succeeds the target is untouched.
    if (error.empty() && ::rename(tmp.c_str(), target.c_str()) != 0) error = SystemError("cannot rename over", target);
    if (!error.empty()) {
        ::unlink(tmp.c_str());
        return error;
    }
    // An error from here comes after the rename: the target already has the new content, and only
    // its survival of a power loss is uncertain.
    return SyncDirectoryOf(target);
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path, std::string& error) {
    // Callers tell a missing file from a failure by this string, so text left from an earlier call
    // must go.
    error.clear();
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    Descriptor fd(Calls().open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0));
    if (fd.get() < 0) {
        // ENOTDIR means that a parent in the path is a plain file, so the file cannot exist
        // either.
        if (errno != ENOENT && errno != ENOTDIR) error = SystemError("cannot open", path);
        return std::nullopt;
    }
    struct stat info {};
    // Inspects the open descriptor, not the path, so the checks apply to the very file that is
    // read even if the name is replaced meanwhile.
    if (::fstat(fd.get(), &info) != 0) {
        error = SystemError("cannot inspect", path);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        error = Quoted(path) + " is not a regular file";
        return std::nullopt;
    }
    const std::string tooLarge = Quoted(path) + " is larger than " + std::to_string(MaxSize >> 20) + " MiB";
    if (static_cast<uintmax_t>(info.st_size) > MaxSize) {
        error = tooLarge;
        return std::nullopt;
    }
    std::string content;
    // The size check above bounds this reservation. The size is only a hint, as the loop reads
    // until end of file.
    content.reserve(static_cast<size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        ssize_t n = Calls().read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = SystemError("cannot read", path);
            return std::nullopt;
        }
        if (n == 0) break;
        // It may have grown since the fstat.
        if (content.size() + static_cast<size_t>(n) > MaxSize) {
            error = tooLarge;
            return std::nullopt;
        }
        content.append(buffer, static_cast<size_t>(n));
    }
    return content;
}

std::string AtomicFile::Remove(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) != 0) {
        // Nothing was removed, so there is no directory change to flush.
        if (errno == ENOENT) return {};
        return SystemError("cannot delete", path);
    }
    return SyncDirectoryOf(path);
}

std::string AtomicFile::MoveAside(const std::filesystem::path& path, std::filesystem::path& aside) {
    for (int n = 0; n < MaxQuarantined; ++n) {
        aside = path;
        aside += n == 0 ? std::string(".corrupt") : ".corrupt." + std::to_string(n);
        // Both names are in one directory, so a single flush covers the old entry and the new one.
        // The no-replace rename tests and takes the name in one step, and EEXIST moves on to the
        // next number.
        if (Calls().renameNoReplace(path.c_str(), aside.c_str()) == 0) return SyncDirectoryOf(path);
        if (errno != EEXIST) {
            std::string error = SystemError("cannot rename", path);
            return error + " to " + Quoted(aside.filename());
        }
    }
    return "no free name for a corrupt copy of " + Quoted(path) + " (" + std::to_string(MaxQuarantined) +
           " are kept already)";
}

std::string AtomicFile::MakeDirectories(const std::filesystem::path& directory) {
    std::filesystem::path dir = directory.lexically_normal();
    // A trailing slash leaves an empty last component: "saves/slot/" becomes "saves/slot".
    if (!dir.has_filename()) dir = dir.parent_path();
    std::vector<std::filesystem::path> missing;
    // Walks up to the nearest existing directory. For "a/b/c" with only "a" present it collects
    // "a/b/c" and then "a/b". A relative path ends at an empty parent, the current directory.
    for (std::filesystem::path p = dir; !p.empty(); p = p.parent_path()) {
        struct stat info {};
        if (::stat(p.c_str(), &info) == 0) {
            if (!S_ISDIR(info.st_mode)) return Quoted(p) + " is not a directory";
            break;
        }
        // Not a directory: some parent is a file, which the walk up finds and names.
        if (errno != ENOENT && errno != ENOTDIR) return SystemError("cannot inspect directory", p);
        missing.push_back(p);
        // The root is its own parent, so the walk would not end there by itself.
        if (p == p.parent_path()) break;
    }
    // Collected deepest first, so the reverse order makes each parent before its child.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (::mkdir(it->c_str(), 0755) != 0) {
            if (errno == EEXIST) continue;  // made by someone else meanwhile
            return SystemError("cannot make directory", *it);
        }
        std::string error = SyncDirectoryOf(*it);
        if (!error.empty()) return error;
    }
    return {};
}

}  // namespace engine
