#include "framework/core/utils/CompositeFormat.h"

#include "platform/core/Debug.h"

namespace game {

std::optional<std::string> CompositeFormat::TryFormat(std::string_view format, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 >= format.size() || format[i + 1] != '}') return std::nullopt;
            out += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        size_t j = i + 1;
        size_t index = 0;
        bool hasDigit = false;
        // Six digits bound the index far above any value list while keeping the arithmetic in range.
        while (j < format.size() && format[j] >= '0' && format[j] <= '9' && j - i <= 6) {
            index = index * 10 + static_cast<size_t>(format[j] - '0');
            hasDigit = true;
            ++j;
        }
        if (!hasDigit || j >= format.size() || format[j] != '}' || index >= values.size()) return std::nullopt;
        out += values[index];
        i = j;
    }
    return out;
}

std::string CompositeFormat::FormatOrKeep(std::string_view format, const std::vector<std::string>& values,
                                          std::string_view where) {
    if (std::optional<std::string> formatted = TryFormat(format, values)) return *formatted;
    engine::Debug::LogError(std::string(where) + ": malformed format \"" + std::string(format) + "\" for " +
                            std::to_string(values.size()) + " value(s); the text is shown unformatted");
    return std::string(format);
}

}  // namespace game
