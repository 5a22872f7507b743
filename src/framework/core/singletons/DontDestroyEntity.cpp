#include "framework/core/singletons/DontDestroyEntity.h"

namespace game {

// Out of line so the type has a translation unit of its own and registers for content.
void DontDestroyEntity::Awake() {
    sceneObject().DontDestroyOnLoad();
}

}  // namespace game
