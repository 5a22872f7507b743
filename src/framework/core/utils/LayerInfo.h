#pragma once

#include <string>
#include <string_view>

namespace game {

// A layer named once and looked up once: its index and its bit mask.
class LayerInfo {
public:
    // No layer: index -1, mask 0.
    LayerInfo() = default;
    // Filled from the engine's layer table at construction; a name the table does not hold gives index -1, mask 0.
    explicit LayerInfo(std::string_view name);

    const std::string& Name() const { return _name; }
    int Layer() const { return _layer; }
    int LayerMask() const { return _layerMask; }

private:
    std::string _name;
    int _layer = -1;
    int _layerMask = 0;
};

}  // namespace game
