#include "meta/shop/ShopSubsectionBase.h"

#include "framework/core/delays/DelayManager.h"
#include "platform/ui/LayoutRebuilder.h"

namespace game {

void ShopSubsectionBase::Initialize(const std::string& text) {
    if (_sectionText) _sectionText->SetText(text);
}

void ShopSubsectionBase::SwitchActivity(bool isActive) {
    if (!isActive || _isLayoutPending || !_gridLayout || !_gridLayout->enabled()) return;
    _isLayoutPending = true;
    // Laid out now: a show made after this frame's layout pass would otherwise lose the grid before any pass.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::On(*_gridLayout));
    Ref<engine::GridLayoutGroup> grid = _gridLayout;
    DelayManager::Instance()->ExecuteInOneFrame([grid] {
        if (grid) grid->SetEnabled(false);
    });
}

void ShopSubsectionBase::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_sectionText", _sectionText);
    v("_gridLayout", _gridLayout);
    v("_shopElementsRoot", _shopElementsRoot);
    v("_rootRectTransform", _rootRectTransform);
}

}  // namespace game
