#pragma once

#include "framework/core/events/IEventHandler.h"
#include "gameplay/weapons/WeaponControllerBase.h"

namespace game {

class ISkinReward;
class Player;
class WeaponSkinReward;

// The player's holder: its weapon is the used skin of the weapon store (the sword store in sword levels), and the
// two drag keys of the event hub reach the weapon only through it, while it is unblocked.
class PlayerWeaponController : public WeaponControllerBase, public IEventHandler {
    ENGINE_TYPE(PlayerWeaponController, WeaponControllerBase)

public:
    // Blocking unsubscribes the drag keys and forgets the drag in progress; unblocking subscribes them anew, behind
    // the other handlers. Only a change acts on the subscriptions.
    void SetIsBlockWeapon(bool value) override;

    // Takes the used skin of the level's store and follows its changes.
    void Initialize() override;
    void Dispose() override;
    void HideWeapon(const std::optional<WeaponInfo>& info, bool isForce, Callback hideCallback,
                    Callback setupCallback) override;
    // Hands the weapon's animator to the player and unblocks after the row's show time.
    void ShowWeapon(const WeaponInfo& info, bool isForce, Callback callback) override;

    void OnEvent(std::string_view eventKey, const Params& pars) override;

    // The skin's weapon row with the inspect pose; immediate in the weapon shop. A skin without a weapon row: nothing.
    void SetWeapon(const Ref<ISkinReward>& reward);
    using WeaponControllerBase::SetWeapon;
    void StartMatch();
    void OnOnChangeWeapons(Ref<ISkinReward> reward);

    Ref<game::Player> Player() const;
    bool IsDragging() const { return _isDragging; }

    void VisitFields(FieldVisitor& v) override;

private:
    void SubscribeDragKeys();
    void UnsubscribeDragKeys();
    void StopFollowingStores();

    Ref<WeaponSkinReward> _swordWeapon;
    Ref<WeaponSkinReward> _chainsawWeapon;
    bool _isDragging = false;
};

}  // namespace game
