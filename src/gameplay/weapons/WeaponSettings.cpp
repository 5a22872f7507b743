/*
 * Finds catalogue rows by template name and keeps a list of those names for authoring tools.
 */
#include "gameplay/weapons/WeaponSettings.h"

namespace game {

const WeaponInfo* WeaponSettings::GetWeaponInfo(const std::string& name) const {
    for (const WeaponInfo& info : _weaponsInfos) {
        // The pointer leads into _weaponsInfos itself, so it must not be kept across a change to
        // that vector.
        if (info.WeaponTemplate && info.WeaponTemplate->name() == name) return &info;
    }
    return nullptr;
}

std::vector<std::string> WeaponSettings::AvailableWeaponsNames() {
    Ref<WeaponSettings> settings = Instance();
    if (settings->_availableWeaponsNames.size() == settings->_weaponsInfos.size())
        return settings->_availableWeaponsNames;
    return settings->ValidateInEditor();
}

std::vector<std::string> WeaponSettings::ValidateInEditor() {
    _availableWeaponsNames.clear();
    for (const WeaponInfo& info : _weaponsInfos)
        _availableWeaponsNames.push_back(info.WeaponTemplate ? info.WeaponTemplate->name() : std::string());
    return _availableWeaponsNames;
}

void WeaponSettings::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    // The name cache is not visited; it starts empty and is filled from the rows on the first
    // request.
    v("_weaponsInfos", _weaponsInfos);
}

}  // namespace game
