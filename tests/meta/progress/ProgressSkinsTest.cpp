/*
 * Runs the skin progress bar, its reveal element and the popup on the game's content, with video
 * ads answered by a script. ShowBar hands the bar a reward; the element or a button then adds
 * progress, and a full bar opens the popup, whose finish lets the next element appear. Steps are
 * counted in real time, and the waits in the tests are chosen around 1 s of delay, 1 s of fill and
 * 0.5 s before the popup. The tests read the result from the reward's state, the bar's text and
 * the list of video placements.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/assets/GuidMapper.h"
#include "framework/ui/screens/ScreensManager.h"
#include "meta/MetaFixture.h"
#include "meta/progress/AnimatedSkinProgressControlElement.h"
#include "meta/progress/ProgressSkinScreen.h"
#include "meta/skins/WeaponSkinReward.h"
#include "platform/content/FileResources.h"
#include "services/ads/AdvertisementManager.h"

namespace game {
namespace {

// The ads manager with a scripted answer to every video.
class ScriptedVideoAds : public AdvertisementManager {
    ENGINE_TYPE(ScriptedVideoAds, AdvertisementManager)

public:
    // Hands the result callback to the script instead of showing a video. answer must be set
    // before the first video, since calling an empty std::function throws.
    void ShowVideo(ResultCallback done, const std::string& placement) override { answer(std::move(done), placement); }
    std::function<void(ResultCallback, const std::string&)> answer;
};

// The show data the win screen gives the bar.
class BarInfo : public ScreenBaseShowInfo, public IUiProgressSkinInfo {
public:
    Ref<ISkinReward> Reward() const override { return reward; }
    void SetReward(Ref<ISkinReward> value) override { reward = value; }
    Ref<ISkinReward> reward;
};

// The game's content: the real bar, popup, settings and skins; the ads seam answers as a test scripts it.
class ProgressSkinsTest : public testing::MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        // The game's content has to be in place before the bar's template is loaded from it below.
        Engine().SetResources(std::make_unique<engine::FileResources>(GAME_CONTENT_DIR));
        GuidMapper::RuntimeInitialize();
        Ref<SceneObject> bar = Instantiate(*Resources::LoadTemplate("ProgressSkins/ProgressSkinBar"));
        controller = bar->GetComponent<ProgressSkinUiController>();
        element = bar->GetComponent<AnimatedSkinProgressControlElement>();
        ads = SceneObject::Create("AdvertisementManager")->AddComponent<ScriptedVideoAds>();
        // Answers inside the ShowVideo call, so a test can check the outcome right after pressing
        // a button. videoSucceeds is read at each video and can be switched between two presses.
        ads->answer = [this](AdvertisementManager::ResultCallback done, const std::string& placement) {
            videos.push_back(placement);
            done(videoSucceeds);
        };
        WeaponSkinResourceHandler::Instance()->DummyCall();
    }

    Ref<ISkinReward> Gun(const std::string& id) { return WeaponSkinResourceHandler::Instance()->SkinForId(id); }
    // The bar gets its data before it is shown. A null reward is allowed and stands for having no
    // skin to progress.
    void ShowBar(const Ref<ISkinReward>& reward) {
        auto info = std::make_shared<BarInfo>();
        info->reward = reward;
        controller->Initialize(info);
        controller->Show();
    }
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
    std::string Text() const { return controller->_progressText->text(); }
    static Ref<ProgressSkinScreen> Popup() { return ScreensManager::Instance()->GetScreen<ProgressSkinScreen>(); }

    Ref<ProgressSkinUiController> controller;
    Ref<AnimatedSkinProgressControlElement> element;
    std::vector<std::string> videos;
    Ref<ScriptedVideoAds> ads;
    bool videoSucceeds = true;
};

TEST_F(ProgressSkinsTest, AFillCountsUpInRealTimeEvenAtTimeScaleZero) {
    Ref<ISkinReward> launcher = Gun("grenade_launcher");
    // Starts the bar at 40 %; AddProgress adds 20, hence the target of 0.6.
    launcher->Collect(SkinValue(40, SkinGetType::PercentProgress, "percent_progress"), false);
    ShowBar(launcher);
    EXPECT_EQ(Text(), "40%");
    EXPECT_FALSE(controller->IsCollected()) << "automatic control off: the element adds the progress";
    int filled = 0;
    controller->OnCompleteFilling.Add([&] { ++filled; });
    // With scaled time stopped, the text can only move if the fill runs on unscaled time.
    engine::Time::SetTimeScale(0);
    controller->AddProgress();
    EXPECT_FLOAT_EQ(controller->TargetFillAmount(), 0.6f);

    std::vector<int> seen;
    // 150 frames are 2.5 s, enough for the delay and the fill.
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        // stoi stops at the percent sign, so "40%" reads as 40. Only changes are kept, which makes
        // the list the sequence of values the player sees.
        const int percent = std::stoi(Text());
        if (seen.empty() || seen.back() != percent) seen.push_back(percent);
    }
    ASSERT_GE(seen.size(), 3u) << "the text counts through the values between";
    EXPECT_EQ(seen.front(), 40);
    EXPECT_EQ(seen.back(), 60);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(filled, 1);
    // A full target reached by the animation marks the progress as collected, while the skin
    // itself stays locked until a button or the popup grants it.
    EXPECT_TRUE(controller->IsCollected());
    EXPECT_EQ(launcher->CurrentSkinState(), SkinState::Locked) << "the bar never grants the skin";
}

TEST_F(ProgressSkinsTest, TheFifthWinFillsTheBarAndTheNextElementWaitsForThePopup) {
    Ref<ISkinReward> launcher = Gun("grenade_launcher");
    int shown = 0;
    for (int win = 1; win <= 5; ++win) {
        SCOPED_TRACE("win " + std::to_string(win));
        ShowBar(launcher);
        // A handler is added for every win while shown is expected to grow by one each time, so
        // the test relies on the element not keeping the handler of an earlier win.
        element->OnShown.Add([&](ScreenControlElementBase&) { ++shown; });
        element->Show();
        StepSeconds(2.2);  // the fill's delay and duration
        EXPECT_EQ(Text(), std::to_string(win * 20) + "%");
        // The fifth win is left on screen: hiding the bar here would cut off the popup that is
        // about to open.
        if (win < 5) {
            EXPECT_EQ(shown, win);
            element->Hide();
            controller->Hide();
        }
    }
    EXPECT_EQ(shown, 4) << "the full bar holds the next element back";
    EXPECT_TRUE(controller->IsCompleted());
    // This brings the time since Show to 2.4 s, just short of the popup's 2.5 s; the next 0.2 s
    // pass it.
    StepSeconds(0.2);
    EXPECT_FALSE(Popup()->IsActive()) << "1 s of delay, 1 s of fill, then the element's 0.5 s";
    StepSeconds(0.2);
    ASSERT_TRUE(Popup()->IsActive());

    // Skipping plays no video, which is why the list of placements is still empty at the end.
    Popup()->_skipButton->onClick().Invoke();
    StepSeconds(0.5);
    EXPECT_EQ(shown, 5) << "the popup's finish lets the next element appear";
    EXPECT_EQ(launcher->GetSkinProgressInfo(SkinGetType::PercentProgress).Value, 0) << "skipped: progress dropped";
    EXPECT_NE(WeaponSkinResourceHandler::Instance()->LastProgressRewardId, "grenade_launcher");
    EXPECT_TRUE(Popup()->IsActive()) << "the game's popup stays open until its owner hides it";
    EXPECT_TRUE(videos.empty());
}

TEST_F(ProgressSkinsTest, GetTakesEquipsAndFinishesOnceEvenWithASkipDuringItsDelay) {
    Ref<ISkinReward> launcher = Gun("grenade_launcher");
    launcher->Collect(SkinValue(100, SkinGetType::PercentProgress, "percent_progress"), false);
    ShowBar(launcher);
    int finished = 0, completed = 0;
    controller->OnProgressScreenCompleted.Add([&] { ++completed; });
    controller->ShowProgressScreen([&] { ++finished; });
    Step();
    ASSERT_TRUE(Popup()->IsActive());

    // A failed video leaves the popup usable, so the same button can be pressed again.
    videoSucceeds = false;
    Popup()->_getButton->onClick().Invoke();
    EXPECT_EQ(launcher->CurrentSkinState(), SkinState::Locked) << "a failed video changes nothing";
    videoSucceeds = true;
    Popup()->_getButton->onClick().Invoke();
    EXPECT_EQ(launcher->CurrentSkinState(), SkinState::Used) << "taken from the popup: owned and equipped";
    // Get has already succeeded and its finish is pending. Both presses must be ignored: a second
    // finish would raise the counters to 2, and another video would add a third placement.
    Popup()->_skipButton->onClick().Invoke();
    Popup()->_getButton->onClick().Invoke();
    StepSeconds(2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(videos, (std::vector<std::string>{"add_skin_screen", "add_skin_screen"}));
}

TEST_F(ProgressSkinsTest, TheBarsTakeSkinButtonOwnsTheSkinWithoutEquippingIt) {
    Ref<ISkinReward> launcher = Gun("grenade_launcher");
    ShowBar(launcher);
    controller->_addProgressButton->onClick().Invoke();
    EXPECT_EQ(launcher->GetSkinProgressInfo(SkinGetType::PercentProgress).Value, 20);
    // Uses the same placement as the popup's get button, but the skin ends Unlocked and not Used,
    // and the handgun stays equipped.
    controller->_addSkinButton->onClick().Invoke();
    EXPECT_EQ(launcher->CurrentSkinState(), SkinState::Unlocked);
    EXPECT_EQ(WeaponSkinResourceHandler::Instance()->UsedSkin(), "handgun");
    EXPECT_EQ(videos, (std::vector<std::string>{"add_skin_progress_screen", "add_skin_screen"}));
}

TEST_F(ProgressSkinsTest, WithoutAProgressSkinTheBarShowsEmptyAndNothingWaits) {
    ShowBar(nullptr);
    int shown = 0;
    element->OnShown.Add([&](ScreenControlElementBase&) { ++shown; });
    element->Show();
    // 3 s is longer than the 2.5 s after which a full bar would open its popup.
    StepSeconds(3);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(controller->IsTargetCompleted());
    EXPECT_TRUE(controller->_emptyRewardSwitcher.enabledObjects[0]->activeSelf());
}

TEST_F(ProgressSkinsTest, ABarWithoutSettingsDoesNothingAndAConditionOfZeroReadsFull) {
    ExpectErrors();
    Ref<WeaponSkinReward> odd = DataAsset::Create<WeaponSkinReward>();
    odd->_skin.SkinId = "odd";
    // A condition of 0 would be the divisor of the fill amount, so the bar has to handle it on its
    // own and show 1.0.
    odd->_skinGetInfos = {{SkinGetType::PercentProgress, 0}};
    ShowBar(odd);
    EXPECT_TRUE(controller->IsCompleted()) << "no division by a condition of 0: the bar is full";
    EXPECT_FLOAT_EQ(controller->_progressImage->fillAmount(), 1.0f);
    controller->Hide();

    // Without settings there is no amount to add, so AddProgress must leave the reward at 0 and
    // only log.
    controller->_infoSkinScreenSettings.clear();
    Ref<ISkinReward> launcher = Gun("grenade_launcher");
    ShowBar(launcher);
    controller->AddProgress();
    EXPECT_EQ(launcher->GetSkinProgressInfo(SkinGetType::PercentProgress).Value, 0);
    EXPECT_TRUE(log.Contains("ProgressSkinUiController has no _infoSkinScreenSettings"));
}

}  // namespace
}  // namespace game
