#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Object.h"
#include "platform/core/SlotMap.h"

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
        const std::unique_ptr<Object>* object = slots_.Find(handle.index, handle.generation);
        return object ? object->get() : nullptr;
    }
    bool IsAlive(ObjectHandle handle) const { return Resolve(handle) != nullptr; }

    static void MarkDestroyRequested(Object& object) { object.destroyRequested_ = true; }

    // Live objects in creation order of their slots (for broadcasts such as application pause).
    template <class F>
    void ForEach(F&& f) const {
        for (uint32_t index = 0; index < slots_.capacity(); ++index)
            if (const std::unique_ptr<Object>& object = slots_[index]) f(*object);
    }

    size_t LiveCount() const { return slots_.LiveCount(); }

private:
    // Chunks of 128 KiB come from a mapping of their own and never sit between the objects they point to.
    SlotMap<std::unique_ptr<Object>, 8192> slots_;
    int64_t nextInstanceId_ = 1;
};

}  // namespace engine
