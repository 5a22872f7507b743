#pragma once

#include <memory>
#include <string>

#include "framework/statistics/SaveDirectoryTest.h"
#include "framework/ui/screens/ScreensManager.h"
#include "platform/content/FileResources.h"
#include "platform/content/ProjectSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"

namespace game::testing {

// The game's content, with a full-screen screen of its own under the screens manager for a HUD part to sit on, so a
// finger can press it.
class HudPartTest : public SaveDirectoryTest {
protected:
    void SetUp() override {
        SaveDirectoryTest::SetUp();
        engine::ProjectSettings::Load(GAME_CONTENT_DIR);
        Engine().SetResources(std::make_unique<engine::FileResources>(GAME_CONTENT_DIR));
        Ref<SceneObject> screenObject = SceneObject::Create("HudScreen");
        screenObject->transform().SetParent(ScreensManager::Instance()->screensTransform.Get(), false);
        engine::RectTransform& rect = engine::RectTransform::On(screenObject->transform());
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        screen = screenObject->AddComponent<ScreenBase>();
        screen->screenCanvas = screenObject->AddComponent<engine::Canvas>();
        screen->raycaster = screenObject->AddComponent<engine::GraphicRaycaster>();
    }

    // A copy of the content template on the screen; its component T.
    template <class T>
    Ref<T> Place(const std::string& templatePath) {
        Ref<SceneObject> part = Resources::Load<SceneObject>(templatePath);
        const T* component = part ? part->GetComponent<T>() : nullptr;
        EXPECT_TRUE(component) << templatePath;
        return component ? Ref<T>(Instantiate(*component, &screen->transform())) : nullptr;
    }

    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

    Ref<ScreenBase> screen;
};

}  // namespace game::testing
