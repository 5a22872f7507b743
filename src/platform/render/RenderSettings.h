#pragma once

#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"

namespace engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

template <>
struct EnumNames<FogMode> {
    static constexpr EnumValue values[] = {
        {"Linear", 1},
        {"Exponential", 2},
        {"ExponentialSquared", 3},
    };
};

// The scene's look: skybox, ambient light and fog. Engine-wide; engine::Reset() restores the defaults below.
class RenderSettings {
public:
    static Ref<Material> skybox();
    static void SetSkybox(Ref<Material> material);
    // Default (0.212, 0.227, 0.259, 1).
    static Color ambientLight();
    static void SetAmbientLight(const Color& color);

    // Default off, grey (0.5, 0.5, 0.5, 1), ExponentialSquared, density 0.01, linear range 0..300.
    static bool fog();
    static void SetFog(bool enabled);
    static Color fogColor();
    static void SetFogColor(const Color& color);
    static FogMode fogMode();
    // A value outside the three modes is refused with an error.
    static void SetFogMode(FogMode mode);
    static float fogDensity();
    static void SetFogDensity(float density);
    static float fogStartDistance();
    static void SetFogStartDistance(float distance);
    static float fogEndDistance();
    static void SetFogEndDistance(float distance);
};

}  // namespace engine
