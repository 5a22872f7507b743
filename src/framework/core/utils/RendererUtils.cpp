/*
 * Reads, sets and blends the scene's fog, which lives in the global RenderSettings. A timed change
 * takes a snapshot of the current fog, and a tween then feeds each interpolated configuration to
 * the immediate ApplyFog.
 */
#include "framework/core/utils/RendererUtils.h"

#include <cmath>

#include "platform/math/Ease.h"
#include "platform/math/Mathf.h"
#include "platform/render/RenderSettings.h"
#include "platform/tween/TweenManager.h"

namespace game {

using engine::RenderSettings;

FogConfiguration RendererUtils::CurrentFogConfiguration() {
    return FogConfiguration{
        .IsFog = RenderSettings::fog(),
        .Color = RenderSettings::fogColor(),
        .Mode = RenderSettings::fogMode(),
        .Density = RenderSettings::fogDensity(),
        .Start = RenderSettings::fogStartDistance(),
        .End = RenderSettings::fogEndDistance(),
    };
}

void RendererUtils::ApplyFog(const FogConfiguration& config) {
    RenderSettings::SetFog(config.IsFog);
    // With fog off, the colour, mode and distances of the last fog stay in RenderSettings.
    if (!config.IsFog) return;
    RenderSettings::SetFogColor(config.Color);
    RenderSettings::SetFogMode(config.Mode);
    RenderSettings::SetFogDensity(config.Density);
    RenderSettings::SetFogStartDistance(config.Start);
    RenderSettings::SetFogEndDistance(config.End);
}

engine::Tween RendererUtils::ApplyFog(const FogConfiguration& config, float time) {
    // An endless blend would never show the target; NaN compares false and lands here too.
    const bool blend = std::isfinite(time) && time > 0 && config.IsFog == RenderSettings::fog();
    // On and off have no halfway state, so a change of IsFog is applied at once, and the caller
    // gets an empty tween.
    if (!blend) {
        ApplyFog(config);
        return {};
    }
    // Captured by value before the first step: each step overwrites RenderSettings, so reading the
    // start from there again would blend from an already blended fog.
    const FogConfiguration from = CurrentFogConfiguration();
    // The tween drives only t, from 0 to 1; linear easing keeps it proportional to the elapsed
    // time.
    return engine::Tweens()
        .To([] { return 0.0f; }, [from, config](float t) { ApplyFog(Lerp(from, config, t)); }, 1.0f, time)
        .SetEase(engine::Ease::Linear);
}

// IsFog and Mode cannot be interpolated and take the target's value from the first step. Density
// going from 0.02 to 0.06 is 0.03 at t 0.25.
FogConfiguration RendererUtils::Lerp(const FogConfiguration& from, const FogConfiguration& to, float t) {
    return FogConfiguration{
        .IsFog = to.IsFog,
        .Color = engine::Color::Lerp(from.Color, to.Color, t),
        .Mode = to.Mode,
        .Density = engine::Mathf::Lerp(from.Density, to.Density, t),
        .Start = engine::Mathf::Lerp(from.Start, to.Start, t),
        .End = engine::Mathf::Lerp(from.End, to.End, t),
    };
}

}  // namespace game
