#pragma once

#include "platform/core/Fields.h"

namespace game {

// The body slot one element of a skin's look dresses. Stored by number: Head, Chest and Pelvis were added after
// GloveLeft and keep their numbers.
enum class SkinType : int {
    None = 0,
    FullBody = 1,
    Hat = 2,
    Eyes = 3,
    Mouth = 4,
    Torso = 5,
    Legs = 6,
    Foot = 7,
    Gloves = 8,
    Cape = 9,
    Face = 10,
    Kit = 11,
    GloveRight = 12,
    GloveLeft = 13,
    Head = 20,
    Chest = 21,
    Pelvis = 22,
    UpArmR = 14,
    LowArmR = 15,
    HandR = 16,
    UpArmL = 17,
    LowArmL = 18,
    HandL = 19,
    UpLegR = 23,
    LowLegR = 24,
    FootR = 25,
    UpLegL = 26,
    LowLegL = 27,
    FootL = 28,
    Cloak = 29,
};

}  // namespace game

template <>
struct engine::EnumNames<game::SkinType> {
    static constexpr EnumValue values[] = {
        {"None", 0},     {"FullBody", 1},  {"Hat", 2},      {"Eyes", 3},     {"Mouth", 4},     {"Torso", 5},
        {"Legs", 6},     {"Foot", 7},      {"Gloves", 8},   {"Cape", 9},     {"Face", 10},     {"Kit", 11},
        {"GloveRight", 12}, {"GloveLeft", 13}, {"Head", 20}, {"Chest", 21},  {"Pelvis", 22},   {"UpArmR", 14},
        {"LowArmR", 15}, {"HandR", 16},    {"UpArmL", 17},  {"LowArmL", 18}, {"HandL", 19},    {"UpLegR", 23},
        {"LowLegR", 24}, {"FootR", 25},    {"UpLegL", 26},  {"LowLegL", 27}, {"FootL", 28},    {"Cloak", 29}};
};
