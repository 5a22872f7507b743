#include "framework/sound/SoundButton.h"

#include "framework/core/utils/ListUtills.h"
#include "framework/sound/SoundManager.h"

namespace game {

void SoundButton::Click() {
    ButtonBase::Click();
    // No click sounds: the empty name, which plays nothing.
    SoundManager::Instance()->PlaySfx(ListUtills::GetRandomElement(_clickSounds));
}

void SoundButton::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("_clickSounds", _clickSounds);
}

}  // namespace game
