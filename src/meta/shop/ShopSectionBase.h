#pragma once

#include <string>

#include "framework/Prelude.h"
#include "meta/skins/ISkinReward.h"

namespace game {

// What the shop screen and the random-unlock button know of a section, whatever its skin kind.
class ShopSectionBase : public Behaviour {
    ENGINE_TYPE(ShopSectionBase, Behaviour)

public:
    Event<> OnItemFinishUnlock;
    Event<Ref<ShopSectionBase>> OnSectionSelectedEvent;
    Event<> OnPlayEvent;
    Event<std::string> OnSectionButtonSelected;

    virtual int LockedButtonsCount() const { return 0; }
    virtual int OpenedButtonsCount() const { return 0; }
    virtual std::string FirstSubsectionName() const { return {}; }
    virtual std::string FirstSkinType() const { return {}; }
    virtual Ref<ISkinReward> UsedReward() const { return _usedReward; }
    virtual void SetUsedReward(Ref<ISkinReward> value) { _usedReward = std::move(value); }
    // Tells the screen it is chosen, then comes on.
    virtual void SelectSection();
    virtual void SwitchSectionActivity(bool /*isActive*/) {}
    virtual void UnlockRandom(const std::string& /*unlockType*/) {}

    // The random-unlock count is saved under this key.
    const std::string& SectionKey() const { return _sectionKey; }

    void InvokePlay() { OnPlayEvent.Invoke(); }
    void InvokeFinishUnlock() { OnItemFinishUnlock.Invoke(); }
    void InvokeOnSectionButtonSelected(const std::string& type) { OnSectionButtonSelected.Invoke(type); }

    void VisitFields(FieldVisitor& v) override;

    std::string _sectionKey = "default";

private:
    Ref<ISkinReward> _usedReward;
};

}  // namespace game
