#pragma once

#include <string>
#include <string_view>

namespace engine {

// Unicode simple case mapping of UTF-8 text (each code point maps to one: "ß" stays). Bytes that are not valid
// UTF-8 are kept as they are.
class TextCase {
public:
    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);
};

// Decodes the code point at `i` and moves `i` past it; an invalid byte reads as itself and moves one byte.
char32_t NextCodePoint(std::string_view text, size_t& i, bool& valid);
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace engine
