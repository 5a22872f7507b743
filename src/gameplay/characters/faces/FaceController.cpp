/*
 * Swaps the face material by expression and keeps at most one pending return to an earlier face.
 * Every change goes through the untimed RefreshFace, which cancels that return first.
 */
#include "gameplay/characters/faces/FaceController.h"

#include "framework/core/delays/DelayManager.h"

namespace game {

void FaceController::Initialize() { RefreshFace(FaceType::Idle); }

void FaceController::Dispose() { CancelReturn(); }

void FaceController::CancelReturn() {
    if (!_delayedRefreshFace) return;
    DelayManager::Instance()->StopExecuter(_delayedRefreshFace);
    _delayedRefreshFace = {};
}

void FaceController::RefreshFace(FaceType newFace) {
    // Otherwise an older timer could later replace the face set here.
    CancelReturn();
    _currentFaceType = newFace;
    // Without settings or a matching entry the renderer is given a null material.
    if (_faceRenderer) _faceRenderer->SetMaterial(_faceSettings ? _faceSettings->FaceByType(newFace) : nullptr);
}

void FaceController::RefreshFace(FaceType newFace, float time) {
    // Asking for the face already showing leaves a pending return and its timing as they are.
    if (newFace == _currentFaceType) return;
    // Read before RefreshFace overwrites it: from Idle, a Hit for 0.5 seconds stores Idle and goes
    // back to it.
    const FaceType previous = _currentFaceType;
    RefreshFace(newFace);
    Ref<FaceController> self(this);
    // Scheduled after RefreshFace, which would cancel it.
    _delayedRefreshFace = DelayManager::Instance()->ExecuteInTime(time, [self, previous] {
        if (self) self->RefreshFace(previous);
    });
}

void FaceController::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_faceRenderer", _faceRenderer);
    v("_faceSettings", _faceSettings);
    v("_currentFaceType", _currentFaceType);
}

}  // namespace game
