/*
 * Checks the popup that covers the screen during a transition: when it runs the swap callback,
 * when it lifts the UI block and which sounds it plays. Screens() registers the templates and
 * creates the manager, so most tests call it first. Covered() sends the event that the show
 * animation would send, which lets a test pick the moment without playing the clip. Hides made
 * with KeepBlock() leave the unblock to the popup's own OnHide handler. The last test boots the
 * real content instead and lets the clip send the event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/events/AnimationEventKeys.h"
#include "framework/core/events/EventsManager.h"
#include "framework/core/startup/Boot.h"
#include "framework/sound/SoundFixture.h"
#include "framework/ui/ScreensTestSupport.h"
#include "framework/ui/popups/CommonTransitionPopup.h"
#include "platform/storage/SaveFiles.h"

namespace game {
namespace {

using screenstest::StepUntilHidden;

// The transition popup behind the screens manager, with the UI blocker and a sound manager that knows its sounds.
class TransitionPopupTest : public testing::SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        Build({{"whoosh_in", 0.5f}, {"whoosh_out", 0.5f}});
        world = std::make_unique<screenstest::ScreensWorld>();
    }

    ScreensManager& Screens(bool animated) {
        // The sounds are set on the template, before GetScreen() or ShowPopup() creates the popup
        // from it.
        auto& popup = world->Template<CommonTransitionPopup>(animated);
        popup._showSound = "whoosh_in";
        popup._hideSound = "whoosh_out";
        auto& blockerTemplate = world->Template<UiBlocker>(false, false);
        return world->Manager([&](ScreensManager& m) { m.uiBlockerTemplate = &blockerTemplate; });
    }

    bool Blocked() const {
        // The blocker is itself a popup, so the UI counts as blocked while the manager lists one
        // among its shown popups.
        for (const ShowedPopupInfo& entry : world->manager->ShowedPopups())
            if (entry.Popup && entry.Popup->TypeName() == "UiBlocker") return true;
        return false;
    }

    // The callback holds a reference to the caller's counter, so the counter must live as long as
    // the popup can still run it.
    static ScreenBaseShowInfoPtr Swap(int& swaps) {
        auto info = std::make_shared<CommonTransitionPopupShowInfo>();
        info->ShowCallback = [&swaps] { ++swaps; };
        return info;
    }

    static ScreenBaseHideInfoPtr KeepBlock(bool animated) {
        auto info = std::make_shared<ScreenBaseHideInfo>();
        info->ShouldHideWithAnimation = animated;
        // With the manager's unblock turned off, a block that still ends must have been ended by
        // the popup.
        info->ShouldUnBlockUiOnHide = false;
        return info;
    }

    static void Covered() { EventsManager::Instance().Send(AnimationEventKeys::CommonTransitionAnimationShowed); }

    std::vector<std::string> PlayingSounds() const {
        std::vector<std::string> names;
        for (const Ref<AudioSourceUnit>& unit : pool->SfxUnits())
            if (unit->IsPlaying()) names.push_back(unit->AudioSource()->clip()->name());
        return names;
    }

    // Shows and hides the popup over several cycles, the manager leaving the unblock to the popup.
    void HideCycles(bool animated);

    std::unique_ptr<screenstest::ScreensWorld> world;
};

using Strings = std::vector<std::string>;

void TransitionPopupTest::HideCycles(bool animated) {
    ScreensManager& m = Screens(animated);
    // GetScreen() creates the popup without showing it. That involves a hide, which must not
    // register an unblock.
    Ref<CommonTransitionPopup> popup = m.GetScreen<CommonTransitionPopup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->OnHide.count(), 0u) << "the creation hide leaves no unblock behind";
    // Several cycles are needed because a handler left over from one hide would show up in the
    // next count.
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(cycle);
        m.ShowPopup<CommonTransitionPopup>();
        Step(30);
        EXPECT_TRUE(Blocked());
        m.HidePopup<CommonTransitionPopup>(KeepBlock(animated));
        // An immediate hide may already be over here, so the state in between can be checked only
        // for the animated one.
        if (animated) {
            EXPECT_TRUE(Blocked()) << "blocked until the hide has ended";
            EXPECT_EQ(popup->OnHide.count(), 1u);
            // A second hide during the first keeps its one unblock.
            popup->Hide(KeepBlock(true));
            EXPECT_EQ(popup->OnHide.count(), 1u);
        }
        ASSERT_TRUE(StepUntilHidden(*popup));
        EXPECT_FALSE(Blocked()) << "the hide's end unblocks";
        EXPECT_EQ(popup->OnHide.count(), 0u) << "and leaves no unblock for the next hide";
    }
}

TEST_F(TransitionPopupTest, EachAnimatedHideEndUnblocksOnceAndLeavesNothingPending) {
    HideCycles(true);
}

TEST_F(TransitionPopupTest, EachImmediateHideEndUnblocksOnceAndLeavesNothingPending) {
    HideCycles(false);
}

TEST_F(TransitionPopupTest, TheSwapRunsForEachCoveredEventOnlyWhileShown) {
    ScreensManager& m = Screens(true);
    int swaps = 0;
    // First sent with no popup created, then with one that exists but has not been shown.
    Covered();
    m.GetScreen<CommonTransitionPopup>();
    Covered();
    EXPECT_EQ(swaps, 0) << "before it is shown";

    // Two events during one showing give two swaps, so the callback is not used up by its first
    // run.
    m.ShowPopup<CommonTransitionPopup>(Swap(swaps));
    Covered();
    EXPECT_EQ(swaps, 1);
    Covered();
    EXPECT_EQ(swaps, 2) << "once per event while shown";

    m.HidePopup<CommonTransitionPopup>();
    // No frame has been stepped since the hide began, so the popup is still visible but must
    // already ignore the event.
    Covered();
    EXPECT_EQ(swaps, 2) << "while it hides";
    ASSERT_TRUE(StepUntilHidden(*m.GetScreen<CommonTransitionPopup>()));
    Covered();
    EXPECT_EQ(swaps, 2) << "after it is hidden";

    // Shown without a transition's show info, or without a callback: the event does nothing.
    m.ShowPopup<CommonTransitionPopup>(std::make_shared<ScreenBaseShowInfo>());
    Covered();
    // A hide without animation lets the next show start from a hidden popup with no steps between.
    m.HidePopup<CommonTransitionPopup>(KeepBlock(false));
    m.ShowPopup<CommonTransitionPopup>(std::make_shared<CommonTransitionPopupShowInfo>());
    Covered();
    EXPECT_EQ(swaps, 2);
    // Shown twice by the manager, it still swaps once per event.
    m.HidePopup<CommonTransitionPopup>(KeepBlock(false));
    m.ShowPopup<CommonTransitionPopup>(Swap(swaps));
    // If the second show subscribed the popup again, one event would raise the count from 2 to 4
    // instead of 3.
    m.ShowPopup<CommonTransitionPopup>(Swap(swaps));
    Covered();
    EXPECT_EQ(swaps, 3);
}

TEST_F(TransitionPopupTest, ShowAndHidePlayTheirSoundsButTheCreationHideIsSilent) {
    ScreensManager& m = Screens(false);
    m.GetScreen<CommonTransitionPopup>();
    EXPECT_EQ(PlayingSounds(), Strings{});
    m.ShowPopup<CommonTransitionPopup>();
    EXPECT_EQ(PlayingSounds(), Strings{"whoosh_in"});
    // These steps let the 0.5 s show sound run out, so that only the hide sound can be in the next
    // list.
    Step(60);
    m.HidePopup<CommonTransitionPopup>();
    EXPECT_EQ(PlayingSounds(), Strings{"whoosh_out"});
    EXPECT_FALSE(Blocked()) << "a default hide unblocks at once";
}

// The game's transition popup: its template is listed with the screens, its show animation reports the covered
// moment at its end, and its sounds are in the game's database.
TEST_F(TransitionPopupTest, TheGamesTransitionPopupCoversSwapsAndUnblocksFromItsContent) {
    // The world built by the fixture is dropped in favour of a full boot. From here on the manager
    // comes from ScreensManager::Instance(), and Blocked() does not apply because it reads the
    // fixture's manager.
    engine::Reset();
    UseEmptyDirectory();
    ASSERT_TRUE(Boot(GAME_CONTENT_DIR, engine::SaveFiles::directory()));
    Step(120);
    ScreensManager& m = *ScreensManager::Instance();
    int swaps = 0;
    Ref<CommonTransitionPopup> popup = m.ShowPopup<CommonTransitionPopup>(Swap(swaps));
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->animators.size(), 1u);
    Ref<engine::Animator> animator = popup->animators.front();
    Step();
    ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Showing"));
    Ref<engine::AnimationClip> show = engine::Resources::Load<engine::AnimationClip>("Screens/TransitionShow");
    ASSERT_TRUE(show);
    ASSERT_EQ(show->events().size(), 1u);
    EXPECT_EQ(show->events().front().functionName, AnimationEventKeys::CommonTransitionAnimationShowed);
    // The event sits at the very end of the clip, so the swap cannot happen before the cover is
    // complete.
    EXPECT_EQ(show->events().front().time, show->length());
    EXPECT_TRUE(SoundManager::Instance()->SoundDatabase().GetAudio(ClipType::Sfx, popup->_showSound));
    EXPECT_TRUE(SoundManager::Instance()->SoundDatabase().GetAudio(ClipType::Sfx, popup->_hideSound));

    // The show clip's event reaches the hub through the popup's animation receiver at the covered moment, once.
    EXPECT_EQ(swaps, 0);
    // The loop stops at the first swap, and the 60 frames keep a missing event from hanging the
    // test.
    for (int frame = 0; frame < 60 && swaps == 0; ++frame) Step();
    EXPECT_EQ(swaps, 1) << "the show clip's event arrives";
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Shown"));
    // More frames in the Shown state must not send the event again.
    Step(30);
    EXPECT_EQ(swaps, 1);
    m.HidePopup<CommonTransitionPopup>(KeepBlock(true));
    ASSERT_TRUE(StepUntilHidden(*popup));
    for (const ShowedPopupInfo& entry : m.ShowedPopups()) EXPECT_NE(entry.Popup->TypeName(), "UiBlocker");
}

}  // namespace
}  // namespace game
