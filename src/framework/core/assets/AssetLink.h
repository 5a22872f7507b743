#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/Prelude.h"
#include "framework/core/assets/Asset.h"

namespace engine {
struct TypeInfo;
}  // namespace engine

namespace game {

// An asset named by its GUID (content: {"AssetGuid": "0123..."}). The GUID table gives its project path; only an
// asset under a "Resources/" folder can be loaded, by the path after that folder without its extension.
class AssetLink : public Asset {
public:
    using AssetCallback = std::function<void(Ref<Object>)>;

    static constexpr std::string_view ResourceFolder = "Resources/";

    std::string AssetGuid;

    AssetLink() = default;
    explicit AssetLink(std::string assetGuid) : AssetGuid(std::move(assetGuid)) {}
    explicit AssetLink(Ref<Object> asset) { SetAsset(asset); }
    // A copy starts with the GUID and caches; loads still pending on the source keep reporting to the source only.
    AssetLink(const AssetLink& other);
    AssetLink& operator=(const AssetLink& other);
    // A moved link takes over the pending loads (a vector of links may reallocate while they run).
    AssetLink(AssetLink&& other) noexcept;
    AssetLink& operator=(AssetLink&& other) noexcept;
    ~AssetLink() override = default;

    void VisitFields(FieldVisitor& v) { v("AssetGuid", AssetGuid); }

    // Derived from the GUID table. A non-empty answer is kept; an empty one is worked out again at the next read.
    const std::string& FullPath();
    // The file name without its extension: "Assets/Resources/Screens/WinScreen.template" gives "WinScreen".
    const std::string& Name();
    // Inside the resources folder, without extension: "Screens/WinScreen"; "" when not under "Resources/".
    const std::string& ResourcePath();
    bool IsResource();
    // SceneObject for a template, else Object.
    const engine::TypeInfo& AssetType();

    // Loaded, and the loaded object is still the one this link names (the table may have moved the GUID on).
    bool IsLoaded() override;
    // Synchronous; nothing loaded when the asset is not a resource or not found.
    void Load() override;
    // Calls back at once when loaded, else in a later frame when the load completes (whether or not it found the
    // asset). A link that can't be loaded at all (no table entry, not under "Resources/") logs an error naming it
    // and calls back at once with nothing loaded, so nobody waits on it forever.
    void LoadAsync(Callback callback) override;
    // A data asset is dropped at once; a template (they can't be unloaded one by one) goes with every unused asset
    // one frame later.
    void Unload() override;
    // An editor hook; nothing at run time.
    virtual void SetAsset(Ref<Object> asset);

    // Load(), then the loaded object (null when not loaded).
    Ref<Object> GetAsset();
    void GetAssetAsync(AssetCallback callback);
    // A new copy in the scene of the loaded template; null when nothing loaded. Data assets have no instances here:
    // an error is logged and null returned.
    Ref<Object> GetInstance();
    void GetInstanceAsync(AssetCallback callback);

private:
    // What a pending load writes through: the link's current address, or null once the link is gone.
    using Anchor = std::shared_ptr<AssetLink*>;

    void CopyCaches(const AssetLink& other);
    void Unlink();
    std::string Describe();
    // Calls back with the loaded object when IsLoaded afterwards, else null.
    void LoadThen(AssetCallback done);
    static Ref<Object> InstanceOf(const Ref<Object>& asset);

    std::string _fullPath;
    std::string _resourcePath;
    std::string _name;
    const engine::TypeInfo* _assetType = nullptr;
    Ref<Object> _loadedAsset;
    Anchor _anchor;
};

}  // namespace game
