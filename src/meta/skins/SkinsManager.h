#pragma once

#include <string>

#include "framework/core/singletons/SingletonComponent.h"
#include "meta/skins/SkinInfo.h"

namespace game {

// A hook for a game that shows skins elsewhere: the shop calls it, and in this game it does nothing.
class SkinsManager : public SingletonComponent<SkinsManager> {
    ENGINE_TYPE(SkinsManager, SingletonComponent<SkinsManager>)

public:
    void Initialize() override;
    virtual void SelectSkin(const std::string& /*type*/, const SkinInfo* /*skinInfo*/) {}
    virtual void RefreshAll() {}
    virtual void UnlockRandom(const std::string& /*type*/) {}
};

}  // namespace game
