/*
 * Sells a random unlock at a price that follows a saved purchase count. Refresh and Click both put
 * this button's count into the spend settings before using them. A successful payment raises the
 * count, asks the section to unlock and refreshes; the events attached in Show lead back to
 * Refresh too, until Hide detaches them.
 */
#include "meta/shop/UnlockRandomElementButton.h"

#include <algorithm>
#include <limits>

#include "framework/core/startup/TextsSettings.h"
#include "framework/core/utils/CompositeFormat.h"
#include "framework/ui/RequiredField.h"
#include "platform/storage/SaveFiles.h"

namespace game {

namespace {

int SavedCount(const std::string& key) { return std::max(engine::SaveFiles::Load(key, 0), 0); }

}  // namespace

std::string UnlockRandomElementButton::CountKey() const {
    // The key "guns" gives "guns_opened_by_button_count". Sections that keep the key "default"
    // share one count, also with a button that has no section.
    return (_section ? _section->SectionKey() : std::string("default")) + CountPostfix;
}

int UnlockRandomElementButton::OpenedByButtonCount() const { return SavedCount(CountKey()); }

void UnlockRandomElementButton::SetOpenedByButtonCount(int value) { engine::SaveFiles::Save(CountKey(), value); }

void UnlockRandomElementButton::Show() {
    Super::Show();
    Refresh();
    if (!RequiredField(*this, _spendSettings, "_spendSettings")) return;
    _spendSettings->Initialize();
    _spendSettings->OnRefresh.Add(this, &UnlockRandomElementButton::Refresh);
    if (RequiredField(*this, _section, "_section"))
        _section->OnItemFinishUnlock.Add(this, &UnlockRandomElementButton::Refresh);
}

void UnlockRandomElementButton::Hide() {
    Super::Hide();
    if (_spendSettings) {
        _spendSettings->Dispose();
        _spendSettings->OnRefresh.Remove(this, &UnlockRandomElementButton::Refresh);
    }
    if (_section) _section->OnItemFinishUnlock.Remove(this, &UnlockRandomElementButton::Refresh);
}

void UnlockRandomElementButton::Refresh() {
    if (!_spendSettings) return;
    // Set before the text and CanSpend are read, as the settings may still hold another button's
    // count.
    _spendSettings->SpendOffsetMultiplier = OpenedByButtonCount();
    if (_unlockRandomText) {
        const std::string format = TextsSettings::Current(&TextsSettings::UnlockRandomFormat, sceneObject().name());
        _unlockRandomText->SetText(CompositeFormat::FormatOrKeep(format, {_spendSettings->Text()}, sceneObject().name()));
    }
    // Needs enough to spend, a section and at least one locked skin; with 0 locked it is off
    // however much the player has.
    if (_switchable)
        _switchable->SwitchActivity(_spendSettings->CanSpend() && _section && _section->LockedButtonsCount() > 0);
}

void UnlockRandomElementButton::Click() {
    Super::Click();
    // Nothing left to win: a payment would buy nothing.
    if (!_spendSettings || !_section || _section->LockedButtonsCount() < 1) return;
    // The settings asset may be shared with another section's button: price by this one's count.
    const std::string key = CountKey();
    const int count = SavedCount(key);
    _spendSettings->SpendOffsetMultiplier = count;
    // The callback captures copies, so it can count and unlock without reading the button's
    // members.
    Ref<UnlockRandomElementButton> self(this);
    Ref<ShopSectionBase> section = _section;
    const std::string unlockType = _spendSettings->UnlockType();
    // A paid unlock is counted and started even when the button is gone by the time the payment answers.
    _spendSettings->TrySpend([self, section, key, unlockType](bool isSuccess) {
        if (!isSuccess) return;
        // Read again, since the saved count may have changed before the answer came. A saved 4
        // becomes 5; the largest int stays, because adding 1 would overflow.
        const int paid = SavedCount(key);
        engine::SaveFiles::Save(key, paid == std::numeric_limits<int>::max() ? paid : paid + 1);
        // Comes after the save, so a Refresh set off by the unlock already prices by the new
        // count.
        if (section) section->UnlockRandom(unlockType);
        if (self) self->Refresh();
    });
}

void UnlockRandomElementButton::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_section", _section);
    v("_unlockRandomText", _unlockRandomText);
    v("_switchable", _switchable);
    v("_spendSettings", _spendSettings);
}

}  // namespace game
