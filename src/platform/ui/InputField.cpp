#include "platform/ui/InputField.h"

#include <algorithm>

#include "platform/core/Fields.h"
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

void InputField::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("text", text_);
    visitor("characterLimit", characterLimit_);
    visitor("textComponent", textComponent_);
}

}  // namespace engine
