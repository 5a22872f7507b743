/*
 * Follows screens and popups through creation, showing and hiding, and checks the order of their
 * calls and events. Screens, components and event handlers write to one shared call list, and
 * TakeCalls reads and empties it, so tests take the list just before the part they measure. Most
 * tests make a screen straight from a ScreensWorld template; the last two go through a
 * ScreensManager and injected presses. An animated hide ends some frames after Hide returns, so
 * the tests step until the screen is hidden, while one without animation ends inside the call
 * unless manual control is on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/ScreensTestSupport.h"
#include "platform/input/InputInjector.h"
#include "platform/ui/Button.h"
#include "support/EngineTest.h"

namespace game::screenstest {
namespace {

using Calls = std::vector<std::string>;

// Records the life cycle it follows below a screen.
class RecordingComponent final : public Behaviour, public IScreenComponent {
    ENGINE_TYPE(RecordingComponent, Behaviour)

public:
    void Create() override { Record("Create"); }
    void Initialize(const ScreenBaseShowInfoPtr&) override { Record("Initialize"); }
    void Show() override { Record("Show"); }
    void Hide() override { Record("Hide"); }

private:
    // The object's name goes in front so that components of this one type can be told apart in the
    // list, as in "Active.Show" and "Inactive.Show".
    void Record(const char* call) { test::Calls().push_back(sceneObject().name() + "." + call); }
};

class ScreenLifeCycleTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The list is shared between tests, so leftovers from an earlier one would show up in the
        // first comparison. The tests that renew the engine in a loop clear it again for the same
        // reason.
        test::Calls().clear();
        world = std::make_unique<ScreensWorld>();
    }

    // Finds the state of layer 0 of the first animator by trying the known names, and gives "none"
    // when no name fits. The screen must have an animator.
    static std::string State(const ScreenBase& screen) {
        const engine::AnimatorStateInfo info = screen.animators.at(0)->GetCurrentAnimatorStateInfo(0);
        for (const char* name : {"Hidden", "Showing", "Shown", "Hiding"})
            if (info.IsName(name)) return name;
        return "none";
    }

    // Presses at a point that the full-screen buttons cover, with a frame for the press and one
    // for the release, so the click has been handled when this returns.
    static void Tap() {
        engine::InputInjector::Press(0, Vector2(540, 960));
        engine::Engine::Instance().Step();
        engine::InputInjector::Release(0);
        engine::Engine::Instance().Step();
    }

    // A button over the whole screen, on its background.
    static engine::Button& FullScreenButton(ScreenBase& screenTemplate) {
        // The background is taken to be the first child, so nothing may be put in front of it. The
        // button goes on the template before a screen is made, and tests look up the made screen's
        // own button by the same path.
        SceneObject& background = screenTemplate.transform().GetChild(0)->sceneObject();
        return *background.AddComponent<engine::Button>();
    }

    std::unique_ptr<ScreensWorld> world;
};

TEST_F(ScreenLifeCycleTest, ShowTriggersAndHideEndsByAnimatorShowFlagAndHideInfo) {
    enum class HideWith { None, Default, NoAnimation };
    struct Case {
        const char* name;
        bool animator, behaviour, animatorEnabled, showAnimated;
        HideWith hide;
        bool alwaysWithoutAnimation;
        // The expected outcomes: whether the animator is in Showing a frame after Show, and
        // whether the hide is still running when Hide returns.
        bool showTriggered, hideAsync;
    };
    // An animated hide needs an enabled animator with the state behaviour, a hide info that allows
    // animation, and a screen not set to hide without it. The rows after "animated" change one
    // thing each. How the screen was shown does not matter: "show without animation" still hides
    // with one.
    const Case cases[] = {
        {"no animator", false, false, false, true, HideWith::Default, false, false, false},
        {"animated", true, true, true, true, HideWith::Default, false, true, true},
        {"show without animation", true, true, true, false, HideWith::Default, false, false, true},
        {"no hide info", true, true, true, true, HideWith::None, false, true, false},
        {"hide without animation", true, true, true, true, HideWith::NoAnimation, false, true, false},
        {"always without animation", true, true, true, true, HideWith::Default, true, true, false},
        {"no state behaviour", true, false, true, true, HideWith::Default, false, false, false},
        {"animator disabled", true, true, false, true, HideWith::Default, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshEngine();
        test::Calls().clear();
        world = std::make_unique<ScreensWorld>();
        ScreenA& screenTemplate = world->Template<ScreenA>(c.animator, false);
        screenTemplate._shouldAlwaysHideWithoutAnimation = c.alwaysWithoutAnimation;
        if (c.animator) {
            // Swapped on the template, so the screen made from it never has the state behaviour.
            if (!c.behaviour) screenTemplate.animators[0]->SetRuntimeAnimatorController(ScreenController(false).Get());
            screenTemplate.animators[0]->SetEnabled(c.animatorEnabled);
        }
        Ref<ScreenA> screen = world->Made(screenTemplate);
        auto show = std::make_shared<ScreenBaseShowInfo>();
        show->ShouldShowWithAnimation = c.showAnimated;
        screen->Initialize(show);
        screen->Show();
        EXPECT_TRUE(screen->IsActive());
        EXPECT_TRUE(screen->raycaster->enabled());
        // One frame is enough for the animator to take the trigger, and few enough for it to be
        // still in Showing.
        Step();
        if (c.animator && c.animatorEnabled) {
            EXPECT_EQ(State(*screen) == "Showing", c.showTriggered);
        }
        // Lets the show animation finish. The calls so far are then dropped, so that the lists
        // below hold the hide alone.
        Step(30);
        TakeCalls();

        screen->RecordEvents();
        // Stays null for HideWith::None, and a null info hides without animation.
        ScreenBaseHideInfoPtr hide;
        if (c.hide != HideWith::None) hide = std::make_shared<ScreenBaseHideInfo>();
        if (c.hide == HideWith::NoAnimation) hide->ShouldHideWithAnimation = false;
        screen->Hide(hide);
        EXPECT_FALSE(screen->raycaster->enabled()) << "no press from the start of the hide";
        EXPECT_EQ(screen->HideData(), hide);
        if (c.hideAsync) {
            EXPECT_TRUE(screen->IsActive());
            EXPECT_EQ(TakeCalls(), (Calls{"ScreenA.Hide", "ScreenA.OnStartHide"}));
            ASSERT_TRUE(StepUntilHidden(*screen));
            EXPECT_EQ(TakeCalls(), (Calls{"ScreenA.OnHide"}));
        } else {
            EXPECT_FALSE(screen->IsActive());
            // When the hide ends at once, OnHide is raised before OnStartHide. In an animated hide
            // OnStartHide comes first, inside the call, and OnHide follows at the end of the
            // animation. Code that listens to both cannot count on one order.
            EXPECT_EQ(TakeCalls(), (Calls{"ScreenA.Hide", "ScreenA.OnHide", "ScreenA.OnStartHide"}));
        }
        screen->Hide(hide);
        EXPECT_EQ(TakeCalls(), (Calls{"ScreenA.Hide"})) << "a hidden screen raises nothing";
    }
}

// A show while the screen animates out drops that hide's end: OnHide is not raised for it, and its handlers wait
// for the next hide.
TEST_F(ScreenLifeCycleTest, AShowDuringAPendingHideCancelsIt) {
    Ref<ScreenA> screen = world->Made(world->Template<ScreenA>(true, false));
    screen->Initialize(ScreensManager::GetDefaultShowInfo());
    screen->Show();
    Step(30);
    int hideEnds = 0;
    screen->OnHide.Add([&] { ++hideEnds; });
    screen->Hide(ScreensManager::GetDefaultHideInfo());
    // Five frames leave the hide animation partway, which the assertion below makes sure of before
    // the show cuts in.
    Step(5);
    ASSERT_TRUE(screen->IsHiding());
    TakeCalls();
    // Recording starts after the first hide has begun, so the OnStartHide in the last list belongs
    // to the second hide.
    screen->RecordEvents();
    screen->Show();
    EXPECT_EQ(TakeCalls(), (Calls{"ScreenA.Show", "ScreenA.OnShown"}));
    EXPECT_FALSE(screen->IsHiding());
    EXPECT_TRUE(screen->raycaster->enabled());
    // Runs on past the point where the cancelled hide would have ended.
    Step(60);
    EXPECT_TRUE(screen->IsActive()) << "the old hide animation's end hides nothing";
    EXPECT_EQ(hideEnds, 0);

    screen->Hide(ScreensManager::GetDefaultHideInfo());
    ASSERT_TRUE(StepUntilHidden(*screen));
    // The handler was added before the cancelled hide. It was kept through the cancel and runs
    // once, for this one.
    EXPECT_EQ(hideEnds, 1);
    EXPECT_EQ(TakeCalls(), (Calls{"ScreenA.Hide", "ScreenA.OnStartHide", "ScreenA.OnHide"}));
}

TEST_F(ScreenLifeCycleTest, EventsAreOneShotAndAHandlerAddedDuringTheRaiseIsDropped) {
    Ref<ScreenB> screen = world->Made(world->Template<ScreenB>(false, false));
    int outer = 0, inner = 0;
    // The handler adds another to the event being raised. The raise ends by emptying the event,
    // the late handler included, so the second cycle finds nothing to call: outer stays at 1 and
    // inner at 0.
    screen->OnHide.Add([&] {
        ++outer;
        screen->OnHide.Add([&] { ++inner; });
    });
    for (int cycle = 0; cycle < 2; ++cycle) {
        screen->Show();
        screen->Hide(nullptr);
    }
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(inner, 0);
}

TEST_F(ScreenLifeCycleTest, ManualControlKeepsAHideWithoutAnimationPendingUntilInvoked) {
    Ref<ScreenB> screen = world->Made(world->Template<ScreenB>(false, false));
    screen->Show();
    // Makes even a hide without animation wait for InvokeHideCallback, with the screen still
    // active. The callback clears the flag, so it holds for one hide and has to be set again for
    // the next.
    screen->ManualControlHideCallback = true;
    int hideEnds = 0;
    screen->OnHide.Add([&] { ++hideEnds; });
    screen->Hide(nullptr);
    EXPECT_TRUE(screen->IsActive());
    EXPECT_EQ(hideEnds, 0);
    screen->InvokeHideCallback();
    EXPECT_FALSE(screen->IsActive());
    EXPECT_EQ(hideEnds, 1);
    EXPECT_FALSE(screen->ManualControlHideCallback);
    screen->InvokeHideCallback();
    EXPECT_EQ(hideEnds, 1) << "nothing pending";
}

TEST_F(ScreenLifeCycleTest, DependencyScreensThenScreenComponentsFollowTheScreen) {
    for (bool inactiveToo : {false, true}) {
        SCOPED_TRACE(inactiveToo);
        FreshEngine();
        test::Calls().clear();
        world = std::make_unique<ScreensWorld>();
        ScreenA& screenTemplate = world->Template<ScreenA>(false, false);
        // Decides whether components on inactive objects get the calls too. The loop runs the same
        // scene both ways.
        screenTemplate._shouldControlIncativeComponents = inactiveToo;
        ScreenB& dependency = world->Template<ScreenB>(false, false);
        // Recorded calls begin with the object's name, so the new name makes this screen's entries
        // read "Dependency.Show" and the like.
        dependency.sceneObject().SetName("Dependency");
        dependency.transform().SetParent(&screenTemplate.transform());
        screenTemplate.dependencyScreens = {&dependency};
        SceneObject::Create("Active", &screenTemplate.transform())->AddComponent<RecordingComponent>();
        auto inactive = SceneObject::Create("Inactive", &screenTemplate.transform());
        inactive->AddComponent<RecordingComponent>();
        inactive->SetActive(false);

        Ref<ScreenA> screen = world->Made(screenTemplate);
        screen->Initialize(nullptr);
        screen->Show();
        screen->Hide(nullptr);
        // Built call by call: the screen, its dependency and then the components all get one call
        // before the next begins. That makes 4 * 3 = 12 entries without the inactive component and
        // 16 with it.
        Calls expected;
        for (const char* call : {"Create", "Initialize", "Show", "Hide"}) {
            for (const char* who : {"ScreenA", "Dependency", "Active", "Inactive"})
                if (inactiveToo || std::string(who) != "Inactive") expected.push_back(std::string(who) + "." + call);
        }
        EXPECT_EQ(TakeCalls(), expected);
        // Stays true after the hide: it tells that the screen has been shown, not that it is
        // showing.
        EXPECT_TRUE(screen->WasShowed());
    }
}

TEST_F(ScreenLifeCycleTest, SnakeCaseNameAndActiveAnimators) {
    Ref<ScreenA> screen = world->Made(world->Template<ScreenA>(true, false));
    EXPECT_EQ(screen->ScreenName(), "ScreenA");
    EXPECT_EQ(screen->SnakeCaseScreenName(), "screen_a");
    EXPECT_EQ(screen->ActiveAnimatorsCount(), 1);
    // The animator stays in the screen's list, so the count of 0 shows that inactive objects are
    // left out of it.
    screen->animators[0]->sceneObject().SetActive(false);
    EXPECT_EQ(screen->ActiveAnimatorsCount(), 0);
}

TEST_F(ScreenLifeCycleTest, AScreenWithoutItsCanvasIsAnError) {
    ExpectErrors();
    ScreenB& screenTemplate = world->Template<ScreenB>(false, false);
    screenTemplate.screenCanvas = nullptr;
    Ref<ScreenB> screen = world->Made(screenTemplate);
    // The error is logged when the screen is made, before anyone shows it. Show then leaves the
    // screen inactive.
    EXPECT_TRUE(log.Contains("Screen ScreenB has no screenCanvas"));
    screen->Show();
    EXPECT_FALSE(screen->IsActive());
}

// Presses as a finger gives them: a popup's close button closes it, and while it animates out the press goes to
// the screen below.
TEST_F(ScreenLifeCycleTest, APopupAnimatingOutTakesNoPress) {
    ScreenB& below = world->Template<ScreenB>();
    FullScreenButton(below);
    PopupA& popupTemplate = world->Template<PopupA>(true);
    // The close button and the button below both fill the screen, so where a tap lands depends
    // only on whether the popup takes presses.
    popupTemplate.closeButtons = {&FullScreenButton(popupTemplate)};
    ScreensManager& m = world->Manager();
    Ref<ScreenB> b = m.ShowScreen<ScreenB>();
    int belowClicks = 0;
    b->transform().GetChild(0)->sceneObject().GetComponent<engine::Button>()->onClick().Add([&] { ++belowClicks; });
    Ref<PopupA> popup = m.ShowPopup<PopupA>();
    popup->Show();  // a second Show adds no second listener
    Step(30);
    TakeCalls();

    Tap();
    // One click and one hide. A second listener left by the repeated Show would have added
    // entries.
    EXPECT_EQ(TakeCalls(), (Calls{"PopupA.CloseButtonClicked", "PopupA.Hide"}));
    EXPECT_EQ(belowClicks, 0);
    ASSERT_TRUE(popup->IsActive() && popup->IsHiding()) << "animating out";
    // The hide switched the popup's raycaster off at its start, so the same tap now falls through
    // to the screen below while the popup is still active.
    Tap();
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_EQ(belowClicks, 1);
    ASSERT_TRUE(StepUntilHidden(*popup));
}

TEST_F(ScreenLifeCycleTest, TheBlockerSwallowsPresses) {
    FullScreenButton(world->Template<ScreenB>());
    UiBlocker& blocker = world->Template<UiBlocker>(false, false);
    ScreensManager& m = world->Manager([&](ScreensManager& manager) { manager.uiBlockerTemplate = &blocker; });
    Ref<ScreenB> b = m.ShowScreen<ScreenB>();
    int clicks = 0;
    b->transform().GetChild(0)->sceneObject().GetComponent<engine::Button>()->onClick().Add([&] { ++clicks; });
    // The blocker takes effect at once, with no step before the tap. The same tap is made again
    // after UnBlockUi, so the final count of 1 comes from the second tap alone.
    m.BlockUi();
    Tap();
    EXPECT_EQ(clicks, 0);
    m.UnBlockUi();
    Tap();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace game::screenstest
