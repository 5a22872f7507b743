/*
 * Checks how the money stores load, change, announce and save a balance, and how reward amounts
 * are computed. A test first puts the starting state in place, as a template from AuthorMainMoney
 * or as a saved value followed by Restart, and only then asks for the store. Follow records each
 * UpdateBalance event together with the value on disk at that moment, which shows the order of
 * announcing and writing.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "meta/MetaFixture.h"
#include "meta/currencies/KeysCurrencyHandler.h"
#include "meta/currencies/MainCurrencyRewardSO.h"
#include "meta/currencies/MainMoneyHandler.h"
#include "meta/currencies/PremiumMoneyHandler.h"
#include "platform/content/FileResources.h"

namespace game {
namespace {

constexpr std::string_view kFile = CurrenciesSaveFilePath;
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

class CurrencyHandlerTest : public testing::MetaFixture {
protected:
    // The store's template with a currency data asset starting at `start`.
    void AuthorMainMoney(int start) {
        // Has to run before the first Money() of a run, since the store takes its start value from
        // this template. A Restart drops the template again.
        Ref<CurrencyDataSO> data = DataAsset::Create<CurrencyDataSO>();
        data->defaultValue = start;
        Ref<SceneObject> root = SceneObject::CreateTemplate("MainMoneyHandler");
        root->AddComponent<MainMoneyHandler>()->_currencyData = data;
        resources().AddTemplate("Managers/MainMoneyHandler", root);
    }

    // Fetched anew on each call, so it still reaches the current store after a Restart.
    static Ref<MainMoneyHandler> Money() { return MainMoneyHandler::Instance(); }
    // -999 stands for "not written" and is used as a balance nowhere here, so a missing key cannot
    // be mistaken for a saved 0.
    static int SavedMain() { return engine::SaveFiles::Load<int>("CURRENCY_MAIN", -999, kFile); }

    // Every UpdateBalance as {new, old}, with the value on disk when the listener ran.
    struct Seen {
        int newBalance, oldBalance, saved;
        friend bool operator==(const Seen&, const Seen&) = default;
    };
    void Follow() {
        // The listener belongs to the current store, so a test that restarts has to call Follow
        // again.
        Money()->UpdateBalance.Add(
            [this](CurrencyUpdateData d) { seen.push_back({d.newBalance, d.oldBalance, SavedMain()}); });
    }
    std::vector<Seen> seen;
};

TEST_F(CurrencyHandlerTest, FirstStartReadsTheDefaultAndWritesNothingUntilTheFirstChange) {
    AuthorMainMoney(250);
    EXPECT_EQ(Money()->Balance(), 250);
    EXPECT_FALSE(engine::SaveFiles::FileExists(kFile));

    Money()->AddResource(0);
    EXPECT_EQ(SavedMain(), 250) << "a change of 0 still writes";
    Restart();
    EXPECT_EQ(Money()->Balance(), 250) << "read back, though the store now has no currency data";
}

TEST_F(CurrencyHandlerTest, ListenersSeeTheNewBalanceBeforeItIsWritten) {
    AuthorMainMoney(10);
    Follow();
    Money()->AddResource(5);
    Money()->RemoveResource(20);
    // 10 + 5 is announced as 15 while nothing is on disk yet; 15 - 20 is announced as -5 while the
    // disk still holds 15. Writing before announcing would turn the saved values into 15 and -5.
    EXPECT_EQ(seen, (std::vector<Seen>{{15, 10, -999}, {-5, 15, 15}}));
    EXPECT_EQ(SavedMain(), -5) << "removing more than the balance is allowed and saved";
}

TEST_F(CurrencyHandlerTest, BalancesLiveInTheCurrenciesFileOnlyAndSurviveARestart) {
    MainMoneyHandler::Instance()->AddResource(7);
    PremiumMoneyHandler::Instance()->AddResource(8);
    KeysCurrencyHandler::Instance()->AddResource(9);
    for (const char* key : {"CURRENCY_MAIN", "CURRENCY_PREMIUM", "keys_currency"}) {
        EXPECT_TRUE(engine::SaveFiles::KeyExists(key, kFile)) << key;
        EXPECT_FALSE(engine::SaveFiles::KeyExists(key)) << key << " in the default file";
    }
    engine::SaveFiles::Save("other", 1);
    // Without an argument this deletes the default file, where "other" was just saved. The
    // balances must come back from their own file.
    engine::SaveFiles::DeleteFile();
    Restart();
    EXPECT_EQ(MainMoneyHandler::Instance()->Balance(), 7);
    EXPECT_EQ(PremiumMoneyHandler::Instance()->Balance(), 8);
    EXPECT_EQ(KeysCurrencyHandler::Instance()->Balance(), 9);
}

TEST_F(CurrencyHandlerTest, TrySpendTakesExactlyWhatTheBalanceHolds) {
    struct Case {
        int balance, amount;
        bool spent;
        int after;
        size_t events;
    };
    // A spend of 0 succeeds, and announces and saves even though the balance stays the same. In
    // the last row kMin - 1 does not fit an int, so the refusal cannot rest on the sign of a
    // difference computed in int.
    const Case cases[] = {
        {10, 10, true, 0, 1},   // exactly the balance
        {10, 11, false, 10, 0},  // one short: nothing changes, nothing is written
        {10, 0, true, 10, 1},
        {0, 0, true, 0, 1},
        {kMin, 1, false, kMin, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.balance) + " - " + std::to_string(c.amount));
        engine::SaveFiles::Save("CURRENCY_MAIN", c.balance, kFile);
        Restart();
        seen.clear();
        Follow();
        // Follow has already reached the store, so it has its balance by now. With the file gone,
        // its existence afterwards shows whether TrySpend wrote.
        engine::SaveFiles::DeleteFile(kFile);
        EXPECT_EQ(Money()->TrySpend(c.amount), c.spent);
        EXPECT_EQ(Money()->Balance(), c.after);
        EXPECT_EQ(seen.size(), c.events);
        EXPECT_EQ(engine::SaveFiles::FileExists(kFile), c.spent);
    }
}

TEST_F(CurrencyHandlerTest, ANegativeSpendIsRefusedForItWouldAddMoney) {
    ExpectErrors();
    Money()->AddResource(3);
    // Carried out, this would make the balance 3 - (-100) = 103.
    EXPECT_FALSE(Money()->TrySpend(-100));
    EXPECT_EQ(Money()->Balance(), 3);
    EXPECT_EQ(log.Count(engine::LogType::Error, "TrySpend of a negative amount -100"), 1u);
}

TEST_F(CurrencyHandlerTest, SumsSaturateInsteadOfWrapping) {
    struct Case {
        int start;
        bool add;
        int value, after;
    };
    // Each exact sum leaves the int range and has to stop at the nearer end. 0 - kMin is one more
    // than kMax, so negating the value first and then adding it would already overflow.
    const Case cases[] = {
        {kMax - 1, true, 5, kMax},
        {kMin + 1, false, 5, kMin},
        {0, false, kMin, kMax},  // the negated minimum does not fit an int
        {-1, true, kMin, kMin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + (c.add ? " + " : " - ") + std::to_string(c.value));
        engine::SaveFiles::Save("CURRENCY_MAIN", c.start, kFile);
        Restart();
        if (c.add) {
            Money()->AddResource(c.value);
        } else {
            Money()->RemoveResource(c.value);
        }
        EXPECT_EQ(Money()->Balance(), c.after);
        EXPECT_EQ(SavedMain(), c.after);
    }
}

TEST_F(CurrencyHandlerTest, CollectingWithoutUpdateBalanceChangesAndSavesButAnnouncesNothing) {
    Ref<MainCurrencyRewardSO> reward = DataAsset::Create<MainCurrencyRewardSO>();
    reward->amountToAdd = 40;
    Follow();
    // The new balance is stored and saved as usual; only the event is held back, and a caller
    // announces it later through RefreshBalance.
    Money()->CollectWithoutUpdateBalance(*reward);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Money()->Balance(), 40);
    EXPECT_EQ(SavedMain(), 40);

    Money()->RefreshBalance();
    // The argument is passed on as the old balance, so listeners see a change from 12 to 40. The
    // balance itself stays at 40.
    Money()->RefreshBalance(12);
    EXPECT_EQ(seen, (std::vector<Seen>{{40, 40, 40}, {40, 12, 40}}));
    reward->Collect();
    EXPECT_EQ(seen.size(), 3u) << "events are back after the quiet collect";
}

TEST_F(CurrencyHandlerTest, RewardAmountsRoundHalvesToEven) {
    struct Case {
        int amount;
        float multiplier;
        int additional, adds;
    };
    // A tie goes to the even neighbour: 7.5 becomes 8, while 4.5 becomes 4 and 2.5 becomes 2. The
    // additional amount is added on top, 20 * 1.0 + 30 = 50, and a product beyond the int range
    // stops at kMax.
    const Case cases[] = {
        {5, 1.5f, 0, 8},     // 7.5
        {3, 1.5f, 0, 4},     // 4.5
        {10, 0.35f, 0, 4},   // 3.5 in floats
        {5, 0.5f, 0, 2},     // 2.5
        {20, 1.0f, 30, 50},  // what SetAmount(50) gives
        {kMax, 2.0f, 0, kMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.amount) + " x " + std::to_string(c.multiplier));
        Ref<MainCurrencyRewardSO> reward = DataAsset::Create<MainCurrencyRewardSO>();
        reward->amountToAdd = c.amount;
        reward->RewardMultiplier = c.multiplier;
        reward->AdditionalAmount = c.additional;
        EXPECT_EQ(reward->AmountToAdd(), c.adds);
        // Text and Id carry the computed amount, ToString and Amount the authored one: for 5 x 1.5
        // they are "8" against "5".
        EXPECT_EQ(reward->Text(), std::to_string(c.adds));
        EXPECT_EQ(reward->Id(), reward->Text());
        EXPECT_EQ(reward->ToString(), std::to_string(c.amount));
        EXPECT_EQ(reward->Amount(), c.amount);
    }

    Ref<MainCurrencyRewardSO> reward = DataAsset::Create<MainCurrencyRewardSO>();
    reward->amountToAdd = 20;
    reward->SetAmount(50);
    reward->Collect();
    EXPECT_EQ(Money()->Balance(), 50);
    EXPECT_EQ(reward->RewardType(), "Main");
    EXPECT_TRUE(reward->CanCollect());
}

TEST_F(CurrencyHandlerTest, TheGamesStoresStartFromTheirCurrencyData) {
    // Replaces the resources before any store is asked for, so each one is made from the game's
    // own template.
    Engine().SetResources(std::make_unique<engine::FileResources>(GAME_CONTENT_DIR));
    EXPECT_TRUE(MainMoneyHandler::Instance()->CurrencyData());
    EXPECT_TRUE(PremiumMoneyHandler::Instance()->CurrencyData());
    EXPECT_TRUE(KeysCurrencyHandler::Instance()->CurrencyData());
    EXPECT_EQ(MainMoneyHandler::Instance()->Balance(), 0);
}

}  // namespace
}  // namespace game
