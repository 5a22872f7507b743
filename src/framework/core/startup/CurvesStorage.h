#pragma once

#include "framework/core/singletons/AssetSingleton.h"
#include "platform/math/AnimationCurve.h"

namespace game {

// Shared curves of the framework, loaded from the asset "CurvesStorage".
class CurvesStorage : public AssetSingleton<CurvesStorage> {
    ENGINE_TYPE(CurvesStorage, AssetSingleton<CurvesStorage>)

public:
    // Ease of the weapon's return after a drag.
    engine::AnimationCurve PingPong;

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace game
