/*
 * Forwards to the rig, either as an unforced preset switch without callbacks or as its default
 * shake; without a rig, both do nothing.
 */
#include "gameplay/camera/CameraTestController.h"

#include "gameplay/camera/CameraController.h"

namespace game {

void CameraTestController::Refresh() {
    if (controller) controller->SetNewCameraInfo(cameraType, nullptr, nullptr, false);
}

void CameraTestController::Shake() {
    if (controller) controller->Shake(nullptr);
}

void CameraTestController::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("controller", controller);
    v("cameraType", cameraType);
}

}  // namespace game
