/*
 * Fills fmt placeholders with strings and turns a bad format into a result instead of an
 * exception: nullopt from TryFormat, the raw text plus a logged error from FormatOrKeep.
 */
#include "framework/core/utils/CompositeFormat.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "platform/core/Debug.h"

namespace game {

std::optional<std::string> CompositeFormat::TryFormat(std::string_view format, const std::vector<std::string>& values) {
    fmt::dynamic_format_arg_store<fmt::format_context> args;
    for (const std::string& value : values) args.push_back(value);
    try {
        // Throws format_error for "{1}" with one value or "{:d}" on a string; surplus values are
        // ignored.
        return fmt::vformat(format, args);
    } catch (const fmt::format_error&) {
        return std::nullopt;
    }
}

std::string CompositeFormat::FormatOrKeep(std::string_view format, const std::vector<std::string>& values,
                                          std::string_view where) {
    if (std::optional<std::string> formatted = TryFormat(format, values)) return *formatted;
    engine::Debug::LogError(std::string(where) + ": malformed format \"" + std::string(format) + "\" for " +
                            std::to_string(values.size()) + " value(s); the text is shown unformatted");
    return std::string(format);
}

}  // namespace game
