/*
 * Draws a random offer, waits with the UI blocked, then opens the popup and routes its answer to
 * the stored callback. An empty offer, or a popup that fails to open, answers with null, so the
 * caller is not left waiting. The callback is used up by the first answer, so one request gets at
 * most one.
 */
#include "gameplay/startweapon/WeaponsManager.h"

#include <algorithm>
#include <memory>

#include "framework/core/delays/DelayManager.h"
#include "framework/core/utils/ListUtills.h"
#include "framework/ui/screens/ScreensManager.h"
#include "gameplay/startweapon/WeaponChooseScreen.h"
#include "gameplay/startweapon/WeaponChooseScreenShowInfo.h"

namespace game {

void WeaponsManager::ShowStartWeaponsPopup(Callback callback) {
    _callback = std::move(callback);
    std::vector<Ref<WeaponSkinReward>> offer = DrawOffer();
    if (offer.empty()) {
        ApplyCallback(nullptr);
        return;
    }
    // The block lasts for the pause. The delayed step lifts it before anything else and without
    // needing this manager, so a lost manager does not leave the UI blocked.
    ScreensManager::Instance()->BlockUi();
    Ref<WeaponsManager> self(this);
    DelayManager::Instance()->ExecuteInTimeUnscaled(_delayToShow, [self, offer = std::move(offer)] {
        Ref<ScreensManager> screens = ScreensManager::Instance();
        screens->UnBlockUi();
        auto info = std::make_shared<WeaponChooseScreenShowInfo>();
        info->Weapons = offer;
        // The manager may be gone with its scene; the popup still hands the choice over to the level.
        info->Callback = [self](Ref<WeaponSkinReward> reward) {
            if (self) self->ApplyCallback(reward);
        };
        if (!screens->ShowPopup<WeaponChooseScreen>(info) && self) self->ApplyCallback(nullptr);
    });
}

void WeaponsManager::ApplyCallback(Ref<WeaponSkinReward> reward) {
    // Emptied before the call, so a callback that asks for another popup does not have its new
    // request wiped.
    Callback callback = std::exchange(_callback, {});
    if (callback) callback(reward);
}

std::vector<Ref<WeaponSkinReward>> WeaponsManager::DrawOffer() const {
    std::vector<Ref<WeaponSkinReward>> pool;
    // Null entries are dropped first, so the count is compared with usable weapons only.
    for (const Ref<WeaponSkinReward>& reward : _startWeaponsRewards)
        if (reward) pool.push_back(reward);
    const std::string where = "WeaponsManager on '" + sceneObject().name() + "': _startWeaponsCount ";
    int count = _startWeaponsCount;
    if (count < 1) {
        Debug::LogError(where + std::to_string(count) + " offers nothing; the level starts without a chosen weapon");
        return {};
    }
    if (count > static_cast<int>(pool.size())) {
        Debug::LogError(where + std::to_string(count) + " is above the " + std::to_string(pool.size()) +
                        " weapons of _startWeaponsRewards; all of them are offered");
        // A count of 5 with 3 usable weapons becomes 3.
        count = static_cast<int>(pool.size());
    }
    std::vector<Ref<WeaponSkinReward>> offer;
    for (int i = 0; i < count; ++i) {
        int index = -1;
        offer.push_back(ListUtills::GetRandomElement(pool, index));
        // A drawn entry leaves the pool, so only a weapon listed twice can be offered twice.
        pool.erase(pool.begin() + index);
    }
    return offer;
}

void WeaponsManager::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_delayToShow", _delayToShow);
    v("_startWeaponsCount", _startWeaponsCount);
    v("_startWeaponsRewards", _startWeaponsRewards);
}

}  // namespace game
