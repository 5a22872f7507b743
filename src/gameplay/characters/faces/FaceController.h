#pragma once

#include "gameplay/characters/faces/FaceSettings.h"
#include "platform/render/MeshRenderer.h"
#include "platform/routines/Routine.h"

namespace game {

// An enemy's face: a material swapped by expression, with a timed return after a hit.
class FaceController : public Behaviour {
    ENGINE_TYPE(FaceController, Behaviour)

public:
    virtual void Initialize();
    virtual void Dispose();

    // Shows a face now and for good.
    void RefreshFace(FaceType newFace);
    // Shows a face for `time` seconds of game time, then the one showing now again.
    void RefreshFace(FaceType newFace, float time);

    FaceType CurrentFaceType() const { return _currentFaceType; }

    void VisitFields(FieldVisitor& v) override;

private:
    void CancelReturn();

    Ref<engine::MeshRenderer> _faceRenderer;
    Ref<FaceSettings> _faceSettings;
    FaceType _currentFaceType = FaceType::None;
    engine::RoutineHandle _delayedRefreshFace;
};

}  // namespace game
