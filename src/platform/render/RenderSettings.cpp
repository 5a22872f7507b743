/*
 * Holds the scene look in one function-local static that the getters and setters reach through
 * State(). Getters return by value, so settings are changed through the setters. The fog mode and
 * the three fog numbers are checked first, and a refused value leaves the old one in place;
 * colours, skybox and the fog switch are stored as given.
 */
#include "platform/render/RenderSettings.h"

#include <cmath>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/ResetHooks.h"

namespace engine {

namespace {

// A fresh instance is the default look: the reset hook assigns RenderState{}, so these
// initialisers serve both the first use and each reset.
struct RenderState {
    Ref<Material> skybox;
    Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
};

RenderState& State() {
    static RenderState state;
    // Runs on the first State() call, so the hook is not registered until a setting is first used.
    static const bool registered = (ResetHooks::Add([] { state = RenderState{}; }), true);
    (void)registered;
    return state;
}

// NaN would poison every interpolation of a fog transition; such a value is refused.
bool Accept(float value, const char* what) {
    if (!std::isnan(value)) return true;
    // The caller passes the bare setting name, so the message reads, for example,
    // "RenderSettings.fogDensity cannot be NaN".
    Debug::LogError(std::string("RenderSettings.") + what + " cannot be NaN; ignored.");
    return false;
}

}  // namespace

Ref<Material> RenderSettings::skybox() {
    return State().skybox;
}
void RenderSettings::SetSkybox(Ref<Material> material) {
    State().skybox = std::move(material);
}
Color RenderSettings::ambientLight() {
    return State().ambientLight;
}
void RenderSettings::SetAmbientLight(const Color& color) {
    State().ambientLight = color;
}
bool RenderSettings::fog() {
    return State().fog;
}
void RenderSettings::SetFog(bool enabled) {
    State().fog = enabled;
}
Color RenderSettings::fogColor() {
    return State().fogColor;
}
void RenderSettings::SetFogColor(const Color& color) {
    State().fogColor = color;
}
FogMode RenderSettings::fogMode() {
    return State().fogMode;
}

void RenderSettings::SetFogMode(FogMode mode) {
    // An enum class can hold other integers through a cast, so the range is tested on the number:
    // 0 and 4 are refused, 1 to 3 accepted.
    const int value = static_cast<int>(mode);
    if (value < 1 || value > 3) {
        Debug::LogError("RenderSettings.fogMode " + std::to_string(value) + " is not a fog mode; ignored.");
        return;
    }
    State().fogMode = mode;
}

float RenderSettings::fogDensity() {
    return State().fogDensity;
}
void RenderSettings::SetFogDensity(float density) {
    if (Accept(density, "fogDensity")) State().fogDensity = density;
}
float RenderSettings::fogStartDistance() {
    return State().fogStartDistance;
}
void RenderSettings::SetFogStartDistance(float distance) {
    if (Accept(distance, "fogStartDistance")) State().fogStartDistance = distance;
}
float RenderSettings::fogEndDistance() {
    return State().fogEndDistance;
}
void RenderSettings::SetFogEndDistance(float distance) {
    if (Accept(distance, "fogEndDistance")) State().fogEndDistance = distance;
}

}  // namespace engine
