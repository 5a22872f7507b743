#pragma once

#include "framework/Prelude.h"
#include "gameplay/levels/LocationInfo.h"
#include "platform/ui/Image.h"

namespace game {

// A location's picture at one end of the location row.
class LocationImageUiElement : public Behaviour {
    ENGINE_TYPE(LocationImageUiElement, Behaviour)

public:
    Ref<engine::Image> _locationImage;

    void Initialize(const LocationInfo& location);

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace game
