/*
 * Gives the layer names as shared constants and checks an object's layer against a name. The check
 * compares indices, so the name goes through the engine's table on each call.
 */
#pragma once

#include <string_view>

#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"

namespace game {

// The physics layers the content defines (the engine's layer table holds their indices).
struct LayersNames {
    static constexpr std::string_view Default = "Default";
    static constexpr std::string_view Character = "Character";
    static constexpr std::string_view Ragdoll = "Ragdoll";
    static constexpr std::string_view Ground = "Ground";
    static constexpr std::string_view Trigger = "Trigger";
    static constexpr std::string_view Breakable = "Breakable";
    static constexpr std::string_view NoCollision = "NoCollision";
    static constexpr std::string_view Obstacle = "Obstacle";
    static constexpr std::string_view Armor = "Armor";

    // Only the transform's own object counts, not its parents. An unknown name resolves to -1,
    // which no layer from 0 to 31 equals, so the answer is false.
    static bool IsOn(const engine::Transform& transform, std::string_view layer) {
        return transform.sceneObject().layer() == engine::Layers::NameToLayer(layer);
    }
};

}  // namespace game
