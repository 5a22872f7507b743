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

    // A new asset of a registered type by its type information; null for an abstract or non-asset type.
    static Ref<DataAsset> Create(const TypeInfo& type) {
        if (!type.create || !type.IsA(StaticType())) return nullptr;
        auto* asset = static_cast<DataAsset*>(ObjectRegistry::Instance().Add(type.create()));
        asset->SetName(std::string(type.name));
        return Ref<DataAsset>(asset);
    }

protected:
    DataAsset() = default;

    friend class ContentLoader;  // writes fields of loaded assets, then calls AfterFieldsWritten
    // Called after the engine wrote this asset's fields directly (a content load).
    virtual void AfterFieldsWritten() {}
};

}  // namespace engine
