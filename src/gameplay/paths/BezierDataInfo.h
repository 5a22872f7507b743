#pragma once

#include "framework/Prelude.h"

namespace game {

// A segment's control points as world positions, taken at one moment.
struct BezierDataInfo {
    Vector3 Point1;
    Vector3 Point2;
    Vector3 Point3;
    int Amount = 0;

    void VisitFields(FieldVisitor& v) {
        v("Point1", Point1);
        v("Point2", Point2);
        v("Point3", Point3);
        v("Amount", Amount);
    }
};

}  // namespace game
