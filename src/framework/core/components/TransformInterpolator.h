#pragma once

#include <vector>

#include "framework/Prelude.h"

namespace game {

// Blends a hierarchy from the pose it last showed toward the pose the animation writes each frame, for a short time,
// then stops: a get-up animation then starts from the lying pose without a jump. Off until Interpolate is called.
class TransformInterpolator : public Behaviour {
    ENGINE_TYPE(TransformInterpolator, Behaviour)

public:
    float _defaultInterpolateTime = 1;
    bool _shouldInterpolateChildTransforms = true;
    // The share of the remaining gap to the animated pose covered each frame; 1 shows the animated pose as it is.
    float _interpolatePositionFactor = 1;
    float _interpolateRotationFactor = 1;
    std::vector<Ref<Transform>> _targetTransforms;

    void Interpolate() { Interpolate(_defaultInterpolateTime); }
    void Interpolate(float minTime);
    void Disable() { SetEnabled(false); }

    // The targets become this transform and, when _shouldInterpolateChildTransforms, every active one below it.
    void Refresh();

    float TimeLeft() const { return _time; }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void RecordPose();

    std::vector<Vector3> _positions;
    std::vector<Quaternion> _rotations;
    float _time = 0;
};

}  // namespace game
