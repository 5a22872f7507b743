#pragma once

#include <string>
#include <vector>

#include "meta/resources/CustomizableRewardSO.h"
#include "meta/skins/ISkinReward.h"
#include "platform/core/FieldErrors.h"

namespace game {

// A skin: a reward whose store is the skin store of its kind (U). Every way of obtaining it is a call on that store.
template <class U>
class SkinRewardSO : public CustomizableRewardSO<U, SkinValue>, public ISkinReward {
    using Base = CustomizableRewardSO<U, SkinValue>;

public:
    // --- Reward

    bool CanCollect() const override { return !Store().Owns(_skin.SkinId); }
    float RewardWeight() const override { return _weight; }
    std::string RewardType() const override { return _skinType; }
    Ref<engine::Sprite> Sprite() const override { return Base::Sprite(); }
    std::string Text() const override { return _skinName; }
    std::string Id() const override { return _skin.SkinId; }
    // Owned with the current unlock type.
    void Collect() override { Base::Collect(); }
    void Use() override { Use(true); }
    Ref<U> Handler() const override { return U::Instance(); }
    SkinValue DataForAdd() const override { return _skin; }

    // --- Skin

    std::string SkinType() const override { return _skinType; }
    std::string UnlockType() const override { return _skin.UnlockType; }
    void SetUnlockType(const std::string& value) override { _skin.UnlockType = value; }
    bool IsUsed() const override { return Store().UsedSkin() == _skin.SkinId; }
    bool IsDefault() const override { return _isDefault; }
    void SetIsDefault(bool value) override { _isDefault = value; }
    Ref<engine::Sprite> InactiveSprite() const override { return _inactiveSprite; }
    SkinProgressInfo GetInfo() const override { return _skinGetInfos.empty() ? SkinProgressInfo{} : _skinGetInfos[0]; }
    const std::vector<SkinProgressInfo>& SkinGetInfos() const override { return _skinGetInfos; }
    const game::SkinInfo* SkinInfo() const override { return nullptr; }
    SkinState CurrentSkinState() const override {
        const U& store = Store();
        if (!store.Owns(_skin.SkinId)) return SkinState::Locked;
        return store.UsedSkin() == _skin.SkinId ? SkinState::Used : SkinState::Unlocked;
    }
    SkinProgressInfo GetSkinProgressInfo(SkinGetType type) const override {
        SkinValue value = _skin;
        value.Progress.Type = type;
        return Store().GetSkinProgressInfo(value);
    }
    SkinProgressInfo GetSkinInfo(SkinGetType type) const override {
        for (const SkinProgressInfo& info : _skinGetInfos)
            if (info.Type == type) return info;
        return {};
    }
    bool IsProgressCompleted(SkinGetType type) const override {
        return GetSkinProgressInfo(type).Value >= GetSkinInfo(type).Value;
    }
    // Adds the value for this skin with its unlock type; completes the skin when asked and its condition is met.
    void Collect(SkinValue info, bool shouldCollectAfterComplete) override {
        info.SkinId = _skin.SkinId;
        _skin.UnlockType = info.UnlockType;
        const SkinGetType type = info.Progress.Type;
        Store().AddResource(std::move(info));
        if (shouldCollectAfterComplete && IsProgressCompleted(type)) Collect();
    }
    void ResetProgressSkin() override { Store().RemoveSkinFromProgress(_skin.SkinId); }
    void Use(bool shouldResetIncompatible) override { Store().Use(_skin.SkinId, shouldResetIncompatible); }
    std::string SkinRarity() const override { return _skinRarity; }

    void VisitFields(FieldVisitor& v) override {
        Base::VisitFields(v);
        v("_skin", _skin);
        v("_skinName", _skinName);
        v("_skinType", _skinType);
        v("_skinRarity", _skinRarity);
        v("_weight", _weight);
        v("_inactiveSprite", _inactiveSprite);
        v("_skinGetInfos", _skinGetInfos);
    }

    SkinValue _skin;
    std::string _skinName;
    std::string _skinType;
    std::string _skinRarity;
    float _weight = 0;
    Ref<engine::Sprite> _inactiveSprite;
    std::vector<SkinProgressInfo> _skinGetInfos;

protected:
    // Only an amount of 0 grants ownership when the skin is collected.
    void AfterFieldsWritten() override {
        Base::AfterFieldsWritten();
        engine::KeepFieldValid(*this, "_skin", _skin.Progress.Value, 0, [](int value) {
            return value == 0 ? std::string() : "the skin's own progress amount must be 0, not " + std::to_string(value);
        });
    }

private:
    // The store is a singleton that is made on first use; it lives to the end of the run.
    U& Store() const { return *U::Instance(); }

    bool _isDefault = false;
};

// A skin kind with its typed look.
template <class U, class SI>
class SkinRewardSOBase : public SkinRewardSO<U> {
public:
    const game::SkinInfo* SkinInfo() const override { return &_skinInfo; }

    void VisitFields(FieldVisitor& v) override {
        SkinRewardSO<U>::VisitFields(v);
        v("_skinInfo", _skinInfo);
    }

    SI _skinInfo;
};

}  // namespace game
