/*
 * Settles its look target once at start, then turns the object to face it each frame.
 */
#include "gameplay/camera/LookAtCameraObject.h"

#include "framework/core/startup/GameContainer.h"
#include "platform/render/Camera.h"

namespace game {

void LookAtCameraObject::Start() {
    if (lookTarget) return;
    Ref<GameContainer> container = GameContainer::Instance();
    if (!container) return;
    if (Ref<engine::Camera> camera = container->MainCamera()) lookTarget = Ref<Transform>(&camera->transform());
}

void LookAtCameraObject::Update() {
    // With no target found at start, the rotation stays untouched until one is set; the search is
    // not repeated.
    if (!lookTarget) return;
    transform().SetRotation(Quaternion::LookRotation(lookTarget->position() - transform().position()));
}

void LookAtCameraObject::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("lookTarget", lookTarget);
}

}  // namespace game
