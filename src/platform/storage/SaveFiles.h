#pragma once

#include <nlohmann/json.hpp>

#include <exception>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/storage/SaveCodec.h"

namespace engine {

// The game's save-file library: typed values under string keys, in the default file or a named one, each file one
// JSON document (an object of key to value, see SaveCodec for the forms) in the data directory. Files are parsed once
// and cached, so a Load of a known file never touches the disk; every Save rewrites its whole file atomically.
//
// Nothing here throws on bad data. A refused file name, a corrupt file or a key stored as another type is logged as
// an error and reads as the default (or the call does nothing); the rest of the file stays as it is.
class SaveFiles {
public:
    static constexpr std::string_view DefaultFile = "GameData.es3";
    // DeleteAll removes the files with this extension (and their leftover temporaries), nothing else. A value whose
    // write failed is forgotten with them.
    static constexpr std::string_view SaveExtension = ".es3";

    // --- Where the files live. Default "data" under the working directory; changing it drops the cache.
    static void SetDirectory(std::filesystem::path directory);
    static const std::filesystem::path& directory();

    // --- Values.
    template <class T>
    static T Load(std::string_view key, const T& defaultValue, std::string_view file = DefaultFile);
    static std::string Load(std::string_view key, const char* defaultValue, std::string_view file = DefaultFile) {
        return Load<std::string>(key, std::string(defaultValue), file);
    }
    // A map of string keys (as Load<std::map<std::string, V>>) read entry by entry: an entry that does not read as V
    // is logged and skipped, so one damaged entry does not cost the others.
    template <class V>
    static std::map<std::string, V> LoadEntries(std::string_view key, std::string_view file = DefaultFile);
    // False when nothing was written (a refused name or value, an unreadable file, or a disk error; all logged).
    template <class T>
    static bool Save(std::string_view key, const T& value, std::string_view file = DefaultFile);
    static void DeleteKey(std::string_view key, std::string_view file = DefaultFile);
    static bool KeyExists(std::string_view key, std::string_view file = DefaultFile);

    // --- Files.
    static bool FileExists(std::string_view file = DefaultFile);
    static void DeleteFile(std::string_view file = DefaultFile);
    static void DeleteAll();
    // Clears the player-preferences store (Preferences::DeleteAll).
    static void ClearPreferences();

    // Forgets every parsed file, so the next access reads the disk again (tests prove round trips with it).
    static void ClearCache();

    // Empty when `file` may be used; otherwise why not. A name must stay inside the data directory: no "/" or "\",
    // no "..", not empty, UTF-8, and none of the names the store keeps for itself (the preferences file, "*.tmp",
    // "*.corrupt", "*.corrupt.<n>").
    static std::string CheckFileName(std::string_view file);

private:
    // The stored value, or null when the key (or the file) is absent or the name is refused.
    static const nlohmann::json* Find(std::string_view key, std::string_view file);
    static bool Store(std::string_view key, nlohmann::json value, std::string_view file);
    static bool Accept(std::string_view file);
    static void ReportWrongType(std::string_view key, std::string_view file, const std::string& problem);
    static void ReportBadEntry(std::string_view key, std::string_view file, const std::string& entry,
                               const std::string& problem);
    static void ReportFailure(std::string_view what, std::string_view key, std::string_view file,
                              const std::string& problem);
};

template <class T>
T SaveFiles::Load(std::string_view key, const T& defaultValue, std::string_view file) {
    try {
        const nlohmann::json* stored = Find(key, file);
        if (!stored) return defaultValue;
        T value{};
        std::string problem;
        if (SaveCodec::Read(*stored, value, problem)) return value;
        ReportWrongType(key, file, problem);
    } catch (const std::exception& e) {
        ReportFailure("load", key, file, e.what());
    }
    return defaultValue;
}

template <class V>
std::map<std::string, V> SaveFiles::LoadEntries(std::string_view key, std::string_view file) {
    std::map<std::string, V> entries;
    try {
        const nlohmann::json* stored = Find(key, file);
        if (!stored) return entries;
        if (!stored->is_object()) {
            ReportWrongType(key, file, "expected a map, found " + SaveCodec::Describe(*stored));
            return entries;
        }
        for (const auto& [entry, item] : stored->items()) {
            V value{};
            std::string problem;
            if (SaveCodec::Read(item, value, problem))
                entries.emplace(entry, std::move(value));
            else
                ReportBadEntry(key, file, entry, problem);
        }
    } catch (const std::exception& e) {
        ReportFailure("load", key, file, e.what());
        entries.clear();
    }
    return entries;
}

template <class T>
bool SaveFiles::Save(std::string_view key, const T& value, std::string_view file) {
    try {
        std::string problem;
        nlohmann::json json = SaveCodec::Write(value, problem);
        if (!problem.empty()) {
            ReportFailure("save", key, file, problem);
            return false;
        }
        return Store(key, std::move(json), file);
    } catch (const std::exception& e) {
        ReportFailure("save", key, file, e.what());
        return false;
    }
}

}  // namespace engine
