#pragma once

#include <string>

#include "platform/core/Fields.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"

namespace engine {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

template <>
struct EnumNames<TextAnchor> {
    static constexpr EnumValue values[] = {{"UpperLeft", 0},  {"UpperCenter", 1},  {"UpperRight", 2},
                                           {"MiddleLeft", 3}, {"MiddleCenter", 4}, {"MiddleRight", 5},
                                           {"LowerLeft", 6},  {"LowerCenter", 7},  {"LowerRight", 8}};
};

// A UTF-8 string on a canvas. Headless there is no font: the preferred size comes from a fixed metric, the same
// on every machine: each code point advances half the font size (a wide East Asian one the whole size), a line is
// the font size times the line spacing high, lines break only at '\n', and an empty text is 0 x 0.
class Text final : public Graphic, public ILayoutElement {
    ENGINE_TYPE(Text, Graphic)

public:
    Text() = default;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    int fontSize() const { return fontSize_; }
    // At least 0.
    void SetFontSize(int size);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }

    float preferredWidth() const override;
    float preferredHeight() const override;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void AfterFieldsWritten() override;

private:
    std::string text_;
    int fontSize_ = 14;
    float lineSpacing_ = 1;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
