#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "framework/core/utils/ListUtills.h"
#include "meta/resources/ResourceHandler.h"
#include "meta/resources/RewardSO.h"
#include "meta/resources/SaturatingSum.h"
#include "meta/skins/ISkinReward.h"
#include "meta/skins/SkinUnlockEvent.h"
#include "meta/skins/SkinUnlockTypes.h"
#include "meta/skins/SkinsResourcesHandlerConnector.h"
#include "platform/storage/SaveFiles.h"

namespace game {

// The skins of one kind: which exist, which the player owns, which one is used, the progress toward each and the
// current progress skin. Every change is written to the default save file at once (pausing saves nothing). Saved
// values are untrusted: ids that name no authored skin only mean "no such skin".
template <class U>
class SkinsResourcesHandler : public ResourceHandler<U, SkinValue> {
    using Base = ResourceHandler<U, SkinValue>;

public:
    using ProgressMap = std::map<std::string, std::vector<SkinProgressInfo>>;

    static constexpr std::string_view ProgressSkinsKey = "skins_progress_key";
    static constexpr std::string_view PurchasedSkinsKey = "purchased_skins_key";
    static constexpr std::string_view UsedSkinKey = "used_skins_key";
    static constexpr std::string_view LastProgressSkinKey = "last_progress_skin_key";

    Event<Ref<ISkinReward>> OnChangeUsedSkin;

    virtual std::string Prefix() const = 0;

    // --- Life cycle

    void Initialize() override {
        Base::Initialize();
        ReportUnlistedDefaults();
        if (_mainConnector) _mainConnector->OnReset.Add(this, &SkinsResourcesHandler::ResetToDefault);
    }
    // Grants the default skins (the start-up calls it on the game's three stores).
    void DummyCall() override { CheckDefaultPurchased(); }
    void SaveData() override {}
    void LoadData() override {
        _progressSkins = engine::SaveFiles::LoadEntries<std::vector<SkinProgressInfo>>(Key(ProgressSkinsKey));
        _purchasedSkins = engine::SaveFiles::Load(Key(PurchasedSkinsKey), std::vector<std::string>{});
        _usedSkin = engine::SaveFiles::Load<std::string>(Key(UsedSkinKey), "");
        LastProgressRewardId = engine::SaveFiles::Load<std::string>(Key(LastProgressSkinKey), "");
    }

    // --- Values

    // A non-zero amount is progress toward the skin; an amount of 0 makes it owned.
    void AddResource(SkinValue value) override {
        if (value.Progress.Value != 0) {
            AddProgress(value);
        } else {
            AddSkin(value);
        }
    }
    // Drops ownership (written at once) and the skin's progress.
    void RemoveResource(SkinValue value) override {
        std::erase(_purchasedSkins, value.SkinId);
        SavePurchased();
        RemoveSkinFromProgress(value.SkinId);
    }
    bool HasResource(const SkinValue& value) const { return Owns(value.SkinId); }
    bool Owns(const std::string& skinId) const {
        return std::find(_purchasedSkins.begin(), _purchasedSkins.end(), skinId) != _purchasedSkins.end();
    }

    // The first counted progress of the value's id and type; {MainCurrency, 0} when none.
    SkinProgressInfo GetSkinProgressInfo(const SkinValue& value) const {
        auto found = _progressSkins.find(value.SkinId);
        if (found != _progressSkins.end())
            for (const SkinProgressInfo& info : found->second)
                if (info.Type == value.Progress.Type) return info;
        return {};
    }

    // Forgets the skin's progress; a current progress skin is replaced.
    void RemoveSkinFromProgress(const std::string& id) {
        _progressSkins.erase(id);
        if (id == LastProgressRewardId) RefreshProgressSkin();
        engine::SaveFiles::Save(Key(ProgressSkinsKey), _progressSkins);
    }

    // --- The used skin

    void Use(const std::string& skinId, bool shouldResetIncompatible) {
        if (skinId == _usedSkin) {
            OnChangeUsedSkin.Invoke(UsedSkinReward());
            return;
        }
        _usedSkin = skinId;
        if (shouldResetIncompatible)
            for (const Ref<SkinsResourcesHandlerConnector>& connector : _incompatibleConnectors)
                if (connector) connector->ResetToDefault(false);
        Ref<ISkinReward> used = UsedSkinReward();
        OnChangeUsedSkin.Invoke(used);
        _lastUsedSkin = used;
        engine::SaveFiles::Save(Key(UsedSkinKey), _usedSkin);
    }
    const std::string& UsedSkin() const { return _usedSkin; }
    // The first available skin in use; null when the used id names none.
    Ref<ISkinReward> UsedSkinReward() const {
        for (const Ref<RewardSO>& reward : _availableSkins)
            if (Ref<ISkinReward> skin = reward.template As<ISkinReward>(); skin && skin->IsUsed()) return skin;
        return nullptr;
    }
    bool IsUseDefaultSkin() const {
        Ref<ISkinReward> skin = DefaultSkin();
        return skin && skin->Id() == _usedSkin;
    }
    // The first default skin; null when none is authored.
    Ref<ISkinReward> DefaultSkin() const {
        return _defaultSkins.empty() ? nullptr : _defaultSkins.front().template As<ISkinReward>();
    }
    // Puts the first default skin in use; with none authored nothing is in use to go back to.
    void ResetToDefault(bool shouldResetIncompatible) {
        if (Ref<ISkinReward> skin = DefaultSkin()) skin->Use(shouldResetIncompatible);
    }

    // --- Lookups

    const std::vector<Ref<RewardSO>>& AvailableSkins() const { return _availableSkins; }
    std::vector<Ref<RewardSO>> NotPurchasedSkins() const {
        std::vector<Ref<RewardSO>> result;
        for (const Ref<RewardSO>& reward : _availableSkins)
            if (reward && reward->CanCollect()) result.push_back(reward);
        return result;
    }
    Ref<ISkinReward> SkinForId(const std::string& id) const {
        for (const Ref<RewardSO>& reward : _availableSkins)
            if (reward && reward->Id() == id) return reward.template As<ISkinReward>();
        return nullptr;
    }

    // --- Progress skins

    // The current progress skin, chosen anew when none is saved or the saved id names no progress skin.
    Ref<RewardSO> GetProgressSkin() {
        if (LastProgressRewardId.empty()) return RefreshProgressSkin();
        for (const auto* list : {&_firstPriorityProgressSkins, &_availableProgressSkins})
            for (const Ref<RewardSO>& reward : *list)
                if (reward && reward->Id() == LastProgressRewardId) return reward;
        return RefreshProgressSkin();
    }
    // A new current progress skin: a random first-priority candidate, else a random other one, never the current
    // one while another collectable candidate exists; saved at once.
    Ref<RewardSO> RefreshProgressSkin() {
        std::vector<Ref<RewardSO>> priority, normal;
        Ref<RewardSO> current;
        auto walk = [&](const std::vector<Ref<RewardSO>>& list, std::vector<Ref<RewardSO>>& candidates) {
            for (const Ref<RewardSO>& reward : list) {
                if (!reward || !reward->CanCollect()) continue;
                if (reward->Id() == LastProgressRewardId) {
                    current = reward;
                } else {
                    candidates.push_back(reward);
                }
            }
        };
        walk(_firstPriorityProgressSkins, priority);
        walk(_availableProgressSkins, normal);
        if (current && normal.empty()) normal.push_back(current);
        Ref<RewardSO> chosen = !priority.empty() ? ListUtills::GetRandomElement(priority)
                                                 : ListUtills::GetRandomElement(normal);
        LastProgressRewardId = chosen ? chosen->Id() : "";
        engine::SaveFiles::Save(Key(LastProgressSkinKey), LastProgressRewardId);
        return chosen;
    }

    // --- Grants

    void UnlockAll() {
        for (const Ref<RewardSO>& reward : std::vector<Ref<RewardSO>>(_availableSkins))
            if (reward) reward->Collect();
    }
    void UnlockRandom() {
        if (Ref<RewardSO> reward = ListUtills::GetRandomElement(NotPurchasedSkins())) reward->Collect();
    }

    // An authors' check of the lists; it only logs.
    void CheckSkinsList() const {
        int errors = 0;
        std::map<std::string, std::string> seen;  // id -> name of the first asset with it
        for (size_t i = 0; i < _availableSkins.size(); ++i) {
            const Ref<RewardSO>& reward = _availableSkins[i];
            Ref<ISkinReward> skin = reward.template As<ISkinReward>();
            if (!skin) {
                Debug::LogError(fmt::format("{0} in index {1} in not SkinRewardSO", reward ? reward->name() : "null", i));
                ++errors;
                continue;
            }
            auto [it, fresh] = seen.emplace(reward->Id(), reward->name());
            if (!fresh) {
                Debug::LogError("Duplicate id: " + reward->Id() + " in '" + it->second + "' and '" + reward->name() +
                                "'");
                ++errors;
            }
        }
        for (const auto* list : {&_firstPriorityProgressSkins, &_availableProgressSkins}) {
            for (const Ref<RewardSO>& reward : *list) {
                Ref<ISkinReward> skin = reward.template As<ISkinReward>();
                if (!skin) continue;
                if (skin->GetSkinInfo(SkinGetType::PercentProgress).Value == 0) {
                    Debug::LogError("No setup progress info in progress skin " + reward->name());
                    ++errors;
                }
            }
        }
        if (errors == 0) Debug::Log("All right!");
    }

    void VisitFields(FieldVisitor& v) override {
        Base::VisitFields(v);
        v("_defaultSkins", _defaultSkins);
        v("_availableSkins", _availableSkins);
        v("_firstPriorityProgressSkins", _firstPriorityProgressSkins);
        v("_availableProgressSkins", _availableProgressSkins);
        v("_mainConnector", _mainConnector);
        v("_incompatibleConnectors", _incompatibleConnectors);
    }

    std::vector<Ref<RewardSO>> _defaultSkins;
    std::vector<Ref<RewardSO>> _availableSkins;
    std::vector<Ref<RewardSO>> _firstPriorityProgressSkins;
    std::vector<Ref<RewardSO>> _availableProgressSkins;
    Ref<SkinsResourcesHandlerConnector> _mainConnector;
    std::vector<Ref<SkinsResourcesHandlerConnector>> _incompatibleConnectors;

    std::string LastProgressRewardId;

private:
    std::string Key(std::string_view suffix) const { return Prefix() + "_" + std::string(suffix); }
    void SavePurchased() { engine::SaveFiles::Save(Key(PurchasedSkinsKey), _purchasedSkins); }

    // A default skin the store does not list can never be found in use: a content fault, named once per run.
    void ReportUnlistedDefaults() const {
        for (const Ref<RewardSO>& skin : _defaultSkins) {
            if (!skin) continue;
            const bool listed = std::any_of(_availableSkins.begin(), _availableSkins.end(),
                                            [&](const Ref<RewardSO>& r) { return r && r->Id() == skin->Id(); });
            if (!listed)
                Debug::LogError(std::string(U::StaticType().name) + ": the default skin '" + skin->Id() +
                                "' is not in _availableSkins");
        }
    }

    void CheckDefaultPurchased() {
        const bool shouldUseFirst = _purchasedSkins.empty() || !UsedSkinReward();
        bool first = true;
        for (const Ref<RewardSO>& reward : std::vector<Ref<RewardSO>>(_defaultSkins)) {
            if (!reward) continue;
            if (Ref<ISkinReward> skin = reward.template As<ISkinReward>()) {
                skin->SetUnlockType(std::string(SkinUnlockTypes::Default));
                skin->Collect();
                skin->SetIsDefault(true);
                if (first && shouldUseFirst) skin->Use(true);
            } else {
                reward->Collect();
            }
            first = false;
        }
        _lastUsedSkin = UsedSkinReward();
    }

    void AddProgress(const SkinValue& value) {
        std::vector<SkinProgressInfo>& entries = _progressSkins[value.SkinId];
        bool found = false;
        for (SkinProgressInfo& entry : entries) {
            if (entry.Type != value.Progress.Type) continue;
            entry.Value = SaturatingSum(entry.Value, value.Progress.Value);
            found = true;
        }
        if (!found) entries.push_back(value.Progress);
        engine::SaveFiles::Save(Key(ProgressSkinsKey), _progressSkins);
    }

    void AddSkin(const SkinValue& value) {
        if (Owns(value.SkinId)) return;
        _purchasedSkins.push_back(value.SkinId);
        RemoveSkinFromProgress(value.SkinId);
        if (!IsDefaultId(value.SkinId)) {
            if (Ref<ISkinReward> skin = SkinForId(value.SkinId)) {
                SendSkinUnlockEvent(*skin, value.UnlockType);
            } else {
                Debug::LogError(std::string(U::StaticType().name) + ": the skin '" + value.SkinId +
                                "' is not in _availableSkins; owned, but no skin_unlock is sent");
            }
        }
        SavePurchased();
    }

    bool IsDefaultId(const std::string& id) const {
        return std::any_of(_defaultSkins.begin(), _defaultSkins.end(),
                           [&](const Ref<RewardSO>& r) { return r && r->Id() == id; });
    }

    Ref<ISkinReward> _lastUsedSkin;
    ProgressMap _progressSkins;
    std::vector<std::string> _purchasedSkins;
    std::string _usedSkin;
};

}  // namespace game
