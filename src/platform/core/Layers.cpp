/*
 * Keeps layer names and collision bits in one static table, built on first use and reached through
 * Names and Matrix. Indices from callers are checked against kCount before an array is touched.
 * Replacing the whole table restores the built-in state, on ResetNames or from the reset hook.
 */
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

struct LayerTable {
    std::array<std::string, Layers::kCount> names = BuiltIn();
    // Row a holds the bits of the layers that a collides with.
    std::array<uint32_t, Layers::kCount> matrix = AllCollide();

    static std::array<uint32_t, Layers::kCount> AllCollide() {
        std::array<uint32_t, Layers::kCount> all;
        // Bit a of row a is set too, so a layer collides with itself by default.
        all.fill(0xFFFFFFFFu);
        return all;
    }
};

LayerTable& Table() {
    static LayerTable table;
    // A static initializer runs once, so the hook is added on the first call only, however often
    // the table is fetched.
    static const bool registered = (ResetHooks::Add([] { table = LayerTable{}; }), true);
    (void)registered;
    return table;
}

std::array<std::string, Layers::kCount>& Names() { return Table().names; }
std::array<uint32_t, Layers::kCount>& Matrix() { return Table().matrix; }
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this an empty name would match the first of
    // them, layer 3 in the built-in table.
    if (name.empty()) return -1;
    auto& names = Names();
    for (int i = 0; i < kCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string_view Layers::LayerToName(int layer) {
    // The view points into the table: renaming the layer or resetting can leave it dangling.
    return layer >= 0 && layer < kCount ? std::string_view(Names()[layer]) : std::string_view{};
}

int Layers::GetMask(std::initializer_list<std::string_view> names) {
    // Unsigned, so layer 31 can use the top bit. With the built-in names, "Water" and "UI" give 16
    // | 32 = 48.
    unsigned mask = 0;
    for (std::string_view name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return static_cast<int>(mask);
}

void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) Names()[layer] = std::move(name);
}

void Layers::ResetNames() { Table() = LayerTable{}; }

bool Layers::Collides(int a, int b) {
    if (a < 0 || a >= kCount || b < 0 || b >= kCount) return false;
    return (Matrix()[a] >> b) & 1u;
}

void Layers::SetCollides(int a, int b, bool collides) {
    if (a < 0 || a >= kCount || b < 0 || b >= kCount) return;
    auto& m = Matrix();
    if (collides) {
        // Collides reads row a alone, so both rows must change together: for layers 4 and 5, row 4
        // gets bit 5 and row 5 gets bit 4.
        m[a] |= 1u << b;
        m[b] |= 1u << a;
    } else {
        m[a] &= ~(1u << b);
        m[b] &= ~(1u << a);
    }
}

int Layers::CollisionMask(int layer) {
    return layer >= 0 && layer < kCount ? static_cast<int>(Matrix()[layer]) : 0;
}

}  // namespace engine
