#pragma once

#include "framework/core/singletons/IFullInitable.h"
#include "meta/skins/visuals/CharacterSkinControllerImplementationBase.h"

namespace game {

// Applies a skin's look to a model. The owner sets it up with Initialize and tears it down with Dispose; each
// applier acts only on the look kinds it knows and ignores the others.
class CharacterSkinControllerBase : public Behaviour, public IFullInitable {
    ENGINE_TYPE(CharacterSkinControllerBase, Behaviour)

public:
    void Initialize() override;
    void Dispose() override;
    virtual void SetSkin(const SkinInfo* skinInfo, bool shouldDisableOther);
    virtual void ClearSkin();

    void VisitFields(FieldVisitor& v) override;

    Ref<CharacterSkinControllerImplementationBase> _implementation;

protected:
    bool _hasImplementation = false;
};

}  // namespace game
