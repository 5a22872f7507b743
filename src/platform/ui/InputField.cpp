#include "platform/ui/InputField.h"

#include <algorithm>

#include "platform/core/Fields.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TextCase.h"

namespace engine {

void InputField::SetText(std::string text) {
    Store(std::move(text));
    onValueChanged_.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
    Store(std::move(text));
}

void InputField::Store(std::string text) {
    if (characterLimit_ > 0) {
        size_t i = 0;
        for (int count = 0; i < text.size() && count < characterLimit_; ++count) {
            bool valid = true;
            NextCodePoint(text, i, valid);
        }
        text.resize(i);
    }
    text_ = std::move(text);
    if (Text* shown = textComponent_.Get()) shown->SetText(text_);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    Store(text_);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    if (text) text->SetText(text_);
}

bool InputField::isFocused() const {
    const EventSystem* system = EventSystem::current();
    return system && system->currentSelectedGameObject() == &sceneObject();
}

void InputField::OnPointerDown(PointerEventData&) {
    if (!CanReact()) return;
    if (EventSystem* system = EventSystem::current()) system->SetSelectedGameObject(&sceneObject());
}

void InputField::OnDeselect() {
    onEndEdit_.Invoke(text_);
}

void InputField::OnTypeText(const std::string& text) {
    if (CanReact()) SetText(text_ + text);
}

void InputField::OnSubmitText() {
    if (EventSystem* system = EventSystem::current(); system && isFocused()) system->SetSelectedGameObject(nullptr);
}

void InputField::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("text", text_);
    visitor("characterLimit", characterLimit_);
    visitor("textComponent", textComponent_);
}

}  // namespace engine
