/*
 * Checks when a screen's elements appear, fade, grow and hide, measured on the unscaled clock
 * while the game clock stands still. A test configures elements on a screen template, calls Make
 * to get the screen built from it, and then ShowScreen, which logs the moment each listed element
 * appears. That order matters, because the settings are made on the template while the checks read
 * the made screen. Time passes only through StepSeconds, so the expected moments are sums of the
 * configured delays, with a tolerance of a few frames.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/ScreensTestSupport.h"
#include "framework/ui/controls/AnimatedScreenControlElement.h"
#include "framework/ui/controls/DelayedShowUiElement.h"
#include "framework/ui/controls/TweenScaleScreenControlElement.h"
#include "support/EngineTest.h"

namespace game::screenstest {
namespace {

// Control elements run in real time: every test here holds the game clock at 0.
class ControlElementsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The call log is reached through a global function, so it is emptied here to keep calls
        // of an earlier test out.
        test::Calls().clear();
        world = std::make_unique<ScreensWorld>();
        screenTemplate = &world->Template<ScreenB>(false, false);
        // Any delay or tween that used scaled time would not advance at all, so each timing check
        // below also proves the use of real time.
        engine::Time::SetTimeScale(0);
    }

    // An element below the screen template, listed among its control elements, waiting for `waits`.
    template <class T>
    T& Element(const std::string& name, std::vector<ScreenControlElementBase*> waits = {}) {
        auto object = SceneObject::Create(name, &screenTemplate->transform());
        auto* group = object->AddComponent<engine::CanvasGroup>();
        T* element = object->AddComponent<T>();
        element->_canvasGroup = group;
        for (ScreenControlElementBase* wait : waits) element->_waitElements.emplace_back(wait);
        // The place in this list follows the order of the Element calls, and the tests later
        // address the made screen's elements by that index.
        screenTemplate->controlElements.emplace_back(element);
        return *element;
    }

    // The screen made from the template; each element's appearance is logged with its real time.
    void Make() {
        screen = world->Made(*screenTemplate);
        // The references come from the made screen, not the template, so the handlers and checks
        // act on the elements that are really shown.
        for (const Ref<ScreenControlElementBase>& element : screen->controlElements) elements.push_back(element);
    }

    void ShowScreen() {
        // Clearing the log means that after a second show only the new appearances are counted.
        shownAt.clear();
        const float start = engine::Time::unscaledTime();
        // The handlers go on before Show because an element with nothing to wait for appears
        // inside that call. The start time is captured by value, so times count from this show.
        for (const Ref<ScreenControlElementBase>& element : elements)
            element->OnShown.Add([this, start](ScreenControlElementBase& shown) {
                shownAt[shown.sceneObject().name()].push_back(engine::Time::unscaledTime() - start);
            });
        screen->Show();
    }

    // Assumes 60 frames a second and rounds to the nearest one. For 0.34 seconds the product is
    // 20.4, and adding 0.5 gives 20.9, which is cut to 20 frames. Without the half, a product just
    // under a whole number would lose a frame.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    static float Alpha(const Ref<ScreenControlElementBase>& element) { return element->_canvasGroup->alpha(); }

    std::unique_ptr<ScreensWorld> world;
    ScreenB* screenTemplate = nullptr;
    Ref<ScreenB> screen;
    std::vector<Ref<ScreenControlElementBase>> elements;
    std::map<std::string, std::vector<float>> shownAt;
};

// Each element has a delay of 0.5 that starts when the one before it has appeared, so the moments
// add up to 0.5, 1.0 and 1.5 seconds.
TEST_F(ControlElementsTest, AChainAppearsInOrderInRealTime) {
    auto& a = Element<AnimatedScreenControlElement>("A");
    auto& b = Element<AnimatedScreenControlElement>("B", {&a});
    auto& c = Element<AnimatedScreenControlElement>("C", {&b});
    for (auto* e : {&a, &b, &c}) e->_showDelay = 0.5f;
    c._additionalShowDelay = 5;  // C has to wait for B, so this never applies
    Make();
    ShowScreen();
    for (const auto& e : elements) EXPECT_FLOAT_EQ(Alpha(e), 0.0f) << "invisible until it appears";
    StepSeconds(2);
    ASSERT_EQ(shownAt["A"].size(), 1u);
    ASSERT_EQ(shownAt["B"].size(), 1u);
    ASSERT_EQ(shownAt["C"].size(), 1u);
    // At 60 frames a second 0.04 is a little over two frames. The tolerance grows along the chain
    // because each link can add its own frames of lateness.
    EXPECT_NEAR(shownAt["A"][0], 0.5f, 0.04f);
    EXPECT_NEAR(shownAt["B"][0], 1.0f, 0.07f) << "B's delay starts when A has appeared";
    EXPECT_NEAR(shownAt["C"][0], 1.5f, 0.1f);
    for (const auto& e : elements) {
        EXPECT_TRUE(e->IsShowed());
        EXPECT_FLOAT_EQ(Alpha(e), 1.0f);
        EXPECT_TRUE(e->_canvasGroup->interactable());
    }
}

TEST_F(ControlElementsTest, WhatIsAwaitedAndTheExtraDelayWhenNothingIs) {
    auto& plain = Element<ScreenControlElementBase>("Plain");
    auto& inactive = Element<ScreenControlElementBase>("Inactive");
    inactive.sceneObject().SetActive(false);
    // Created directly rather than through Element, so it is not in the screen's control elements
    // and the screen does not show it.
    auto& neverShown = *SceneObject::Create("NeverShown", &screenTemplate->transform())
                            ->AddComponent<ScreenControlElementBase>();
    // Plain has appeared and Inactive is skipped, so neither holds Late back. Its own delay and
    // the extra one add up: 0.5 + 0.25 = 0.75 seconds after the show.
    auto& late = Element<AnimatedScreenControlElement>("Late", {&plain, &inactive});
    late._showDelay = 0.5f;
    late._additionalShowDelay = 0.25f;
    auto& tween = Element<TweenScaleScreenControlElement>("Tween", {&plain});
    tween._delay = 0.1f;
    tween._additionalShowDelay = 0.1f;
    tween._showDuration = 0.2f;
    auto& stuck = Element<ScreenControlElementBase>("Stuck", {&neverShown});
    (void)stuck;
    Make();
    ShowScreen();
    // Checked before any step, so the appearance must have happened within the Show call itself.
    EXPECT_EQ(shownAt["Plain"].size(), 1u) << "nothing to wait for: shown inside TryShow";
    EXPECT_FALSE(screen->controlElements[1]->IsShowed()) << "an inactive element is skipped";
    EXPECT_EQ(shownAt["Tween"].size(), 1u) << "the scale kind appears at once and grows later";
    StepSeconds(1);
    ASSERT_EQ(shownAt["Late"].size(), 1u);
    EXPECT_NEAR(shownAt["Late"][0], 0.75f, 0.04f) << "its wait elements had all appeared: the extra delay";
    // The tween waits 0.1 + 0.1 and then grows for 0.2 seconds, so it is finished at 0.4, well
    // within the one second stepped.
    EXPECT_NEAR(screen->controlElements[3]->transform().localScale().x, 1.0f, 1e-4f) << "delay 0.2 + 0.2";
    EXPECT_TRUE(shownAt["Stuck"].empty()) << "waits for an element that never appears";
    EXPECT_FLOAT_EQ(Alpha(screen->controlElements[4]), 0.0f);
}

// A screen hidden while an element's show delay runs: the show never comes, the hide's delays run instead.
TEST_F(ControlElementsTest, HidingDuringTheShowDelayRunsTheHideDelays) {
    // The show would come at 0.5 seconds, but the screen is hidden at 0.2. The trigger is then due
    // at 0.3 and the hide ends at about 0.5.
    auto& a = Element<AnimatedScreenControlElement>("A");
    a._showDelay = 0.5f;
    a._hideStartDelay = 0.1f;
    a._hideDuration = 0.2f;
    auto* animator = a.sceneObject().AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(ScreenController().Get());
    a._animator = animator;
    Make();
    ShowScreen();
    StepSeconds(0.2f);
    screen->Hide(nullptr);
    // Reaches 0.35 seconds, after the trigger at 0.3 and before the 0.2 seconds of hiding are
    // over, so the animator is caught in its hiding state.
    StepSeconds(0.15f);
    const auto info = screen->controlElements[0]->sceneObject().GetComponent<engine::Animator>()
                          ->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Hiding")) << "the \"Hide\" trigger after the hide-start delay";
    // Runs well past 0.5 seconds, when the cancelled show would have come, so the empty log proves
    // it was dropped.
    StepSeconds(1);
    EXPECT_TRUE(shownAt["A"].empty());
    EXPECT_FALSE(screen->controlElements[0]->IsShowed());
    EXPECT_FLOAT_EQ(Alpha(screen->controlElements[0]), 0.0f);
}

// Re-shown while its elements still run their hide delays, a chain waits in order again.
TEST_F(ControlElementsTest, AReShownChainWaitsInOrderAgain) {
    // The second show follows the hide without a step between them, while 0.3 + 0.3 seconds of
    // hiding are still pending. B may not take A's earlier appearance as the one it waits for.
    auto& a = Element<AnimatedScreenControlElement>("A");
    auto& b = Element<AnimatedScreenControlElement>("B", {&a});
    for (auto* e : {&a, &b}) {
        e->_showDelay = 0.2f;
        e->_hideStartDelay = 0.3f;
        e->_hideDuration = 0.3f;
    }
    auto& t = Element<TweenScaleScreenControlElement>("T");
    t._delay = 0.5f;
    t._showDuration = 0.1f;
    t._startValue = 0.5f;
    Make();
    ShowScreen();
    // One second completes the first show: A at 0.2, B at 0.4, and T, which starts at 0.5 and
    // takes 0.1.
    StepSeconds(1);
    screen->Hide(nullptr);
    EXPECT_TRUE(screen->controlElements[0]->IsShowed()) << "still appeared while its hide delays run";
    ShowScreen();
    EXPECT_FALSE(screen->controlElements[0]->IsShowed());
    // At 0.3 seconds T is still inside its new delay of 0.5, so its scale must stand at the start
    // value.
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(screen->controlElements[2]->transform().localScale().x, 0.5f)
        << "the first show's tween start was dropped";
    // Now 1.3 seconds after the second show, past the 0.6 the old hide would have needed. Had it
    // kept running, B would no longer count as shown.
    StepSeconds(1);
    ASSERT_EQ(shownAt["A"].size(), 1u);
    ASSERT_EQ(shownAt["B"].size(), 1u);
    EXPECT_NEAR(shownAt["A"][0], 0.2f, 0.04f);
    EXPECT_NEAR(shownAt["B"][0], 0.4f, 0.07f) << "B waited for A's new appearance";
    EXPECT_TRUE(screen->controlElements[1]->IsShowed()) << "the old hide delays were dropped";
}

TEST_F(ControlElementsTest, TheScaleTweenRunsInRealTimeAndStopsAtHide) {
    auto& t = Element<TweenScaleScreenControlElement>("T");
    t._delay = 0.25f;
    t._startValue = 0.5f;
    t._endValue = 1.5f;
    t._showDuration = 0.5f;
    Make();
    ShowScreen();
    const Ref<ScreenControlElementBase> e = screen->controlElements[0];
    // The start value is in place as soon as the screen is shown, before the delay has run.
    EXPECT_FLOAT_EQ(e->transform().localScale().y, 0.5f);
    // The delay takes 0.25 of these 0.5 seconds, so the tween is about halfway. Only bounds are
    // checked, which leaves the shape of the curve free.
    StepSeconds(0.5f);
    const float midway = e->transform().localScale().y;
    EXPECT_GT(midway, 0.5f);
    EXPECT_LT(midway, 1.5f);
    screen->Hide(nullptr);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(e->transform().localScale().y, midway) << "killed at hide";
    ShowScreen();
    // The full run needs 0.25 + 0.5 = 0.75 seconds, so one second reaches the end value after the
    // earlier run was cut short.
    StepSeconds(1);
    EXPECT_NEAR(e->transform().localScale().z, 1.5f, 1e-4f);
}

TEST_F(ControlElementsTest, DelayedShowFadesInAfterItsDelay) {
    // This element is built by hand because it is not one of the screen's control elements; it is
    // later looked up among the made screen's children.
    auto object = SceneObject::Create("Fader", &screenTemplate->transform());
    auto* group = object->AddComponent<engine::CanvasGroup>();
    auto* fader = object->AddComponent<DelayedShowUiElement>();
    fader->_canvasGroup = group;
    fader->_delayToShowButton = 0.3f;
    fader->_durationToShowButton = 0.2f;
    Make();
    Ref<DelayedShowUiElement> f = screen->GetComponentInChildren<DelayedShowUiElement>();
    Ref<engine::CanvasGroup> g = f->_canvasGroup;
    screen->Show();
    EXPECT_FLOAT_EQ(g->alpha(), 0.0f);
    EXPECT_FALSE(g->interactable());
    // Twenty frames are about 0.33 seconds: past the delay of 0.3, but early in the fade of 0.2.
    StepSeconds(0.34f);
    EXPECT_TRUE(g->interactable()) << "interactable when the fade starts";
    EXPECT_LT(g->alpha(), 1.0f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(g->alpha(), 1.0f);

    // Even with a delay of 0 nothing changes inside the call; the fade out starts with a later
    // frame.
    f->HideElement(0, 0.1f);
    EXPECT_FLOAT_EQ(g->alpha(), 1.0f);
    EXPECT_TRUE(g->interactable()) << "stays usable until the fade out starts";
    StepSeconds(0.2f);
    EXPECT_FALSE(g->interactable());
    EXPECT_FLOAT_EQ(g->alpha(), 0.0f);

    screen->Hide(nullptr);
    // Switched off between Hide and Show, so the next show is the first one the element has to
    // ignore. ShowElement must still work when called directly.
    f->_isAutomaticControl = false;
    screen->Show();
    StepSeconds(1);
    EXPECT_FLOAT_EQ(g->alpha(), 0.0f) << "without automatic control the screen's show is ignored";
    f->ShowElement();
    StepSeconds(1);
    EXPECT_FLOAT_EQ(g->alpha(), 1.0f);
}

}  // namespace
}  // namespace game::screenstest
