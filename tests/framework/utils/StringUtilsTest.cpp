// GCC 12 with the sanitizers reports a false maybe-uninitialized inside std::regex's own std::function members; the
// regex serves only as this test's reference, so the warning is silenced for this file alone.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "framework/core/utils/StringUtils.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace game {
namespace {

TEST(StringUtilsTest, ToSnakeCase) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"WinScreen", "win_screen"},
        {"HUDScreen", "hud_screen"},
        {"Level2Screen", "level2_screen"},
        {"ChooseRewardScreen", "choose_reward_screen"},
        {"_WinScreen", "_win_screen"},
        {" WinScreen", "_win_screen"},
        {"Win Screen", "win_screen"},
        {"Screen2", "screen2"},
        {"2Screen", "2_screen"},
        {"Screen22Win", "screen22_win"},
        {"ABC", "abc"},
        {"ABCDef", "abc_def"},
        {"ABCdef", "ab_cdef"},
        {"GetHTTPResponse", "get_http_response"},
        {"HUD2Screen", "h_u_d_2_screen"},  // a digit right after capitals is no word boundary
        {"HUD_Screen", "h_u_d_screen"},    // nor is an underscore, a word character too
        {"HUD Screen", "hud_screen"},
        {"HUD\xC3\xA9", "h_u_d"},  // a non-ASCII letter is a word character and belongs to no word
        {"A", "a"},
        {"", ""},
        {"winscreen", "winscreen"},
        {"___", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtils::ToSnakeCase(c.text), c.expected) << '"' << c.text << '"';
}

// The same rule written with a regex engine, as the reference for the hand-written matcher. The \b after the
// capitals is spelled as "no word character follows": the two are the same there (the last capital is a word
// character), and libstdc++ loses the character before a lookahead, so its \b inside one misreads the first match.
std::string ReferenceSnakeCase(const std::string& text) {
    static const std::regex pattern("[A-Z]{2,}(?=[A-Z][a-z]+[0-9]*|(?![A-Za-z0-9_]))|[A-Z]?[a-z]+[0-9]*|[A-Z]|[0-9]+");
    std::string result;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
        if (it->position() > 0) result += '_';
        for (char ch : it->str()) result += (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
    }
    return result;
}

TEST(StringUtilsTest, ToSnakeCaseAgreesWithTheRegexOnEveryShortText) {
    // Every text of up to five characters over capitals, small letters, a digit and two separators.
    const std::string alphabet = "ABab1_ ";
    std::string text;
    int mismatches = 0;
    auto check = [&](auto&& self, size_t length) -> void {
        if (mismatches > 10) return;
        const std::string expected = ReferenceSnakeCase(text);
        const std::string actual = StringUtils::ToSnakeCase(text);
        if (actual != expected) {
            ++mismatches;
            ADD_FAILURE() << '"' << text << "\" gives " << actual << ", the regex " << expected;
        }
        if (length == 5) return;
        for (char ch : alphabet) {
            text.push_back(ch);
            self(self, length + 1);
            text.pop_back();
        }
    };
    check(check, 0);
}

}  // namespace
}  // namespace game
