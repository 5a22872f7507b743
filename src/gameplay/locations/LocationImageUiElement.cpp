/*
 * Puts a location's picture on the linked image, and does nothing when no image is linked.
 */
#include "gameplay/locations/LocationImageUiElement.h"

namespace game {

void LocationImageUiElement::Initialize(const LocationInfo& location) {
    if (_locationImage) _locationImage->SetSprite(location.LocationSprite.Get());
}

void LocationImageUiElement::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_locationImage", _locationImage);
}

}  // namespace game
