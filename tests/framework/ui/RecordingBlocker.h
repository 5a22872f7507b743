#pragma once

#include "framework/ui/screens/PopupBase.h"
#include "framework/ui/screens/ScreensManager.h"
#include "platform/ui/Canvas.h"
#include "support/Calls.h"

namespace game::testing {

// The screens manager's UI blocker, recording the flow's blocks and unblocks as they take effect.
class RecordingBlocker : public UiBlocker {
    ENGINE_TYPE(RecordingBlocker, UiBlocker)

public:
    void Show() override {
        test::Calls().push_back("BlockUi");
        Super::Show();
    }
    void Hide(const ScreenBaseHideInfoPtr& info) override {
        if (IsActive()) test::Calls().push_back("UnBlockUi");
        Super::Hide(info);
    }
};

// A screens manager in the scene whose UI blocker records its shows and hides.
inline Ref<ScreensManager> RecordingScreensManager() {
    Ref<SceneObject> blockerTemplate = SceneObject::CreateTemplate("UiBlocker");
    RecordingBlocker* blocker = blockerTemplate->AddComponent<RecordingBlocker>();
    blocker->screenCanvas = blockerTemplate->AddComponent<engine::Canvas>();
    Ref<SceneObject> screens = SceneObject::Create("ScreensManager");
    screens->SetActive(false);
    ScreensManager* manager = screens->AddComponent<ScreensManager>();
    manager->screensTransform = &SceneObject::Create("Screens")->transform();
    manager->uiBlockerTemplate = blocker;
    screens->SetActive(true);
    return manager;
}

}  // namespace game::testing
