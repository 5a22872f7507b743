/*
 * Aims the shop's own camera by matching a section's first skin type against the configured infos,
 * and hands over from the game camera in SwitchActivity. The matched entry is copied to
 * _currentInfo for readers of CurrentInfo.
 */
#pragma once

#include <vector>

#include "framework/core/startup/GameContainer.h"
#include "framework/core/states/GameStateEntity.h"
#include "framework/core/time/TimeManager.h"
#include "gameplay/camera/CameraController.h"
#include "meta/shop/ShopEntitySectionInfo.h"
#include "platform/render/Camera.h"

namespace game {

// The shop's part of the game state: while shown, time is frozen (over half a second) and the game camera is off;
// leaving gives time back at once.
template <class T>
class ShopGameStateEntity : public GameStateEntity<T> {
    using Base = GameStateEntity<T>;

public:
    static constexpr float FreezeSeconds = 0.5f;

    bool IsActiveFromMenu = false;

    void Show() override {
        Base::Show();
        Ref<GameStateManager> manager = GameStateManager::Instance();
        // Worked out anew on each Show; without a state manager it is false.
        IsActiveFromMenu = manager && manager->PrevState() == GameState::Menu;
    }

    void SwitchActivity(bool isActive, bool isInitialize) override {
        Base::SwitchActivity(isActive, isInitialize);
        // The initializing call must not touch time or camera: with isActive false it would set
        // the time scale to 1 and enable the game camera.
        if (isInitialize) return;
        // The pair is the target scale and the seconds to reach it: 0 over 0.5 on entering, 1 over
        // 0 on leaving.
        TimeManager::Instance().SetTimeScale(isActive ? TimeChangeInfo{0.0f, FreezeSeconds} : TimeChangeInfo{1.0f, 0.0f});
        Ref<GameContainer> container = GameContainer::Instance();
        Ref<CameraController> rig = container ? container->CameraController() : nullptr;
        if (Ref<engine::Camera> camera = rig ? rig->CurrentCamera() : nullptr) camera->SetEnabled(!isActive);
    }

    // The camera goes to the point kept for the section's skin kind.
    void ApplyNewSection(const Ref<ShopSectionBase>& section) {
        if (!section) return;
        // The first entry with the same skin kind wins. With no match, the camera and _currentInfo
        // keep the previous section's values.
        for (ShopEntitySectionInfo& info : _infos) {
            if (info.Skin != section->FirstSkinType()) continue;
            // Written through the reference, so the list entry keeps the section too, and before
            // the copy, so _currentInfo carries it.
            info.Section = section;
            _currentInfo = info;
            if (_shopCameraController) {
                _shopCameraController->SetNewCameraInfo(info.CameraType);
                _shopCameraController->SetCurrentTarget(info.CameraPoint);
            }
            return;
        }
    }

    const ShopEntitySectionInfo& CurrentInfo() const { return _currentInfo; }

    void VisitFields(FieldVisitor& v) override {
        Base::VisitFields(v);
        v("_shopCameraController", _shopCameraController);
        v("_infos", _infos);
    }

    Ref<CameraController> _shopCameraController;
    std::vector<ShopEntitySectionInfo> _infos;

protected:
    ShopEntitySectionInfo _currentInfo;
};

}  // namespace game
