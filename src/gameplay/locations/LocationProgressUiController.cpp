/*
 * Builds the row of level dots between the pictures of the current and the next location. Create
 * makes the two pictures and has to run before Show, which returns early without them. Show fills
 * the row from the catalogue, reusing dots made earlier, and leaves the background's width to
 * FitBackground one frame later.
 */
#include "gameplay/locations/LocationProgressUiController.h"

#include "framework/core/delays/DelayManager.h"
#include "framework/ui/RequiredField.h"
#include "gameplay/levels/LevelsManager.h"
#include "platform/ui/LayoutRebuilder.h"

namespace game {

void LocationProgressUiController::Create() {
    // A missing field leaves both pictures unset. Show tests the pictures, so it can use the
    // templates and the root without checking them again.
    if (!RequiredField(*this, _locationImageTemplate, "_locationImageTemplate") ||
        !RequiredField(*this, _progressUiElementTemplate, "_progressUiElementTemplate") ||
        !RequiredField(*this, _progressElementsRoot, "_progressElementsRoot"))
        return;
    _currentLocationImage = Instantiate(*_locationImageTemplate, &_progressElementsRoot->transform());
    _nextLocationImage = Instantiate(*_locationImageTemplate, &_progressElementsRoot->transform());
}

void LocationProgressUiController::Show() {
    Ref<LevelsManager> levels = LevelsManager::Instance();
    Ref<LocationsSettings> catalogue = levels ? levels->CurrentLocationsSettings() : nullptr;
    if (!catalogue || !_currentLocationImage || !_nextLocationImage) return;
    const LocationInfo* current = catalogue->CurrentLocation();
    const LocationInfo* next = catalogue->NextLocation();
    if (!current) return;

    engine::RectTransform& layout = *_progressElementsRoot;
    Transform& root = layout.transform();
    const std::vector<LevelInfo>& levelsOfLocation = current->LocationLevels;
    const int count = static_cast<int>(levelsOfLocation.size());
    while (static_cast<int>(_createdElements.size()) < count)
        _createdElements.emplace_back(Instantiate(*_progressUiElementTemplate, &root));
    // Dots are kept for a longer location later: the ones past this location's levels only go out of sight.
    for (int i = 0; i < static_cast<int>(_createdElements.size()); ++i)
        if (_createdElements[i]) _createdElements[i]->sceneObject().SetActive(i < count);
    for (int i = 0; i < count; ++i)
        if (_createdElements[i]) _createdElements[i]->Initialize(levelsOfLocation[i], i);

    // Up to the limit the scale is 1, and each level beyond it takes off one step: with a limit of
    // 5 and a step of 0.1, 7 levels give 1 - 0.1 * 2 = 0.8.
    const float scale = count > _maxNormalELementsCount
                            ? 1.0f - _downScalePerElement * static_cast<float>(count - _maxNormalELementsCount)
                            : 1.0f;
    // Covers the pictures and the hidden dots as well. The scale is set, not multiplied, so
    // repeated calls do not add up.
    for (int i = 0; i < root.childCount(); ++i) root.GetChild(i)->SetLocalScale(Vector3(scale, scale, scale));

    _currentLocationImage->Initialize(*current);
    // Without a next location the picture keeps what it showed before.
    if (next) _nextLocationImage->Initialize(*next);
    // New dots are made under the same root after the pictures, so this one has to be moved to the
    // end again to close the row.
    _nextLocationImage->transform().SetAsLastSibling();
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(layout);

    // The pictures' places are final only after the layout pass of this frame.
    Ref<LocationProgressUiController> self(this);
    DelayManager::Instance()->ExecuteInNFrames(1, [self] {
        if (self) self->FitBackground();
    });
}

void LocationProgressUiController::FitBackground() {
    if (!_background || !_currentLocationImage || !_nextLocationImage) return;
    const float from = engine::RectTransform::On(*_currentLocationImage).anchoredPosition().x;
    const float to = engine::RectTransform::On(*_nextLocationImage).anchoredPosition().x;
    Vector2 size = _background->sizeDelta();
    // The distance between the pictures plus the extra width: from -200 to 200 with 40 extra gives
    // 440. The height is kept.
    size.x = to - from + _additionalWidthBackground;
    _background->SetSizeDelta(size);
}

void LocationProgressUiController::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_locationImageTemplate", _locationImageTemplate);
    v("_progressUiElementTemplate", _progressUiElementTemplate);
    v("_progressElementsRoot", _progressElementsRoot);
    v("_background", _background);
    v("_maxNormalELementsCount", _maxNormalELementsCount);
    v("_downScalePerElement", _downScalePerElement);
    v("_additionalWidthBackground", _additionalWidthBackground);
}

}  // namespace game
