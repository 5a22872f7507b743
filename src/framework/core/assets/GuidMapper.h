#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace game {

// The GUID table: content/guids maps each asset's GUID to its project path ("Assets/Resources/Screens/Win.template"),
// so data can name screens and levels that are loaded only when needed. One entry per line: the GUID in the first 32
// characters, the path in the rest of the line, untrimmed (a carriage return stays part of the path). Empty lines are
// ignored, and so is a UTF-8 byte-order mark at the start. Errors name the file and the line. The table is read once;
// engine::Reset() forgets it.
class GuidMapper {
public:
    static constexpr size_t GuidLength = 32;

    // The content folder of the installed engine::FileResources (the read-only data folder of a desktop build)
    // combined with "guids"; "" when the resources are not read from files (tests' MemoryResources).
    static std::string GuidsPath();

    // The boot's call before the first scene loads, once the content's resources are installed: reads the table so
    // that no lookup reads the disk in the middle of a frame.
    static void RuntimeInitialize();

    // Reads the table from GuidsPath() unless it has been read. A missing file logs its error and leaves the table
    // empty; it is not tried again.
    static void Parse();
    // Parse() from this text in place of the file (the fuzz target, and tools that hold the table in memory);
    // `source` names it in the errors.
    static void ParseContent(std::string_view content, const std::string& source = "guids");
    static bool IsParsed();

    // The project path of the GUID, or "" when the table has none.
    static std::string GuidToAssetPath(std::string_view guid);
};

}  // namespace game
