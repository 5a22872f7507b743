#pragma once

#include "platform/core/Fields.h"

namespace game {

// The tutorial an attack zone asks the screens to show.
enum class TutorialType : int {
    None = 0,
    Chest = 1,
    Sword = 2,
    BulletWeapon = 3,
    DriveWeapon = 4,
};

}  // namespace game

template <>
struct engine::EnumNames<game::TutorialType> {
    static constexpr EnumValue values[] = {
        {"None", 0}, {"Chest", 1}, {"Sword", 2}, {"BulletWeapon", 3}, {"DriveWeapon", 4}};
};
