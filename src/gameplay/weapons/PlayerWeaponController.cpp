/*
 * Connects the player's weapon to the skin store and to the drag events. Initialize equips the
 * used skin and follows the store, whose changes arrive in OnOnChangeWeapons and go through
 * SetWeapon. ShowWeapon hands over the animator and schedules the unblocking; SetIsBlockWeapon
 * then subscribes the drag keys, and OnEvent forwards them to the current weapon. Dispose undoes
 * both kinds of subscription.
 */
#include "gameplay/weapons/PlayerWeaponController.h"

#include "framework/core/delays/DelayManager.h"
#include "framework/core/events/EventKeys.h"
#include "framework/core/events/EventsManager.h"
#include "framework/core/states/GameStateManager.h"
#include "gameplay/characters/Player.h"
#include "gameplay/characters/animation/PlayerAnimatorController.h"
#include "gameplay/levels/LevelBase.h"
#include "gameplay/levels/LevelsManager.h"
#include "meta/skins/SwordSkinResourceHandler.h"
#include "meta/skins/WeaponSkinResourceHandler.h"
#include "meta/skins/WeaponSkinReward.h"

namespace game {

namespace {

constexpr const char* SwordGameMode = "sword";

}  // namespace

// Null when the character is not a Player; ShowWeapon then skips the animator.
Ref<game::Player> PlayerWeaponController::Player() const {
    return Ref<game::Player>(dynamic_cast<game::Player*>(Character().Get()));
}

void PlayerWeaponController::SetIsBlockWeapon(bool value) {
    if (value != IsBlockWeapon()) {
        if (value) {
            UnsubscribeDragKeys();
            // The drag end may come while nobody listens; the next touch must still start a drag.
            _isDragging = false;
        } else {
            SubscribeDragKeys();
        }
    }
    // Kept last because the test above needs the old value.
    WeaponControllerBase::SetIsBlockWeapon(value);
}

void PlayerWeaponController::SubscribeDragKeys() {
    EventsManager& events = EventsManager::Instance();
    events.Subscribe(EventKeys::GameDraggingEnd, this);
    events.Subscribe(EventKeys::GameDraggingStart, this);
}

void PlayerWeaponController::UnsubscribeDragKeys() {
    EventsManager& events = EventsManager::Instance();
    events.Unsubscribe(EventKeys::GameDraggingEnd, this);
    events.Unsubscribe(EventKeys::GameDraggingStart, this);
}

void PlayerWeaponController::Initialize() {
    WeaponControllerBase::Initialize();
    Ref<LevelBase> level = LevelsManager::Instance()->CurrentLevel();
    // Without a current level the weapon store is used, as in any mode other than sword.
    if (level && level->LevelGameMode() == SwordGameMode) {
        Ref<SwordSkinResourceHandler> store = SwordSkinResourceHandler::Instance();
        SetWeapon(store->UsedSkinReward());
        store->OnChangeUsedSkin.Add(this, &PlayerWeaponController::OnOnChangeWeapons);
    } else {
        Ref<WeaponSkinResourceHandler> store = WeaponSkinResourceHandler::Instance();
        SetWeapon(store->UsedSkinReward());
        store->OnChangeUsedSkin.Add(this, &PlayerWeaponController::OnOnChangeWeapons);
    }
}

// Which store Initialize chose is not recorded, so the handler is removed from both; a store that
// no longer exists is skipped.
void PlayerWeaponController::StopFollowingStores() {
    if (Ref<WeaponSkinResourceHandler> store = WeaponSkinResourceHandler::Instance())
        store->OnChangeUsedSkin.Remove(this, &PlayerWeaponController::OnOnChangeWeapons);
    if (Ref<SwordSkinResourceHandler> store = SwordSkinResourceHandler::Instance())
        store->OnChangeUsedSkin.Remove(this, &PlayerWeaponController::OnOnChangeWeapons);
}

void PlayerWeaponController::Dispose() {
    WeaponControllerBase::Dispose();
    UnsubscribeDragKeys();
    StopFollowingStores();
}

void PlayerWeaponController::HideWeapon(const std::optional<WeaponInfo>& info, bool isForce, Callback hideCallback,
                                        Callback setupCallback) {
    WeaponControllerBase::HideWeapon(info, isForce, std::move(hideCallback), std::move(setupCallback));
    // SubscribeDragKeys is called only from SetIsBlockWeapon, on a change from blocked to
    // unblocked. The keys therefore return only if the controller is blocked when the unblocking
    // comes.
    UnsubscribeDragKeys();
}

void PlayerWeaponController::ShowWeapon(const WeaponInfo& info, bool isForce, Callback callback) {
    WeaponControllerBase::ShowWeapon(info, isForce, std::move(callback));
    Ref<game::Player> player = Player();
    if (Ref<game::PlayerAnimatorController> animator = player ? player->PlayerAnimatorController() : nullptr)
        animator->SetWeaponAnimator(CurrentWeapon() ? CurrentWeapon()->Animator() : nullptr);
    // Once the level is finished a weapon can still be shown, but no unblocking is scheduled for
    // it.
    if (_isLevelFinished) return;
    Ref<PlayerWeaponController> self(this);
    // A show time of 0.5 unblocks half a second later. A forced show uses 0 but still goes through
    // DelayManager.
    _pendingUnblock = DelayManager::Instance()->ExecuteInTime(isForce ? 0.0f : info.ShowWeaponTime, [self] {
        if (!self) return;
        self->_pendingUnblock = {};
        self->SetIsBlockWeapon(false);
    });
}

void PlayerWeaponController::OnEvent(std::string_view eventKey, const Params&) {
    if (eventKey == EventKeys::GameDraggingStart) {
        // A repeated start is dropped, so the weapon gets one StartDragging per drag. The end has
        // no such test: a finger put down while blocked and lifted after the unblocking sends
        // EndDragging alone, which weapons must accept.
        if (_isDragging) return;
        _isDragging = true;
        if (Ref<WeaponBase> weapon = CurrentWeapon()) weapon->StartDragging();
    } else if (eventKey == EventKeys::GameDraggingEnd) {
        _isDragging = false;
        if (Ref<WeaponBase> weapon = CurrentWeapon()) weapon->EndDragging();
    }
}

void PlayerWeaponController::SetWeapon(const Ref<ISkinReward>& reward) {
    // Null for a missing reward as well as for skin info of another type; the current weapon then
    // stays.
    const auto* skinInfo = reward ? dynamic_cast<const WeaponSkinInfo*>(reward->SkinInfo()) : nullptr;
    if (!skinInfo) return;
    SetIsInspect(true);
    const bool isShop = GameStateManager::Instance()->GameState() == GameState::Guns;
    // Goes to the three-argument base overload, which the using-declaration in the class keeps
    // visible beside this one.
    SetWeapon(skinInfo->WeaponInfo, isShop, nullptr);
}

// Unblocks without waiting for the show time. If ShowWeapon's timer fires later with no block in
// between, it finds no change and subscribes nothing twice.
void PlayerWeaponController::StartMatch() { SetIsBlockWeapon(false); }

void PlayerWeaponController::OnOnChangeWeapons(Ref<ISkinReward> reward) { SetWeapon(reward); }

void PlayerWeaponController::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_swordWeapon", _swordWeapon);
    v("_chainsawWeapon", _chainsawWeapon);
}

}  // namespace game
