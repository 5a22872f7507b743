/*
 * Prepares one path segment for riding and runs the camera effects of a jump. Refresh() settles
 * the scene points and stores their positions in _currentDataInfo, which readers see unchanged
 * until the next refresh. StartMove() remembers the camera size that StopSpline() later restores.
 * FinishSpline() calls StopSpline() itself and then adds the end effects.
 */
#include "gameplay/paths/Spline.h"

#include "gameplay/camera/CameraController.h"
#include "gameplay/characters/Player.h"
#include "gameplay/levels/LevelBase.h"
#include "platform/core/FieldErrors.h"

namespace game {

void Spline::Initialize() {
    Refresh();
}

void Spline::Dispose() {}

void Spline::Refresh() {
    if (_moveType == game::MoveType::Directional) {
        if (const Transform* start = _bezierData.Point1.Get()) {
            // The start point sets the height: with it at y = 2, points at y = 5 and y = -1 both
            // move to 2 and keep their x and z.
            const float height = start->position().y;
            for (const Ref<Transform>& point : {_bezierData.Point2, _bezierData.Point3}) {
                if (Transform* moved = point.Get()) {
                    const Vector3 position = moved->position();
                    moved->SetPosition({position.x, height, position.z});
                }
            }
        }
    }
    // Taken after the flattening, so the snapshot holds the moved heights.
    _currentDataInfo = _bezierData.Info();
}

void Spline::Refresh(CharacterBase& character) {
    // Only the player rides a path; its movement is the part that stands on it.
    auto* player = dynamic_cast<Player*>(&character);
    Ref<game::PlayerMovement> movement = player ? player->PlayerMovement() : nullptr;
    Transform* start = _bezierData.Point1.Get();
    // Without a movement or a start point the error is logged, and the segment is still refreshed
    // from the points as they stand.
    if (movement && start)
        start->SetPosition(movement->Position());
    else
        Debug::LogError("Spline on '" + sceneObject().name() + "': no " +
                        (start ? "movement of '" : "start point for '") + character.sceneObject().name() +
                        "' to start from");
    // Has to follow the move of the start point: on a Directional segment the character's height
    // becomes the height of the whole segment.
    Refresh();
}

void Spline::StartMove() {
    if (_moveType != game::MoveType::Jump) return;
    LevelBase* level = Level();
    Ref<CameraController> rig = level ? level->CameraController() : nullptr;
    if (!rig) return;
    // Read before the switch below, since afterwards the rig may no longer report the size to go
    // back to.
    _prevCameraSize = rig->CameraSize();
    rig->SwitchSize(_cameraSizeInfo, nullptr, false);
}

void Spline::StopSpline() {
    // The remembered size doubles as the flag for a pending zoom: -1 fails this test, so a second
    // stop does nothing.
    if (_moveType != game::MoveType::Jump || !(_prevCameraSize > 0)) return;
    LevelBase* level = Level();
    if (level && level->Player()) level->Player()->SwitchSpeedlinesActivity(false);
    // The way back reuses the zoom's duration and curve, with the remembered size as its target.
    if (Ref<CameraController> rig = level ? level->CameraController() : nullptr)
        rig->SwitchSize({_cameraSizeInfo.Duration, _prevCameraSize, _cameraSizeInfo.Curve}, nullptr, false);
    // Cleared even when no rig was found, so a later call won't try the restore again.
    _prevCameraSize = -1;
}

void Spline::FinishSpline() {
    // Runs before the type test because it does its own, and it starts the zoom back ahead of the
    // shake.
    StopSpline();
    if (_moveType != game::MoveType::Jump) return;
    LevelBase* level = Level();
    if (!level) return;
    if (Ref<CameraController> rig = level->CameraController()) rig->Shake(_cameraShakeInfo, nullptr);
    if (level->Player()) level->Player()->FollowPointMoveY(_offsetTween);
}

LevelBase* Spline::Level() const {
    LevelBase* level = GetComponentInParent<LevelBase>(true);
    if (!level) Debug::LogError("Spline on '" + sceneObject().name() + "' stands in no level");
    return level;
}

Ref<Transform> Spline::LookPoint() const {
    // A look point that is assigned while the flag is off still reads as null.
    return _lookAtLookPoint ? _lookPoint : nullptr;
}

void Spline::AfterFieldsWritten() {
    Behaviour::AfterFieldsWritten();
    const std::pair<const char*, const Ref<Transform>*> points[] = {{"_bezierData.Point1", &_bezierData.Point1},
                                                                    {"_bezierData.Point2", &_bezierData.Point2},
                                                                    {"_bezierData.Point3", &_bezierData.Point3}};
    // Each missing point gets its own report, under the path of its field.
    for (const auto& [field, point] : points)
        if (!*point) engine::FieldErrors::Report(*this, field, "the segment has no such point; it reads as the origin");
    engine::KeepFieldValid(*this, "_bezierData.Amount", _bezierData.Amount, BezierData::DefaultAmount,
                           BezierData::AmountProblem);
}

void Spline::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_moveSpeed", _moveSpeed);
    v("_bezierData", _bezierData);
    v("_moveType", _moveType);
    v("_lookPoint", _lookPoint);
    v("_lookAtLookPoint", _lookAtLookPoint);
    v("_entryWaitDuration", _entryWaitDuration);
    v("_exitWaitDuration", _exitWaitDuration);
    v("_moveDelay", _moveDelay);
    v("_offsetTween", _offsetTween);
    v("_cameraSizeInfo", _cameraSizeInfo);
    v("_cameraShakeInfo", _cameraShakeInfo);
    v("_shouldDrawGizmos", _shouldDrawGizmos);
}

}  // namespace game
