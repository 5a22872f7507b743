#pragma once

#include "framework/core/utils/FogConfiguration.h"
#include "platform/tween/Tween.h"

namespace game {

// The scene's fog, read and changed as whole configurations.
class RendererUtils {
public:
    static FogConfiguration CurrentFogConfiguration();

    // The switch always; the colour, mode, density and range only when fog is on, so turning it off keeps them.
    static void ApplyFog(const FogConfiguration& config);

    // Blends from the fog of now to config over time seconds of scaled game time, linearly, when the switch stays
    // as it is; otherwise (the switch changes, or time is 0, negative, NaN or endless) applies config at once. The
    // tween is not tracked: a second call runs a second tween alongside. The handle is inert for an immediate change.
    static engine::Tween ApplyFog(const FogConfiguration& config, float time);
    static engine::Tween Apply(const FogConfiguration& config, float time) { return ApplyFog(config, time); }

    // The configuration t of the way from one fog to another: switch and mode are the target's.
    static FogConfiguration Lerp(const FogConfiguration& from, const FogConfiguration& to, float t);
};

}  // namespace game
