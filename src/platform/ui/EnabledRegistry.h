#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/ResetHooks.h"

namespace engine {

// The live components of one class in the order they were enabled: the UI and the animators walk these lists
// instead of searching the scene every frame. Components add themselves in OnEnable and leave in OnDisable.
template <class T>
class EnabledRegistry {
public:
    static void Add(T* item) {
        Remove(item);
        Items().emplace_back(item);
    }
    static void Remove(T* item) {
        std::erase_if(Items(), [item](const Ref<T>& r) { return !r || r.Get() == item; });
    }
    // A snapshot, so callbacks may enable and disable members while the caller walks it.
    static std::vector<T*> Live() {
        std::vector<T*> out;
        for (const Ref<T>& r : Items())
            if (T* item = r.Get()) out.push_back(item);
        return out;
    }

private:
    static std::vector<Ref<T>>& Items() {
        static std::vector<Ref<T>> items;
        static const bool registered = (ResetHooks::Add([] { items.clear(); }), true);
        (void)registered;
        return items;
    }
};

}  // namespace engine
