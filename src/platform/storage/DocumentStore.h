#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The write-through cache behind the save files and the preferences: one JSON object per file of the data
// directory, parsed on first use and kept; every change rewrites the whole file atomically. `owner` prefixes the log
// lines ("SaveFiles", "Preferences").
//
// A file that was read but does not parse (or whose root is not an object) is logged, moved aside to the first free
// "NAME.corrupt", "NAME.corrupt.1", ... and read as empty, so the game goes on with defaults. A file that exists but
// cannot be read (a directory or FIFO in its place, larger than AtomicFile::MaxSize, a failing read, too many open
// files), or a corrupt one that cannot be moved aside, is never replaced: it reads as empty and every change to it is
// refused with an error, until a later access reads it (each access tries again).
class DocumentStore {
public:
    static void SetDirectory(std::filesystem::path directory);
    static const std::filesystem::path& directory();
    static std::filesystem::path PathOf(std::string_view name);

    // The cached document, read from the disk the first time. Never null.
    static const nlohmann::json& Open(std::string_view name, std::string_view owner);
    // Sets or removes one key and rewrites the file. A value that cannot be written (text that is not UTF-8, a file
    // that would pass AtomicFile::MaxSize) leaves the document as it was; a failed disk write keeps the change in
    // memory for the next write to carry.
    static bool Put(std::string_view name, std::string_view key, nlohmann::json value, std::string_view owner);
    static bool Erase(std::string_view name, std::string_view key, std::string_view owner);
    // Deletes the file and its cached document.
    static bool Remove(std::string_view name, std::string_view owner);
    static bool ExistsOnDisk(std::string_view name);
    // The names with a cached document, including those whose writes never reached the disk.
    static std::vector<std::string> CachedNames();

    static void Forget(std::string_view name);
    static void ForgetAll();

    // Files nested deeper than this are refused as corrupt: deeper JSON has no meaning for a save file and would
    // cost unbounded stack when written back.
    static constexpr int MaxDepth = 64;
};

}  // namespace engine
