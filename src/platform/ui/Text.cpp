/*
 * Measures a string without a font, from code point widths and newline counts, and marks the
 * layout dirty when a setter changes something the size depends on. Setting an equal value returns
 * early and costs no new layout. Fields written through the visitor bypass the setters, so
 * AfterFieldsWritten repairs bad values.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/SceneObject.h"

#include "platform/ui/TextCase.h"

namespace engine {

namespace {

bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0x20000 && c <= 0x3FFFD);
}

}  // namespace

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    SetLayoutDirty();
}

void Text::SetFontSize(int size) {
    // Clamped before the comparison, so asking for -3 when the size is already 0 counts as no
    // change.
    size = std::max(size, 0);
    if (size == fontSize_) return;
    fontSize_ = size;
    SetLayoutDirty();
}

void Text::SetLineSpacing(float spacing) {
    if (!std::isfinite(spacing) || spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    SetLayoutDirty();
}

float Text::preferredWidth() const {
    float widest = 0, line = 0;
    size_t i = 0;
    while (i < text_.size()) {
        bool valid = true;
        const char32_t c = NextCodePoint(text_, i, valid);
        if (c == U'\n') {
            widest = std::max(widest, line);
            line = 0;
            continue;
        }
        // At size 14 an "a" adds 7 and U+4E00 adds 14; an invalid byte counts as narrow.
        line += (valid && IsWide(c) ? 1.0f : 0.5f) * static_cast<float>(fontSize_);
    }
    // No newline closes the last line, so it is compared here.
    return std::max(widest, line);
}

float Text::preferredHeight() const {
    if (text_.empty()) return 0;
    // UTF-8 never uses the newline byte inside a longer sequence, so counting bytes is enough.
    // "a\n" has two lines: 28 high at size 14 and spacing 1.
    const auto lines = 1 + std::count(text_.begin(), text_.end(), '\n');
    return static_cast<float>(lines) * static_cast<float>(fontSize_) * lineSpacing_;
}

void Text::AfterFieldsWritten() {
    if (fontSize_ < 0) {
        Debug::LogError("Text on '" + sceneObject().name() + "': font size " + std::to_string(fontSize_) +
                        " is negative; 0 is used");
        fontSize_ = 0;
    }
    if (!std::isfinite(lineSpacing_)) {
        Debug::LogError("Text on '" + sceneObject().name() + "': line spacing must be finite; 1 is used");
        lineSpacing_ = 1;
    }
}

void Text::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("text", text_);
    visitor("fontSize", fontSize_);
    visitor("lineSpacing", lineSpacing_);
    visitor("alignment", alignment_);
}

}  // namespace engine
