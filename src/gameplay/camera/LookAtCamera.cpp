/*
 * Replaces the authored local scale once at start; without a main camera the rotation stays as it
 * is.
 */
#include "gameplay/camera/LookAtCamera.h"

#include "platform/render/Camera.h"

namespace game {

void LookAtCamera::Start() {
    transform().SetLocalScale(Vector3(-1.0f, 1.0f, 1.0f));
}

void LookAtCamera::Update() {
    if (engine::Camera* camera = engine::Camera::main()) transform().LookAt(camera->transform());
}

}  // namespace game
