#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/TypeInfo.h"

namespace engine {

class FieldVisitor;

// Identity of a live object in the registry. Generation 0 is the null handle; a freed slot gets a new generation,
// so a handle to a dead object never resolves again, even when its slot is reused.
struct ObjectHandle {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool operator==(const ObjectHandle&) const = default;
    explicit operator bool() const { return generation != 0; }
};

// Base of everything the engine owns and hands out through Refs: scene objects, components, data assets.
class Object {
public:
    static const TypeInfo& StaticType();
    virtual const TypeInfo& GetType() const { return StaticType(); }
    std::string_view TypeName() const { return GetType().name; }

    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    // Unique for the whole run; never reused.
    int64_t GetInstanceID() const { return instanceId_; }
    ObjectHandle handle() const { return handle_; }

    // Destroy was asked for; the object still lives until the end of the frame.
    bool IsDestroyRequested() const { return destroyRequested_; }

    // A loaded resource that counts as a root of UnloadUnusedAssets: it is never unloaded, nor what it refers to.
    void KeepLoaded() { keptLoaded_ = true; }
    bool IsKeptLoaded() const { return keptLoaded_; }

    // Each class declares its data fields once, calling Super::VisitFields first. Copies and content use it.
    virtual void VisitFields(FieldVisitor& visitor);

protected:
    Object() = default;

private:
    friend class ObjectRegistry;
    std::string name_;
    ObjectHandle handle_;
    int64_t instanceId_ = 0;
    bool destroyRequested_ = false;
    bool keptLoaded_ = false;
};

}  // namespace engine
