#pragma once

#include "framework/Prelude.h"
#include "gameplay/camera/CameraShakeInfo.h"
#include "gameplay/camera/TweenInfo.h"
#include "gameplay/paths/BezierData.h"
#include "gameplay/paths/BezierDataInfo.h"
#include "gameplay/paths/MoveType.h"

namespace game {

class CharacterBase;
class LevelBase;

// One segment of the level's path: a quadratic curve with the waits, look point and jump effects the rider
// applies while on it. The rider reads the snapshot (`BezierDataInfo`), refreshed when it switches to the segment.
class Spline : public Behaviour {
    ENGINE_TYPE(Spline, Behaviour)

public:
    virtual void Initialize();
    virtual void Dispose();

    // Flattens a Directional segment to its start height (moving its points in the scene), then takes the snapshot.
    void Refresh();
    // The segment starts where the character's movement stands, then Refresh().
    void Refresh(CharacterBase& character);

    // The rider starts on the segment: a jump zooms the level's camera.
    void StartMove();
    // A jump's zoom is undone once (movement switched off, or the segment's end).
    void StopSpline();
    // The rider leaves the segment at its end: a jump shakes the rig and moves the player's follow point.
    void FinishSpline();

    game::MoveType MoveType() const { return _moveType; }
    float EntryWaitDuration() const { return _entryWaitDuration; }
    float ExitWaitDuration() const { return _exitWaitDuration; }
    float MoveDelay() const { return _moveDelay; }
    float MoveSpeed() const { return _moveSpeed; }
    // Only while the look flag is set.
    Ref<Transform> LookPoint() const;
    const game::BezierDataInfo& BezierDataInfo() const { return _currentDataInfo; }

    void VisitFields(FieldVisitor& v) override;

    float _moveSpeed = 0.13f;
    BezierData _bezierData;
    game::MoveType _moveType = game::MoveType::Default;
    Ref<Transform> _lookPoint;
    bool _lookAtLookPoint = false;
    float _entryWaitDuration = 0;
    float _exitWaitDuration = 0;
    float _moveDelay = 0;
    TweenInfo _offsetTween;
    TweenInfo _cameraSizeInfo;
    CameraShakeInfo _cameraShakeInfo;
    bool _shouldDrawGizmos = false;

protected:
    // A missing point or a negative sample count is the template's error.
    void AfterFieldsWritten() override;

private:
    // The level the segment stands in is the one being ridden.
    LevelBase* Level() const;

    // Camera size before the jump zoom; -1 when none is remembered.
    float _prevCameraSize = -1;
    game::BezierDataInfo _currentDataInfo;
};

}  // namespace game
