#pragma once

#include <string>
#include <vector>

#include "gameplay/characters/CharacterCountryInfo.h"

namespace game {

// The names and flags characters' labels are drawn from.
class CharacterCountrySettings : public DataAsset {
    ENGINE_TYPE(CharacterCountrySettings, DataAsset)

public:
    // Drawn uniformly; empty when there is none to draw.
    std::string RandomName() const;
    Ref<engine::Sprite> RandomCountry() const;
    CharacterCountryInfo RandomInfo() const { return {RandomName(), RandomCountry()}; }
    // The first flag of that name, or none.
    Ref<engine::Sprite> CountryByName(const std::string& spriteName) const;

    void VisitFields(FieldVisitor& v) override;

private:
    std::vector<std::string> _names;
    std::vector<Ref<engine::Sprite>> _availableCountries;
};

}  // namespace game
