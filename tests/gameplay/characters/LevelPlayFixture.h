#pragma once

#include <string>

#include "framework/core/events/EventKeys.h"
#include "framework/ui/buttons/ButtonPointerListener.h"
#include "gameplay/characters/CharacterFixture.h"
#include "platform/input/InputInjector.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"

namespace game::testing {

// The game's levels played as a finger does, at 60 frames a second.
class LevelPlayFixture : public CharacterContentTest {
protected:
    void SetUp() override {
        CharacterContentTest::SetUp();
        clock().SetFrameDelta(1.0 / 60.0);
        // Until the level screens exist: a screen-wide drag area that sends the drag keys, as the game screen's.
        SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        Ref<SceneObject> screen = SceneObject::Create("GameScreenFixture");
        screen->AddComponent<engine::Canvas>();
        screen->AddComponent<engine::GraphicRaycaster>();
        Ref<SceneObject> area = SceneObject::Create("DragArea", &screen->transform());
        auto* image = area->AddComponent<engine::Image>();
        image->rectTransform().SetAnchorMin(Vector2(0, 0));
        image->rectTransform().SetAnchorMax(Vector2(1, 1));
        image->rectTransform().SetSizeDelta(Vector2(0, 0));
        auto* listener = area->AddComponent<ButtonPointerListener>();
        SetField(*listener, "_downKey", std::string(EventKeys::GameDraggingStart));
        SetField(*listener, "_upKey", std::string(EventKeys::GameDraggingEnd));
    }

    // The drag on the game screen that starts the ride, released at the point.
    void StartRide(const Vector2& releaseAt = Vector2(560, 650)) {
        engine::InputInjector::Press(0, Vector2(540, 600));
        Step(2);
        engine::InputInjector::Move(0, releaseAt);
        Step(2);
        engine::InputInjector::Release(0);
    }
};

}  // namespace game::testing
