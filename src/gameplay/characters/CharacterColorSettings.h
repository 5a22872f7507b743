#pragma once

#include <vector>

#include "gameplay/characters/CharacterColorInfo.h"

namespace game {

// The characters' colour variants.
class CharacterColorSettings : public DataAsset {
    ENGINE_TYPE(CharacterColorSettings, DataAsset)

public:
    // The first variant of that type, or an empty record.
    CharacterColorInfo ColorByType(CharacterColorType colorType) const;

    void VisitFields(FieldVisitor& v) override;

private:
    std::vector<CharacterColorInfo> _colorInfos;
};

}  // namespace game
