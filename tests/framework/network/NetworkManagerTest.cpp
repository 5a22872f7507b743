/*
 * Checks how the network manager follows the device's connection and tells its listeners about it.
 * A listener added by the fixture collects the raised values, which say whether there is a
 * network, not which kind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/network/NetworkManager.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::NetworkReachability;

class NetworkManagerTest : public test::EngineTest {
protected:
    // Changes only the simulated device; the manager learns of it at its next poll.
    void SetDevice(NetworkReachability value) { Engine().device().internetReachability = value; }

    Ref<NetworkManager> Manager() {
        Ref<NetworkManager> manager = NetworkManager::Instance();
        // Each call adds another listener, so a test that called this twice on one manager would
        // record every change twice.
        manager->OnNetworkReachabilityChanged.Add([this](bool hasNetwork) { raised.push_back(hasNetwork); });
        return manager;
    }

    std::vector<bool> raised;
};

TEST_F(NetworkManagerTest, EveryChangeRaisesWhetherThereIsANetwork) {
    SetDevice(NetworkReachability::ReachableViaLocalAreaNetwork);
    Ref<NetworkManager> manager = Manager();
    EXPECT_TRUE(manager->HasNetwork());

    struct Change {
        NetworkReachability to;
        std::vector<bool> raised;
    };
    // Each row starts from the state the row before it left, so their order matters. Repeating a
    // state raises nothing.
    const Change changes[] = {
        {NetworkReachability::ReachableViaLocalAreaNetwork, {}},
        {NetworkReachability::ReachableViaCarrierDataNetwork, {true}},
        {NetworkReachability::NotReachable, {false}},
        {NetworkReachability::NotReachable, {}},
        {NetworkReachability::ReachableViaLocalAreaNetwork, {true}},
    };
    for (const Change& change : changes) {
        raised.clear();
        manager->SetNetworkReachability(change.to);
        EXPECT_EQ(raised, change.raised) << static_cast<int>(change.to);
        EXPECT_EQ(manager->NetworkReachability(), change.to);
        EXPECT_EQ(manager->HasNetwork(), change.to != NetworkReachability::NotReachable);
    }
}

TEST_F(NetworkManagerTest, PollsAtOnceThenEverySecondOfRealTimeAlsoAtTimeScaleZero) {
    SetDevice(NetworkReachability::NotReachable);
    Ref<NetworkManager> manager = Manager();
    EXPECT_FALSE(manager->HasNetwork());
    EXPECT_TRUE(raised.empty()) << "the value read at creation raises nothing";

    engine::Time::SetTimeScale(0);
    SetDevice(NetworkReachability::ReachableViaCarrierDataNetwork);
    // At 60 frames a second, 59 frames fall just short of the next poll and two more pass it,
    // although scaled time stands still.
    Step(59);
    EXPECT_TRUE(raised.empty()) << "not before a second";
    Step(2);
    EXPECT_EQ(raised, std::vector<bool>{true});
    EXPECT_EQ(manager->NetworkReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);

    SetDevice(NetworkReachability::ReachableViaLocalAreaNetwork);
    Step(61);
    // The first true is from the earlier change, as the list is not cleared in between.
    EXPECT_EQ(raised, (std::vector<bool>{true, true})) << "carrier to local network is a change too";
}

}  // namespace
}  // namespace game
