#pragma once

#include "framework/Prelude.h"
#include "gameplay/paths/BezierData.h"
#include "gameplay/paths/BezierDataInfo.h"
#include "gameplay/paths/MoveType.h"

namespace game {

// One segment of the level's path: a quadratic curve with the waits, look point and jump effects the rider
// applies while on it. The rider reads the snapshot (`BezierDataInfo`), refreshed when it switches to the segment.
class Spline : public Behaviour {
    ENGINE_TYPE(Spline, Behaviour)

public:
    virtual void Initialize();
    virtual void Dispose();

    // Flattens a Directional segment to its start height (moving its points in the scene), then takes the snapshot.
    void Refresh();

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
    bool _shouldDrawGizmos = false;

protected:
    // A missing point or a negative sample count is the template's error.
    void AfterFieldsWritten() override;

private:
    game::BezierDataInfo _currentDataInfo;
};

}  // namespace game
