/*
 * Picks the picture whose kind equals that of the shown reward's skin and puts it on the image
 * when the screen is initialised.
 */
#include "meta/progress/SkinImageUiComponent.h"

#include <algorithm>

namespace game {

void SkinImageUiComponent::Initialize(const ScreenBaseShowInfoPtr& info) {
    auto* progressInfo = dynamic_cast<IUiProgressSkinInfo*>(info.get());
    Ref<ISkinReward> reward = progressInfo ? progressInfo->Reward() : nullptr;
    if (!reward || !_skinImage) return;
    const std::string kind = reward->SkinType();
    auto found = std::find_if(_infos.begin(), _infos.end(), [&](const SkinImageInfo& i) { return i.Type == kind; });
    // A kind with no entry clears the sprite, so no earlier picture stays on display.
    _skinImage->SetSprite(found != _infos.end() ? found->SkinSprite.Get() : nullptr);
}

void SkinImageUiComponent::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_skinImage", _skinImage);
    v("_infos", _infos);
}

}  // namespace game
