#pragma once

#include <string>

#include <gtest/gtest.h>

#include "framework/ui/screens/ScreensManager.h"
#include "platform/core/Engine.h"
#include "platform/input/InputInjector.h"
#include "platform/ui/RectTransformUtility.h"

namespace game::testing {

// A finger's tap on the middle of the object, through the screens' camera and the event system: press, a frame,
// release, a frame.
inline void TapScreenObject(const engine::SceneObject& object) {
    const engine::Vector2 point = engine::RectTransformUtility::WorldToScreenPoint(
        ScreensManager::Instance()->GuiCamera().Get(), object.transform().position());
    engine::InputInjector::Press(0, point);
    engine::Engine::Instance().Step();
    engine::InputInjector::Release(0);
    engine::Engine::Instance().Step();
}

// The object at a path below a screen; a missing one fails the test.
inline const engine::SceneObject& ScreenChild(const ScreenBase& screen, const std::string& path) {
    engine::Ref<engine::Transform> found = screen.transform().Find(path);
    EXPECT_TRUE(found) << path;
    return found->sceneObject();
}

}  // namespace game::testing
