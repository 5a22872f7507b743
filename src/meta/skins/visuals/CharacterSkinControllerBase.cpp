/*
 * Forwards lifecycle and skin calls to an optional implementation object. Initialize must run
 * first: it records whether one is assigned, and until then the other calls do nothing.
 */
#include "meta/skins/visuals/CharacterSkinControllerBase.h"

namespace game {

void CharacterSkinControllerBase::Initialize() {
    _hasImplementation = static_cast<bool>(_implementation);
    if (!_hasImplementation) return;
    // The back reference is set first so the implementation can use SkinController() in its own
    // Initialize.
    _implementation->SetSkinController(this);
    _implementation->Initialize();
}

void CharacterSkinControllerBase::Dispose() {
    // The reference is tested again because the implementation may be gone since Initialize.
    if (_hasImplementation && _implementation) _implementation->Dispose();
}

void CharacterSkinControllerBase::SetSkin(const SkinInfo* skinInfo, bool shouldDisableOther) {
    if (_hasImplementation && _implementation) _implementation->SetSkin(skinInfo, shouldDisableOther);
}

void CharacterSkinControllerBase::ClearSkin() {
    if (_hasImplementation && _implementation) _implementation->ClearSkin();
}

void CharacterSkinControllerBase::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_implementation", _implementation);
}

}  // namespace game
