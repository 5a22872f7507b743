#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/events/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace engine {

// An editable text. Headless there is no keyboard: the text is set by code (or a test standing in for the player),
// and every set raises onValueChanged, a set from code too. The shown text component follows it.
class InputField final : public Selectable {
    ENGINE_TYPE(InputField, Selectable)

public:
    InputField() = default;

    const std::string& text() const { return text_; }
    // Cut to the character limit (in code points) first.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // 0: no limit.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    Text* textComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text);
    Event<const std::string&>& onValueChanged() { return onValueChanged_; }

    void VisitFields(FieldVisitor& visitor) override;

private:
    void Store(std::string text);

    std::string text_;
    int characterLimit_ = 0;
    Ref<Text> textComponent_;
    Event<const std::string&> onValueChanged_;
};

}  // namespace engine
