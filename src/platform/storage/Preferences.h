#pragma once

#include <string_view>

namespace engine {

// The player-preferences store of ints, kept as one JSON object in "preferences.json" in the save files' data
// directory, cached and written atomically like them. A value that is not an int is logged and reads as the default.
class Preferences {
public:
    static constexpr std::string_view FileName = "preferences.json";

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Removes every key and the file itself.
    static void DeleteAll();
};

}  // namespace engine
