#pragma once

#include "platform/core/Fields.h"
#include "platform/math/Color.h"
#include "platform/render/RenderSettings.h"

namespace game {

// A complete fog setting of the scene, as a location's content states it.
struct FogConfiguration {
    bool IsFog = false;
    engine::Color Color;
    engine::FogMode Mode = engine::FogMode::Linear;
    float Density = 0.0f;
    float Start = 0.0f;
    float End = 0.0f;

    void VisitFields(engine::FieldVisitor& v) {
        v("IsFog", IsFog);
        v("Color", Color);
        v("Mode", Mode);
        v("Density", Density);
        v("Start", Start);
        v("End", End);
    }

    friend bool operator==(const FogConfiguration&, const FogConfiguration&) = default;
};

}  // namespace game
