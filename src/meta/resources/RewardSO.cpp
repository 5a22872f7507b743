#include "meta/resources/RewardSO.h"

namespace game {

void RewardSO::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_sprite", _sprite);
    v("_uiElement", _uiElement);
}

}  // namespace game
