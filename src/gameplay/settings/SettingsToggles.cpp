/*
 * Connects toggles to the sound and haptics managers and builds the fill tween, keeping no state
 * of its own.
 */
#include "gameplay/settings/SettingsToggles.h"

#include "framework/haptics/TapticManager.h"
#include "framework/sound/SoundManager.h"
#include "platform/tween/TweenManager.h"

namespace game {

// Any toggle may be null and is then skipped. The managers are looked up inside the lambdas, at
// each click or state query, so none is needed while wiring.
void WireSettingsToggles(const Ref<SwitchableUiImage>& track, const Ref<SwitchableUiImage>& sfx,
                         const Ref<SwitchableUiImage>& taptic) {
    if (track)
        track->Initialize([] { SoundManager::Instance()->SwitchTracksAvailability(); },
                          [] { return SoundManager::Instance()->IsAudioEnabled(); });
    if (sfx)
        sfx->Initialize([] { SoundManager::Instance()->SwitchSfxAvailability(); },
                        [] { return SoundManager::Instance()->IsSfxEnabled(); });
    if (taptic)
        taptic->Initialize([] { TapticManager::Instance().SwitchTapticAvailability(); },
                           [] { return TapticManager::Instance().IsTapticEnabled(); });
}

// The lambdas hold their own Ref and test it at each step: if the image goes away mid-tween, the
// getter gives 0 and the setter does nothing.
engine::Tween FillBackground(const Ref<engine::Image>& background, float target, float duration) {
    Ref<engine::Image> image = background;
    return engine::Tweens()
        .To([image] { return image ? image->fillAmount() : 0.0f; },
            [image](float fill) {
                if (image) image->SetFillAmount(fill);
            },
            target, duration)
        .SetTarget(image);
}

}  // namespace game
