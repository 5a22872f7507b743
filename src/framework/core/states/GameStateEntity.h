#pragma once

#include <string>

#include "framework/core/delays/DelayManager.h"
#include "framework/core/singletons/SingletonComponent.h"
#include "framework/core/states/GameState.h"
#include "framework/core/states/GameStateManager.h"
#include "framework/core/states/GameStateSeams.h"

namespace game {

// A scene part that belongs to one state (a shop, say): switched on when its state is entered, off when it is left,
// and while shown it may take the camera rig to its own preset and point. It is shown only by a change of state made
// after its creation; being created while its state is current does not show it.
template <class T>
class GameStateEntity : public SingletonComponent<T> {
public:
    void Initialize() override {
        SingletonComponent<T>::Initialize();
        if (Ref<GameStateManager> manager = GameStateManager::Instance()) {
            manager->OnGameStateChanged.Add(this, &GameStateEntity::ApplyNewState);
        } else {
            Debug::LogError(this->sceneObject().name() + ": no GameStateManager to follow");
        }
        SwitchActivity(false, true);
    }

    void ApplyNewState(GameState state) {
        if (state == _gameState) {
            TryShow();
        } else {
            TryHide();
        }
    }

    // The show waits for the late-frame pass of this frame, so it comes after the code that changed the state and
    // after any hide of the same frame.
    void TryShow() {
        if (_isActive) return;
        Ref<DelayManager> delays = DelayManager::Instance();
        if (!delays) {
            Debug::LogError(this->sceneObject().name() + ": no DelayManager to show through");
            return;
        }
        Ref<GameStateEntity> self(this);
        delays->ExecuteBeforeLateUpdate([self] {
            // Gone, or the state moved on before the pass: a late show would show the wrong part.
            if (!self || !self->IsOwnStateCurrent()) return;
            self->Show();
        });
    }

    void TryHide() {
        if (_isActive) Hide();
    }

    virtual void Show() {
        // A second show while shown (its state entered twice before the pass) must keep the point it first replaced.
        const bool wasActive = _isActive;
        SwitchActivity(true, false);
        IGameStateCameraRig* rig = GameStateSeams::CameraRig();
        if (!rig) return;
        if (!_cameraType.empty() && _cameraType != rig->CurrentCameraType()) rig->SetNewCameraInfo(_cameraType);
        if (_cameraPoint) {
            if (!wasActive) _prevCameraPoint = rig->CurrentTarget();
            rig->SetCurrentTarget(_cameraPoint);
        }
    }

    // The camera preset is not switched back: whoever takes the camera next sets its own.
    virtual void Hide() {
        SwitchActivity(false, false);
        if (!_cameraPoint) return;
        if (IGameStateCameraRig* rig = GameStateSeams::CameraRig()) rig->SetCurrentTarget(_prevCameraPoint);
    }

    // isInitialize tells the first switch-off, made at Initialize, from the later ones.
    virtual void SwitchActivity(bool isActive, [[maybe_unused]] bool isInitialize) {
        _isActive = isActive;
        if (_stateObject) _stateObject->SetActive(isActive);
    }

    void VisitFields(FieldVisitor& v) override {
        SingletonComponent<T>::VisitFields(v);
        v("_stateObject", _stateObject);
        v("_gameState", _gameState);
        v("_cameraPoint", _cameraPoint);
        v("_cameraType", _cameraType);
    }

protected:
    GameStateEntity() = default;

    Ref<SceneObject> _stateObject;
    GameState _gameState = GameState::None;
    Ref<Transform> _cameraPoint;
    std::string _cameraType;
    bool _isActive = false;
    Ref<Transform> _prevCameraPoint;

private:
    bool IsOwnStateCurrent() const {
        Ref<GameStateManager> manager = GameStateManager::Instance();
        return manager && manager->GameState() == _gameState;
    }
};

}  // namespace game
