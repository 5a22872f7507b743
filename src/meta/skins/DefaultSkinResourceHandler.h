/*
 * Passes itself to the store template as U; its Prefix() keeps its save keys apart from other
 * kinds' keys.
 */
#pragma once

#include "meta/skins/SkinsResourcesHandler.h"

namespace game {

// Character skins.
class DefaultSkinResourceHandler : public SkinsResourcesHandler<DefaultSkinResourceHandler> {
    ENGINE_TYPE(DefaultSkinResourceHandler, SkinsResourcesHandler<DefaultSkinResourceHandler>)

public:
    std::string Prefix() const override;
};

}  // namespace game
