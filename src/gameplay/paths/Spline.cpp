#include "gameplay/paths/Spline.h"

#include "platform/core/FieldErrors.h"

namespace game {

void Spline::Initialize() {
    Refresh();
}

void Spline::Dispose() {}

void Spline::Refresh() {
    if (_moveType == game::MoveType::Directional) {
        if (const Transform* start = _bezierData.Point1.Get()) {
            const float height = start->position().y;
            for (const Ref<Transform>& point : {_bezierData.Point2, _bezierData.Point3}) {
                if (Transform* moved = point.Get()) {
                    const Vector3 position = moved->position();
                    moved->SetPosition({position.x, height, position.z});
                }
            }
        }
    }
    _currentDataInfo = _bezierData.Info();
}

Ref<Transform> Spline::LookPoint() const {
    return _lookAtLookPoint ? _lookPoint : nullptr;
}

void Spline::AfterFieldsWritten() {
    Behaviour::AfterFieldsWritten();
    const std::pair<const char*, const Ref<Transform>*> points[] = {{"_bezierData.Point1", &_bezierData.Point1},
                                                                    {"_bezierData.Point2", &_bezierData.Point2},
                                                                    {"_bezierData.Point3", &_bezierData.Point3}};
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
    v("_shouldDrawGizmos", _shouldDrawGizmos);
}

}  // namespace game
