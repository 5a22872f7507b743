#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/core/Fields.h"

namespace engine {

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    for (const std::string& text : options) options_.push_back(OptionData{text});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

int Dropdown::Clamp(int value) const {
    return options_.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::SetValue(int value) {
    value = Clamp(value);
    if (value == value_) return;
    SetValueWithoutNotify(value);
    onValueChanged_.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
    value_ = Clamp(value);
    RefreshShownValue();
}

void Dropdown::SetCaptionText(Text* text) {
    captionText_ = text;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    Text* caption = captionText_.Get();
    if (!caption) return;
    caption->SetText(options_.empty() ? std::string() : options_[static_cast<size_t>(Clamp(value_))].text);
}

void Dropdown::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("options", options_);
    visitor("value", value_);
    visitor("captionText", captionText_);
}

}  // namespace engine
