#pragma once

#include "framework/Prelude.h"
#include "framework/ui/screens/IScreenComponent.h"
#include "platform/animation/AnimationClip.h"
#include "platform/ui/Text.h"

namespace game {

class WeaponBase;

// The HUD's ammunition counter: the held weapon's current and maximum bullets, read when it is switched on and
// followed through the weapon's count events while it stays on. The screen's animations switch it: a clip event
// "SwitchableUiComponent" with an int parameter, 0 for off.
class BulletUiComponent : public Behaviour, public IScreenComponent, public engine::IAnimationEventReceiver {
    ENGINE_TYPE(BulletUiComponent, Behaviour)

public:
    void Create() override {}
    void Initialize(const ScreenBaseShowInfoPtr&) override {}
    void Show() override {}
    void Hide() override;

    void SwitchableUiComponent(bool isActive);
    void GunOnOnBulletsCountChanged(int newCount);
    void GunOnOnBulletsPreFill(int newCount);

    void OnAnimationEvent(const engine::AnimationEvent& animationEvent) override;

    void VisitFields(FieldVisitor& v) override;

    Ref<engine::Text> _currentBulletsText;
    Ref<engine::Text> _maxBulletsText;
    Ref<Transform> _root;

private:
    // Stops following the weapon it follows, which a swap since may have replaced as the held one.
    void Unfollow();

    Ref<WeaponBase> _followedWeapon;
};

}  // namespace game
