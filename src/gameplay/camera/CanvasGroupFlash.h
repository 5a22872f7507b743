#pragma once

#include <algorithm>

#include "framework/Prelude.h"
#include "gameplay/camera/TweenInfo.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"

namespace game {

// A highlight flash: the running one is killed and the group fades from 0 to the info's value in real time, so it
// also runs while the time scale is 0 (the shop, the start-weapon search). A negative duration reads as 0.
inline engine::Tween PlayCanvasGroupFlash(const engine::Tween& running, const Ref<engine::CanvasGroup>& group,
                                          const TweenInfo& info) {
    running.Kill();
    if (!group) return {};
    group->SetAlpha(0);
    return engine::Tweens()
        .To([group] { return group ? group->alpha() : 0.0f; },
            [group](float alpha) {
                if (group) group->SetAlpha(alpha);
            },
            info.Value, std::max(info.Duration, 0.0f))
        .SetEase(info.Curve)
        .SetUpdate(true)
        .SetTarget(Ref<Object>(group.Get()));
}

}  // namespace game
