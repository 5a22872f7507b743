/*
 * Resolves a layer name to its index and mask once, at construction.
 */
#include "framework/core/utils/LayerInfo.h"

#include "platform/core/Layers.h"

namespace game {

LayerInfo::LayerInfo(std::string_view name)
    : _name(name), _layer(engine::Layers::NameToLayer(name)), _layerMask(engine::Layers::GetMask({name})) {}

}  // namespace game
