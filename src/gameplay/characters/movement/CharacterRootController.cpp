/*
 * Gives the model root a local yaw equal to the camera rig's minus the character's, and draws the
 * character's main transform toward local zero. Start collects the transforms, and LateUpdate
 * skips the work whose transforms are missing.
 */
#include "gameplay/characters/movement/CharacterRootController.h"

#include "gameplay/camera/CameraController.h"
#include "gameplay/characters/CharacterBase.h"
#include "gameplay/levels/LevelBase.h"

namespace game {

void CharacterRootController::Start() {
    _transform = &transform();
    if (!_character) {
        Debug::LogError("CharacterRootController on '" + sceneObject().name() + "': field '_character': none");
        return;
    }
    _characterTransform = &_character->transform();
    _characterMainTransform = _character->MainTransform();
    // The level the character stands in is the one being played.
    LevelBase* level = _character->GetComponentInParent<LevelBase>(true);
    if (Ref<CameraController> rig = level ? level->CameraController() : nullptr) _cameraTransform = &rig->transform();
}

void CharacterRootController::LateUpdate() {
    // The frame time is the share of the offset removed: a 0.02 s frame takes away 2% of what is
    // left.
    if (_characterMainTransform)
        _characterMainTransform->SetLocalPosition(
            Vector3::Lerp(_characterMainTransform->localPosition(), Vector3::zero(), Time::deltaTime()));
    if (!_cameraTransform || !_characterTransform) return;
    Vector3 angles = _transform->localEulerAngles();
    // A rig at 90 and a character at 30 give 60; x and z keep their values.
    angles.y = _cameraTransform->localEulerAngles().y - _characterTransform->localEulerAngles().y;
    _transform->SetLocalEulerAngles(angles);
}

void CharacterRootController::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_character", _character);
}

}  // namespace game
