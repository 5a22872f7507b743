#pragma once

#include <string>

#include "framework/Prelude.h"
#include "platform/ui/Sprite.h"

namespace game {

// A character's label: a name and a flag.
struct CharacterCountryInfo {
    std::string Name;
    Ref<engine::Sprite> Country;

    void VisitFields(FieldVisitor& v) {
        v("Name", Name);
        v("Country", Country);
    }
};

}  // namespace game
