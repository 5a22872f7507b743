#include "platform/core/ObjectRegistry.h"

#include <vector>

namespace engine {

ObjectRegistry& ObjectRegistry::Instance() {
    static ObjectRegistry registry;
    return registry;
}

Object* ObjectRegistry::Add(std::unique_ptr<Object> object) {
    const auto slot = slots_.Allocate();
    object->handle_ = {slot.index, slot.generation};
    object->instanceId_ = nextInstanceId_++;
    slots_[slot.index] = std::move(object);
    return slots_[slot.index].get();
}

void ObjectRegistry::Free(Object* object) {
    if (!object) return;
    ObjectHandle h = object->handle_;
    if (Resolve(h) != object) return;
    // Released before destruction: a destructor that looks itself up already reads as gone.
    std::unique_ptr<Object> dying = std::move(slots_[h.index]);
    slots_.Free(h.index);
    dying.reset();
}

void ObjectRegistry::FreeAll() {
    // Destroy in reverse creation order: components die before the objects that hold them.
    std::vector<std::unique_ptr<Object>> dying;
    dying.reserve(slots_.LiveCount());
    for (uint32_t index = 0; index < slots_.capacity(); ++index)
        if (slots_[index]) dying.push_back(std::move(slots_[index]));
    slots_.Clear();
    while (!dying.empty()) dying.pop_back();
}

}  // namespace engine
