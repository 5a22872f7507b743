#pragma once

#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "meta/skins/SkinInfo.h"
#include "meta/skins/SkinProgressInfo.h"
#include "meta/skins/SkinState.h"
#include "meta/skins/SkinValue.h"
#include "platform/ui/Sprite.h"

namespace game {

// A skin of any kind, as the win screen, the weapon holders, the shop and the chest room see it.
class ISkinReward {
public:
    virtual ~ISkinReward() = default;

    // The skin kind ("default", "weapons", "swords").
    virtual std::string SkinType() const = 0;
    virtual std::string UnlockType() const = 0;
    virtual void SetUnlockType(const std::string& value) = 0;
    virtual bool IsUsed() const = 0;
    virtual bool IsDefault() const = 0;
    virtual void SetIsDefault(bool value) = 0;
    virtual Ref<engine::Sprite> Sprite() const = 0;
    virtual Ref<engine::Sprite> InactiveSprite() const = 0;
    // The main unlock condition; {MainCurrency, 0} when none is authored.
    virtual SkinProgressInfo GetInfo() const = 0;
    virtual const std::vector<SkinProgressInfo>& SkinGetInfos() const = 0;
    // The look; null for none.
    virtual const game::SkinInfo* SkinInfo() const = 0;
    virtual SkinState CurrentSkinState() const = 0;
    virtual SkinProgressInfo GetSkinProgressInfo(SkinGetType type) const = 0;
    virtual SkinProgressInfo GetSkinInfo(SkinGetType type) const = 0;
    virtual bool IsProgressCompleted(SkinGetType type) const = 0;
    virtual void Collect(SkinValue info, bool shouldCollectAfterComplete) = 0;
    virtual void Collect() = 0;
    virtual void ResetProgressSkin() = 0;
    virtual void Use(bool shouldResetIncompatible) = 0;

    // Shared with RewardSO, so a skin reads alike through either.
    virtual std::string Id() const = 0;
    virtual std::string RewardType() const = 0;
    virtual std::string SkinRarity() const = 0;
};

}  // namespace game
