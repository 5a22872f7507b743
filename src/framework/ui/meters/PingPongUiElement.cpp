/*
 * Moves a target along its root rect with one tween per chosen axis and starts over whenever a
 * sweep completes. Each sweep begins at the same end, so any way back within it has to come from
 * the curve. Progress reads the target's position, not the tween.
 */
#include "framework/ui/meters/PingPongUiElement.h"

#include "framework/ui/RequiredField.h"
#include "platform/tween/TweenManager.h"

namespace game {

void PingPongUiElement::StartMoving() {
    // Ends running sweeps first, so two tweens never drive the same axis.
    StopMoving();
    if (!RequiredField(*this, _target, "_target") || !RequiredField(*this, _rootRect, "_rootRect")) return;
    const bool x = HasAxis(_axis, VectorAxis::X);
    const bool y = HasAxis(_axis, VectorAxis::Y);
    if (x) _tweener = Sweep(0);
    // A lone Y sweep takes _tweener; _tweenerY is used only when both axes move.
    if (y) (x ? _tweenerY : _tweener) = Sweep(1);
}

void PingPongUiElement::StopMoving() {
    _tweener.Kill();
    _tweenerY.Kill();
}

// Expects _target and _rootRect to be set, which StartMoving checks. With a root size of 300 and
// an offset of 40, the target jumps to 20 and travels to 280.
engine::Tween PingPongUiElement::Sweep(int axis) {
    const float half = _sizeOffset / 2;
    engine::Vector2 start = _target->anchoredPosition();
    start[axis] = half;
    _target->SetAnchoredPosition(start);
    Ref<engine::RectTransform> target = _target;
    Ref<PingPongUiElement> self(this);
    return engine::Tweens()
        .To([target, axis] { return target ? target->anchoredPosition()[axis] : 0.0f; },
            [target, axis](float value) {
                if (!target) return;
                engine::Vector2 position = target->anchoredPosition();
                position[axis] = value;
                target->SetAnchoredPosition(position);
            },
            _rootRect->sizeDelta()[axis] - half, _duration)
        .SetEase(_curve)
        .SetTarget(self)
        .OnComplete([self] {
            // Restarts every chosen axis, not just the one that completed.
            if (self) self->StartMoving();
        });
}

float PingPongUiElement::Progress() const {
    // X decides when both axes are set; with neither, progress counts as complete.
    const int axis = HasAxis(_axis, VectorAxis::X) ? 0 : HasAxis(_axis, VectorAxis::Y) ? 1 : -1;
    if (axis < 0) return 1.0f;
    if (!_target || !_rootRect) return 0.0f;
    const float span = _rootRect->sizeDelta()[axis] - _sizeOffset;
    if (span == 0.0f) return 0.0f;
    // With root size 300 and offset 40 the span is 260, so position 150 gives (150 - 20) / 260 =
    // 0.5.
    return (_target->anchoredPosition()[axis] - _sizeOffset / 2) / span;
}

void PingPongUiElement::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("_target", _target);
    visitor("_rootRect", _rootRect);
    visitor("_sizeOffset", _sizeOffset);
    visitor("_duration", _duration);
    visitor("_curve", _curve);
    visitor("_axis", _axis);
}

}  // namespace game
