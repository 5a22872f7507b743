#pragma once

#include <vector>

#include "framework/Prelude.h"
#include "framework/ui/screens/IScreenComponent.h"
#include "gameplay/locations/LocationImageUiElement.h"
#include "gameplay/locations/LocationProgressUiElement.h"
#include "platform/ui/RectTransform.h"

namespace game {

// The location row: the current location's picture, a dot per level of it, the next location's picture, on a
// background that spans them. A location with more levels than fit shrinks the whole row.
class LocationProgressUiController : public Behaviour, public IScreenComponent {
    ENGINE_TYPE(LocationProgressUiController, Behaviour)

public:
    Ref<LocationImageUiElement> _locationImageTemplate;
    Ref<LocationProgressUiElement> _progressUiElementTemplate;
    Ref<engine::RectTransform> _progressElementsRoot;
    Ref<engine::RectTransform> _background;
    int _maxNormalELementsCount = 0;
    float _downScalePerElement = 0;
    float _additionalWidthBackground = 0;

    const std::vector<Ref<LocationProgressUiElement>>& CreatedElements() const { return _createdElements; }

    void Create() override;
    void Initialize(const ScreenBaseShowInfoPtr&) override {}
    void Show() override;
    void Hide() override {}

    void VisitFields(FieldVisitor& v) override;

private:
    void FitBackground();

    std::vector<Ref<LocationProgressUiElement>> _createdElements;
    Ref<LocationImageUiElement> _currentLocationImage;
    Ref<LocationImageUiElement> _nextLocationImage;
};

}  // namespace game
