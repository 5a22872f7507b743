#pragma once

#include "platform/core/Object.h"
#include "platform/core/ObjectRegistry.h"
#include "platform/core/Ref.h"

namespace engine {

// A settings object authored as content. Lives until destroyed or until the engine resets.
class DataAsset : public Object {
    ENGINE_TYPE(DataAsset, Object)

public:
    // A new asset with every field at its constructor default.
    template <class T>
    static Ref<T> Create() {
        auto* asset = static_cast<T*>(ObjectRegistry::Instance().Add(std::make_unique<T>()));
        asset->SetName(std::string(T::StaticType().name));
        return Ref<T>(asset);
    }

protected:
    DataAsset() = default;
};

}  // namespace engine
