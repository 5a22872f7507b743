/*
 * Passes a reward's sprite and UI element to a visitor after the base fields.
 */
#include "meta/resources/RewardSO.h"

#include "meta/rewards/RewardUIElementBase.h"

namespace game {

void RewardSO::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_sprite", _sprite);
    v("_uiElement", _uiElement);
}

}  // namespace game
