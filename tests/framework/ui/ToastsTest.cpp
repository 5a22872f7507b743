/*
 * Checks how a toast travels from a request to the closing of its popup, using components wired up
 * in code. Build() makes the popup, element and blocker templates and the ToastManager, so it has
 * to run before a test touches manager, container or Popup(). The manager offers a toast to its
 * implementations in order, and a taken toast is either shown in the popup or queued behind the
 * current one. Tests then step frames and look at the result through Popup(), OnScreen() and
 * Watch(). The expected times are sums of DelayToHide and HideDuration.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/ScreensTestSupport.h"
#include "framework/ui/toasts/TextualToastImplementation.h"
#include "framework/ui/toasts/ToastManager.h"
#include "support/EngineTest.h"

namespace game::screenstest {
namespace {

// Takes nothing, and says so.
class RefusingImplementation final : public ToastManagerImplementationBase {
    ENGINE_TYPE(RefusingImplementation, ToastManagerImplementationBase)

public:
    bool TryShow(const Ref<ToastInfoBase>&) override {
        // The shared call list lets a test count how often this implementation was asked; the
        // false result sends the manager on to the next one.
        test::Calls().push_back("refused");
        return false;
    }
};

// A toast no implementation knows.
class PictureToastInfo final : public ToastInfoBase {
    ENGINE_TYPE(PictureToastInfo, ToastInfoBase)
};

// Show (0.25 s, the default state) -> Shown; "Hide" -> Hide (0.5 s).
Ref<engine::AnimatorController> ToastController() {
    Ref<engine::AnimatorController> controller = DataAsset::Create<engine::AnimatorController>();
    controller->parameters() = {{"Hide", engine::AnimatorControllerParameterType::Trigger}};
    auto clip = [](float length) {
        Ref<engine::AnimationClip> c = DataAsset::Create<engine::AnimationClip>();
        c->SetLength(length);
        return c;
    };
    engine::AnimatorStateTransition toShown;
    toShown.destination = "Shown";
    toShown.hasExitTime = true;
    engine::AnimatorStateTransition toHide;
    toHide.destination = "Hide";
    toHide.conditions = {{engine::AnimatorConditionMode::If, "Hide", 0}};
    engine::AnimatorControllerLayer layer;
    layer.states.resize(3);
    layer.states[0].name = "Show";
    layer.states[0].motion = clip(0.25f);
    // Show carries both exits, so a "Hide" trigger that comes before the 0.25 s clip has ended can
    // still take effect.
    layer.states[0].transitions = {toHide, toShown};
    // Shown has no clip and no timed exit, so the view rests here until the trigger fires.
    layer.states[1].name = "Shown";
    layer.states[1].transitions = {toHide};
    layer.states[2].name = "Hide";
    layer.states[2].motion = clip(0.5f);
    controller->layers() = {layer};
    return controller;
}

// Toasts run in real time: the game clock is held at 0 throughout.
class ToastsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The call list outlives a single test, and leftovers would spoil the exact counts checked
        // below.
        test::Calls().clear();
        // Anything that ran on game time would now stand still, so a toast that appears and ends
        // proves that it uses real time.
        engine::Time::SetTimeScale(0);
    }

    // animatedPopup gives the popup a closing animation, which a test needs in order to catch it
    // while IsHiding() is true.
    void Build(bool animatedPopup = false) {
        world = std::make_unique<ScreensWorld>();
        ToastPopup& popup = world->Template<ToastPopup>(animatedPopup);
        auto elements = SceneObject::Create("Elements", &popup.transform());
        Stretch(*elements->AddComponent<engine::RectTransform>());
        popup._elementsRoot = &elements->transform();

        Ref<SceneObject> element = SceneObject::CreateTemplate("ToastUiElement");
        auto* rect = element->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(Vector2(800, 120));
        auto* toast = element->AddComponent<ToastUiElement>();
        toast->_rectTransform = rect;
        // Animator and text live on this child, so switching the view off leaves the element
        // object itself active.
        auto view = SceneObject::Create("View", &element->transform());
        view->SetActive(false);
        auto* animator = view->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(ToastController().Get());
        // On scaled time the animator would stay frozen in its first state, because the time scale
        // is 0.
        animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
        toast->_animator = animator;
        auto text = SceneObject::Create("Text", &view->transform());
        text->AddComponent<engine::RectTransform>();
        toast->_text = text->AddComponent<engine::Text>();
        // Tests compare against this 40 to see that a reused element has its template settings
        // back.
        toast->_text->SetFontSize(40);
        popup._uiElementTemplate = toast;

        UiBlocker& blocker = world->Template<UiBlocker>(false, false);
        // The queue test calls BlockUi(), which needs a blocker to show.
        world->Manager([&](ScreensManager& m) { m.uiBlockerTemplate = &blocker; });

        auto managerObject = SceneObject::Create("ToastManager");
        manager = managerObject->AddComponent<ToastManager>();
        manager->_implementations = {managerObject->AddComponent<TextualToastImplementation>()};
        container = DataAsset::Create<ToastsContainer>();
        manager->_container = container;
        container->NoNetworkToast = Toast("No network", 1, 0.5f);
        container->NoVideoAvailableToast = Toast("No video", 0.5f, 0.5f);
        container->NoCurrencyToast = Toast("No money", 0.5f, 0.25f);
    }

    // The two times add up to how long the toast holds the popup: 1 and 0.5 give 1.5 s before the
    // next toast can come.
    static Ref<TextualToastInfo> Toast(const std::string& text, float delayToHide, float hideDuration) {
        Ref<TextualToastInfo> info = DataAsset::Create<TextualToastInfo>();
        info->Text = text;
        info->DelayToHide = delayToHide;
        info->HideDuration = hideDuration;
        return info;
    }

    Ref<ToastPopup> Popup() { return world->manager->GetScreen<ToastPopup>(); }

    // The toast element on screen, or none.
    Ref<ToastUiElement> OnScreen() {
        Ref<ToastPopup> popup = Popup();
        // An empty root means that no toast is up. Child 0 is enough because the popup shows one
        // toast at a time.
        if (!popup || popup->_elementsRoot->childCount() == 0) return nullptr;
        return popup->_elementsRoot->GetChild(0)->sceneObject().GetComponent<ToastUiElement>();
    }

    struct Shown {
        std::string text;
        float at;
    };
    // Steps for `seconds` of real time, noting each toast that comes on screen and when.
    std::vector<Shown> Watch(float seconds) {
        std::vector<Shown> shown;
        Ref<TextualToastInfo> last = Popup() ? Popup()->CurrentToast() : nullptr;
        // The loop below records changes only, so a toast that is already up is entered here with
        // time 0.
        if (last) shown.push_back({last->Text, 0});
        const float start = engine::Time::unscaledTime();
        // Sixty steps make one second: Watch(0.5f) runs 30 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Step();
            Ref<TextualToastInfo> now = Popup()->CurrentToast();
            // Toast objects are compared, not their texts, so a toast that stays for many frames
            // is noted once.
            if (now && now != last) shown.push_back({now->Text, engine::Time::unscaledTime() - start});
            last = now;
        }
        return shown;
    }

    std::unique_ptr<ScreensWorld> world;
    Ref<ToastManager> manager;
    Ref<ToastsContainer> container;
};

TEST_F(ToastsTest, OneAtATimeFirstInFirstOutWithoutDuplicates) {
    Build();
    // The block is put up first so that the end of the test can see the closing popup lift it.
    world->manager->BlockUi();
    // The first request goes on screen at once and its repeat is dropped. Video and currency are
    // queued, then the second video matches a queued toast and the last network request matches
    // the one on screen, which leaves 2 in the queue.
    manager->ShowNoNetwork();
    manager->ShowNoNetwork();
    manager->ShowNoVideo();
    manager->ShowNoCurrency();
    manager->ShowNoVideo();
    manager->ShowNoNetwork();
    ASSERT_TRUE(Popup()->IsActive());
    ASSERT_TRUE(OnScreen());
    EXPECT_EQ(OnScreen()->_text->text(), "No network");
    EXPECT_EQ(Popup()->ToastQueue().size(), 2u) << "the one on screen is dropped, a queued one not queued twice";

    // The three toasts last 1.5, 1.0 and 0.75 s, so the last ends at about 3.25 s and 5 s leaves
    // room for the popup to close.
    const std::vector<Shown> shown = Watch(5);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, "No network");
    EXPECT_EQ(shown[1].text, "No video");
    EXPECT_NEAR(shown[1].at, 1.5f, 0.1f) << "each for its delay plus hide duration";
    EXPECT_EQ(shown[2].text, "No money");
    EXPECT_NEAR(shown[2].at, 2.5f, 0.15f);
    EXPECT_FALSE(Popup()->IsActive()) << "closed after the last";
    EXPECT_FALSE(world->manager->GetScreen<UiBlocker>()->IsActive()) << "and the UI block ended with it";
    EXPECT_FALSE(OnScreen());
}

TEST_F(ToastsTest, APooledToastPlaysItsShowStateEveryTime) {
    Build();
    Ref<SceneObject> first;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        manager->ShowNoCurrency();
        Ref<ToastUiElement> element = OnScreen();
        ASSERT_TRUE(element);
        // Round 0 remembers the object; round 1 must get the same one back.
        if (round == 0) first = &element->sceneObject();
        EXPECT_EQ(&element->sceneObject(), first.Get()) << "the same view, back from the pool";
        EXPECT_EQ(element->_text->fontSize(), 40) << "the template's text settings";
        Step();
        EXPECT_TRUE(element->_animator->GetCurrentAnimatorStateInfo(0).IsName("Show"));
        Step(33);  // 0.57 s: past DelayToHide
        EXPECT_TRUE(element->_animator->GetCurrentAnimatorStateInfo(0).IsName("Hide"));
        // This toast ends at 0.5 + 0.25 = 0.75 s and the steps now add up to 0.9 s. Its view goes
        // off before the 0.5 s Hide clip has run out, so the next round fails if the animator
        // resumes there instead of starting again at Show.
        Step(20);
        EXPECT_FALSE(element->_animator->sceneObject().activeSelf());
        EXPECT_FALSE(Popup()->IsActive());
    }
}

TEST_F(ToastsTest, AToastArrivingWhileThePopupClosesReopensIt) {
    Build(true);
    manager->ShowNoCurrency();
    // The toast lasts 0.75 s, so at 0.8 s it is gone and the popup is in its closing animation.
    Watch(0.8f);
    ASSERT_TRUE(Popup()->IsHiding()) << "closing with its animation";
    manager->ShowNoVideo();
    EXPECT_FALSE(Popup()->IsHiding());
    ASSERT_TRUE(OnScreen());
    EXPECT_EQ(OnScreen()->_text->text(), "No video");
    // The new toast lasts 1 s. At 0.9 s it is still up, while the interrupted close would have
    // ended long before.
    Watch(0.9f);
    EXPECT_TRUE(Popup()->IsActive()) << "the old close did not end over the new toast";
    Watch(1);
    EXPECT_FALSE(Popup()->IsActive());
}

TEST_F(ToastsTest, ExtendedTextInfoAndTheRect) {
    Build();
    Ref<TextualToastInfo> info = Toast("Styled", 0.1f, 0.1f);
    info->UseExtendedTextInfo = true;
    info->ExtendedTextInfo = {Color::red(), 60};
    manager->ShowToast(info);
    Ref<ToastUiElement> element = OnScreen();
    ASSERT_TRUE(element);
    EXPECT_EQ(element->_text->fontSize(), 60);
    EXPECT_EQ(element->_text->color(), Color::red());
    EXPECT_EQ(element->RectTransform()->sizeDelta(), Vector2(800, 120));
    // The styled toast needs 0.2 s, so its element is free again when the next toast asks for one.
    Watch(0.5f);
    manager->ShowNoCurrency();
    EXPECT_EQ(OnScreen()->_text->fontSize(), 40) << "back to the template's";
}

TEST_F(ToastsTest, ImplementationsAreAskedInOrderAndUntakenToastsAreDropped) {
    Build();
    Ref<SceneObject> object(&manager->sceneObject());
    // Inserted at the front, the refusing implementation is asked before the textual one, so its
    // call count shows how many toasts were offered.
    manager->_implementations.insert(manager->_implementations.begin(),
                                     object->AddComponent<RefusingImplementation>());
    manager->ShowToast(DataAsset::Create<PictureToastInfo>());
    EXPECT_EQ(test::Calls(), (std::vector<std::string>{"refused"}));
    EXPECT_FALSE(Popup()->IsActive()) << "the textual implementation does not take a picture";
    // A null toast is not offered to any implementation, so the count stays at 1.
    manager->ShowToast(nullptr);
    EXPECT_EQ(test::Calls().size(), 1u);
    manager->ShowNoVideo();
    EXPECT_EQ(test::Calls().size(), 2u);
    EXPECT_TRUE(Popup()->IsActive());
}

TEST_F(ToastsTest, WithoutAContainerTheStandardToastsAreAnError) {
    ExpectErrors();
    Build();
    // The ShowNo... methods take their toasts from the container; without one they log an error
    // and the popup stays closed.
    manager->_container = nullptr;
    manager->ShowNoNetwork();
    EXPECT_TRUE(log.Contains("ToastManager has no toasts container"));
    EXPECT_FALSE(Popup()->IsActive());
}

}  // namespace
}  // namespace game::screenstest
