/*
 * Dresses one level dot by comparing the level's index with the saved current index to get a
 * progress type, and by looking up an icon entry for the level's game mode. The two entries
 * together set the sprite, colour, switched objects and size. Initialize makes both lookups first,
 * then checks its required references, and only then touches the scene.
 */
#include "gameplay/locations/LocationProgressUiElement.h"

#include <algorithm>

#include "framework/core/statistics/StatisticsManager.h"
#include "framework/ui/RequiredField.h"

namespace game {

LocationProgressUiElement::ProgressType LocationProgressUiElement::CurrentProgressType(int index) {
    const int current = StatisticsManager::Instance().CurrentLocationLevelIndex();
    // With a current index of 3, index 2 gives Completed, 3 gives Current and 4 gives Disabled.
    if (index == current) return ProgressType::Current;
    return index < current ? ProgressType::Completed : ProgressType::Disabled;
}

void LocationProgressUiElement::SwitchProgressVisibility(const ElementProgressInfo& info, bool isEnabled) {
    for (const Ref<SceneObject>& object : info.EnabledObjects)
        if (object) object->SetActive(isEnabled);
}

void LocationProgressUiElement::Initialize(const LevelInfo& levelInfo, int index) {
    const ProgressType type = CurrentProgressType(index);
    auto mode = std::find_if(_elementLevelInfos.begin(), _elementLevelInfos.end(),
                             [&](const ElementLevelInfo& info) { return info.LevelGameMode == levelInfo.GameMode; });
    // A mode without an entry shows no icon.
    const ElementLevelInfo levelEntry = mode != _elementLevelInfos.end() ? *mode : ElementLevelInfo{};
    auto progress = std::find_if(_elementProgressInfos.begin(), _elementProgressInfos.end(),
                                 [&](const ElementProgressInfo& info) { return info.ProgressType == type; });

    // Checked before the first change, so a missing reference leaves the dot wholly as it was.
    if (!RequiredField(*this, _rootObject, "_rootObject") ||
        !RequiredField(*this, _levelImageRoot, "_levelImageRoot") ||
        !RequiredField(*this, _levelImage, "_levelImage") || !RequiredField(*this, _mainImage, "_mainImage"))
        return;
    // The icon root is hidden both for a mode without an entry and for an entry without a sprite.
    _levelImageRoot->SetActive(static_cast<bool>(levelEntry.LevelImageSprite));
    _levelImage->SetSprite(levelEntry.LevelImageSprite.Get());
    // Every entry is switched off before the matching one goes on, because an object may be listed
    // under several types; the other order could turn off an object this type needs.
    for (const ElementProgressInfo& info : _elementProgressInfos) SwitchProgressVisibility(info, false);
    if (progress == _elementProgressInfos.end()) {
        Debug::LogError("LocationProgressUiElement on '" + sceneObject().name() +
                        "': field '_elementProgressInfos' has no entry of type " +
                        std::string(engine::EnumNames<ProgressType>::values[static_cast<int>(type)].name) +
                        "; the dot keeps its look");
        return;
    }
    _mainImage->SetColor(progress->ImageColor);
    // The animator is optional and runs just for the level being played.
    if (_mainImageAnimator) _mainImageAnimator->SetEnabled(type == ProgressType::Current);
    SwitchProgressVisibility(*progress, true);

    Vector2 rootSize = _rootObject->sizeDelta();
    // Only the width comes from the progress entry, and the root keeps its height: a default of 40
    // plus an additional 12 gives 52.
    rootSize.x = progress->DefaultWidth + progress->AdditionalWidth;
    _rootObject->SetSizeDelta(rootSize);
    engine::RectTransform& main = _mainImage->rectTransform();
    Vector2 anchored = main.anchoredPosition();
    anchored.y = progress->AncoredHeightOffset;
    main.SetAnchoredPosition(anchored);
    Vector2 mainSize = main.sizeDelta();
    // The height adds the mode's share to the progress type's: 10 and 30 give 40. A mode without
    // an entry adds 0.
    mainSize.y = levelEntry.AdditionalHeight + progress->AdditionalHeight;
    main.SetSizeDelta(mainSize);
}

void LocationProgressUiElement::ElementLevelInfo::VisitFields(FieldVisitor& v) {
    v("LevelGameMode", LevelGameMode);
    v("LevelImageSprite", LevelImageSprite);
    v("AdditionalHeight", AdditionalHeight);
}

void LocationProgressUiElement::ElementProgressInfo::VisitFields(FieldVisitor& v) {
    v("ProgressType", ProgressType);
    v("ImageColor", ImageColor);
    v("EnabledObjects", EnabledObjects);
    v("AdditionalHeight", AdditionalHeight);
    v("AncoredHeightOffset", AncoredHeightOffset);
    v("DefaultWidth", DefaultWidth);
    v("AdditionalWidth", AdditionalWidth);
}

void LocationProgressUiElement::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_rootObject", _rootObject);
    v("_elementLevelInfos", _elementLevelInfos);
    v("_elementProgressInfos", _elementProgressInfos);
    v("_levelImageRoot", _levelImageRoot);
    v("_levelImage", _levelImage);
    v("_mainImage", _mainImage);
    v("_mainImageAnimator", _mainImageAnimator);
}

}  // namespace game
