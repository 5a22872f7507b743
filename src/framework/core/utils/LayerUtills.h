#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class SceneObject;
class Transform;
struct Vector3;
}  // namespace engine

namespace game {

// Lookups in the engine's table of 32 named layers.
class LayerUtills {
public:
    // The layer's index; -1 when no layer has that name.
    static int GetLayer(std::string_view name);
    // The layer's name; empty for an unnamed or out-of-range index.
    static std::string GetLayer(int index);

    // Bit masks of named layers; names the table does not hold add nothing (an unknown name alone gives 0).
    static int GetLayerMask(std::string_view name);
    static int GetLayerMask(std::initializer_list<std::string_view> names);
    static int GetLayerMask(std::span<const std::string> names);

    // The layer's bit (its index modulo 32, so -1 is layer 31) is set in mask.
    static bool Contains(int mask, int layer);

    // The object and everything below it, inactive objects included. An index outside 0..31 changes nothing, as
    // the engine refuses such a layer.
    static void SetLayerRecursively(engine::SceneObject& object, int layer);

    // Drops target onto the nearest collider of mask below point: a ray from 1 unit above point, 100 long, so
    // ground up to 99 units below is found. On a hit target stands 0.1 above it at point's x and z; without one it
    // stays where it is.
    static void LocateToNearestLayer(engine::Transform& target, const engine::Vector3& point, int mask);
};

}  // namespace game
