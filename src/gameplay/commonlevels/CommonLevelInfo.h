#pragma once

#include <string>

#include "framework/Prelude.h"
#include "framework/core/assets/AssetLink.h"

namespace game {

class CommonLevel;

// A level's entry in the common catalogue. Its Name is the key its best progress is saved under.
struct CommonLevelInfo {
    int Number = 0;
    std::string Name;
    std::string Type;
    AssetLink LevelTemplateAsset;

    // The CommonLevel at the root of the linked template, loaded at once on the first read and kept; none when the
    // link loads nothing, loads something other than a template, or the root carries no CommonLevel.
    Ref<CommonLevel> LevelTemplate();
    // Drops the kept template and unloads its asset.
    void Dispose();
    void Refresh(int number, bool isForce);

    const std::string& LastGuid() const { return _lastGuid; }

    void VisitFields(FieldVisitor& v);

private:
    std::string _lastGuid;
    Ref<CommonLevel> _levelTemplate;
};

}  // namespace game
