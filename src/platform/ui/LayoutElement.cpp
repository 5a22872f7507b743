#include "platform/ui/LayoutElement.h"

#include <cmath>

#include "platform/core/Fields.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void LayoutElement::SetIgnoreLayout(bool value) {
    if (value == ignoreLayout_) return;
    ignoreLayout_ = value;
    SetDirty();
}

void LayoutElement::SetLayoutPriority(int value) {
    if (value == layoutPriority_) return;
    layoutPriority_ = value;
    SetDirty();
}

void LayoutElement::Set(float& field, float value) {
    if (std::isnan(value) || value == field) return;
    field = value;
    SetDirty();
}

void LayoutElement::SetDirty() {
    if (auto* rect = GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutElement::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("ignoreLayout", ignoreLayout_);
    visitor("minWidth", minWidth_);
    visitor("minHeight", minHeight_);
    visitor("preferredWidth", preferredWidth_);
    visitor("preferredHeight", preferredHeight_);
    visitor("flexibleWidth", flexibleWidth_);
    visitor("flexibleHeight", flexibleHeight_);
    visitor("layoutPriority", layoutPriority_);
}

}  // namespace engine
