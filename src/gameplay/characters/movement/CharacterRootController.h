#pragma once

#include "framework/Prelude.h"

namespace game {

class CharacterBase;

// The player's model root: keeps the model turned with the camera rig and eases the character's main transform back
// to its place, late in every frame.
class CharacterRootController : public Behaviour {
    ENGINE_TYPE(CharacterRootController, Behaviour)

public:
    void VisitFields(FieldVisitor& v) override;

    Ref<CharacterBase> _character;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Ref<Transform> _cameraTransform;
    Ref<Transform> _characterTransform;
    Ref<Transform> _characterMainTransform;
    Ref<Transform> _transform;
};

}  // namespace game
