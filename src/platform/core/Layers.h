#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 named layers of the project. Content names them; an unnamed layer has the empty name.
class Layers {
public:
    static constexpr int kCount = 32;

    // The index of the named layer, or -1.
    static int NameToLayer(std::string_view name);
    // The layer's name; empty for an unnamed or out-of-range index.
    static std::string_view LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);

    static void SetName(int layer, std::string name);

    // The layer collision matrix (symmetric; every pair collides until content says otherwise).
    static bool Collides(int a, int b);
    static void SetCollides(int a, int b, bool collides);
    // The mask of the layers that `layer` collides with.
    static int CollisionMask(int layer);
    // Back to the engine's built-in names ("Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5)
    // and a matrix where every pair collides.
    static void ResetNames();
};

}  // namespace engine
