/*
 * Finds a colour record by type with a linear scan of the authored list, so list order decides
 * between duplicates.
 */
#include "gameplay/characters/CharacterColorSettings.h"

namespace game {

CharacterColorInfo CharacterColorSettings::ColorByType(CharacterColorType colorType) const {
    for (const CharacterColorInfo& info : _colorInfos) {
        if (info.Type == colorType) return info;
    }
    return {};
}

void CharacterColorSettings::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_colorInfos", _colorInfos);
}

}  // namespace game
