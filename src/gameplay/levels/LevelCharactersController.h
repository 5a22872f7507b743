#pragma once

#include <array>

#include "framework/Prelude.h"
#include "platform/physics/RaycastHit.h"

namespace game {

class LevelBase;

// Decides every frame which enemies the level camera sees: a living enemy that no attack zone has started is
// visible when a ray from the camera meets its root before any view blocker and within _maxDistance. An enemy
// behind the camera keeps the flag it had.
class LevelCharactersController : public Behaviour {
    ENGINE_TYPE(LevelCharactersController, Behaviour)

public:
    static constexpr float RayLength = 100.0f;
    static constexpr size_t HitsCapacity = 20;

    void Initialize();
    void Dispose() {}

    void VisitFields(FieldVisitor& v) override;

protected:
    void Update() override;

private:
    Ref<LevelBase> _level;
    int _visibilityLayers = 0;
    int _obstaclesLayer = 0;
    float _maxDistance = 0;
    Ref<Transform> _cameraTransform;
    std::array<engine::RaycastHit, HitsCapacity> _hits{};
};

}  // namespace game
