#pragma once

#include <string>
#include <vector>

#include "framework/ui/screens/ScreenBase.h"
#include "meta/shop/ShopSectionBase.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

namespace game {

// The skins shop: one section at a time, switched circularly with the arrows or by the sections' tabs.
class ShopScreenBase : public ScreenBase {
    ENGINE_TYPE(ShopScreenBase, ScreenBase)

public:
    Event<Ref<ShopSectionBase>> OnSectionChanged;
    Event<> OnFinishUnlockItem;
    Event<> OnSectionButtonSelected;

    void Create() override;
    void Show() override;
    void Hide(const ScreenBaseHideInfoPtr& data) override;

    virtual int StartSectionIndex() const { return _startSectionIndex; }
    // Only refreshes the skins manager: leaving the shop's game state is the content's (a state button).
    virtual void CloseShop();
    virtual void ShopSectionOnOnSectionSelectedEvent(Ref<ShopSectionBase> section);
    virtual void SectionOnOnItemFinishUnlock() { OnFinishUnlockItem.Invoke(); }
    virtual void SectionOnOnSectionButtonSelected(std::string /*skinType*/) { OnSectionButtonSelected.Invoke(); }

    // Wraps by one step: at or past the count selects the first section, below 0 the last.
    void SelectSection(int index);
    Ref<ShopSectionBase> CurrentSection() const { return _currentSection; }
    int CurrentSectionIndex() const { return _currentSectionIndex; }

    void VisitFields(FieldVisitor& v) override;

    std::vector<Ref<ShopSectionBase>> _sections;
    int _startSectionIndex = 0;
    Ref<engine::Button> _switchSectionRight;
    Ref<engine::Button> _switchSectionLeft;
    Ref<engine::Button> _closeButton;
    std::vector<Ref<engine::LayoutGroup>> _disabledLayouts;

protected:
    Ref<ShopSectionBase> _currentSection;
    int _currentSectionIndex = 0;

private:
    void DeactivateSections();
    void SelectRight() { SelectSection(_currentSectionIndex + 1); }
    void SelectLeft() { SelectSection(_currentSectionIndex - 1); }
};

// A shop whose header names the current section's first subsection.
class HorizontalShopScreen : public ShopScreenBase {
    ENGINE_TYPE(HorizontalShopScreen, ShopScreenBase)

public:
    void ShopSectionOnOnSectionSelectedEvent(Ref<ShopSectionBase> section) override;

    void VisitFields(FieldVisitor& v) override;

    Ref<engine::Text> _currentSectionHeader;
};

class VerticalShopScreen : public ShopScreenBase {
    ENGINE_TYPE(VerticalShopScreen, ShopScreenBase)
};

}  // namespace game
