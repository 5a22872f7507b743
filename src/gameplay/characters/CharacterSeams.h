#pragma once

#include <functional>

#include "framework/Prelude.h"

namespace game {

// The characters' calls into the breakable props, which their own issue builds. An empty one is logged and
// skipped (nothing breaks). engine::Reset() empties them.
struct CharacterSeams {
    // BreakableObject.TriggerBreak on the given BreakableObject component.
    std::function<void(const Ref<Component>& breakable)> BreakableObjectTriggerBreak;
    // The BreakableObject on the collider's object, or null.
    std::function<Ref<Component>(const Ref<Component>& collider)> BreakableObjectOf;

    static CharacterSeams& Instance();
};

}  // namespace game
