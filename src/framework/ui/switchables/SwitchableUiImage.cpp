/*
 * Joins a button, a caller's click callback and a caller's state query to one switchable element.
 * Showing draws the queried state and subscribes to the button; hiding unsubscribes, so a hidden
 * toggle no longer reacts through this handler.
 */
#include "framework/ui/switchables/SwitchableUiImage.h"

#include "framework/ui/RequiredField.h"

namespace game {

void SwitchableUiImage::Initialize(std::function<void()> clickCallback, IsActive activeDelegate) {
    _clickCallback = std::move(clickCallback);
    _activeDelegate = std::move(activeDelegate);
}

void SwitchableUiImage::Show() {
    RefreshFromQuery();
    if (RequiredField(*this, _button, "_button")) _button->onClick().Add(this, &SwitchableUiImage::OnClick);
}

void SwitchableUiImage::Hide() {
    if (_button) _button->onClick().Remove(this, &SwitchableUiImage::OnClick);
}

void SwitchableUiImage::Refresh(bool isActive) {
    if (RequiredField(*this, _switchableUiElement, "_switchableUiElement"))
        _switchableUiElement->SwitchActivity(isActive);
}

void SwitchableUiImage::OnClick() {
    // The callback runs before the query is asked again, so a state it flips from false to true is
    // drawn by the same click.
    if (_clickCallback) _clickCallback();
    RefreshFromQuery();
}

void SwitchableUiImage::RefreshFromQuery() {
    if (_activeDelegate) Refresh(_activeDelegate());
}

void SwitchableUiImage::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("_button", _button);
    visitor("_switchableUiElement", _switchableUiElement);
}

}  // namespace game
