#pragma once

#include <string>
#include <string_view>

#include "framework/Prelude.h"
#include "platform/core/ResetHooks.h"

namespace game {

// Base of the singleton data assets: the asset named after T at the root of the resources folder, loaded on the
// first read. A missing asset is logged and an empty one (every field at its default) stands in.
template <class T>
class AssetSingleton : public DataAsset {
public:
    static std::string_view AssetName() { return T::StaticType().name; }

    static Ref<T> Instance() {
        Ref<T>& instance = holder();
        if (!instance) instance = Load();
        return instance;
    }

private:
    static Ref<T> Load() {
        if (Ref<T> asset = Resources::Load<T>(AssetName())) {
            // The instance exists to the end of the run: the holder is a root that unloading never frees.
            asset->KeepLoaded();
            return asset;
        }
        Debug::LogError("Can't find resource of " + std::string(AssetName()));
        return DataAsset::Create<T>();
    }

    static Ref<T>& holder() {
        static Ref<T> made;
        // Registered once, on first use: engine::Reset() returns the holder to "never created".
        static const bool registered = (engine::ResetHooks::Add([] { made = nullptr; }), true);
        (void)registered;
        return made;
    }
};

}  // namespace game
