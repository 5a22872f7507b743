#pragma once

#include "framework/ui/screens/IScreenComponent.h"
#include "gameplay/characters/Player.h"
#include "platform/math/AnimationCurve.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace game {

// Tints the screen when the player dies, over _showingTime seconds of game time; each show starts clear.
class KillEffectUiComponent : public Behaviour, public IScreenComponent {
    ENGINE_TYPE(KillEffectUiComponent, Behaviour)

public:
    void Create() override;
    void Initialize(const ScreenBaseShowInfoPtr&) override {}
    void Show() override;
    void Hide() override;

    void VisitFields(FieldVisitor& v) override;

    Ref<engine::Image> _killEffect;
    float _showingTime = 1;  // game seconds
    engine::AnimationCurve _curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    Color _color = Color::red();

private:
    void Clear();
    void PlayerOnKilled(Ref<CharacterBase> character);
    void Unsubscribe();

    Ref<Player> _subscribedPlayer;
    engine::Tween _tintTween;
};

}  // namespace game
