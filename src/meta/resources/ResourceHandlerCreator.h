#pragma once

#include "framework/Prelude.h"

namespace game {

// Hosts stores on one shared scene object that survives scene loads; an alternative to each store's own Instance.
class ResourceHandlerCreator {
public:
    // The host "ResourceHandlers", made again when missing or destroyed.
    static Ref<SceneObject> HandlersRoot();

    // M's store. A store that already exists is that one (a second would never have loaded and its first write
    // would overwrite the save); otherwise the host's M, added when missing, becomes M's instance, set up as
    // Instance would.
    template <class M>
    static Ref<M> GetHandler() {
        if (M::HasInstance()) return M::Instance();
        Ref<SceneObject> root = HandlersRoot();
        M* handler = root->GetComponent<M>();
        if (!handler) handler = root->AddComponent<M>();
        return M::Adopt(*handler);
    }
};

}  // namespace game
