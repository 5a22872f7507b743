#pragma once

#include <vector>

#include "framework/ui/screens/IScreenComponent.h"
#include "gameplay/levels/LevelTypes.h"
#include "gameplay/weapons/PlayerWeaponController.h"
#include "gameplay/weapons/WeaponBase.h"

namespace game {

// One hint of the game screen and the weapon tutorial it belongs to.
struct LevelTutorialInfo {
    LevelTutorialType Type = LevelTutorialType::None;
    Ref<SceneObject> Tutorial;

    void VisitFields(FieldVisitor& v) {
        v("Type", Type);
        v("Tutorial", Tutorial);
    }
};

// Shows the hint of the player's weapon's tutorial type and follows the weapon changes; with no weapon every hint
// is off.
class LevelTutorualUiComponent : public Behaviour, public IScreenComponent {
    ENGINE_TYPE(LevelTutorualUiComponent, Behaviour)

public:
    void Create() override {}
    void Initialize(const ScreenBaseShowInfoPtr& info) override;
    void Show() override {}
    void Hide() override;

    void VisitFields(FieldVisitor& v) override;

    std::vector<LevelTutorialInfo> _levelTutorialInfos;

private:
    void ApplyWeapon(Ref<WeaponBase> weapon);
    void Unsubscribe();

    Ref<PlayerWeaponController> _subscribedHolder;
};

}  // namespace game
