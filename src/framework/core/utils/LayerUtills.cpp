#include "framework/core/utils/LayerUtills.h"

#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"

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
    for (const std::string& name : names) mask |= GetLayerMask(name);
    return mask;
}

bool LayerUtills::Contains(int mask, int layer) {
    const unsigned bit = 1u << (static_cast<unsigned>(layer) & 31u);
    return (static_cast<unsigned>(mask) & bit) != 0;
}

void LayerUtills::SetLayerRecursively(engine::SceneObject& object, int layer) {
    for (engine::SceneObject* o : object.Hierarchy(true)) o->SetLayer(layer);
}

}  // namespace game
