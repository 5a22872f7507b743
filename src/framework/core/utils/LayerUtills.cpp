/*
 * Translates between layer names, indices and bit masks through the engine's layer table, and
 * applies layers to object trees and to a downward ray that sets an object on the ground.
 */
#include "framework/core/utils/LayerUtills.h"

#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

namespace game {

using engine::Layers;

int LayerUtills::GetLayer(std::string_view name) {
    return Layers::NameToLayer(name);
}

std::string LayerUtills::GetLayer(int index) {
    return std::string(Layers::LayerToName(index));
}

int LayerUtills::GetLayerMask(std::string_view name) {
    return Layers::GetMask({name});
}

int LayerUtills::GetLayerMask(std::initializer_list<std::string_view> names) {
    return Layers::GetMask(names);
}

int LayerUtills::GetLayerMask(std::span<const std::string> names) {
    int mask = 0;
    // Each name adds its bit by OR, so duplicates do no harm and an empty span gives 0.
    for (const std::string& name : names) mask |= GetLayerMask(name);
    return mask;
}

bool LayerUtills::Contains(int mask, int layer) {
    // The & 31 keeps the shift count valid, and the unsigned type keeps bit 31 well defined. Layer
    // 33 tests bit 1.
    const unsigned bit = 1u << (static_cast<unsigned>(layer) & 31u);
    return (static_cast<unsigned>(mask) & bit) != 0;
}

void LayerUtills::SetLayerRecursively(engine::SceneObject& object, int layer) {
    for (engine::SceneObject* o : object.Hierarchy(true)) o->SetLayer(layer);
}

void LayerUtills::LocateToNearestLayer(engine::Transform& target, const engine::Vector3& point, int mask) {
    constexpr float kRayLift = 1.0f;
    constexpr float kRayLength = 100.0f;
    constexpr float kStandOff = 0.1f;
    engine::RaycastHit hit;
    // The lift lets ground level with point, or just above it, be hit: for point.y 5 the ray runs
    // from 6 down to -94.
    if (!engine::Physics::Raycast(point + engine::Vector3::up() * kRayLift, engine::Vector3::down(), hit, kRayLength,
                                  mask))
        return;
    // Only the height comes from the hit: ground at 2 puts target at 2.1.
    target.SetPosition({point.x, hit.point().y + kStandOff, point.z});
}

}  // namespace game
