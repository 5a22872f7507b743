/*
 * Keeps the one scene object that hosts stores, creating it on the first request and again
 * whenever the held reference tests null.
 */
#include "meta/resources/ResourceHandlerCreator.h"

#include "framework/core/singletons/DontDestroyEntity.h"
#include "platform/core/ResetHooks.h"

namespace game {

namespace {

Ref<SceneObject>& Root() {
    static Ref<SceneObject> root;
    // A function-local static is initialized once, so the reset hook is added a single time
    // however often Root is called.
    static const bool registered = (engine::ResetHooks::Add([] { root = nullptr; }), true);
    (void)registered;
    return root;
}

}  // namespace

Ref<SceneObject> ResourceHandlerCreator::HandlersRoot() {
    Ref<SceneObject>& root = Root();
    if (!root) {
        root = SceneObject::Create("ResourceHandlers");
        root->AddComponent<DontDestroyEntity>();
    }
    return root;
}

}  // namespace game
