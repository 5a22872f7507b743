#pragma once

#include "meta/skins/SkinsResourcesHandler.h"

namespace game {

// The framework's example scenes' skins.
class ExampleSkinResourceHandler : public SkinsResourcesHandler<ExampleSkinResourceHandler> {
    ENGINE_TYPE(ExampleSkinResourceHandler, SkinsResourcesHandler<ExampleSkinResourceHandler>)

public:
    std::string Prefix() const override;
};

}  // namespace game
