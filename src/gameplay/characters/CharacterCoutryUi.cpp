/*
 * Puts a name and flag on two widgets, either of which may be absent.
 */
#include "gameplay/characters/CharacterCoutryUi.h"

namespace game {

void CharacterCoutryUi::Initialize(const CharacterCountryInfo& info) {
    if (_name) _name->SetText(info.Name);
    if (!_country) return;
    _country->SetSprite(info.Country.Get());
    // Set on each call, so a reused label hides an old flag and shows a later one again.
    _country->SetEnabled(static_cast<bool>(info.Country));
}

void CharacterCoutryUi::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_name", _name);
    v("_country", _country);
}

}  // namespace game
