/*
 * Checks the rate-us prompt from the decision to show it to the answer it sends, using the game's
 * own content. The rate manager decides from saved play time, show count, last show date and rated
 * flag; the popup then turns taps into an analytics event and, for some answers, a store link.
 * Tests set the saved values directly, tap the popup's buttons, and read the recorded events and
 * opened links. The table tests reset the engine for each row and must load the content again
 * afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/assets/GuidMapper.h"
#include "framework/core/statistics/SessionManager.h"
#include "framework/statistics/SaveDirectoryTest.h"
#include "framework/ui/ScreenTaps.h"
#include "framework/ui/screens/ScreensManager.h"
#include "platform/content/FileResources.h"
#include "platform/os/UrlOpener.h"
#include "platform/ui/Image.h"
#include "services/analytics/RecordingAnalytics.h"
#include "services/rate/RateManager.h"
#include "services/rate/RatePopup.h"

namespace game::testing {
namespace {

using Calls = std::vector<std::string>;
using engine::TimeSpan;

// The game's own rate-us content: the manager's template, its settings and the popup with its stars, shown by the
// game's screens manager. Answers reach a recording "Custom" back end.
class RateTest : public SaveDirectoryTest {
protected:
    void SetUp() override {
        SaveDirectoryTest::SetUp();
        UseGameContent();
    }

    void UseGameContent() {
        test::Calls().clear();
        Engine().SetResources(std::make_unique<engine::FileResources>(GAME_CONTENT_DIR));
        GuidMapper::RuntimeInitialize();
        // The back end list is filled before Instance() is first asked for the manager. The clear
        // that follows drops whatever the back end recorded while starting, so a test sees only
        // its own events.
        SceneObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>()->_availableAnalytics = {
            RecordingAnalytics("Custom", AnalyticsType::Appmetrica)};
        AnalyticsManager::Instance();
        test::Calls().clear();
    }

    // Play time recorded up to now, so the next read adds nothing.
    static void SetPlayMinutes(float minutes) {
        SessionManager::Instance()->IngameTimeSeconds();
        engine::SaveFiles::Save("IngameTimeSeconds", minutes * 60);
    }

    Ref<RatePopup> ShowPopup() {
        // Ten minutes is above the two that a first show needs, so the prompt is allowed.
        SetPlayMinutes(10);
        RateManager::Instance()->TryShowRatePopup();
        Step(2);  // shown and laid out
        Ref<RatePopup> popup = ScreensManager::Instance()->GetScreen<RatePopup>();
        EXPECT_TRUE(popup && popup->IsActive());
        return popup;
    }

    static void Tap(const SceneObject& object) { testing::TapScreenObject(object); }
    static const SceneObject& Child(const ScreenBase& screen, const std::string& path) {
        return testing::ScreenChild(screen, path);
    }

    // Draws the row of stars as text, one character each, '*' when the star's image shows its own
    // enabled sprite. With the third of five chosen the result is "***..". A star whose target
    // graphic is not an Image counts as unlit.
    static std::string Lit(const RatePopup& popup) {
        std::string lit;
        for (const Ref<RateStarUiElement>& star : popup.Stars()) {
            auto* image = dynamic_cast<engine::Image*>(star->_startButton->targetGraphic());
            lit += image && image->sprite() == star->_enableStarSprite.Get() ? '*' : '.';
        }
        return lit;
    }

    static std::string RateEvent(const std::string& result) {
        return "Custom.SendEvent(rate_us, {show_reason=idle_show,rate_result=" + result + "})";
    }
};

TEST_F(RateTest, ThePromptWaitsForPlayTimeThenForTheHoursBetweenShows) {
    struct Case {
        const char* name;
        bool testShow;
        int shows;
        double hoursSinceShow;
        float playMinutes;
        bool rated;
        bool canShow;
    };
    // The rows pin the limits. Exactly 2 minutes allows a first show and exactly 24 hours a
    // repeat, while 1.9 and 23.9 do not. Play time no longer matters after the first show, the
    // rated flag matters only after one, and a test show overrides them all.
    const Case cases[] = {
        {"first, too little play", false, 0, 0, 1.9f, false, false},
        {"first, enough play", false, 0, 0, 2, false, true},
        {"first, marked rated without a show", false, 0, 0, 2, true, true},
        {"again too soon", false, 1, 23.9, 60, false, false},
        {"again after 24 hours", false, 1, 24, 0, false, true},
        {"again, but rated", false, 3, 100, 60, true, false},
        {"test show", true, 3, 0, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        UseGameContent();
        Ref<RateManager> rate = RateManager::Instance();
        // The rows are written for these two settings, so a change in the content stops here
        // instead of giving puzzling results.
        ASSERT_EQ(rate->_hoursBetweenShows, 24);
        ASSERT_EQ(rate->_minutesIngameBeforeFirstShow, 2);
        rate->_rateSettings->TestShow = c.testShow;
        // The calendar runs on the injected clock: a day away passes with no frame.
        Engine().PassBackgroundTime(48 * 3600);
        rate->SetShowsCount(c.shows);
        if (c.shows > 0) rate->SetLastShowedRateDate(engine::Clock::Now() - TimeSpan::FromHours(c.hoursSinceShow));
        rate->SetIsGameRated(c.rated);
        SetPlayMinutes(c.playMinutes);
        EXPECT_EQ(rate->CanShow(), c.canShow);
        // Puts the settings asset back as it was. The check above is an EXPECT, which does not
        // leave the test, so this runs even when a row fails.
        rate->_rateSettings->TestShow = false;
    }
}

TEST_F(RateTest, AShowCountsItselfAndStartsWithNoStarLit) {
    Ref<RatePopup> popup = ShowPopup();
    Ref<RateManager> rate = RateManager::Instance();
    EXPECT_EQ(rate->ShowsCount(), 1);
    // ShowPopup steps two frames of 1/60 s after the show, about 0.033 s.
    EXPECT_NEAR((engine::Clock::Now() - rate->LastShowedRateDate()).TotalSeconds(), 2.0 / 60.0, 1e-3)
        << "the show's local time, two frames ago";
    EXPECT_EQ(popup->Stars().size(), 5u);
    EXPECT_EQ(Lit(*popup), ".....");
    EXPECT_FALSE(Child(*popup, "Panel/RateButton").activeSelf()) << "no star chosen yet";
    EXPECT_FALSE(rate->CanShow()) << "shown, so the next waits a day";
}

TEST_F(RateTest, RatingsBelowFiveStarsAreKeptAndFiveStarsOpenTheStore) {
    struct Case {
        int star;  // 0-based
        const char* lit;
        bool opensStore;
    };
    const Case cases[] = {{2, "***..", false}, {4, "*****", true}, {0, "*....", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.star);
        ResetEngine();
        UseGameContent();
        Ref<RatePopup> popup = ShowPopup();
        Tap(popup->Stars()[static_cast<size_t>(c.star)]->sceneObject());
        EXPECT_EQ(Lit(*popup), c.lit);
        EXPECT_TRUE(popup->IsRated());
        EXPECT_TRUE(Child(*popup, "Panel/RateButton").activeSelf());
        EXPECT_FALSE(Child(*popup, "Panel/Hint").activeSelf());

        Tap(Child(*popup, "Panel/RateButton"));
        // The whole list must equal this one event, so choosing a star sends nothing by itself.
        // The event counts from 1: index 2 is reported as "3".
        EXPECT_EQ(test::TakeCalls(), Calls{RateEvent(std::to_string(c.star + 1))});
        EXPECT_TRUE(RateManager::Instance()->IsGameRated());
        // The third row expects no link right after the second opened one, so the list must not
        // carry over between rows.
        EXPECT_EQ(engine::UrlOpener::opened(),
                  c.opensStore ? std::vector<std::string>{RateManager::Instance()->RateSettings()->androidAppLink}
                               : std::vector<std::string>{});
        EXPECT_FALSE(popup->IsActive()) << "the popup closes";
    }
}

TEST_F(RateTest, ClosingReportsZeroAndLeavesTheGameUnrated) {
    Ref<RatePopup> popup = ShowPopup();
    Tap(Child(*popup, "Panel/CloseButton"));
    EXPECT_EQ(test::TakeCalls(), Calls{RateEvent("0")});
    EXPECT_FALSE(popup->IsActive());
    EXPECT_FALSE(RateManager::Instance()->IsGameRated());
}

TEST_F(RateTest, TwoNotRatePressesStartOneFade) {
    Ref<RatePopup> popup = ShowPopup();
    Ref<engine::CanvasGroup> notRated = popup->_notRatedCanvasGroup;
    ASSERT_EQ(popup->_timeToShowNotRated, 0.5f);
    // With scaled time stopped, the fade can only advance on unscaled time.
    engine::Time::SetTimeScale(0);  // UI time is real time
    Tap(Child(*popup, "Panel/NotRateButton"));
    // Sixteen frames are about 0.27 s, roughly the middle of the 0.5 s fade.
    Step(16);
    const float halfway = notRated->alpha();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    Tap(Child(*popup, "Panel/NotRateButton"));
    // A fade restarted by the second press would have had only about 0.25 s by now and stand near
    // half, so a full alpha proves that the first one ran on.
    Step(15);  // 0.55 s since the first press
    EXPECT_FLOAT_EQ(notRated->alpha(), 1.0f) << "the second press did not start the fade again";
    EXPECT_TRUE(popup->IsActive());
    EXPECT_TRUE(test::TakeCalls().empty()) << "no answer yet";
}

TEST_F(RateTest, AHideEndsAFadeUnderWay) {
    Ref<RatePopup> popup = ShowPopup();
    Tap(Child(*popup, "Panel/NotRateButton"));
    Tap(Child(*popup, "Panel/CloseButton"));
    const float atClose = popup->_notRatedCanvasGroup->alpha();
    EXPECT_LT(atClose, 1.0f);
    // One second is twice the fade's length, so a fade still running would have changed the alpha.
    Step(60);
    EXPECT_EQ(popup->_notRatedCanvasGroup->alpha(), atClose);
}

TEST_F(RateTest, TheExampleButtonAlwaysOpensTheStore) {
    RateManager::Instance()->SetIsGameRated(true);
    // For a rated game the argument decides: false opens nothing, true opens the link regardless
    // of the flag.
    RateManager::Instance()->TryRateApp(false);
    EXPECT_TRUE(engine::UrlOpener::opened().empty());
    RateManager::Instance()->TryRateApp(true);
    EXPECT_EQ(engine::UrlOpener::opened().size(), 1u);
}

}  // namespace
}  // namespace game::testing
