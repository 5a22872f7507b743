/*
 * Declares a turret that joins two event sources: its movement reports focus, and the event hub
 * reports when the animation is ready to fire.
 */
#pragma once

#include <vector>

#include "framework/core/events/IEventHandler.h"
#include "gameplay/camera/CameraShakeInfo.h"
#include "gameplay/characters/CharacterBase.h"
#include "platform/animation/Animator.h"

namespace game {

class StaticCharacterMovement;

// A static turret: turns toward the player, fires whenever its animation says it is ready while its aim has
// settled, and flies apart at death.
class Tank : public CharacterBase, public IEventHandler {
    ENGINE_TYPE(Tank, CharacterBase)

public:
    // Animator bool that follows the movement's focus.
    static constexpr std::string_view IsFocusedParameter = "IsFocused";
    // Animator trigger fired when movement is switched on.
    static constexpr std::string_view DetectParameter = "Detect";
    // Listened to only while focused; the sender must use exactly this string.
    static constexpr std::string_view StaticCharacterReadyKey = "Game/StaticCharacterReady";

    Ref<engine::Animator> Animator() const { return _animator; }
    const std::vector<Ref<engine::Rigidbody>>& Rigidbodies() const { return _rigidbodies; }

    void Initialize() override;
    void Dispose() override;
    void SwitchMoveActivity(bool isActive) override;
    void OnOnKill() override;
    void OnLevelFinished(bool isWin) override;
    void OnEvent(std::string_view eventKey, const Params& pars) override;

    void VisitFields(FieldVisitor& v) override;

private:
    void MovementOnFocusedChanged(bool isFocused);

    Ref<engine::Animator> _animator;
    Ref<EffectSpawner> _destroyEffect;
    // Impulse given to each body at death, the same at any distance from the hit.
    float _destroyForce = 0;
    CameraShakeInfo _cameraShakeInfo = CameraShakeInfo::Default();
    // Set by Initialize during a match; null for any other kind of movement.
    Ref<StaticCharacterMovement> _staticCharacterMovement;
    // Collected again at each Initialize in a match and kinematic until death.
    std::vector<Ref<engine::Rigidbody>> _rigidbodies;
};

}  // namespace game
