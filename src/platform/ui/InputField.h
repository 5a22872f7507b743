#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/events/Event.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace engine {

// An editable text. A press selects it (while it is interactable), and the selected field takes the on-screen
// keyboard's text (InputInjector::TypeText appends it) until the keyboard's done key (SubmitText) or a press
// elsewhere deselects it, which raises onEndEdit. Every set raises onValueChanged, a set from code too. The shown
// text component follows the text.
class InputField final : public Selectable,
                         public IPointerDownHandler,
                         public ISelectHandler,
                         public IDeselectHandler,
                         public IKeyboardHandler {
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
    Event<const std::string&>& onEndEdit() { return onEndEdit_; }
    // Selected by the current event system: the keyboard types into it.
    bool isFocused() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnSelect() override {}
    void OnDeselect() override;
    void OnTypeText(const std::string& text) override;
    void OnSubmitText() override;

    void VisitFields(FieldVisitor& visitor) override;

private:
    void Store(std::string text);

    std::string text_;
    int characterLimit_ = 0;
    Ref<Text> textComponent_;
    Event<const std::string&> onValueChanged_;
    Event<const std::string&> onEndEdit_;
};

}  // namespace engine
