/*
 * Drives which section is current. SelectSection only picks an index and asks that section to
 * select itself; the current section, the skins refresh and OnSectionChanged follow when the
 * section's selected event arrives. Show attaches the handlers for sections and buttons, and Hide
 * removes the same set, so a handler added to one must be added to the other.
 */
#include "meta/shop/ShopScreenBase.h"

#include "framework/core/delays/DelayManager.h"
#include "framework/core/utils/ListUtills.h"
#include "meta/skins/SkinsManager.h"

namespace game {

void ShopScreenBase::Create() {
    Super::Create();
    DeactivateSections();
    // The list is copied so that the delayed call does not depend on this screen still existing.
    // The layouts stay enabled until the end of the frame in which the screen is created.
    std::vector<Ref<engine::LayoutGroup>> layouts = _disabledLayouts;
    DelayManager::Instance()->ExecuteInEndOnFrame([layouts] {
        for (const Ref<engine::LayoutGroup>& layout : layouts)
            if (layout) layout->SetEnabled(false);
    });
}

void ShopScreenBase::Show() {
    // A second show while shown must not follow the sections twice.
    const bool wasShown = IsActive() && !IsHiding();
    Super::Show();
    if (wasShown) return;
    // Clears any section left active by an earlier visit before the start section is chosen.
    DeactivateSections();
    for (const Ref<ShopSectionBase>& section : _sections) {
        if (!section) continue;
        section->OnPlayEvent.Add(this, &ShopScreenBase::CloseShop);
        section->OnSectionSelectedEvent.Add(this, &ShopScreenBase::ShopSectionOnOnSectionSelectedEvent);
        section->OnItemFinishUnlock.Add(this, &ShopScreenBase::SectionOnOnItemFinishUnlock);
        section->OnSectionButtonSelected.Add(this, &ShopScreenBase::SectionOnOnSectionButtonSelected);
    }
    // Comes after the section handlers are attached, so a selected event raised during this call
    // already reaches the screen.
    SelectSection(StartSectionIndex());
    if (_closeButton) _closeButton->onClick().Add(this, &ShopScreenBase::CloseShop);
    if (_switchSectionRight) _switchSectionRight->onClick().Add(this, &ShopScreenBase::SelectRight);
    if (_switchSectionLeft) _switchSectionLeft->onClick().Add(this, &ShopScreenBase::SelectLeft);
}

void ShopScreenBase::Hide(const ScreenBaseHideInfoPtr& data) {
    if (!IsActive()) return;
    Super::Hide(data);
    for (const Ref<ShopSectionBase>& section : _sections) {
        if (!section) continue;
        section->OnPlayEvent.Remove(this, &ShopScreenBase::CloseShop);
        section->OnSectionSelectedEvent.Remove(this, &ShopScreenBase::ShopSectionOnOnSectionSelectedEvent);
        section->OnItemFinishUnlock.Remove(this, &ShopScreenBase::SectionOnOnItemFinishUnlock);
        section->OnSectionButtonSelected.Remove(this, &ShopScreenBase::SectionOnOnSectionButtonSelected);
    }
    if (_closeButton) _closeButton->onClick().Remove(this, &ShopScreenBase::CloseShop);
    if (_switchSectionRight) _switchSectionRight->onClick().Remove(this, &ShopScreenBase::SelectRight);
    if (_switchSectionLeft) _switchSectionLeft->onClick().Remove(this, &ShopScreenBase::SelectLeft);
}

void ShopScreenBase::CloseShop() { SkinsManager::Instance()->RefreshAll(); }

void ShopScreenBase::SelectSection(int index) {
    // No sections: nothing to select.
    if (_sections.empty()) return;
    // With 3 sections, index 3 becomes 0 and index -1 becomes 2.
    _currentSectionIndex = ListUtills::ClampIndexCircle(_sections, index);
    if (const Ref<ShopSectionBase>& section = _sections[static_cast<size_t>(_currentSectionIndex)]) {
        section->SelectSection();
    } else {
        // The index has already moved onto the empty slot, so the next arrow press steps past it.
        Debug::LogError(sceneObject().name() + ": _sections[" + std::to_string(_currentSectionIndex) + "] is empty");
    }
}

void ShopScreenBase::ShopSectionOnOnSectionSelectedEvent(Ref<ShopSectionBase> section) {
    // Switches off every section, the newly selected one included. A section that activates itself
    // must do so after raising the event, or this call would undo it.
    DeactivateSections();
    _currentSection = section;
    // A selection that did not come through SelectSection has not set the index yet. Finding it
    // here makes the arrows step from the section on display; a section outside the list leaves
    // the index alone.
    for (size_t i = 0; i < _sections.size(); ++i)
        if (_sections[i] == section) _currentSectionIndex = static_cast<int>(i);
    // The skins are refreshed before OnSectionChanged, so its listeners run after that refresh.
    SkinsManager::Instance()->RefreshAll();
    OnSectionChanged.Invoke(section);
}

void ShopScreenBase::DeactivateSections() {
    for (const Ref<ShopSectionBase>& section : _sections)
        if (section) section->SwitchSectionActivity(false);
}

void ShopScreenBase::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_sections", _sections);
    v("_startSectionIndex", _startSectionIndex);
    v("_switchSectionRight", _switchSectionRight);
    v("_switchSectionLeft", _switchSectionLeft);
    v("_closeButton", _closeButton);
    v("_disabledLayouts", _disabledLayouts);
}

void HorizontalShopScreen::ShopSectionOnOnSectionSelectedEvent(Ref<ShopSectionBase> section) {
    Super::ShopSectionOnOnSectionSelectedEvent(section);
    // A null section leaves the previous header text in place.
    if (_currentSectionHeader && section) _currentSectionHeader->SetText(section->FirstSubsectionName());
}

void HorizontalShopScreen::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_currentSectionHeader", _currentSectionHeader);
}

}  // namespace game
