#pragma once

#include <string>
#include <string_view>

namespace game {

class StringUtils {
public:
    // The snake-case form of a type name: the words of
    //     [A-Z]{2,}(?=[A-Z][a-z]+[0-9]*|\b)|[A-Z]?[a-z]+[0-9]*|[A-Z]|[0-9]+
    // found left to right, lower-cased, each preceded by "_" unless it starts the text. Everything between words
    // (spaces, underscores, other signs) is dropped, so a text that starts with one gets a leading "_":
    // WinScreen -> win_screen, HUDScreen -> hud_screen, Level2Screen -> level2_screen, "_Win" -> _win.
    static std::string ToSnakeCase(std::string_view text);
    // ASCII letters lower-cased; every other byte kept.
    static std::string ToLower(std::string_view text);
};

}  // namespace game
