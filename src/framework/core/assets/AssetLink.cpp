/*
 * Turns a GUID into a project path through GuidMapper, derives a name, a resource path and a type
 * from that path, and loads the object through Resources. Load and GetAsset work synchronously,
 * while every asynchronous call goes through LoadThen. A pending request reaches its link only
 * through a small shared cell holding the link's address, which moves rewrite and Unlink clears,
 * so a request can finish after the link has moved or gone.
 */
#include "framework/core/assets/AssetLink.h"

#include "framework/core/assets/GuidMapper.h"
#include "framework/core/assets/PathUtils.h"
#include "framework/core/delays/DelayManager.h"
#include "framework/core/utils/ComponentUtils.h"
#include "platform/content/FileResources.h"
#include "platform/content/ResourceRequest.h"

namespace game {

AssetLink::AssetLink(const AssetLink& other) : Asset(other), AssetGuid(other.AssetGuid) {
    CopyCaches(other);
}

AssetLink& AssetLink::operator=(const AssetLink& other) {
    if (this == &other) return *this;
    // Loads started for what this link named before must not land in what it names now.
    Unlink();
    Asset::operator=(other);
    AssetGuid = other.AssetGuid;
    CopyCaches(other);
    return *this;
}

AssetLink::AssetLink(AssetLink&& other) noexcept
    : Asset(other), AssetGuid(std::move(other.AssetGuid)), _anchor(std::move(other._anchor)) {
    CopyCaches(other);
    // Pending requests watch the cell, not the link, so writing the new address here redirects
    // them all. The source's _anchor is null after the move and can no longer affect them.
    if (_anchor) *_anchor = this;
}

AssetLink& AssetLink::operator=(AssetLink&& other) noexcept {
    if (this == &other) return *this;
    Unlink();
    Asset::operator=(other);
    AssetGuid = std::move(other.AssetGuid);
    CopyCaches(other);
    _anchor = std::move(other._anchor);
    if (_anchor) *_anchor = this;
    return *this;
}

// _anchor is left to the callers: two links sharing one cell would leave it pointing at only one
// of them.
void AssetLink::CopyCaches(const AssetLink& other) {
    _fullPath = other._fullPath;
    _resourcePath = other._resourcePath;
    _name = other._name;
    _assetType = other._assetType;
    _loadedAsset = other._loadedAsset;
}

// Detaches pending loads from this link. Their callbacks still run and receive the result; only
// the write to _loadedAsset is dropped.
void AssetLink::Unlink() {
    if (!_anchor) return;
    *_anchor = nullptr;
    _anchor.reset();
}

// Properties

const std::string& AssetLink::FullPath() {
    if (_fullPath.empty()) _fullPath = GuidMapper::GuidToAssetPath(AssetGuid);
    return _fullPath;
}

const std::string& AssetLink::Name() {
    if (_name.empty()) {
        std::string withoutExtension = PathUtils::RemovePathExtension(FullPath());
        size_t slash = withoutExtension.rfind('/');
        _name = slash == std::string::npos ? withoutExtension : withoutExtension.substr(slash + 1);
    }
    return _name;
}

const std::string& AssetLink::ResourcePath() {
    if (_resourcePath.empty()) {
        const std::string& path = FullPath();
        // For "Assets/Resources/Screens/WinScreen.template" the folder is found at 7, so the text
        // from 17 on, less its extension, gives "Screens/WinScreen". A file without an extension
        // gives "" and so does not count as a resource.
        size_t folder = path.find(ResourceFolder);
        if (folder != std::string::npos)
            _resourcePath =
                PathUtils::RemovePathExtension(std::string_view(path).substr(folder + ResourceFolder.size()));
    }
    return _resourcePath;
}

bool AssetLink::IsResource() {
    return !ResourcePath().empty();
}

const engine::TypeInfo& AssetLink::AssetType() {
    if (_assetType) return *_assetType;
    const std::string& path = FullPath();
    const engine::TypeInfo& type = path.find(engine::FileResources::kTemplateExtension) != std::string::npos
                                       ? SceneObject::StaticType()
                                       : Object::StaticType();
    // With no path yet the answer is only a fallback; keeping it would fix the type as Object even
    // if a later read finds a template.
    if (!path.empty()) _assetType = &type;
    return type;
}

bool AssetLink::IsLoaded() {
    return _loadedAsset && ComponentUtils::OriginalName(*_loadedAsset) == Name();
}

// Loading

void AssetLink::Load() {
    if (IsLoaded() || !IsResource()) return;
    if (AssetType().IsA(SceneObject::StaticType()))
        _loadedAsset = Ref<Object>(Resources::Load<SceneObject>(ResourcePath()).Get());
    else
        _loadedAsset = Resources::Load<Object>(ResourcePath());
}

void AssetLink::LoadAsync(Callback callback) {
    LoadThen([callback = std::move(callback)](const Ref<Object>&) {
        if (callback) callback();
    });
}

std::string AssetLink::Describe() {
    return "guid '" + AssetGuid + "', path '" + FullPath() + "'";
}

// Calls back before returning when the asset is already loaded or can't be loaded, so callers must
// be ready for done to run inside this call.
void AssetLink::LoadThen(AssetCallback done) {
    if (IsLoaded()) {
        if (done) done(_loadedAsset);
        return;
    }
    if (!IsResource()) {
        // Called back all the same: a caller holding up the game for this load (the loading popup) must go on.
        Debug::LogError("AssetLink.Error can't load " + Describe() + " : " +
                        (FullPath().empty() ? std::string("the guid is not in the table")
                                            : "it is not under " + std::string(ResourceFolder)));
        if (done) done(nullptr);
        return;
    }
    if (!_anchor) _anchor = std::make_shared<AssetLink*>(this);
    std::shared_ptr<engine::ResourceRequest> request = Resources::LoadAsync(ResourcePath(), AssetType());
    // The request runs its callbacks itself, so it is alive whenever this one runs; holding it here would be a cycle.
    const engine::ResourceRequest* finished = request.get();
    // The name, description and path are captured by value because the link may be gone or name
    // something else by the time the request completes.
    request->OnCompleted([link = std::weak_ptr<AssetLink*>(_anchor), finished, done = std::move(done), name = Name(),
                          description = Describe(), path = ResourcePath()] {
        Ref<Object> result = finished->asset();
        // Written before done runs, so a callback that reads the link already sees the new state.
        // A failed load writes null.
        if (Anchor alive = link.lock(); alive && *alive) (*alive)->_loadedAsset = result;
        if (!result) Debug::LogError("AssetLink.Error can't load " + description + " : no resource '" + path + "'");
        // Compared with the name captured at the start, not the link's present one. An object
        // found under another name reaches done as null, without an error.
        bool loaded = result && ComponentUtils::OriginalName(*result) == name;
        if (done) done(loaded ? result : nullptr);
    });
}

void AssetLink::Unload() {
    if (!IsLoaded() || !IsResource()) return;
    if (!AssetType().IsA(SceneObject::StaticType())) {
        Resources::UnloadAsset(*_loadedAsset);
    } else if (Ref<DelayManager> delays = DelayManager::Instance()) {
        // A template's parts may still be referenced by what is being torn down this frame; a frame later they aren't.
        delays->ExecuteInOneFrame([] { Resources::UnloadUnusedAssets(); });
    } else {
        // Without a DelayManager there is nothing to wait with, so the sweep runs at once.
        Resources::UnloadUnusedAssets();
    }
    _loadedAsset = nullptr;
}

void AssetLink::SetAsset(Ref<Object>) {}

// Objects

Ref<Object> AssetLink::GetAsset() {
    Load();
    // Checked again because Load returns silently when the link is not a resource or nothing is
    // found.
    return IsLoaded() ? _loadedAsset : nullptr;
}

void AssetLink::GetAssetAsync(AssetCallback callback) {
    LoadThen(std::move(callback));
}

Ref<Object> AssetLink::InstanceOf(const Ref<Object>& asset) {
    if (!asset) return nullptr;
    if (auto* original = dynamic_cast<SceneObject*>(asset.Get())) return Ref<Object>(Instantiate(*original).Get());
    Debug::LogError("AssetLink.Error can't make an instance of the data asset '" + asset->name() + "'");
    return nullptr;
}

Ref<Object> AssetLink::GetInstance() {
    return InstanceOf(GetAsset());
}

void AssetLink::GetInstanceAsync(AssetCallback callback) {
    GetAssetAsync([callback = std::move(callback)](const Ref<Object>& asset) {
        // The copy is made only when there is a callback to receive it, so an empty one leaves no
        // stray object in the scene.
        if (callback) callback(InstanceOf(asset));
    });
}

}  // namespace game
