/*
 * Loads a catalogue entry's level template on demand and releases it again, so a disposed entry
 * can be used anew.
 */
#include "gameplay/commonlevels/CommonLevelInfo.h"

#include "gameplay/commonlevels/CommonLevel.h"

namespace game {

Ref<CommonLevel> CommonLevelInfo::LevelTemplate() {
    // A failed load is not remembered; the next call tries again.
    if (!_levelTemplate) {
        auto* root = dynamic_cast<SceneObject*>(LevelTemplateAsset.GetAsset().Get());
        if (root) _levelTemplate = root->GetComponent<CommonLevel>();
    }
    return _levelTemplate;
}

void CommonLevelInfo::Dispose() {
    _levelTemplate = nullptr;
    LevelTemplateAsset.Dispose();
}

void CommonLevelInfo::Refresh(int number, bool) {
    Number = number;
    // An emptied link leaves the last known GUID in place.
    if (!LevelTemplateAsset.AssetGuid.empty()) _lastGuid = LevelTemplateAsset.AssetGuid;
}

void CommonLevelInfo::VisitFields(FieldVisitor& v) {
    v("Number", Number);
    v("Name", Name);
    v("Type", Type);
    v("LevelTemplateAsset", LevelTemplateAsset);
    v("_lastGuid", _lastGuid);
}

}  // namespace game
