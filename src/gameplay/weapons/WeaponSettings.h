#pragma once

#include <string>
#include <vector>

#include "framework/core/singletons/AssetSingleton.h"
#include "gameplay/weapons/WeaponInfo.h"

namespace game {

// The weapon catalogue: the rows the zones look weapons up in by name.
class WeaponSettings : public AssetSingleton<WeaponSettings> {
    ENGINE_TYPE(WeaponSettings, AssetSingleton<WeaponSettings>)

public:
    // The operation authoring tools call to offer weapon names.
    static constexpr const char* WeaponMethod = "AvailableWeaponsNames";

    const std::vector<WeaponInfo>& WeaponsInfos() const { return _weaponsInfos; }

    // The first row whose template is named `name` (exact); null when none is.
    const WeaponInfo* GetWeaponInfo(const std::string& name) const;
    // The cached names while they match the rows in number, else ValidateInEditor().
    static std::vector<std::string> AvailableWeaponsNames();
    // Rebuilds the cache from the rows' template names, in row order (a row without a template gives "").
    std::vector<std::string> ValidateInEditor();

    void VisitFields(FieldVisitor& v) override;

    std::vector<WeaponInfo> _weaponsInfos;

private:
    std::vector<std::string> _availableWeaponsNames;
};

}  // namespace game
