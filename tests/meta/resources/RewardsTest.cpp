/*
 * Checks how a group of rewards picks a member, how rewards are ranked by weight, and how resource
 * handlers are hosted on one scene object. Fake rewards with settable collectability and weight
 * stand in for content, while the remembered choice and the balance go through the real save
 * files. The tests therefore write a save key first and then ask the code under test, because the
 * saved value is read when a reward or handler is first requested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/MetaFixture.h"
#include "meta/currencies/MainMoneyHandler.h"
#include "meta/resources/GroupRewardSO.h"
#include "meta/resources/ResourceHandlerCreator.h"
#include "meta/resources/ResourceUtils.h"

namespace game {

// A member reward whose collectability and weight a test sets.
class FakeReward : public RewardSO {
    ENGINE_TYPE(FakeReward, RewardSO)

public:
    bool CanCollect() const override { return collectable; }
    float RewardWeight() const override { return weight; }
    std::string RewardType() const override { return "fake"; }
    std::string Text() const override { return name(); }
    void Collect() override {}

    bool collectable = true;
    float weight = 0;
};

namespace {

class RewardsTest : public testing::MetaFixture {
protected:
    // Members named by their letters; an upper-case letter is collectable, a lower-case one is not.
    std::vector<Ref<RewardSO>> Members(const std::string& letters) {
        std::vector<Ref<RewardSO>> members;
        for (char letter : letters) {
            Ref<FakeReward> reward = DataAsset::Create<FakeReward>();
            // The name is upper-cased for both kinds, so "aBC" gives A, B and C with only A
            // uncollectable, and expected ids never depend on the case used.
            reward->SetName(std::string(1, static_cast<char>(std::toupper(letter))));
            reward->collectable = std::isupper(letter) != 0;
            members.push_back(reward);
        }
        return members;
    }
    Ref<GroupRewardSO> Group(const std::string& letters, bool remember) {
        Ref<GroupRewardSO> group = DataAsset::Create<GroupRewardSO>();
        group->_rewards = Members(letters);
        group->_shouldRememberReward = remember;
        // This id is the tail of the save key used below, so the two must change together.
        group->_groupId = "chest";
        return group;
    }
    static std::string SavedId() {
        // The default tells a key that was never written from one holding an empty id, which a
        // remembering group saves when nothing is collectable.
        return engine::SaveFiles::Load<std::string>("remembered_group_reward_chest", "<none>");
    }
    static std::string Name(const Ref<RewardSO>& reward) { return reward ? reward->Id() : "<none>"; }
};

TEST_F(RewardsTest, ARememberingGroupKeepsItsMemberWhileCollectableAndElseTakesTheFirstCollectable) {
    struct Case {
        const char* members;
        const char* savedId;  // nullptr: no saved id
        const char* result;
        const char* savedAfter;
    };
    // For "abc" with B saved, B is found but is not collectable and neither are the others, so the
    // result is empty and the saved id is overwritten with an empty one.
    const Case cases[] = {
        {"aBC", nullptr, "B", "B"},
        {"ABC", "C", "C", "C"},
        {"AbC", "B", "A", "A"},  // the remembered member became uncollectable
        {"ABC", "Z", "A", "A"},  // an id that names no member
        {"ABC", "", "A", "A"},
        {"abc", "B", "<none>", ""},
        {"", nullptr, "<none>", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.members) + " saved " + (c.savedId ? c.savedId : "nothing"));
        engine::SaveFiles::DeleteKey("remembered_group_reward_chest");
        if (c.savedId) engine::SaveFiles::Save<std::string>("remembered_group_reward_chest", c.savedId);
        // A new group for each row, since a group also caches its member and would carry it into
        // the next row.
        Ref<GroupRewardSO> group = Group(c.members, true);
        EXPECT_EQ(Name(group->Reward()), c.result);
        EXPECT_EQ(SavedId(), c.savedAfter);
    }
}

TEST_F(RewardsTest, ARememberingGroupLeavesItsChoiceOnceItCannotBeCollected) {
    Ref<GroupRewardSO> group = Group("ABC", true);
    Ref<RewardSO> first = group->Reward();
    ASSERT_EQ(Name(first), "A");
    engine::SaveFiles::Save<std::string>("remembered_group_reward_chest", "C");
    EXPECT_EQ(Name(group->Reward()), "A") << "the cached member is kept while collectable";
    static_cast<FakeReward*>(first.Get())->collectable = false;
    EXPECT_EQ(Name(group->Reward()), "C") << "then the saved id is looked up again";
}

TEST_F(RewardsTest, AGroupThatDoesNotRememberPicksAnyMemberAndSavesNothing) {
    Ref<GroupRewardSO> group = Group("ab", false);
    // Both members are uncollectable, so a pick that filtered by collectability would return
    // nothing here. Twenty draws make it likely that each member is hit.
    for (int i = 0; i < 20; ++i) EXPECT_NE(Name(group->Reward()), "<none>") << "uncollectable members count too";
    EXPECT_EQ(SavedId(), "<none>");
    EXPECT_FALSE(Group("", false)->Reward());
}

TEST_F(RewardsTest, BestAndWorstRankCollectableRewardsByWeightKeepingListOrderForTies) {
    std::vector<Ref<FakeReward>> rewards;
    // The uncollectable b is the heaviest and must still be left out. That leaves C and E at 5, A
    // and D at 1: best first gives C, E, A, D and worst first gives A, D, C, E, then the count
    // cuts the list.
    const std::vector<std::pair<const char*, float>> authored = {{"A", 1}, {"b", 9}, {"C", 5}, {"D", 1}, {"E", 5}};
    for (const auto& [letter, weight] : authored) {
        Ref<FakeReward> reward = DataAsset::Create<FakeReward>();
        reward->SetName(letter);
        reward->collectable = std::isupper(letter[0]) != 0;
        reward->weight = weight;
        rewards.push_back(reward);
    }
    auto names = [](const std::vector<Ref<FakeReward>>& list) {
        std::string text;
        for (const auto& r : list) text += r->name();
        return text;
    };
    EXPECT_EQ(names(ResourceUtils::BestReward(rewards, 3)), "CEA");
    EXPECT_EQ(names(ResourceUtils::BestReward(rewards, 10)), "CEAD");
    EXPECT_EQ(names(ResourceUtils::WorstReward(rewards, 3)), "ADC");
    EXPECT_EQ(names(ResourceUtils::BestReward(rewards, 0)), "");
    EXPECT_EQ(names(ResourceUtils::BestReward(rewards, -1)), "");
    for (auto& r : rewards) r->collectable = false;
    EXPECT_EQ(names(ResourceUtils::BestReward(rewards, 3)), "");
}

TEST_F(RewardsTest, TheHandlersHostServesOneStorePerClassAndNeverASecondOne) {
    Ref<SceneObject> root = ResourceHandlerCreator::HandlersRoot();
    EXPECT_EQ(root, ResourceHandlerCreator::HandlersRoot());
    EXPECT_EQ(root->name(), "ResourceHandlers");

    // Written before the handler is first requested, so that its load finds 70.
    engine::SaveFiles::Save("CURRENCY_MAIN", 70, CurrenciesSaveFilePath);
    Ref<MainMoneyHandler> hosted = ResourceHandlerCreator::GetHandler<MainMoneyHandler>();
    EXPECT_EQ(&hosted->sceneObject(), root.Get());
    EXPECT_EQ(hosted, ResourceHandlerCreator::GetHandler<MainMoneyHandler>());
    EXPECT_EQ(hosted, MainMoneyHandler::Instance()) << "the hosted store is the instance";
    EXPECT_EQ(hosted->Balance(), 70) << "and it loaded, so its first write keeps the save";

    Restart();
    // The order is reversed after the restart: the instance exists first, so the host must hand it
    // out and not add a component of its own.
    Ref<MainMoneyHandler> instance = MainMoneyHandler::Instance();
    EXPECT_EQ(ResourceHandlerCreator::GetHandler<MainMoneyHandler>(), instance);
    EXPECT_FALSE(ResourceHandlerCreator::HandlersRoot()->GetComponent<MainMoneyHandler>());

    Destroy(ResourceHandlerCreator::HandlersRoot());
    Step();
    EXPECT_TRUE(ResourceHandlerCreator::HandlersRoot()) << "a destroyed host is made again";
}

}  // namespace
}  // namespace game
