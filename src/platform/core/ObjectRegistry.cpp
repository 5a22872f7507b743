#include "platform/core/ObjectRegistry.h"

namespace engine {

ObjectRegistry& ObjectRegistry::Instance() {
    static ObjectRegistry registry;
    return registry;
}

Object* ObjectRegistry::Add(std::unique_ptr<Object> object) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    // Generations come from one counter that never returns to 0, so no handle ever made can match a later object.
    slot.generation = nextGeneration_++;
    if (nextGeneration_ == 0) nextGeneration_ = 1;
    object->handle_ = {index, slot.generation};
    object->instanceId_ = nextInstanceId_++;
    slot.object = std::move(object);
    return slot.object.get();
}

void ObjectRegistry::Free(Object* object) {
    if (!object) return;
    ObjectHandle h = object->handle_;
    if (Resolve(h) != object) return;
    Slot& slot = slots_[h.index];
    slot.generation = 0;
    // Release before destruction: a destructor that looks itself up already reads as gone.
    std::unique_ptr<Object> dying = std::move(slot.object);
    free_.push_back(h.index);
    dying.reset();
}

void ObjectRegistry::FreeAll() {
    // Destroy in reverse creation order: components die before the objects that hold them.
    std::vector<std::unique_ptr<Object>> dying;
    dying.reserve(slots_.size());
    for (Slot& slot : slots_) dying.push_back(std::move(slot.object));
    slots_.clear();
    free_.clear();
    while (!dying.empty()) dying.pop_back();
}

}  // namespace engine
