#pragma once

#include "framework/core/utils/VectorAxis.h"
#include "gameplay/characters/CharacterMovementBase.h"
#include "gameplay/characters/movement/IdleRotateComponent.h"

namespace game {

// A turret's movement: turns its part toward the player on the chosen axes and reports when the aim has settled.
// Between fights the part sways idly.
class StaticCharacterMovement : public CharacterMovementBase {
    ENGINE_TYPE(StaticCharacterMovement, CharacterMovementBase)

public:
    enum class IdleType : int { None = 0, Rotate = 1 };

    // Raised when the focus changes, with the new value.
    Event<bool> OnFocusedChanged;

    bool IsFocused() const { return _isFocused; }
    // Only a change is stored and raised.
    void SetIsFocused(bool value);

    void Initialize() override;
    void SwitchMovement(bool isActive) override;

    void VisitFields(FieldVisitor& v) override;

    Ref<Transform> _rotateTransform;
    VectorAxis _rotationAxis = VectorAxis::All;
    IdleType _idleType = IdleType::None;
    Ref<IdleRotateComponent> _idleRotateComponent;

protected:
    void FixedUpdate() override;

private:
    void SwitchIdle(bool isOn);

    bool _isFocused = false;
};

}  // namespace game

template <>
struct engine::EnumNames<game::StaticCharacterMovement::IdleType> {
    static constexpr EnumValue values[] = {{"None", 0}, {"Rotate", 1}};
};
