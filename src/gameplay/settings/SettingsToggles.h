#pragma once

#include "framework/ui/switchables/SwitchableUiImage.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace game {

// The three stored switches every settings panel offers: music, sound effects and haptics. Each toggle flips its
// manager's flag and shows it.
void WireSettingsToggles(const Ref<SwitchableUiImage>& track, const Ref<SwitchableUiImage>& sfx,
                         const Ref<SwitchableUiImage>& taptic);

// The panel's background filling to `target` over `duration` seconds of game time.
engine::Tween FillBackground(const Ref<engine::Image>& background, float target, float duration);

}  // namespace game
