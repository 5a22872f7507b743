#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reads and crash-safe replacement of a file. A write goes to a temporary file of its own beside the
// target, is flushed to the disk, renamed over the target and the directory is flushed too, so after a crash or a
// power loss the target holds either its old or its new content, never a mix or nothing. The reads, writes,
// flushes and opens go through StorageSystemCalls.
class AtomicFile {
public:
    // Larger files are refused unread: nothing the game saves comes near it, and reading one would cost its size in
    // memory.
    static constexpr size_t MaxSize = size_t{64} << 20;

    // Empty on success, otherwise what failed, naming the file (with the system's reason).
    static std::string Write(const std::filesystem::path& target, std::string_view content);
    // nullopt when the file does not exist; `error` is set when it exists but cannot be read: it is not a regular
    // file (never opened in a way that could block), it is larger than MaxSize, or a system call failed.
    static std::optional<std::string> Read(const std::filesystem::path& path, std::string& error);
    // Removes the file and flushes its directory. Empty on success or when there was no such file.
    static std::string Remove(const std::filesystem::path& path);
    // Renames the file to the first free name of "NAME.corrupt", "NAME.corrupt.1", "NAME.corrupt.2", ..., never
    // replacing one. Empty on success (`aside` is the new path), otherwise what failed.
    static std::string MoveAside(const std::filesystem::path& path, std::filesystem::path& aside);
    // Makes the directory and its missing parents, flushing each new one into its parent so that it survives a
    // power loss. Empty on success, otherwise what failed, naming the directory.
    static std::string MakeDirectories(const std::filesystem::path& directory);

    // The temporary file a write of `target` tries: "NAME.<pid>.tmp", then "NAME.<pid>-1.tmp", ... while a name is
    // taken (a leftover of a killed process that had the same id). No two live processes share one.
    static std::filesystem::path TemporaryPathFor(const std::filesystem::path& target, int attempt = 0);
    // The file name a temporary file (or one of an older build, "NAME.tmp") was written for; nullopt for any other
    // name.
    static std::optional<std::string> TargetOfTemporary(std::string_view fileName);

    // How many "NAME.corrupt..." names MoveAside tries before it gives up.
    static constexpr int MaxQuarantined = 1000;
};

}  // namespace engine
