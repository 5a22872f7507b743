#pragma once

#include <string>

#include "framework/Prelude.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

// A titled grid of a section's buttons. The grid lays its buttons out once, the first time the subsection is shown,
// and is then switched off so it never moves them again.
class ShopSubsectionBase : public Behaviour {
    ENGINE_TYPE(ShopSubsectionBase, Behaviour)

public:
    Ref<Transform> ShopElementsRoot() const { return _shopElementsRoot; }
    Ref<engine::RectTransform> RootRectTransform() const { return _rootRectTransform; }

    void Initialize(const std::string& text);
    void SwitchActivity(bool isActive);

    void VisitFields(FieldVisitor& v) override;

    Ref<engine::Text> _sectionText;
    Ref<engine::GridLayoutGroup> _gridLayout;
    Ref<Transform> _shopElementsRoot;
    Ref<engine::RectTransform> _rootRectTransform;

private:
    bool _isLayoutPending = false;
};

}  // namespace game
