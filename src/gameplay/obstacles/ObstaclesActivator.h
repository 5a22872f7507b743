#pragma once

#include <vector>

#include "gameplay/obstacles/ObstacleBase.h"

namespace game {

// Sets off a group of hazards with itself.
class ObstaclesActivator : public ObstacleBase {
    ENGINE_TYPE(ObstaclesActivator, ObstacleBase)

public:
    void Activate() override;
    void VisitFields(FieldVisitor& v) override;

    std::vector<Ref<ObstacleBase>> _obstacles;
};

}  // namespace game
