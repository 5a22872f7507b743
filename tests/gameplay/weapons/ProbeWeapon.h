#pragma once

#include <string>

#include "framework/core/utils/ComponentUtils.h"
#include "gameplay/weapons/WeaponBase.h"
#include "meta/skins/WeaponSkinReward.h"
#include "support/Calls.h"

namespace game::testing {

// A weapon whose hooks record "<name>.<hook>" into test::Calls() before the base runs.
class ProbeWeapon : public WeaponBase {
    ENGINE_TYPE(ProbeWeapon, WeaponBase)

public:
    void SetTutorialType(LevelTutorialType type) { _tutorialType = type; }
    void SetAim(float shotDistance, int hitLayers, Vector2 shotOffset) {
        _shotDistance = shotDistance;
        _hitLayers = hitLayers;
        _shotOffset = shotOffset;
    }

    void Initialize() override {
        Record("Initialize");
        WeaponBase::Initialize();
    }
    void Dispose() override {
        Record("Dispose");
        WeaponBase::Dispose();
    }
    void StartDragging() override {
        Record("StartDragging");
        WeaponBase::StartDragging();
    }
    void EndDragging() override {
        Record("EndDragging");
        WeaponBase::EndDragging();
    }
    void Hide(bool isForce) override {
        Record(isForce ? "Hide(force)" : "Hide");
        WeaponBase::Hide(isForce);
    }

    // A template under `name` carrying this weapon: the name is the one the catalogue finds it by.
    static Ref<SceneObject> MakeTemplate(const std::string& name, LevelTutorialType type = LevelTutorialType::None) {
        Ref<SceneObject> weaponTemplate = SceneObject::CreateTemplate(name);
        weaponTemplate->AddComponent<ProbeWeapon>()->SetTutorialType(type);
        return weaponTemplate;
    }

private:
    void Record(const std::string& hook) {
        test::Calls().push_back(ComponentUtils::OriginalName(sceneObject()) + "." + hook);
    }
};

// A gun skin whose row makes a probe weapon named after the id.
inline Ref<WeaponSkinReward> ProbeWeaponSkin(const std::string& id, float showTime = 0, float hideTime = 0) {
    Ref<WeaponSkinReward> skin = DataAsset::Create<WeaponSkinReward>();
    skin->_skin.SkinId = id;
    skin->_skinInfo.WeaponInfo.WeaponTemplate = ProbeWeapon::MakeTemplate(id);
    skin->_skinInfo.WeaponInfo.ShowWeaponTime = showTime;
    skin->_skinInfo.WeaponInfo.HideWeaponTime = hideTime;
    return skin;
}

}  // namespace game::testing
