/*
 * Turns a catalogue entry's asset link into the LevelBase on the loaded template's root, through a
 * callback or directly. Both ways share one lookup, which answers null when the asset is not a
 * scene object or lacks that component.
 */
#include "gameplay/levels/LevelInfo.h"

#include "gameplay/levels/LevelBase.h"

namespace game {

Ref<LevelBase> LevelInfo::LevelOf(const Ref<Object>& asset) {
    auto* root = dynamic_cast<SceneObject*>(asset.Get());
    return root ? Ref<LevelBase>(root->GetComponent<LevelBase>()) : nullptr;
}

void LevelInfo::LoadLevelAsync(LevelCallback callback) {
    LevelTemplateAsset.GetAssetAsync([callback = std::move(callback)](const Ref<Object>& asset) {
        if (callback) callback(LevelOf(asset));
    });
}

Ref<LevelBase> LevelInfo::LevelTemplate() { return LevelOf(LevelTemplateAsset.GetAsset()); }

void LevelInfo::Dispose() { LevelTemplateAsset.Dispose(); }

void LevelInfo::Refresh(int number, bool) {
    Number = number;
    // An entry whose link is empty keeps the guid it had last.
    if (!LevelTemplateAsset.AssetGuid.empty()) _lastGuid = LevelTemplateAsset.AssetGuid;
}

void LevelInfo::VisitFields(FieldVisitor& v) {
    v("Number", Number);
    v("Name", Name);
    v("Type", Type);
    v("GameMode", GameMode);
    v("LevelTemplateAsset", LevelTemplateAsset);
    v("_lastGuid", _lastGuid);
}

}  // namespace game
