/*
 * Strips copy marks from names and searches hierarchies by name. The three OriginalName overloads
 * end in the one that writes into a caller's string, and the two searches differ in order, in
 * matching and in whether inactive objects count.
 */
#include "framework/core/utils/ComponentUtils.h"

#include <deque>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace game {

using engine::Transform;

namespace {

constexpr std::string_view kClone = "(Clone)";

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

Transform* FindActiveContaining(Transform& transform, std::string_view text) {
    if (!transform.sceneObject().activeInHierarchy()) return nullptr;
    if (transform.name().find(text) != std::string::npos) return &transform;
    for (int i = 0; i < transform.childCount(); ++i)
        if (Transform* found = FindActiveContaining(*transform.GetChild(i), text)) return found;
    return nullptr;
}

}  // namespace

std::string ComponentUtils::OriginalName(const engine::Object& object) {
    return OriginalName(object.name());
}

std::string ComponentUtils::OriginalName(std::string_view name) {
    std::string result;
    OriginalName(name, result);
    return result;
}

// name must not view out's own storage, which is cleared before name is read. "Coin
// (Clone)(Clone)" becomes "Coin " and then "Coin".
void ComponentUtils::OriginalName(std::string_view name, std::string& out) {
    out.clear();
    for (size_t pos = 0; pos < name.size();) {
        if (name.substr(pos, kClone.size()) == kClone) {
            pos += kClone.size();
        } else {
            out += name[pos++];
        }
    }
    size_t begin = 0, end = out.size();
    while (begin < end && IsSpace(out[begin])) ++begin;
    while (end > begin && IsSpace(out[end - 1])) --end;
    // Tail first: cutting the front would shift the characters and make end wrong.
    out.erase(end);
    out.erase(0, begin);
}

Transform* ComponentUtils::FindDeepChild(Transform& parent, std::string_view name) {
    std::deque<Transform*> queue{&parent};
    while (!queue.empty()) {
        Transform* current = queue.front();
        queue.pop_front();
        if (current->name() == name) return current;
        // Joining the back of the queue makes a whole level be checked before the next one, so a
        // shallow match wins.
        for (int i = 0; i < current->childCount(); ++i) queue.push_back(current->GetChild(i));
    }
    return nullptr;
}

Transform* ComponentUtils::FindChildRecursively(Transform& transform, std::string_view text) {
    return FindActiveContaining(transform, text);
}

}  // namespace game
