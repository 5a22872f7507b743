#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/events/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace engine {

// A choice of one option by index. onValueChanged comes only when the chosen index really changes; the caption
// text shows the chosen option.
class Dropdown final : public Selectable {
    ENGINE_TYPE(Dropdown, Selectable)

public:
    struct OptionData {
        std::string text;
        void VisitFields(FieldVisitor& visitor) { visitor("text", text); }
    };

    Dropdown() = default;

    const std::vector<OptionData>& options() const { return options_; }
    void AddOptions(const std::vector<std::string>& options);
    void ClearOptions();
    int value() const { return value_; }
    // Clamped to the options (0 without any).
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    Text* captionText() const { return captionText_.Get(); }
    void SetCaptionText(Text* text);
    void RefreshShownValue();
    Event<int>& onValueChanged() { return onValueChanged_; }

    void VisitFields(FieldVisitor& visitor) override;

private:
    int Clamp(int value) const;

    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<Text> captionText_;
    Event<int> onValueChanged_;
};

}  // namespace engine
