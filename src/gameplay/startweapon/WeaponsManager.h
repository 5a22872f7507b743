#pragma once

#include <functional>
#include <vector>

#include "framework/core/singletons/SingletonComponent.h"
#include "meta/skins/WeaponSkinReward.h"

namespace game {

// Draws the start-weapon offer of a mystery level from its pool and opens the choice popup after a short pause.
class WeaponsManager : public SingletonComponent<WeaponsManager> {
    ENGINE_TYPE(WeaponsManager, SingletonComponent<WeaponsManager>)

public:
    using Callback = std::function<void(Ref<WeaponSkinReward>)>;

    float _delayToShow = 0.75f;  // real seconds
    int _startWeaponsCount = 0;
    std::vector<Ref<WeaponSkinReward>> _startWeaponsRewards;

    // The callback hears the chosen weapon, or null after a skip or when there is nothing to offer.
    void ShowStartWeaponsPopup(Callback callback);
    void ApplyCallback(Ref<WeaponSkinReward> reward);

    void VisitFields(FieldVisitor& v) override;

private:
    std::vector<Ref<WeaponSkinReward>> DrawOffer() const;

    Callback _callback;
};

}  // namespace game
