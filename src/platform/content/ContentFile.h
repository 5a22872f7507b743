#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Bounds that keep a hostile content file from exhausting the game: past them a load is an error, never a crash.
// A content file (data asset, template, scene, settings) is at most this large:
constexpr size_t kMaxContentFileBytes = size_t{16} << 20;
// One file's load (a template with its nested instances, or a scene) makes at most this many objects:
constexpr size_t kMaxObjectsPerLoad = 100000;

// Reads a whole content file. False, with the reason in `problem`, when it is not a regular file, can't be opened,
// is larger than kMaxContentFileBytes or fails part-way: a partly read file is never taken as the whole one.
bool ReadContentFile(const std::filesystem::path& file, std::string& text, std::string& problem);

// Parses the JSON of a content file (comments allowed). False with "bad JSON: ..." (or the NUL byte's place) in
// `problem`. A number too large for a double does not refuse the file: it is left as a value that reads as that
// number's own error (OutOfRangeNumber), so only the field that holds it keeps its default.
bool ParseContentJson(std::string_view text, nlohmann::json& out, std::string& problem);

// "1e400 at line 3, column 12" for a number ParseContentJson could not hold; empty for every other value.
std::string OutOfRangeNumber(const nlohmann::json& value);

// What kind of value it is ("a string", "an array", ...), never the value itself: content nests without bound.
std::string DescribeJson(const nlohmann::json& value);

// A resource path in the one form the caches use ("Levels/./X" and "Levels//X" are "Levels/X"). Empty, with the
// reason in `problem`, when it is no resource path: empty, absolute, with "..", or holding a NUL byte.
std::string NormalizeResourcePath(std::string_view path, std::string* problem = nullptr);

}  // namespace engine
