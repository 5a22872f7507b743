/*
 * Changes the case of UTF-8 text by decoding one code point at a time, mapping it and encoding the
 * result. NextCodePoint and AppendUtf8 are the two halves of that loop, and the decoder also
 * serves text measurement.
 */
#include "platform/ui/TextCase.h"

#include <locale.h>
#include <clocale>
#include <cwctype>

namespace engine {

namespace {

// The case tables of the C library's built-in UTF-8 locale: the same on every machine, whatever the user's locale.
locale_t Utf8Locale() {
    // Created once on first use and kept for the whole run; newlocale gives null when the system
    // lacks this locale.
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

template <class Map>
std::string MapCase(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const size_t start = i;
        bool valid = true;
        const char32_t c = NextCodePoint(text, i, valid);
        if (!valid) {
            // The raw bytes are copied, because encoding the returned value would turn a stray
            // 0xE9 into two bytes.
            out.append(text.substr(start, i - start));
            continue;
        }
        AppendUtf8(out, map(c));
    }
    return out;
}

char32_t Ascii(char32_t c, bool upper) {
    if (upper && c >= U'a' && c <= U'z') return c - 32;
    if (!upper && c >= U'A' && c <= U'Z') return c + 32;
    return c;
}

char32_t Map(char32_t c, bool upper) {
    const locale_t locale = Utf8Locale();
    // Without the locale only A-Z and a-z change case; other code points pass through.
    if (locale == static_cast<locale_t>(nullptr)) return Ascii(c, upper);
    const wint_t w = static_cast<wint_t>(c);
    return static_cast<char32_t>(upper ? towupper_l(w, locale) : towlower_l(w, locale));
}

}  // namespace

// Needs i < text.size(), as the lead byte is read unchecked. The lead's high bits give the length,
// and each following byte adds six bits: C3 A9 has length 2, starts as 3 and becomes (3 << 6) |
// 0x29 = 0xE9.
char32_t NextCodePoint(std::string_view text, size_t& i, bool& valid) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // Length 0 marks a byte that cannot start a sequence; one cut off by the end of the text is
    // invalid too.
    valid = length > 0 && i + length <= text.size();
    char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    for (int k = 1; valid && k < length; ++k) {
        const unsigned char next = byte(i + k);
        valid = (next & 0xC0) == 0x80;
        c = (c << 6) | (next & 0x3F);
    }
    // Overlong forms and surrogates are not text.
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    // C0 80 decodes to 0, below the two-byte minimum of 0x80, and is refused.
    valid = valid && c >= kMinimum[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    if (!valid) {
        // Skipping just one byte lets the next call pick up a valid sequence that starts right
        // after it.
        ++i;
        return lead;
    }
    i += length;
    return c;
}

// Expects a code point in the Unicode range and does not check it. 0xE9 becomes C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string TextCase::ToUpper(std::string_view text) {
    return MapCase(text, [](char32_t c) { return Map(c, true); });
}

std::string TextCase::ToLower(std::string_view text) {
    return MapCase(text, [](char32_t c) { return Map(c, false); });
}

}  // namespace engine
