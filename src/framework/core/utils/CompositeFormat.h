#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The composite formats texts are written in: "{0}", "{1}"... stand for the values, "{{" and "}}" for the braces
// (libfmt's syntax, which covers the game's formats).
class CompositeFormat {
public:
    // Nothing when the format is malformed: an unmatched brace, an index without a value, or a format part that a
    // text value cannot take.
    static std::optional<std::string> TryFormat(std::string_view format, const std::vector<std::string>& values);
    // The formatted text, or the format itself with an error naming `where` when it is malformed.
    static std::string FormatOrKeep(std::string_view format, const std::vector<std::string>& values,
                                    std::string_view where);
};

}  // namespace game
