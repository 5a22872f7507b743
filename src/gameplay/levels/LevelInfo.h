#pragma once

#include <functional>
#include <string>

#include "framework/Prelude.h"
#include "framework/core/assets/AssetLink.h"

namespace game {

class LevelBase;

// A level's entry in the location catalogue: its running number, names and the link to its object template.
struct LevelInfo {
    using LevelCallback = std::function<void(Ref<LevelBase>)>;

    int Number = 0;
    std::string Name;
    std::string Type;
    std::string GameMode;
    // Its asset name is the level's name for analytics and for the lookup by name.
    AssetLink LevelTemplateAsset;

    // At once when the template is loaded, else when the load completes. Null when the link loads nothing or the
    // template's root carries no LevelBase. The loaded template is kept by the link, so the callback needs no
    // access to this entry (which may be gone by then).
    void LoadLevelAsync(LevelCallback callback);
    // Loads at once when needed.
    Ref<LevelBase> LevelTemplate();
    // Drops the loaded template and unloads its asset.
    void Dispose();
    void Refresh(int number, bool isForce);

    const std::string& LastGuid() const { return _lastGuid; }

    void VisitFields(FieldVisitor& v);

private:
    static Ref<LevelBase> LevelOf(const Ref<Object>& asset);

    std::string _lastGuid;
};

}  // namespace game
