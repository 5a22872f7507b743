#include "platform/core/Layers.h"

#include "platform/core/ResetHooks.h"

namespace engine {

namespace {
std::array<std::string, Layers::kCount> BuiltIn() {
    std::array<std::string, Layers::kCount> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = BuiltIn();
    static const bool registered = (ResetHooks::Add([] { Layers::ResetNames(); }), true);
    (void)registered;
    return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    auto& names = Names();
    for (int i = 0; i < kCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string_view Layers::LayerToName(int layer) {
    return layer >= 0 && layer < kCount ? std::string_view(Names()[layer]) : std::string_view{};
}

int Layers::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return static_cast<int>(mask);
}

void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) Names()[layer] = std::move(name);
}

void Layers::ResetNames() { Names() = BuiltIn(); }

}  // namespace engine
