#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The write-through cache behind the save files and the preferences: one JSON object per file of the data
// directory, parsed on first use and kept; every change rewrites the whole file atomically. A file that does not
// parse, or whose root is not an object, is logged, moved aside to "NAME.corrupt" and read as empty, so the game
// goes on with defaults. `owner` prefixes the log lines ("SaveFiles", "Preferences").
class DocumentStore {
public:
    static void SetDirectory(std::filesystem::path directory);
    static const std::filesystem::path& directory();
    static std::filesystem::path PathOf(std::string_view name);

    // The cached document, read from the disk the first time. Never null.
    static const nlohmann::json& Open(std::string_view name, std::string_view owner);
    // Sets or removes one key and rewrites the file. A value that cannot be written (text that is not UTF-8) leaves
    // the document as it was; a failed disk write keeps the change in memory for the next write to carry.
    static bool Put(std::string_view name, std::string_view key, nlohmann::json value, std::string_view owner);
    static bool Erase(std::string_view name, std::string_view key, std::string_view owner);
    // Deletes the file and its cached document.
    static bool Remove(std::string_view name, std::string_view owner);
    static bool ExistsOnDisk(std::string_view name);

    static void Forget(std::string_view name);
    static void ForgetAll();

    // Files nested deeper than this are refused as corrupt: deeper JSON has no meaning for a save file and would
    // cost unbounded stack when written back.
    static constexpr int MaxDepth = 64;
};

}  // namespace engine
