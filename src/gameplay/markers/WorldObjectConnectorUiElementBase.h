/*
 * Projects the target's world position through the game camera to screen pixels, then through the
 * UI camera to a world point for the marker. Initialize stores the target and both cameras and
 * snaps the marker into place; after that Update calls SetPosition each frame, which eases toward
 * the goal and drives the two switchers. The off-screen flag changes only in SetIsOffscreen, which
 * keeps the switcher and the arrow in step with it.
 */
#pragma once

#include <cmath>
#include <string>

#include "framework/Prelude.h"
#include "framework/core/startup/GameContainer.h"
#include "framework/core/utils/EntitiesSwitcher.h"
#include "framework/ui/screens/ScreensManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace game {

// A marker on the UI that follows one world target: at the target's screen point while it is on screen, stuck to
// the border with an arrow turned toward it while it is off screen or behind the camera.
template <class T>
class WorldObjectConnectorUiElementBase : public Behaviour {
public:
    Ref<Transform> _targetPoint;
    // The share of the remaining distance covered per frame: 1 jumps straight to the target, 0.25
    // covers a quarter of it.
    float _positionLerpFactor = 1.0f;
    bool _canBeOffscreen = false;
    float _borderSize = 0.0f;  // screen pixels
    Ref<Transform> _arrowPoint;
    EntitiesSwitcher _offscreenSwicher;
    float _distanceToHideTarget = 0.0f;
    EntitiesSwitcher _activitySwitcher;

    Ref<T> Target() const { return _target; }
    bool IsOffscreen() const { return _isOffscreen; }

    virtual void Initialize(Ref<T> target) {
        _target = target;
        Ref<GameContainer> container = GameContainer::Instance();
        Ref<ScreensManager> screens = ScreensManager::Instance();
        _currentCamera = container ? container->MainCamera() : nullptr;
        _uiCamera = screens ? screens->GuiCamera() : nullptr;
        if (!_currentCamera) LogMissingCamera("_currentCamera (the game's main camera)");
        if (!_uiCamera) LogMissingCamera("_uiCamera (the screens manager's GuiCamera)");
        ForceRefresh();
    }
    virtual void Dispose() {}

    void ForceRefresh() {
        // OnEnable can get here before Initialize has set a target.
        if (!_target) return;
        if (_canBeOffscreen) {
            // SetIsOffscreen ignores a value it already has, so going to true and back makes sure
            // the switcher is really applied, whatever state the marker was in.
            SetIsOffscreen(true);
            SetIsOffscreen(false);
        }
        // A factor of 1 skips the smoothing, so the marker doesn't glide in from its old place.
        SetPosition(1.0f);
    }

    void SetPosition(float factor) {
        if (!_target || !_currentCamera || !_uiCamera || !_targetPoint) return;
        const float width = static_cast<float>(engine::Screen::width());
        const float height = static_cast<float>(engine::Screen::height());
        Vector3 p = _currentCamera->WorldToScreenPoint(_target->WorldObjectPosition());
        // A negative z means the point is behind the camera, where its projection can't be used as
        // it is. A point on a side edge at half height replaces it, which counts as off screen
        // when _canBeOffscreen is set and the border is not negative.
        if (p.z < 0) p = Vector3(p.x > 0 ? 0.0f : width, height * 0.5f, 0.0f);

        const float border = _borderSize;
        const bool offscreen =
            _canBeOffscreen && (p.x <= border || p.x >= width - border || p.y <= border || p.y >= height - border);
        SetIsOffscreen(offscreen);

        Vector3 w;
        if (offscreen) {
            // On a screen 1000 wide with a border of 50, x = 1200 is clamped to 950, and the 250
            // left over points the arrow right. The depth is kept, so the direction has no z part.
            const Vector3 c(Mathf::Clamp(p.x, border, width - border), Mathf::Clamp(p.y, border, height - border), p.z);
            w = _uiCamera->ScreenToWorldPoint(c);
            RotateTowardsTarget(p - c);
        } else {
            w = _uiCamera->ScreenToWorldPoint(p);
        }
        // The depth limit applies to on-screen markers; an off-screen one stays active at any
        // depth.
        _activitySwitcher.SwitchActivity(w.z > _distanceToHideTarget || offscreen);

        Transform& point = *_targetPoint;
        point.SetPosition(Vector3::Lerp(point.position(), w, factor));
        // The converted point carries a depth of its own, so local z is put back to 0 to keep the
        // marker in its parent's plane.
        Vector3 local = point.localPosition();
        local.z = 0;
        point.SetLocalPosition(local);
    }

    void RotateTowardsTarget(const Vector3& direction) {
        if (!_arrowPoint) return;
        float angle = std::atan2(direction.y, direction.x) * Mathf::Rad2Deg;
        // atan2 gives -180 to 180 degrees, counted from the right; negative angles are wrapped, so
        // straight down is 270 instead of -90.
        if (angle < 0) angle += 360.0f;
        _arrowPoint->SetLocalEulerAngles(Vector3(0, 0, angle));
    }

    void SetIsOffscreen(bool value) {
        if (_isOffscreen == value) return;
        _isOffscreen = value;
        _offscreenSwicher.SwitchActivity(value);
        if (!value && _arrowPoint) _arrowPoint->SetLocalEulerAngles(Vector3::zero());
    }

    void VisitFields(FieldVisitor& v) override {
        Behaviour::VisitFields(v);
        v("_targetPoint", _targetPoint);
        v("_positionLerpFactor", _positionLerpFactor);
        v("_canBeOffscreen", _canBeOffscreen);
        v("_borderSize", _borderSize);
        v("_arrowPoint", _arrowPoint);
        v("_offscreenSwicher", _offscreenSwicher);
        v("_distanceToHideTarget", _distanceToHideTarget);
        v("_activitySwitcher", _activitySwitcher);
    }

protected:
    WorldObjectConnectorUiElementBase() = default;

    void OnEnable() override { ForceRefresh(); }
    // The smoothing is per frame, so the lag follows the frame rate.
    void Update() override { SetPosition(_positionLerpFactor); }

private:
    void LogMissingCamera(const std::string& field) const {
        Debug::LogError(std::string(TypeName()) + " on '" + sceneObject().name() + "': no " + field +
                        ", the marker stays where it is");
    }

    Ref<engine::Camera> _currentCamera;
    Ref<engine::Camera> _uiCamera;
    bool _isOffscreen = false;
    Ref<T> _target;
};

}  // namespace game
