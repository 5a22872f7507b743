#pragma once

#include <string>

#include "framework/Prelude.h"
#include "gameplay/paths/BezierDataInfo.h"

namespace game {

// A quadratic curve authored as three scene points: start, control point, end.
struct BezierData {
    static constexpr int DefaultAmount = 20;

    Ref<Transform> Point1;
    Ref<Transform> Point2;
    Ref<Transform> Point3;
    // Samples for drawing and point lists.
    int Amount = DefaultAmount;

    // The world positions now. A missing point reads as the origin, so the curve stays defined; the segment that
    // owns the data reports it as a content error.
    BezierDataInfo Info() const;

    // The problem with `Amount`, or an empty text.
    static std::string AmountProblem(int amount);

    void VisitFields(FieldVisitor& v) {
        v("Point1", Point1);
        v("Point2", Point2);
        v("Point3", Point3);
        v("Amount", Amount);
    }
};

}  // namespace game
