/*
 * Fades an image to a tint when the current level's player is killed. Show resets the image and
 * subscribes to that player's event, the event starts the tween, and Hide only drops the
 * subscription, so the tint stays until Clear runs again. The player is remembered so that the
 * handler is removed from the object it was added to, even if the current level has changed since.
 */
#include "gameplay/screens/KillEffectUiComponent.h"

#include "framework/ui/RequiredField.h"
#include "gameplay/levels/LevelsManager.h"
#include "platform/tween/TweenManager.h"

namespace game {

void KillEffectUiComponent::Create() { Clear(); }

void KillEffectUiComponent::Show() {
    // The screen lives for the whole run: a death's tint must not carry into the next level.
    Clear();
    // A second Show without a Hide would otherwise leave a handler on the old player.
    Unsubscribe();
    Ref<LevelBase> level = LevelsManager::ExistingCurrentLevel();
    _subscribedPlayer = level ? level->Player() : nullptr;
    if (_subscribedPlayer) _subscribedPlayer->OnKilled.Add(this, &KillEffectUiComponent::PlayerOnKilled);
}

void KillEffectUiComponent::Hide() { Unsubscribe(); }

void KillEffectUiComponent::Unsubscribe() {
    if (_subscribedPlayer) _subscribedPlayer->OnKilled.Remove(this, &KillEffectUiComponent::PlayerOnKilled);
    _subscribedPlayer = nullptr;
}

void KillEffectUiComponent::Clear() {
    // The kill comes first, as a running tween would write over the cleared colour.
    _tintTween.Kill();
    if (!RequiredField(*this, _killEffect, "_killEffect")) return;
    // Only alpha differs from _color, so a fade from here changes opacity and not hue.
    Color clear = _color;
    clear.a = 0;
    _killEffect->SetColor(clear);
}

void KillEffectUiComponent::PlayerOnKilled(Ref<CharacterBase>) {
    if (!_killEffect) return;
    _tintTween.Kill();
    Ref<engine::Image> image = _killEffect;
    _tintTween = engine::Tweens()
                     .To([image] { return image ? image->color() : Color::clear(); },
                         [image](Color color) {
                             if (image) image->SetColor(color);
                         },
                         _color, _showingTime)
                     .SetEase(_curve)
                     .SetTarget(Ref<Object>(this));
}

void KillEffectUiComponent::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_killEffect", _killEffect);
    v("_showingTime", _showingTime);
    v("_curve", _curve);
    v("_color", _color);
}

}  // namespace game
