#pragma once

namespace game {

// The preset names the game's code asks the rigs for.
struct CameraTypes {
    static constexpr const char* Empty = "";
    static constexpr const char* DefaultCamera = "Default";
    static constexpr const char* PlayerGameCamera = "PlayerGameCamera";
    static constexpr const char* WeaponShopCamera = "WeaponShopCamera";
};

}  // namespace game
