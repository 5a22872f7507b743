#include "framework/core/utils/StringUtils.h"

#include <cctype>

namespace game {

namespace {

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The word characters of \b. Bytes of multi-byte UTF-8 count as word characters, as the letters they mostly
// encode would; only the character classes of the words themselves are ASCII.
bool IsWordChar(char c) {
    return IsUpper(c) || IsLower(c) || IsDigit(c) || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

// The pattern is matched by hand: a regex engine per call would be slow, and its idea of \b differs between
// libraries. Returns the length of the match that starts at pos, or 0 when none does. The alternatives are tried in
// the pattern's order, each with its greedy backtracking, exactly as a backtracking regex would.
size_t MatchAt(std::string_view text, size_t pos) {
    const size_t n = text.size();
    auto upperAt = [&](size_t i) { return i < n && IsUpper(text[i]); };
    auto lowerAt = [&](size_t i) { return i < n && IsLower(text[i]); };
    auto digitAt = [&](size_t i) { return i < n && IsDigit(text[i]); };

    // [A-Z]{2,}(?=[A-Z][a-z]+[0-9]*|\b): the longest run of capitals that is followed by a capitalised word or
    // by a word boundary (the run ends in a word character, so the boundary means a non-word character or the end).
    size_t run = 0;
    while (upperAt(pos + run)) ++run;
    for (size_t len = run; len >= 2; --len) {
        const size_t next = pos + len;
        const bool capitalisedWord = upperAt(next) && lowerAt(next + 1);
        const bool boundary = next == n || !IsWordChar(text[next]);
        if (capitalisedWord || boundary) return len;
    }

    // [A-Z]?[a-z]+[0-9]*
    size_t start = pos;
    if (upperAt(start) && lowerAt(start + 1)) ++start;
    if (lowerAt(start)) {
        size_t end = start;
        while (lowerAt(end)) ++end;
        while (digitAt(end)) ++end;
        return end - pos;
    }

    // [A-Z]
    if (upperAt(pos)) return 1;

    // [0-9]+
    size_t end = pos;
    while (digitAt(end)) ++end;
    return end - pos;
}

}  // namespace

std::string StringUtils::ToLower(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

std::string StringUtils::ToSnakeCase(std::string_view text) {
    std::string result;
    result.reserve(text.size() + text.size() / 2);
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t length = MatchAt(text, pos);
        if (length == 0) {
            ++pos;
            continue;
        }
        if (pos > 0) result += '_';
        for (size_t i = pos; i < pos + length; ++i)
            result += IsUpper(text[i]) ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        pos += length;
    }
    return result;
}

}  // namespace game
