/*
 * Goes active itself before passing the activation on, so a listed obstacle that links back finds
 * it already set off.
 */
#include "gameplay/obstacles/ObstaclesActivator.h"

namespace game {

void ObstaclesActivator::Activate() {
    ObstacleBase::Activate();
    for (const Ref<ObstacleBase>& obstacle : _obstacles) {
        if (obstacle) obstacle->TryActivate();
    }
}

void ObstaclesActivator::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_obstacles", _obstacles);
}

}  // namespace game
