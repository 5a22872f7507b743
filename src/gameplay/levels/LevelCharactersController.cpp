/*
 * Casts one ray per eligible enemy each frame, from the camera toward the enemy's look point, and
 * stores the outcome on the character. Initialize must run first: it caches the camera transform,
 * and without that Update does nothing.
 */
#include "gameplay/levels/LevelCharactersController.h"

#include <limits>

#include "gameplay/levels/LevelBase.h"
#include "platform/physics/Physics.h"

namespace game {

void LevelCharactersController::Initialize() {
    if (!_level) {
        Debug::LogError("LevelCharactersController on " + sceneObject().name() + ": field '_level': none");
        return;
    }
    Ref<CameraController> rig = _level->CameraController();
    _cameraTransform = rig ? Ref<Transform>(&rig->transform()) : nullptr;
}

void LevelCharactersController::Update() {
    if (!_level || !_cameraTransform) return;
    const Vector3 cameraPosition = _cameraTransform->position();
    const Vector3 cameraForward = _cameraTransform->forward();
    for (const Ref<CharacterBase>& character : _level->Characters()) {
        // Characters skipped here, or below for lack of a look point, keep the flag from their
        // last check.
        if (!character || !character->IsAlive() || character->Team() != CharacterTeam::Enemy || character->IsAttacked)
            continue;
        Ref<Transform> lookPoint = character->TargetLookPoint();
        if (!lookPoint) continue;
        const Vector3 toEnemy = lookPoint->position() - cameraPosition;
        // A negative dot product means the look point lies more than 90 degrees away from the
        // camera's forward direction.
        if (Vector3::Dot(toEnemy, cameraForward) < 0) continue;

        const engine::Ray ray(cameraPosition, toEnemy);
        const int count = engine::Physics::RaycastNonAlloc(ray, _hits, RayLength, _visibilityLayers,
                                                           engine::QueryTriggerInteraction::Ignore);
        Transform* root = character->MainTransform().Get();
        float closest = std::numeric_limits<float>::max();
        bool visible = false;
        // The loop does not rely on the order of the hits; it keeps the nearest one that counts.
        // With an obstacle at 5 and the enemy at 8, the enemy ends up hidden whichever comes
        // first. A hit that is neither an obstacle nor this enemy's root within range leaves
        // closest alone, so it blocks nothing.
        for (int i = 0; i < count; ++i) {
            const engine::RaycastHit& hit = _hits[static_cast<size_t>(i)];
            if (hit.distance() >= closest) continue;
            const int layerBit = 1 << hit.collider()->sceneObject().layer();
            if ((_obstaclesLayer & layerBit) != 0) {
                closest = hit.distance();
                visible = false;
            } else if (root && hit.transform() == root && hit.distance() < _maxDistance) {
                closest = hit.distance();
                visible = true;
            }
        }
        character->SetIsCharacterVisibleByCamera(visible);
    }
}

void LevelCharactersController::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_level", _level);
    v("_visibilityLayers", _visibilityLayers);
    v("_obstaclesLayer", _obstaclesLayer);
    v("_maxDistance", _maxDistance);
}

}  // namespace game
