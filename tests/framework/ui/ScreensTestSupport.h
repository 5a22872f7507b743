#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/assets/GuidMapper.h"
#include "framework/ui/screens/ScreensManager.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/Resources.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/Calls.h"

namespace game::screenstest {

// Records its life-cycle calls as "<object>.<call>" (popups and screens alike).
class RecordingScreen : public PopupBase {
    ENGINE_TYPE(RecordingScreen, PopupBase)

public:
    void Create() override {
        Record("Create");
        Super::Create();
    }
    void Initialize(const ScreenBaseShowInfoPtr& info) override {
        Record("Initialize");
        Super::Initialize(info);
    }
    void Show() override {
        Record("Show");
        Super::Show();
    }
    void Hide(const ScreenBaseHideInfoPtr& info) override {
        Record("Hide");
        Super::Hide(info);
    }
    void CloseButtonClicked() override {
        Record("CloseButtonClicked");
        Super::CloseButtonClicked();
    }
    // Records the one-shot events of the coming cycle.
    void RecordEvents() {
        Ref<RecordingScreen> self(this);
        OnShown.Add([self] { self->Record("OnShown"); });
        OnStartHide.Add([self] { self->Record("OnStartHide"); });
        OnHide.Add([self] { self->Record("OnHide"); });
    }

private:
    void Record(const char* call) { test::Calls().push_back(sceneObject().name() + "." + call); }
};

#define GAME_RECORDING_SCREEN(Name)                \
    class Name final : public RecordingScreen {    \
        ENGINE_TYPE(Name, RecordingScreen)         \
    };
GAME_RECORDING_SCREEN(ScreenA)
GAME_RECORDING_SCREEN(ScreenB)
GAME_RECORDING_SCREEN(ScreenC)
GAME_RECORDING_SCREEN(PopupA)
GAME_RECORDING_SCREEN(PopupB)
GAME_RECORDING_SCREEN(Universal)
#undef GAME_RECORDING_SCREEN

// Hidden -Show-> Showing (0.3 s) -> Shown -Hide-> Hiding (0.3 s, carries the hide's end) -> Hidden; a screen
// shown without animation sits in Hidden and hides from there.
inline Ref<engine::AnimatorController> ScreenController(bool withBehaviour = true) {
    auto clip = [](float length) {
        Ref<engine::AnimationClip> c = DataAsset::Create<engine::AnimationClip>();
        c->SetLength(length);
        return c;
    };
    auto to = [](const char* destination, const char* trigger) {
        engine::AnimatorStateTransition t;
        t.destination = destination;
        if (trigger) {
            t.conditions = {{engine::AnimatorConditionMode::If, trigger, 0}};
        } else {
            t.hasExitTime = true;
        }
        return t;
    };
    Ref<engine::AnimatorController> controller = DataAsset::Create<engine::AnimatorController>();
    controller->parameters() = {{"Show", engine::AnimatorControllerParameterType::Trigger},
                                {"Hide", engine::AnimatorControllerParameterType::Trigger}};
    engine::AnimatorControllerLayer layer;
    layer.name = "Base";
    layer.states.resize(4);
    layer.states[0].name = "Hidden";
    layer.states[0].transitions = {to("Showing", "Show"), to("Hiding", "Hide")};
    layer.states[1].name = "Showing";
    layer.states[1].motion = clip(0.3f);
    layer.states[1].transitions = {to("Hiding", "Hide"), to("Shown", nullptr)};
    layer.states[2].name = "Shown";
    layer.states[2].transitions = {to("Hiding", "Hide")};
    layer.states[3].name = "Hiding";
    layer.states[3].motion = clip(0.3f);
    layer.states[3].transitions = {to("Hidden", nullptr)};
    if (withBehaviour) layer.states[3].behaviours = {DataAsset::Create<StateMachineCustomBehaviour>()};
    controller->layers() = {layer};
    return controller;
}

inline void Stretch(engine::RectTransform& rect) {
    rect.SetAnchorMin(Vector2::zero());
    rect.SetAnchorMax(Vector2::one());
    rect.SetSizeDelta(Vector2::zero());
    rect.SetAnchoredPosition(Vector2::zero());
}

// A UI of screens as content would make it: an overlay canvas with an event system, screen templates behind
// asset links (each a full-screen canvas with a raycaster and a full-screen image), and the screens manager.
class ScreensWorld {
public:
    ScreensWorld() {
        auto resources = std::make_unique<engine::MemoryResources>();
        resources_ = resources.get();
        engine::Engine::Instance().SetResources(std::move(resources));
        engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        auto ui = engine::SceneObject::Create("UI");
        canvas = ui->AddComponent<engine::Canvas>();
        ui->AddComponent<engine::GraphicRaycaster>();
        group = ui->AddComponent<engine::CanvasGroup>();
        auto screens = engine::SceneObject::Create("Screens", &ui->transform());
        Stretch(*screens->AddComponent<engine::RectTransform>());
        screensRoot = &screens->transform();
    }

    // A screen template named after T, listed in the manager's links unless told otherwise.
    template <class T>
    T& Template(bool animated = false, bool listed = true) {
        const std::string name(T::StaticType().name);
        Ref<SceneObject> root = SceneObject::CreateTemplate(name);
        Stretch(*root->AddComponent<engine::RectTransform>());
        auto* screenCanvas = root->AddComponent<engine::Canvas>();
        auto* raycaster = root->AddComponent<engine::GraphicRaycaster>();
        auto background = SceneObject::Create("Background", &root->transform());
        Stretch(*background->AddComponent<engine::RectTransform>());
        background->AddComponent<engine::Image>();
        T* screen = root->AddComponent<T>();
        screen->screenCanvas = screenCanvas;
        screen->raycaster = raycaster;
        if (animated) {
            auto* animator = root->AddComponent<engine::Animator>();
            animator->SetRuntimeAnimatorController(ScreenController().Get());
            // UI flows run in real time.
            animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
            screen->animators = {animator};
        }
        if (listed) Link(name, root);
        return *screen;
    }

    // An asset link to a template under "Screens/<name>", its GUID entered in the table.
    AssetLink Link(const std::string& name, const Ref<SceneObject>& root) {
        char guid[33];
        std::snprintf(guid, sizeof guid, "%032zx", guids_.size() + 1);
        resources_->AddTemplate("Screens/" + name, root);
        guids_ += std::string(guid) + "Assets/Resources/Screens/" + name + ".template\n";
        links.emplace_back(guid);
        return links.back();
    }

    // A copy of a template under the screens root, created and hidden as the manager would (for screens tested
    // without it).
    template <class T>
    Ref<T> Made(T& screenTemplate) {
        T* screen = engine::Instantiate(screenTemplate, screensRoot.Get());
        screen->sceneObject().SetName(screenTemplate.sceneObject().name());
        screen->Create();
        return screen;
    }

    // The manager, made once every template is in place; configure sets its fields before it wakes.
    ScreensManager& Manager(const std::function<void(ScreensManager&)>& configure = {}) {
        if (manager) return *manager;
        GuidMapper::ParseContent(guids_);
        auto object = SceneObject::Create("ScreensManager");
        object->SetActive(false);
        manager = object->AddComponent<ScreensManager>();
        manager->screensTransform = screensRoot;
        manager->mainCanvas = canvas;
        manager->mainCanvasGroup = group;
        manager->screensAssets = links;
        if (configure) configure(*manager);
        object->SetActive(true);
        return *manager;
    }

    Ref<engine::Canvas> canvas;
    Ref<engine::CanvasGroup> group;
    Ref<engine::Transform> screensRoot;
    std::vector<AssetLink> links;
    Ref<ScreensManager> manager;

private:
    engine::MemoryResources* resources_ = nullptr;
    std::string guids_;
};

// The recorded calls, cleared.
inline std::vector<std::string> TakeCalls() {
    std::vector<std::string> calls = test::Calls();
    test::Calls().clear();
    return calls;
}

// Frames until the screen's hide has ended (an animated hide takes about 20); false when it never did.
inline bool StepUntilHidden(const ScreenBase& screen) {
    for (int i = 0; i < 120 && screen.IsActive(); ++i) engine::Engine::Instance().Step();
    return !screen.IsActive();
}

// The object names of the screens under the screens root, in drawing order (the last is on top).
inline std::vector<std::string> DrawingOrder(const engine::Transform& root) {
    std::vector<std::string> names;
    for (int i = 0; i < root.childCount(); ++i) names.push_back(root.GetChild(i)->sceneObject().name());
    return names;
}

}  // namespace game::screenstest
