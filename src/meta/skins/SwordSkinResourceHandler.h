/*
 * Declares the sword store, which passes itself to its base template and overrides only the
 * prefix.
 */
#pragma once

#include "meta/skins/SkinsResourcesHandler.h"

namespace game {

// Sword skins.
class SwordSkinResourceHandler : public SkinsResourcesHandler<SwordSkinResourceHandler> {
    ENGINE_TYPE(SwordSkinResourceHandler, SkinsResourcesHandler<SwordSkinResourceHandler>)

public:
    std::string Prefix() const override;
};

}  // namespace game
