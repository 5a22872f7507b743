#pragma once

#include <string>

#include "platform/core/DataAsset.h"
#include "platform/core/Fields.h"

namespace engine {

// A plain text kept as content (a table, a list): the asset file holds it as one JSON string.
class TextAsset final : public DataAsset {
    ENGINE_TYPE(TextAsset, DataAsset)

public:
    TextAsset() = default;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    void VisitFields(FieldVisitor& visitor) override {
        Super::VisitFields(visitor);
        visitor("text", text_);
    }

private:
    std::string text_;
};

}  // namespace engine
