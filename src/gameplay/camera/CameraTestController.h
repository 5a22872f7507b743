#pragma once

#include <string>

#include "framework/Prelude.h"

namespace game {

class CameraController;

// For trying presets on a rig by hand: applies the authored type, or shakes with the rig's default shake.
class CameraTestController : public Behaviour {
    ENGINE_TYPE(CameraTestController, Behaviour)

public:
    void Refresh();
    void Shake();

    void VisitFields(FieldVisitor& v) override;

    Ref<CameraController> controller;
    std::string cameraType;
};

}  // namespace game
