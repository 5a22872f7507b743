#pragma once

#include <memory>
#include <vector>

#include "platform/core/Object.h"

namespace engine {

// Owns every Object. Slots are reused under new generations, so stale handles stay dead.
class ObjectRegistry {
public:
    static ObjectRegistry& Instance();

    // Takes ownership and gives the object its identity.
    Object* Add(std::unique_ptr<Object> object);
    // Frees the object now; its handles read as null from here on.
    void Free(Object* object);
    void FreeAll();

    Object* Resolve(ObjectHandle handle) const {
        if (handle.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[handle.index];
        return slot.generation == handle.generation ? slot.object.get() : nullptr;
    }
    bool IsAlive(ObjectHandle handle) const { return Resolve(handle) != nullptr; }

    static void MarkDestroyRequested(Object& object) { object.destroyRequested_ = true; }

    // Live objects in creation order of their slots (for broadcasts such as application pause).
    template <class F>
    void ForEach(F&& f) const {
        for (const Slot& slot : slots_)
            if (slot.object) f(*slot.object);
    }

    size_t LiveCount() const { return slots_.size() - free_.size(); }

private:
    struct Slot {
        std::unique_ptr<Object> object;
        uint32_t generation = 0;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    int64_t nextInstanceId_ = 1;
    uint32_t nextGeneration_ = 1;
};

}  // namespace engine
