/*
 * Drives a screens manager built from small recording templates and checks the order of life-cycle
 * calls, the active flags, the drawing order and the logged errors. A test adds its templates to
 * the world first and makes the manager last, because the links and the GUID table are handed over
 * at that moment. The recording screens append to one shared list, and TakeCalls reads and empties
 * it, so an expected list covers the calls since the previous take. Animated hides end some frames
 * later, while a hide without an animator ends inside the call that starts it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/ScreensTestSupport.h"
#include "framework/ui/controls/ScreenControlElementBase.h"
#include "support/EngineTest.h"

namespace game::screenstest {
namespace {

using Calls = std::vector<std::string>;

class ScreensManagerTest : public test::EngineTest {
protected:
    // The base set-up runs first, since the world's constructor already uses the engine. The call
    // list is shared between tests, so it is emptied before any screen can record into it.
    void SetUp() override {
        EngineTest::SetUp();
        test::Calls().clear();
        world = std::make_unique<ScreensWorld>();
    }

    // Every recording screen behind a link (A and C animate), the blocker, and the universal screen shown with
    // the screens named in `listed`.
    ScreensManager& Standard(bool withUniversal = false, const std::vector<std::string>& listed = {}) {
        // The order of these calls is the order of the links, and the loading test expects screens
        // to be made in it: A, B, C, PopupA, PopupB.
        world->Template<ScreenA>(true);
        world->Template<ScreenB>();
        world->Template<ScreenC>(true);
        world->Template<PopupA>();
        world->Template<PopupB>();
        // These two get no link, so naming them in `listed` has no effect; the manager receives
        // them through its own template fields instead.
        Universal& universal = world->Template<Universal>(false, false);
        UiBlocker& blocker = world->Template<UiBlocker>(false, false);
        ScreensManager& manager = world->Manager([&](ScreensManager& m) {
            m.uiBlockerTemplate = &blocker;
            if (withUniversal) m.universalScreenTemplate = &universal;
            for (AssetLink& link : world->links)
                if (std::find(listed.begin(), listed.end(), link.Name()) != listed.end())
                    m.screensAssetsWithUniversalScreen.push_back(link);
        });
        // Drops what was recorded while the manager woke, such as the making of the universal
        // screen, so tests start from an empty list.
        TakeCalls();
        return manager;
    }

    Ref<ScreenBase> UniversalScreen() { return world->manager->GetUniversalScreen<Universal>(); }

    std::unique_ptr<ScreensWorld> world;
};

TEST_F(ScreensManagerTest, TheCurrentScreenChangesWhenTheOldOneHasHidden) {
    ScreensManager& m = Standard();
    Ref<ScreenB> b = m.GetScreen<ScreenB>();
    EXPECT_EQ(TakeCalls(), (Calls{"ScreenB.Create", "ScreenB.Hide"})) << "made on first use, hidden";
    EXPECT_FALSE(b->IsActive());
    EXPECT_EQ(m.GetScreen<ScreenB>(), b) << "and kept";

    // The listeners are one-shot and belong to this screen, so OnShown, OnStartHide and OnHide
    // appear in the lists just for the cycle after this call.
    b->RecordEvents();
    EXPECT_EQ(m.ShowScreen<ScreenB>(), b);
    EXPECT_EQ(TakeCalls(), (Calls{"ScreenB.Initialize", "ScreenB.Show", "ScreenB.OnShown"}))
        << "with no current screen it shows before the call returns";
    EXPECT_EQ(m.GetCurrentScreen<ScreenB>(), b);
    // Asking for a class other than that of the current screen gives null, not the current screen.
    EXPECT_FALSE(m.GetCurrentScreen<ScreenA>());

    // B has no animator: its hide ends inside Hide, so OnHide comes before OnStartHide and A shows in between.
    Ref<ScreenA> a = m.ShowScreen<ScreenA>();
    EXPECT_EQ(TakeCalls(), (Calls{"ScreenA.Create", "ScreenA.Hide", "ScreenB.Hide", "ScreenB.OnHide",
                                  "ScreenA.Initialize", "ScreenA.Show", "ScreenB.OnStartHide"}));
    EXPECT_EQ(m.GetCurrentScreen<ScreenA>(), a);
    EXPECT_TRUE(a->IsActive());
    EXPECT_FALSE(b->IsActive());
    ASSERT_TRUE(a->ShowData());
    EXPECT_TRUE(a->ShowData()->ShouldShowWithAnimation) << "the default show info";

    // A animates out: the next screen waits for the end of that hide, and A stays current until then.
    a->RecordEvents();
    Ref<ScreenC> c = m.ShowScreen<ScreenC>();
    ASSERT_TRUE(c);
    // C is made at once, so ShowScreen can return it, but its Initialize and Show wait for the end
    // of A's hide.
    EXPECT_EQ(TakeCalls(), (Calls{"ScreenC.Create", "ScreenC.Hide", "ScreenA.Hide", "ScreenA.OnStartHide"}));
    EXPECT_EQ(m.GetCurrentScreen<ScreenA>(), a);
    EXPECT_TRUE(a->IsActive());
    ASSERT_TRUE(StepUntilHidden(*a));
    EXPECT_EQ(TakeCalls(), (Calls{"ScreenA.OnHide", "ScreenC.Initialize", "ScreenC.Show"}));
    EXPECT_EQ(m.GetCurrentScreen<ScreenC>(), c);
}

TEST_F(ScreensManagerTest, ShowingTheCurrentScreenHidesItAndShowsItAgainAtTheEndOfThatFrame) {
    ScreensManager& m = Standard();
    Ref<ScreenA> a = m.ShowScreen<ScreenA>();
    // Thirty frames are 0.5 s, longer than the 0.3 s show clip, so A's hide starts from the Shown
    // state.
    Step(30);
    TakeCalls();
    auto info = std::make_shared<ScreenBaseShowInfo>();
    m.ShowScreen<ScreenA>(info);
    bool checked = false;
    a->OnHide.Add([&] {
        checked = true;
        EXPECT_FALSE(m.GetCurrentScreen<ScreenA>()) << "not shown again inside the hide's end";
    });
    // The loop ends with the frame in which the hide ended, and gives up after 120 frames.
    // StepUntilHidden would not do here: it looks at IsActive between frames, and by then A is
    // active again.
    for (int i = 0; i < 120 && !checked; ++i) Step();
    EXPECT_TRUE(checked);
    EXPECT_EQ(TakeCalls(), (Calls{"ScreenA.Hide", "ScreenA.Initialize", "ScreenA.Show"}));
    EXPECT_TRUE(a->IsActive()) << "shown again by the end of the frame its hide ended in";
    EXPECT_EQ(a->ShowData(), info);
    EXPECT_EQ(m.GetCurrentScreen<ScreenA>(), a);
}

// Several shows during one animated hide: every screen shown is hidden again, and only the last stays.
TEST_F(ScreensManagerTest, OnlyTheLastOfSeveralShowsDuringOneHideStaysVisible) {
    ScreensManager& m = Standard();
    Ref<ScreenA> a = m.ShowScreen<ScreenA>();
    Step(30);
    Ref<ScreenB> b = m.ShowScreen<ScreenB>();
    Ref<PopupA> p = m.ShowScreen<PopupA>();
    // Removes the making of B and PopupA and the start of A's hide, leaving what happens once that
    // hide ends.
    TakeCalls();
    ASSERT_TRUE(StepUntilHidden(*a));
    // The waiting shows run in the order they were asked for. B becomes visible first, then
    // PopupA's turn hides it; B has no animator, so PopupA follows in the same frame.
    EXPECT_EQ(TakeCalls(), (Calls{"ScreenB.Initialize", "ScreenB.Show", "ScreenB.Hide", "PopupA.Initialize",
                                  "PopupA.Show"}));
    EXPECT_FALSE(b->IsActive());
    EXPECT_TRUE(p->IsActive());
    EXPECT_EQ(m.GetCurrentScreen<PopupA>(), p);
}

TEST_F(ScreensManagerTest, PopupsStackInShowingOrderAndAReShowOnlyBringsToTheTop) {
    ScreensManager& m = Standard();
    Ref<ScreenB> b = m.ShowScreen<ScreenB>();
    Ref<PopupA> pa = m.ShowPopup<PopupA>();
    Ref<PopupB> pb = m.ShowPopup<PopupB>();
    auto order = [&] {
        std::vector<std::string> names;
        for (const ShowedPopupInfo& entry : m.ShowedPopups()) names.push_back(entry.Popup->ScreenName());
        return names;
    };
    EXPECT_EQ(order(), (std::vector<std::string>{"PopupA", "PopupB"}));
    EXPECT_EQ(DrawingOrder(*world->screensRoot).back(), "PopupB");
    EXPECT_EQ(m.GetCurrentScreen<ScreenB>(), b) << "a popup never changes the current screen";
    TakeCalls();

    // A second show moves the popup's object to the top but leaves its place in ShowedPopups, so
    // the last entry of that list need not be the popup drawn on top.
    m.ShowPopup<PopupA>(std::make_shared<ScreenBaseShowInfo>());
    EXPECT_TRUE(TakeCalls().empty()) << "no second Initialize or Show";
    EXPECT_EQ(DrawingOrder(*world->screensRoot).back(), "PopupA");
    EXPECT_EQ(order(), (std::vector<std::string>{"PopupA", "PopupB"}));

    m.HidePopup<PopupA>();
    EXPECT_EQ(order(), (std::vector<std::string>{"PopupB"})) << "found at any position";
    EXPECT_FALSE(pa->IsActive());
    TakeCalls();
    m.HidePopup<PopupA>();
    EXPECT_TRUE(TakeCalls().empty()) << "a popup that is not shown is left alone";
    EXPECT_TRUE(pb->IsActive());
}

TEST_F(ScreensManagerTest, TheUniversalScreenFollowsTheListedScreensAndStaysAboveThem) {
    ScreensManager& m = Standard(true, {"ScreenA", "PopupA"});
    Ref<ScreenBase> universal = UniversalScreen();
    ASSERT_TRUE(universal);
    EXPECT_FALSE(universal->IsActive()) << "hidden at creation";
    // DrawingOrder lists hidden children as well, so this compares positions under the root and
    // says nothing about visibility.
    const auto top = [&] { return DrawingOrder(*world->screensRoot).back(); };

    m.ShowScreen<ScreenB>();
    EXPECT_FALSE(universal->IsActive()) << "B is not listed";
    Ref<ScreenA> a = m.ShowScreen<ScreenA>();
    EXPECT_TRUE(universal->IsActive());
    EXPECT_EQ(top(), "Universal");

    m.ShowPopup<PopupB>();
    EXPECT_EQ(top(), "PopupB") << "a popup that is not listed is drawn above it";
    // With PopupB unlisted and PopupA listed, the universal screen rises above both. Hiding PopupA
    // puts it back below PopupB.
    m.ShowPopup<PopupA>();
    EXPECT_EQ(top(), "Universal") << "a listed popup is drawn below it";
    m.HidePopup<PopupA>();
    EXPECT_EQ(top(), "PopupB");
    m.HidePopup<PopupB>();
    EXPECT_TRUE(universal->IsActive()) << "the current screen is listed";

    m.HideScreen<ScreenA>();
    EXPECT_FALSE(universal->IsActive()) << "hidden at once, without animation";
    EXPECT_TRUE(a->IsActive() && a->IsHiding()) << "while A still animates out";
    // HideScreen gives up the current screen at once, unlike ShowScreen, which keeps the old one
    // current until its hide has ended.
    EXPECT_FALSE(m.GetCurrentScreen<ScreenA>());
    ASSERT_TRUE(StepUntilHidden(*a));

    // Hiding the last popup over a screen that is not listed hides the universal screen.
    m.ShowScreen<ScreenB>();
    // B is not listed but PopupA is, so the popup alone is enough to bring the universal screen
    // up.
    m.ShowPopup<PopupA>();
    EXPECT_TRUE(universal->IsActive());
    m.HidePopup<PopupA>();
    EXPECT_FALSE(universal->IsActive());
}

TEST_F(ScreensManagerTest, BlockingIsNotCountedAndEveryDefaultHideEndsIt) {
    ScreensManager& m = Standard();
    Ref<UiBlocker> blocker = m.GetScreen<UiBlocker>();
    ASSERT_TRUE(blocker) << "made at the manager's creation";
    m.BlockUi();
    m.BlockUi();
    // The blocker is kept among the shown popups, and blocking twice still makes one entry.
    EXPECT_EQ(m.ShowedPopups().size(), 1u);
    EXPECT_TRUE(blocker->IsActive());
    m.UnBlockUi();
    EXPECT_FALSE(blocker->IsActive()) << "one UnBlockUi after two blocks";
    EXPECT_TRUE(m.ShowedPopups().empty());

    m.ShowScreen<ScreenB>();
    m.BlockUi();
    m.ShowScreen<ScreenA>();
    EXPECT_FALSE(blocker->IsActive()) << "a ShowScreen unblocks as it starts hiding the current screen";

    m.BlockUi();
    m.ShowPopup<PopupA>();
    auto keepBlock = ScreensManager::GetDefaultHideInfo();
    // The default hide info asks for an unblock; with the flag cleared, PopupA hides and the
    // blocker stays.
    keepBlock->ShouldUnBlockUiOnHide = false;
    m.HidePopup<PopupA>(keepBlock);
    EXPECT_TRUE(blocker->IsActive());
    m.GetScreen<PopupA>()->ClosePopup();
    EXPECT_TRUE(blocker->IsActive()) << "closing a popup that is not shown does not unblock";
    m.ShowPopup<PopupA>();
    m.GetScreen<PopupA>()->ClosePopup();
    EXPECT_FALSE(blocker->IsActive());
}

TEST_F(ScreensManagerTest, UiActivityFpsCounterAndEventSystem) {
    auto fps = SceneObject::Create("Fps");
    ScreensManager& m = Standard();
    m.fpsCounter = fps;
    m.eventSystem = SceneObject::Find("EventSystem");
    std::vector<bool> raised;
    m.OnUiActivityChanged.Add([&](bool active) { raised.push_back(active); });
    m.SetIsUiActive(false);
    EXPECT_FALSE(m.IsUiActive());
    // The UI is made invisible through the alpha of the main canvas group, which goes from 1 to 0
    // and back.
    EXPECT_FLOAT_EQ(world->group->alpha(), 0.0f);
    m.SetIsUiActive(true);
    EXPECT_FLOAT_EQ(world->group->alpha(), 1.0f);
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
    m.SetIsFpsCounterAvailable(false);
    EXPECT_FALSE(fps->activeSelf());
    m.SetActiveEventSystem(false);
    EXPECT_FALSE(m.eventSystem->activeSelf());
}

TEST_F(ScreensManagerTest, ScreensThatCannotBeMadeAreErrorsAndShowNothing) {
    ExpectErrors();
    world->Template<ScreenA>();
    world->Template<PopupB>(false, false);
    // Content faults: a link whose template lacks its screen, and one whose screen is of another class.
    world->Link("ScreenB", SceneObject::CreateTemplate("ScreenB"));
    // ScreenC derives from RecordingScreen, so a lookup by base class would accept this template.
    // The manager wants the exact class and reports the mismatch.
    Ref<SceneObject> misnamed = SceneObject::CreateTemplate("RecordingScreen");
    misnamed->AddComponent<ScreenC>();
    world->Link("RecordingScreen", misnamed);
    ScreensManager& m = world->Manager();
    m.ShowScreen<ScreenA>();
    TakeCalls();

    EXPECT_FALSE(m.ShowScreen<PopupB>()) << "PopupB has a template but no link";
    EXPECT_TRUE(log.Contains("Can't find screen PopupB"));
    EXPECT_FALSE(m.ShowScreen<ScreenB>());
    EXPECT_TRUE(log.Contains("Screen template ScreenB carries no screen component of type ScreenB"));
    EXPECT_FALSE(m.ShowPopup<RecordingScreen>());
    EXPECT_TRUE(log.Contains("Screen template RecordingScreen carries a ScreenC"));
    EXPECT_TRUE(m.GetCurrentScreen<ScreenA>()) << "the current screen stays";
    EXPECT_TRUE(m.ShowedPopups().empty());
    // The failed requests recorded nothing, not even a Hide of A: a screen that can't be made is
    // found out before the current one is touched.
    EXPECT_TRUE(TakeCalls().empty());

    bool called = false;
    m.HideCurrentScreen([&] { called = true; });
    EXPECT_TRUE(called) << "A hides without animation here";
    called = false;
    m.HideCurrentScreen([&] { called = true; });
    EXPECT_TRUE(called) << "with no current screen the callback runs at once";
}

TEST_F(ScreensManagerTest, AScreenWithoutALinkIsLoggedByName) {
    ExpectErrors();
    ScreensManager& m = world->Manager();
    EXPECT_FALSE(m.ShowScreen<ScreenA>());
    m.HidePopup<PopupA>();
    m.HideScreen<ScreenB>();
    // Hiding looks the screen up by name just as showing does, so all three calls log an error,
    // once each.
    EXPECT_EQ(log.Count(engine::LogType::Error, "Can't find screen ScreenA"), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Can't find screen PopupA"), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Can't find screen ScreenB"), 1u);
    EXPECT_FALSE(m.GetUniversalScreen<ScreenBase>());
    m.BlockUi();  // no blocker: nothing to show
    EXPECT_TRUE(m.ShowedPopups().empty());
}

TEST_F(ScreensManagerTest, HidingAScreenNeverMadeMakesItHidden) {
    ScreensManager& m = Standard();
    m.HideScreen<ScreenB>();
    // The first Hide belongs to the making of the screen, the second is the one asked for.
    EXPECT_EQ(TakeCalls(), (Calls{"ScreenB.Create", "ScreenB.Hide", "ScreenB.Hide"}));
    EXPECT_FALSE(m.GetScreen<ScreenB>()->IsActive());
}

TEST_F(ScreensManagerTest, LoadAllScreensMakesEachListedScreenOnceAndShowsNothing) {
    ScreensManager& m = Standard();
    m.GetScreen<ScreenC>();
    TakeCalls();
    m.LoadAllScreensAsync();
    Step(35);  // 0.58 s
    EXPECT_EQ(TakeCalls(), (Calls{"ScreenA.Create", "ScreenA.Hide"}));
    Step(60);
    EXPECT_EQ(TakeCalls(), (Calls{"ScreenB.Create", "ScreenB.Hide"})) << "one second per screen";
    // These 240 frames are 4 s, room for the two popups even if C, already made, still takes up
    // its second. The total is 35 + 60 + 240 = 335 frames, about 5.6 s.
    Step(240);
    EXPECT_EQ(TakeCalls(), (Calls{"PopupA.Create", "PopupA.Hide", "PopupB.Create", "PopupB.Hide"}))
        << "C was made already";
    std::vector<std::string> made;
    for (const Ref<ScreenBase>& s : m.ExistedScreens()) made.push_back(s->ScreenName());
    // The list keeps the order of making: the blocker with the manager, C by the call above, the
    // rest in link order.
    EXPECT_EQ(made, (std::vector<std::string>{"UiBlocker", "ScreenC", "ScreenA", "ScreenB", "PopupA", "PopupB"}));
}

// A current screen that is not shown (its content left out the canvas) has no hide to wait for: waiting for its
// OnHide would hold every later screen change.
TEST_F(ScreensManagerTest, ACurrentScreenThatCannotShowHoldsNoLaterScreen) {
    ExpectErrors();
    // Cleared on the template before the manager exists, so the screen made from it lacks its
    // canvas too.
    world->Template<ScreenA>().screenCanvas = nullptr;
    world->Template<ScreenB>();
    ScreensManager& m = world->Manager();
    Ref<ScreenA> a = m.ShowScreen<ScreenA>();
    ASSERT_EQ(m.GetCurrentScreen<ScreenA>(), a);
    bool called = false;
    m.HideCurrentScreen([&] { called = true; });
    EXPECT_TRUE(called);
    // Every screen is a ScreenBase, so null here means that there is no current screen of any
    // class.
    EXPECT_FALSE(m.GetCurrentScreen<ScreenBase>());

    // The same case through ShowScreen: B must appear within the call, with no frame stepped for
    // A's hide.
    m.ShowScreen<ScreenA>();
    Ref<ScreenB> b = m.ShowScreen<ScreenB>();
    EXPECT_TRUE(b->IsActive());
    EXPECT_EQ(m.GetCurrentScreen<ScreenB>(), b);
}

// A screen shown again from the callback of its own hide (its Hide is still under way there) waits for the end of
// the frame, as a re-show of the current screen does: shown at once, the rest of that Hide would hide its parts.
TEST_F(ScreensManagerTest, AScreenShownFromItsOwnHideEndComesBackWhole) {
    ScreenB& bTemplate = world->Template<ScreenB>();
    auto object = SceneObject::Create("Element", &bTemplate.transform());
    auto* element = object->AddComponent<ScreenControlElementBase>();
    element->_canvasGroup = object->AddComponent<engine::CanvasGroup>();
    bTemplate.controlElements.emplace_back(element);
    ScreensManager& m = world->Manager();
    Ref<ScreenB> b = m.ShowScreen<ScreenB>();
    TakeCalls();

    // B has no animator, so this callback runs while B's Hide is still on the stack. The show
    // asked for here is carried out by the end of the next stepped frame.
    m.HideCurrentScreen([&] { m.ShowScreen<ScreenB>(); });
    Step();
    EXPECT_EQ(TakeCalls(), (Calls{"ScreenB.Hide", "ScreenB.Initialize", "ScreenB.Show"}));
    EXPECT_TRUE(b->IsActive());
    EXPECT_EQ(m.GetCurrentScreen<ScreenB>(), b);
    EXPECT_TRUE(b->controlElements[0]->IsShowed());
    EXPECT_EQ(b->controlElements[0]->_canvasGroup->alpha(), 1.0f);
}

}  // namespace
}  // namespace game::screenstest
