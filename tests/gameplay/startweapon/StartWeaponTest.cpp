/*
 * Plays the weapon choice before a mystery level on the game's real content, with taps on the
 * popup's buttons and a scripted advertisement service. Boot rebuilds the engine with a chosen
 * random seed, CreateMysteryLevel starts the level, and OpenPopup waits for the popup and returns
 * it. The tests then move time on in frames and read the outcome from the popup, the saved last
 * choice and the owned weapons. Settings of the weapons manager have to be changed after Boot,
 * which starts a new engine, and before the popup opens, because the offer is drawn by then.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/core/assets/GuidMapper.h"
#include "framework/core/startup/LocalGameContainer.h"
#include "framework/core/statistics/StatisticsManager.h"
#include "framework/statistics/SaveDirectoryTest.h"
#include "framework/ui/ScreenTaps.h"
#include "framework/ui/screens/ScreensManager.h"
#include "gameplay/levels/LevelsManager.h"
#include "gameplay/startweapon/WeaponChooseScreen.h"
#include "gameplay/startweapon/WeaponsManager.h"
#include "platform/content/FileResources.h"
#include "platform/content/ProjectSettings.h"
#include "services/ads/AdvertisementManager.h"
#include "services/ads/ScriptedAds.h"

namespace game {
namespace {

using Ids = std::vector<std::string>;

// The game's content: the mystery level of the city opens the real popup, a finger presses its buttons.
class StartWeaponTest : public testing::SaveDirectoryTest {
protected:
    void SetUp() override {
        SaveDirectoryTest::SetUp();
        Boot(1);
    }

    // Tests call this again in mid-run to start over with another seed. References taken before
    // belong to the old engine, so the popup has to be opened again, and ads is set anew here for
    // the same reason. The project settings and the resources come first, since what follows works
    // on the game's content.
    void Boot(int seed) {
        ResetEngine();
        engine::ProjectSettings::Load(GAME_CONTENT_DIR);
        Engine().SetResources(std::make_unique<engine::FileResources>(GAME_CONTENT_DIR));
        GuidMapper::RuntimeInitialize();
        RandomSource().InitState(seed);
        ads = SceneObject::Create("AdvertisementManager")->AddComponent<testing::ScriptedAds>();
        // As in the game's scene: the game screen's markers ask it for the level's camera.
        SceneObject::Create("GameContainer")->AddComponent<LocalGameContainer>();
    }

    // Makes the mystery level; the popup opens 0.75 s later.
    void CreateMysteryLevel() {
        // A failed ASSERT leaves only this helper, not the test that called it, which is why the
        // tests check the popup they get from OpenPopup before using it.
        Ref<LevelsManager> manager = LevelsManager::Instance();
        LocationInfo* location = nullptr;
        LevelInfo* level = manager->CurrentLocationsSettings()->LevelInfoByName("City_2", location);
        ASSERT_TRUE(level);
        ASSERT_EQ(level->GameMode, "mystery");
        manager->CreateLevel(level, location, nullptr);
        Step();
    }

    Ref<WeaponChooseScreen> OpenPopup() {
        CreateMysteryLevel();
        StepSeconds(0.75);
        // The choice may be the current screen or lie among the shown popups. A match among the
        // popups wins, and if there is neither, the result is null.
        Ref<WeaponChooseScreen> popup = ScreensManager::Instance()->GetCurrentScreen<WeaponChooseScreen>();
        for (const ShowedPopupInfo& shown : ScreensManager::Instance()->ShowedPopups())
            if (auto* choose = dynamic_cast<WeaponChooseScreen*>(shown.Popup.Get())) popup = choose;
        return popup;
    }

    // Turns seconds into frames at 60 a second, rounded to the nearest: 0.95 s gives 57 frames.
    // Without the added 0.5, a product that falls just under a whole number would lose a frame.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

    static Ids OfferIds(const WeaponChooseScreen& popup) {
        Ids ids;
        // An element without a reward still gets an entry, so that position i in the list stays
        // the offer of element i; the tests rely on this to match taps and flashes to weapons.
        for (const Ref<WeaponRewardUiElement>& element : popup.WeaponUiElements())
            ids.push_back(element->WeaponReward() ? element->WeaponReward()->Id() : "<none>");
        return ids;
    }
    static float TakeAlpha(const WeaponRewardUiElement& element) {
        return element.transform().Find("Take")->sceneObject().GetComponent<engine::CanvasGroup>()->alpha();
    }
    static float HighlightAlpha(const WeaponRewardUiElement& element) { return element._findCanvasGroup->alpha(); }
    static bool Owns(const std::string& id) { return WeaponSkinResourceHandler::Instance()->Owns(id); }
    static std::string Chosen() { return StatisticsManager::Instance().LastChoseWeapon(); }

    // The flashes of a search, in order, told by the highlight restarting from 0 (its rise made slow enough to see),
    // and the seconds from each flash to the next, the last one to the finish effect.
    struct Search {
        std::vector<int> flashes;
        // Holds as many entries as flashes, because the finish effect closes the last pause. A
        // search without a flash has none.
        std::vector<double> pauses;
    };
    Search RunSearch(WeaponChooseScreen& popup) {
        std::vector<Ref<WeaponRewardUiElement>> elements = popup.WeaponUiElements();
        // With a rise of 1000 s the highlight cannot reach its end during a search, so its alpha
        // keeps growing until the next flash sets it back, and a drop can be read as a new flash.
        for (const Ref<WeaponRewardUiElement>& element : elements) element->_findAnimationInfo.Duration = 1000;
        Ref<SceneObject> effect = &popup._finishEffect->sceneObject();
        std::vector<float> before(elements.size(), 0.0f);
        std::vector<bool> seen(elements.size(), false);
        Search search;
        std::vector<int> frames;
        testing::TapScreenObject(testing::ScreenChild(popup, "Panel/SearchButton"));
        int frame = 0;
        // Runs until the finish effect shows, or for at most 1800 frames, which is 30 s, so that a
        // search that never ends fails a check instead of hanging the test.
        for (; frame < 60 * 30 && !effect->activeSelf(); ++frame) {
            for (size_t i = 0; i < elements.size(); ++i) {
                const float alpha = HighlightAlpha(*elements[i]);
                // A first flash shows no drop, as the alpha starts from 0, so it is told by the
                // first value above 0. Later ones are told by a value below that of the frame
                // before, which also catches the same element flashing twice running.
                if (alpha < before[i] || (!seen[i] && alpha > 0)) {
                    search.flashes.push_back(static_cast<int>(i));
                    frames.push_back(frame);
                    seen[i] = true;
                }
                before[i] = alpha;
            }
            Step();
        }
        // The frame of the finish effect goes in as the last mark: flashes at frames 10 and 22 and
        // a finish at 40 give pauses of 12 / 60 = 0.2 s and 18 / 60 = 0.3 s.
        frames.push_back(frame);
        for (size_t k = 1; k < frames.size(); ++k) search.pauses.push_back((frames[k] - frames[k - 1]) / 60.0);
        return search;
    }

    Ref<testing::ScriptedAds> ads;
};

TEST_F(StartWeaponTest, ThreeDistinctOffersAppearOneAfterAnotherAndATakenWeaponIsEquippedNotGranted) {
    Ref<WeaponChooseScreen> popup = OpenPopup();
    ASSERT_TRUE(popup);
    const Ids offer = OfferIds(*popup);
    ASSERT_EQ(offer.size(), 3u);
    EXPECT_EQ(std::set<std::string>(offer.begin(), offer.end()).size(), 3u) << "the offers are distinct";

    // The take buttons appear 1, 1.25 and 1.5 s after the popup opened.
    const std::vector<Ref<WeaponRewardUiElement>> elements = popup->WeaponUiElements();
    const auto shown = [&] {
        std::vector<bool> visible;
        for (const Ref<WeaponRewardUiElement>& element : elements) visible.push_back(TakeAlpha(*element) == 1.0f);
        return visible;
    };
    // The checks fall at 0.95, 1.05, 1.3 and 1.55 s after opening, each 0.05 s, or 3 frames, to
    // one side of a button's time, so a frame of drift does not matter.
    StepSeconds(0.95);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    StepSeconds(0.1);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    StepSeconds(0.25);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false}));
    StepSeconds(0.25);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));

    testing::TapScreenObject(elements[1]->transform().Find("Take")->sceneObject());
    StepSeconds(1);
    EXPECT_EQ(Chosen(), offer[1]) << "saved by the level flow for the replay";
    // Taking an offer only equips it; the search test below shows the other way, where the weapon
    // is also granted.
    EXPECT_FALSE(Owns(offer[1])) << "taken for the level only";
    EXPECT_FALSE(popup->IsActive());
    EXPECT_TRUE(popup->WeaponUiElements().empty());
}

TEST_F(StartWeaponTest, TheOfferIsDrawnFromTheSeededSourceAfreshEachTime) {
    Ref<WeaponChooseScreen> popup = OpenPopup();
    ASSERT_TRUE(popup);
    const Ids first = OfferIds(*popup);
    // The whole engine is rebuilt, not just the random source, so both openings make the same
    // draws from the same start.
    Boot(1);
    popup = OpenPopup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(OfferIds(*popup), first) << "the same seed draws the same offer";

    std::set<Ids> offers;
    for (int seed = 2; seed < 12; ++seed) {
        Boot(seed);
        popup = OpenPopup();
        ASSERT_TRUE(popup);
        // The set holds whole offers in order, so the same weapons in another order count as a
        // different offer. Two different ones among the ten seeds are enough.
        offers.insert(OfferIds(*popup));
    }
    EXPECT_GT(offers.size(), 1u) << "owned or not, every weapon of the pool can be offered";
}

TEST_F(StartWeaponTest, ASkipEquipsNothingAndADeclinedVideoChangesNothing) {
    Ref<WeaponChooseScreen> popup = OpenPopup();
    ASSERT_TRUE(popup);
    // The last button appears after 1.5 s, so the popup has settled by now.
    StepSeconds(2);
    ads->succeeds = false;
    testing::TapScreenObject(testing::ScreenChild(*popup, "Panel/SearchButton"));
    StepSeconds(2);
    EXPECT_EQ(ads->placements, Ids{"weapon_choose_screen"});
    EXPECT_TRUE(popup->IsActive());
    EXPECT_EQ(popup->WeaponUiElements().size(), 3u);
    // The interface must be free again after the declined video, or the tap on the skip button
    // below would not get through.
    EXPECT_FALSE(ScreensManager::Instance()->IsUiBlocked());

    testing::TapScreenObject(testing::ScreenChild(*popup, "Panel/SkipButton"));
    StepSeconds(1);
    EXPECT_FALSE(popup->IsActive());
    EXPECT_EQ(Chosen(), "");
}

TEST_F(StartWeaponTest, TheSearchSlowsDownRepeatsOnlyBetweenTwoAndGrantsItsPick) {
    struct Case {
        int offers;
        int searches;
        size_t flashes;
        bool repeatAllowed;
    };
    // Three offers never flash the same one twice running, while two may, and 30 flashes give a
    // repeat ample room to occur. A search count of 0 still flashes once, since a pick is needed,
    // and a single offer is picked without any flash.
    for (const Case& c : {Case{3, 8, 8, false}, Case{2, 30, 30, true}, Case{3, 0, 1, false}, Case{1, 5, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.offers) + " offers, " + std::to_string(c.searches) + " searches");
        Boot(7);
        WeaponsManager::Instance()->_startWeaponsCount = c.offers;
        Ref<WeaponChooseScreen> popup = OpenPopup();
        ASSERT_TRUE(popup);
        popup->_searchRandomButtonInfo.SearchesCount = c.searches;
        // A copy, because the pauses are compared with it after the search has run on the popup.
        const SearchRandomButtonInfo info = popup->_searchRandomButtonInfo;
        const Ids offer = OfferIds(*popup);
        StepSeconds(2);

        const Search search = RunSearch(*popup);
        ASSERT_EQ(search.flashes.size(), c.flashes);
        bool repeated = false;
        for (size_t k = 1; k < search.flashes.size(); ++k) repeated |= search.flashes[k] == search.flashes[k - 1];
        if (c.repeatAllowed) {
            EXPECT_TRUE(repeated) << "two offers may flash the same one twice running";
        } else {
            EXPECT_FALSE(repeated);
        }
        // Each pause is one step longer than the one before; the last, before the finish, is the longest.
        for (size_t k = 0; k < search.pauses.size(); ++k)
            EXPECT_NEAR(search.pauses[k], info.PauseAfter(static_cast<int>(k)), 2.5 / 60) << k;
        // The single offer leaves no pauses, and the largest of an empty list cannot be read.
        if (!search.pauses.empty()) {
            EXPECT_EQ(search.pauses.back(), *std::max_element(search.pauses.begin(), search.pauses.end()));
        }

        StepSeconds(1.5);
        // Without flashes there is no last one to read, and the only offer is the pick.
        const std::string picked = c.flashes ? offer[static_cast<size_t>(search.flashes.back())] : offer[0];
        EXPECT_EQ(Chosen(), picked) << "the last flash is the pick";
        EXPECT_TRUE(Owns(picked)) << "a searched weapon is granted for good";
        EXPECT_FALSE(popup->IsActive());
        EXPECT_FALSE(ScreensManager::Instance()->IsUiBlocked());
    }
}

TEST_F(StartWeaponTest, AnOfferCountOutsideThePoolIsAContentErrorAndNothingToOfferStartsWithoutAWeapon) {
    ExpectErrors();
    WeaponsManager::Instance()->_startWeaponsCount = 9;
    Ref<WeaponChooseScreen> popup = OpenPopup();
    ASSERT_TRUE(popup);
    // The count of 9 is cut down to the 4 weapons there are, and the popup still opens.
    EXPECT_EQ(popup->WeaponUiElements().size(), 4u) << "the whole pool";
    EXPECT_TRUE(log.Contains("_startWeaponsCount 9 is above the 4 weapons of _startWeaponsRewards"));

    Boot(1);
    WeaponsManager::Instance()->_startWeaponsCount = 0;
    // Calls the level helper directly, because with nothing to offer there is no popup to fetch.
    // The 1 s that follows is longer than the 0.75 s after which one would open.
    CreateMysteryLevel();
    StepSeconds(1);
    EXPECT_TRUE(log.Contains("_startWeaponsCount 0 offers nothing"));
    // The level has to start with the interface free, although no popup ever came up to release
    // it.
    EXPECT_FALSE(ScreensManager::Instance()->IsUiBlocked());
    EXPECT_EQ(Chosen(), "");
}

}  // namespace
}  // namespace game
