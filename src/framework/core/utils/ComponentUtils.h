#pragma once

#include <string>
#include <string_view>

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace game {

// Name-based lookups on objects and hierarchies.
class ComponentUtils {
public:
    // The name without any "(Clone)" and with the whitespace at both ends trimmed: the name of the template an
    // object was copied from (the pools key their templates by it).
    static std::string OriginalName(const engine::Object& object);
    static std::string OriginalName(std::string_view name);
    // The same into out, reusing its storage (the pools key every get and return by it).
    static void OriginalName(std::string_view name, std::string& out);

    // Breadth first from parent itself, children in order, inactive ones included: the first transform named
    // exactly name, or null.
    static engine::Transform* FindDeepChild(engine::Transform& parent, std::string_view name);

    // Depth first from transform itself over the objects active in the hierarchy: the first transform whose name
    // contains text, or null. An inactive object hides everything below it.
    static engine::Transform* FindChildRecursively(engine::Transform& transform, std::string_view text);
};

}  // namespace game
