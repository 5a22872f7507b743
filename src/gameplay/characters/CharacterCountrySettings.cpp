/*
 * Picks random names and flags from two authored lists, and finds a flag by its sprite name.
 */
#include "gameplay/characters/CharacterCountrySettings.h"

namespace game {

namespace {

template <class T>
T Draw(const std::vector<T>& items) {
    // An empty list has no index to draw, so the caller gets an empty string or a null sprite.
    if (items.empty()) return {};
    return items[static_cast<size_t>(RandomSource().Range(0, static_cast<int>(items.size())))];
}

}  // namespace

std::string CharacterCountrySettings::RandomName() const { return Draw(_names); }

Ref<engine::Sprite> CharacterCountrySettings::RandomCountry() const { return Draw(_availableCountries); }

Ref<engine::Sprite> CharacterCountrySettings::CountryByName(const std::string& spriteName) const {
    for (const Ref<engine::Sprite>& sprite : _availableCountries) {
        // Null entries are skipped before name() is read; RandomCountry can still draw one.
        if (sprite && sprite->name() == spriteName) return sprite;
    }
    return nullptr;
}

void CharacterCountrySettings::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_names", _names);
    v("_availableCountries", _availableCountries);
}

}  // namespace game
