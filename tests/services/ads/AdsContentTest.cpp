/*
 * Builds the ads manager from content, once from the game's own content directory and once from an
 * asset and a template parsed in memory. Both tests set the engine's resources before they call
 * AdvertisementManager::Instance(), because the manager under test has to come from them. The
 * second gives the Android settings an asset of the wrong type and follows it to the error log and
 * the fallback.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/statistics/SaveDirectoryTest.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/FileResources.h"
#include "platform/content/Resources.h"
#include "services/ads/AdvertisementManager.h"
#include "services/ads/ApplovinSettings.h"
#include "services/ads/ButtonGetAdMoney.h"
#include "services/ads/DummyAdvertisement.h"
#include "services/ads/NoAdsReward.h"

namespace game::testing {
namespace {

class AdsContentTest : public SaveDirectoryTest {};

TEST_F(AdsContentTest, TheGamesAdsContentLoads) {
    Engine().SetResources(std::make_unique<engine::FileResources>(GAME_CONTENT_DIR));
    Ref<AdvertisementManager> ads = AdvertisementManager::Instance();
    EXPECT_FLOAT_EQ(ads->timeBetweenAds, 30);
    EXPECT_EQ(ads->levelsCountToShowInters, 2);
    EXPECT_FLOAT_EQ(ads->startAdLockDuration, 30);
    // The cast gives null for settings of another type, and the ASSERT then ends the test before
    // they are dereferenced.
    auto* settings = dynamic_cast<ApplovinSettings*>(ads->platformSettings.Value().Get());
    ASSERT_TRUE(settings);
    EXPECT_FALSE(settings->UseDebug);
    EXPECT_FALSE(settings->BannerAdUnitId.empty());
    // No frame has been stepped since the manager was made, so the 30 seconds of
    // startAdLockDuration are still running.
    EXPECT_FALSE(ads->CanShowAd()) << "the start-up lock";

    Ref<NoAdsReward> noAds = Resources::Load<NoAdsReward>("Rewards/NoAdsReward");
    ASSERT_TRUE(noAds);
    Ref<SceneObject> button = Resources::LoadTemplate("UI/ButtonGetAdMoney");
    ASSERT_TRUE(button);
    ButtonGetAdMoney* money = button->GetComponent<ButtonGetAdMoney>();
    ASSERT_TRUE(money && money->_adReward && money->_switchable && money->_adMoneyText);
    EXPECT_EQ(money->_adReward->amountToAdd, 100);
    EXPECT_EQ(money->_adPlacement, "get_money");
}

TEST_F(AdsContentTest, AndroidSettingsOfAnotherKindAreAContentErrorAndTheDummyServes) {
    ExpectErrors();
    auto resources = std::make_unique<engine::MemoryResources>();
    // Moving the unique_ptr hands over ownership but leaves the object in place, so assets can
    // still be added through this reference once the engine holds it.
    engine::MemoryResources& memory = *resources;
    Engine().SetResources(std::move(resources));
    engine::ContentLoader loader(memory);
    memory.AddAsset("Ads/Other", loader.LoadAsset(R"({"type": "TextualToastInfo"})", "Other.asset", "Ads/Other"));
    memory.AddTemplate("Managers/AdvertisementManager",
                       loader.LoadTemplate(R"({"components": [{"type": "AdvertisementManager", "fields": {
                           "platformSettings": {"_android": {"asset": "Ads/Other"}}}}]})",
                                           "AdvertisementManager.template", "Managers/AdvertisementManager"));
    // Checked before the Instance() call below: the mismatch is reported while the template loads,
    // not when the manager is made.
    EXPECT_EQ(log.Count(engine::LogType::Error, "_android"), 1u);
    EXPECT_TRUE(log.Contains("Ads/Other"));
    EXPECT_TRUE(dynamic_cast<DummyAdvertisement*>(AdvertisementManager::Instance()->CurrentAdvertisement().get()));
}

}  // namespace
}  // namespace game::testing
