#pragma once

#include "meta/skins/SkinsResourcesHandler.h"

namespace game {

// Gun skins: the player's gun is this store's used skin.
class WeaponSkinResourceHandler : public SkinsResourcesHandler<WeaponSkinResourceHandler> {
    ENGINE_TYPE(WeaponSkinResourceHandler, SkinsResourcesHandler<WeaponSkinResourceHandler>)

public:
    std::string Prefix() const override;
};

}  // namespace game
