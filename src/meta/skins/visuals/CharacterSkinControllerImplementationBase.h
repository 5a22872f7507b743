#pragma once

#include "framework/Prelude.h"
#include "meta/skins/SkinInfo.h"

namespace game {

class CharacterSkinControllerBase;

// A plug-in that receives every call of the skin controller it serves; the game defines none of its own.
class CharacterSkinControllerImplementationBase : public Behaviour {
    ENGINE_TYPE(CharacterSkinControllerImplementationBase, Behaviour)

public:
    Ref<CharacterSkinControllerBase> SkinController() const { return _skinController; }
    void SetSkinController(Ref<CharacterSkinControllerBase> controller) { _skinController = controller; }

    virtual void Initialize() {}
    virtual void Dispose() {}
    virtual void SetSkin(const SkinInfo* /*skinInfo*/, bool /*shouldDisableOther*/) {}
    virtual void ClearSkin() {}

private:
    Ref<CharacterSkinControllerBase> _skinController;
};

}  // namespace game
