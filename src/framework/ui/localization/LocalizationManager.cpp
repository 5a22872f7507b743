/*
 * Picks a language table on awaking, parses it into a dictionary and then tells the listeners to
 * refresh. Lookups go through GetString, which unescapes the stored value at each call and applies
 * the letter case last. The dictionary keeps values as written in the table, so a bad escape harms
 * only its own text. One shared reference, reached through I(), leads the texts to their manager.
 */
#include "framework/ui/localization/LocalizationManager.h"

#include "platform/core/ResetHooks.h"
#include "platform/ui/TextCase.h"

namespace game {

namespace {
// Holds the shared manager. The first call also registers, once, a hook that empties the
// reference, so that a reset does not leave the old manager in place.
Ref<LocalizationManager>& Current() {
    static Ref<LocalizationManager> current;
    static const bool registered = (engine::ResetHooks::Add([] { current = nullptr; }), true);
    (void)registered;
    return current;
}

// The value of one hex digit in either case, or -1 for any other character.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// `digits` hex digits at `i`, moving past them; nothing when there are fewer.
std::optional<char32_t> ReadHex(std::string_view text, size_t& i, int digits) {
    char32_t value = 0;
    for (int d = 0; d < digits; ++d, ++i) {
        const int digit = i < text.size() ? HexValue(text[i]) : -1;
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<char32_t>(digit);
    }
    return value;
}

// ASCII letters, digits and underscore. Unescape refuses a backslash before one of these unless it
// has a meaning for it.
bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
}  // namespace

Ref<LocalizationManager> LocalizationManager::I() {
    return Current();
}

// Replaces the present manager without a check. After a null, the next manager to awake takes the
// place.
void LocalizationManager::SetI(Ref<LocalizationManager> manager) {
    Current() = std::move(manager);
}

void LocalizationManager::Awake() {
    // A later manager loads its own table too but does not displace the first.
    if (!Current()) Current() = this;
    _currentLanguage = engine::Engine::Instance().device().systemLanguage;
    const LocalizationData* data = ChooseData();
    if (!data) {
        Debug::LogError("LocalizationManager on '" + sceneObject().name() +
                        "': no table for the device's language and no English table; texts show their keys");
    } else if (!data->commonAsset) {
        Debug::LogError("LocalizationManager on '" + sceneObject().name() +
                        "': the chosen language has no table asset; texts show their keys");
    } else {
        _commonLocalization = SplitTsvToDictionary(data->commonAsset->text());
    }
    // Raised even when no table was found, so listeners still refresh and show their keys. It has
    // to follow the load, because they call GetString from the event.
    LocalizationUpdated.Invoke();
}

// An exact language match wins at once, wherever it stands in the list. The first English entry is
// only remembered for the case that the loop finds no match; null means neither exists.
const LocalizationData* LocalizationManager::ChooseData() const {
    const LocalizationData* english = nullptr;
    for (const LocalizationData& data : dataContainer.localizations) {
        if (data.language == _currentLanguage) return &data;
        if (!english && data.language == engine::SystemLanguage::English) english = &data;
    }
    return english;
}

std::string LocalizationManager::GetString(std::string_view key, CaseType caseType) const {
    const auto found = _commonLocalization.find(key);
    // The key is returned untouched, without the letter case applied.
    if (found == _commonLocalization.end()) return std::string(key);
    // Unescaping comes before the case change; upper-casing first would turn \n into \N, which is
    // a bad escape.
    std::optional<std::string> value = Unescape(found->second);
    if (!value) {
        Debug::LogError("LocalizationManager: the text of \"" + std::string(key) +
                        "\" has a bad escape; it is shown as written");
        value = found->second;
    }
    switch (caseType) {
        case CaseType::Original:
            return *value;
        case CaseType::Upper:
            return engine::TextCase::ToUpper(*value);
        case CaseType::Lower:
            return engine::TextCase::ToLower(*value);
    }
    // Reached only by a caseType outside the enumerators, which answers the key.
    return std::string(key);
}

// The views point into the given text, which must outlive them.
std::vector<std::string_view> LocalizationManager::SplitToLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    // Runs one step past the end so that a last line without a line break is stored too. A CR LF
    // pair yields an extra empty line: "a\r\nb" gives "a", "" and "b". SplitLines skips the empty
    // one, as it has no tab.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
            lines.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return lines;
}

LocalizationManager::Dictionary LocalizationManager::SplitLines(const std::vector<std::string_view>& lines) {
    Dictionary dictionary;
    for (std::string_view line : lines) {
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos || line.find('\t', tab + 1) != std::string_view::npos) continue;
        dictionary.insert_or_assign(std::string(line.substr(0, tab)), std::string(line.substr(tab + 1)));
    }
    return dictionary;
}

// Copies plain characters and decodes one escape per turn of the loop. The index moves past each
// part as it is read, so every branch must leave it on the first unread character.
std::optional<std::string> LocalizationManager::Unescape(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (size_t i = 0; i < value.size();) {
        if (value[i] != '\\') {
            out += value[i++];
            continue;
        }
        // A backslash at the very end has nothing to escape.
        if (++i >= value.size()) return std::nullopt;
        const char c = value[i++];
        switch (c) {
            case 'a':
                out += '\a';
                continue;
            case 'b':
                out += '\b';
                continue;
            case 'e':
                out += '\x1B';
                continue;
            case 'f':
                out += '\f';
                continue;
            case 'n':
                out += '\n';
                continue;
            case 'r':
                out += '\r';
                continue;
            case 't':
                out += '\t';
                continue;
            case 'v':
                out += '\v';
                continue;
            default:
                break;
        }
        if (c >= '0' && c <= '7') {
            // Up to three octal digits, kept to one byte's worth as the pattern language does.
            int code = c - '0';
            // \101 gives 1 * 64 + 0 * 8 + 1 = 65, the letter A; \777 gives 511, which the mask
            // below cuts to 255.
            for (int d = 1; d < 3 && i < value.size() && value[i] >= '0' && value[i] <= '7'; ++d)
                code = code * 8 + (value[i++] - '0');
            engine::AppendUtf8(out, static_cast<char32_t>(code & 0xFF));
        } else if (c == 'x' || c == 'u') {
            // The digit count is exact: \x41 is the letter A, while \x4 followed by a non-hex
            // character fails.
            std::optional<char32_t> unit = ReadHex(value, i, c == 'x' ? 2 : 4);
            if (!unit) return std::nullopt;
            char32_t codePoint = *unit;
            if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
                // A high surrogate takes the low one of its pair; alone it is no character UTF-8 can hold.
                if (i + 1 >= value.size() || value[i] != '\\' || value[i + 1] != 'u') return std::nullopt;
                // Reads ahead on a copy of the index, which is taken over only once the low half
                // has proved valid.
                size_t next = i + 2;
                std::optional<char32_t> low = ReadHex(value, next, 4);
                if (!low || *low < 0xDC00 || *low > 0xDFFF) return std::nullopt;
                // Each half carries ten bits. For D83D and DE00 this is 0x10000 + 0xF400 + 0x200 =
                // 0x1F600.
                codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (*low - 0xDC00);
                i = next;
            } else if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) {
                // A low half that no high half came before.
                return std::nullopt;
            }
            engine::AppendUtf8(out, codePoint);
        } else if (c == 'c') {
            if (i >= value.size()) return std::nullopt;
            char letter = value[i++];
            // Control letters count from '@' in either case, so \cA and \ca both give 1 and \c[
            // gives 27.
            if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
            const int code = letter - '@';
            if (code < 0 || code >= 32) return std::nullopt;
            out += static_cast<char>(code);
        } else if (IsWordChar(c)) {
            // Word characters without a meaning above are errors, as in \d or \8.
            return std::nullopt;
        } else {
            out += c;
        }
    }
    return out;
}

void LocalizationManager::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    // Only the list of tables is a field; the language and the dictionary are worked out in Awake.
    visitor("dataContainer", dataContainer);
}

}  // namespace game
