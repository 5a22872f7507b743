#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reads and crash-safe replacement of a file. A write goes to "NAME.tmp" beside the target, is flushed to
// the disk, renamed over the target and the directory is flushed too, so after a crash or a power loss the target
// holds either its old or its new content, never a mix or nothing.
class AtomicFile {
public:
    // Empty on success, otherwise what failed (with the system's reason).
    static std::string Write(const std::filesystem::path& target, std::string_view content);
    // nullopt when the file does not exist; `error` is set when it exists but cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& path, std::string& error);
    // Removes the file and flushes its directory. Empty on success or when there was no such file.
    static std::string Remove(const std::filesystem::path& path);

    static std::filesystem::path TemporaryPathFor(const std::filesystem::path& target);
};

}  // namespace engine
