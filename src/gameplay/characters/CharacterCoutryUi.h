#pragma once

#include "gameplay/characters/CharacterCountryInfo.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// A character's name and flag; the flag shows only when there is one.
class CharacterCoutryUi : public Behaviour {
    ENGINE_TYPE(CharacterCoutryUi, Behaviour)

public:
    void Initialize(const CharacterCountryInfo& info);

    void VisitFields(FieldVisitor& v) override;

private:
    Ref<engine::Text> _name;
    Ref<engine::Image> _country;
};

}  // namespace game
