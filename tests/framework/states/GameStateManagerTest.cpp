/*
 * Checks the state manager's transitions: a change first updates the current and previous state,
 * then runs at most one registered callback for that pair, then raises OnGameStateChanged.
 * RegisterState takes the state being entered first and the one being left second. The fixture's
 * journal collects callbacks and events in one list, so comparing it checks their order as well as
 * their number. The later tests reset the engine to put a local manager in place of the plain one,
 * and after that the fixture's own manager reference must not be used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/states/GameStateManager.h"
#include "framework/core/states/GameStateSeams.h"
#include "framework/core/states/LocalGameStateManager.h"
#include "framework/ui/ScreensTestSupport.h"
#include "gameplay/screens/GameScreen.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class GameStateManagerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        manager = GameStateManager::Instance();
        // Subscribed before a test registers its callbacks, yet the callbacks come first in the
        // journal, so that order is the manager's rule and not the order of subscription.
        manager->OnGameStateChanged.Add([this](GameState state) { journal.push_back("event " + Name(state)); });
    }
    // Looks the value up in the enum's name table and gives "?" for one the table lacks, so a
    // failed comparison stays readable.
    static std::string Name(GameState state) {
        for (const engine::EnumValue& value : engine::EnumNames<GameState>::values) {
            if (value.value == static_cast<int64_t>(state)) return std::string(value.name);
        }
        return "?";
    }
    // Copies the text into the callback, which runs long after this call has returned.
    std::function<void()> Note(std::string what) {
        return [this, what] { journal.push_back(what); };
    }

    Ref<GameStateManager> manager;
    std::vector<std::string> journal;
};

TEST_F(GameStateManagerTest, StartsInNoneAndRemembersThePreviousState) {
    EXPECT_EQ(manager->GameState(), GameState::None);
    EXPECT_EQ(manager->PrevState(), GameState::None);

    manager->SetGameState(GameState::Menu);
    manager->SetGameState(GameState::Guns);
    EXPECT_EQ(manager->GameState(), GameState::Guns);
    EXPECT_EQ(manager->PrevState(), GameState::Menu);
    EXPECT_EQ(journal, (std::vector<std::string>{"event Menu", "event Guns"}));
}

TEST_F(GameStateManagerTest, SettingTheCurrentStateAgainChangesNothing) {
    // Fires on the way from Menu to Game. Had the repeated set below counted as a change, the
    // journal would hold a second "event Game" and the previous state would be Game.
    manager->RegisterState(GameState::Game, GameState::Menu, Note("callback"));
    manager->SetGameState(GameState::Menu);
    manager->SetGameState(GameState::Game);
    manager->SetGameState(GameState::Game);

    EXPECT_EQ(journal, (std::vector<std::string>{"event Menu", "callback", "event Game"}));
    EXPECT_EQ(manager->PrevState(), GameState::Menu) << "a repeated set must not make the state its own previous";
}

TEST_F(GameStateManagerTest, TheTransitionCallbackRunsBeforeTheEventAndSeesTheNewStates) {
    GameState seenState = GameState::None, seenPrev = GameState::None;
    // Capturing the locals by reference works because the callback runs inside SetGameState, while
    // they are still in scope.
    manager->RegisterState(GameState::Finish, GameState::Game, [&] {
        seenState = manager->GameState();
        seenPrev = manager->PrevState();
        journal.push_back("callback");
    });
    manager->SetGameState(GameState::Game);
    manager->SetGameState(GameState::Finish);

    EXPECT_EQ(journal, (std::vector<std::string>{"event Game", "callback", "event Finish"}));
    EXPECT_EQ(seenState, GameState::Finish);
    EXPECT_EQ(seenPrev, GameState::Game);
}

TEST_F(GameStateManagerTest, OnlyTheFirstRegistrationMatchingThePreviousStateRuns) {
    struct Case {
        const char* name;
        GameState from;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"first of two for (Menu, Guns)", GameState::Guns, {"from Guns 1", "event Menu"}},
        {"(Menu, Game) only from Game", GameState::Game, {"from Game", "event Menu"}},
        {"no registration matches", GameState::Shop, {"event Menu"}},
    };
    manager->RegisterState(GameState::Menu, GameState::Game, Note("from Game"));
    manager->RegisterState(GameState::Menu, GameState::Guns, Note("from Guns 1"));
    manager->RegisterState(GameState::Menu, GameState::Guns, Note("from Guns 2"));
    // The cases share one manager and its registrations. Each ends in Menu, so entering the next
    // starting state is again a real change.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->SetGameState(c.from);
        // Removes the event raised by entering the starting state; only the move to Menu is
        // compared.
        journal.clear();

        manager->SetGameState(GameState::Menu);
        EXPECT_EQ(journal, c.expected);
    }
}

TEST_F(GameStateManagerTest, AnArrayRegistersOncePerElementInArrayOrder) {
    // Guns is listed twice and so takes two entries, but coming from Guns still journals "array"
    // once, because the search stops at the first match.
    manager->RegisterState(GameState::Menu, std::vector<GameState>{GameState::Guns, GameState::Shop, GameState::Guns},
                           Note("array"));
    manager->RegisterState(GameState::Menu, GameState::Shop, Note("single"));

    struct Case {
        GameState from;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {GameState::Guns, {"array", "event Menu"}},
        {GameState::Shop, {"array", "event Menu"}},  // the array's entry comes before the later single one
        {GameState::Game, {"event Menu"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.from));
        manager->SetGameState(c.from);
        journal.clear();
        manager->SetGameState(GameState::Menu);
        EXPECT_EQ(journal, c.expected);
    }

    manager->RegisterState(GameState::Finish, std::vector<GameState>{}, Note("never"));
    manager->SetGameState(GameState::Finish);
    EXPECT_EQ(journal.back(), "event Finish") << "an empty array registers nothing";
}

TEST_F(GameStateManagerTest, AnEmptyCallbackStillTakesItsPairsTurn) {
    // The empty callback matches first and ends the search, so "second" doesn't run. The manager
    // must also not call it, since an empty std::function throws.
    manager->RegisterState(GameState::Game, GameState::Menu, nullptr);
    manager->RegisterState(GameState::Game, GameState::Menu, Note("second"));
    manager->SetGameState(GameState::Menu);
    journal.clear();

    manager->SetGameState(GameState::Game);
    EXPECT_EQ(journal, (std::vector<std::string>{"event Game"}));
}

TEST_F(GameStateManagerTest, ACallbackMayRegisterMoreStatesWhileItRuns) {
    // The pairs added here are for coming from Finish, so none of them matches the move from None
    // that is under way.
    manager->RegisterState(GameState::Game, GameState::None, [this] {
        // Enough registrations to move the list the running callback came from.
        for (int i = 0; i < 64; ++i) manager->RegisterState(GameState::Game, GameState::Finish, nullptr);
        // Reads the captured fixture pointer after the list has grown. If the manager ran the
        // callback in place inside its list, a reallocation would have destroyed it by now.
        journal.push_back("grew");
    });
    manager->SetGameState(GameState::Game);
    EXPECT_EQ(journal, (std::vector<std::string>{"grew", "event Game"}));
}

TEST_F(GameStateManagerTest, SpecificInstanceIsTheManagerViewedAsTheAskedType) {
    EXPECT_EQ(GameStateManager::SpecificInstance<GameStateManager>(), manager);
    EXPECT_FALSE(GameStateManager::SpecificInstance<LocalGameStateManager>()) << "the plain manager is no local one";

    engine::Reset();
    // Placed in the scene before anyone asks for the instance, so the lookup finds this component
    // and no plain manager is made.
    SceneObject::Create("GameStateManager")->AddComponent<LocalGameStateManager>();
    Ref<LocalGameStateManager> local = GameStateManager::SpecificInstance<LocalGameStateManager>();
    ASSERT_TRUE(local);
    EXPECT_EQ(Ref<GameStateManager>(local), GameStateManager::Instance());

    Destroy(local->sceneObject());
    // The destruction takes effect during the frame, so the null check has to come after it.
    Step();
    EXPECT_FALSE(GameStateManager::SpecificInstance<LocalGameStateManager>()) << "a destroyed manager reads as null";
}

TEST_F(GameStateManagerTest, TheLocalManagerShowsTheGameScreenWhenTheShopGivesWayToTheMenu) {
    // Removes the plain manager made in SetUp, so that the local one can become the instance.
    engine::Reset();
    screenstest::ScreensWorld screens;
    screens.Template<GameScreen>();
    ScreensManager& screensManager = screens.Manager();
    SceneObject::Create("GameStateManager")->AddComponent<LocalGameStateManager>();
    Ref<GameStateManager> local = GameStateManager::Instance();
    auto shown = [&] { return screensManager.GetCurrentScreen<GameScreen>() ? 1 : 0; };

    struct Case {
        GameState from;
        int expectedShows;
    };
    // Only the move from Guns to Menu is expected to show the screen; the other three starting
    // states leave it hidden.
    const Case cases[] = {{GameState::Guns, 1}, {GameState::Game, 0}, {GameState::Shop, 0}, {GameState::None, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.from));
        local->SetGameState(c.from);
        // Hides what an earlier case has shown. Without it the screen from the Guns case would
        // still be current and the Game case would read 1 instead of 0.
        screensManager.HideScreen<GameScreen>();
        local->SetGameState(GameState::Menu);
        EXPECT_EQ(shown(), c.expectedShows);
    }
}

TEST_F(GameStateManagerTest, AResetEmptiesTheSeams) {
    GameStateSeams::cameraRig = [] { return static_cast<IGameStateCameraRig*>(nullptr); };
    // Clearing the seams here keeps a function set by one test, and whatever it captured, from
    // reaching the next.
    engine::Reset();
    EXPECT_FALSE(GameStateSeams::cameraRig);
    // The accessor copes with an empty seam and returns null, so callers need to check only the
    // pointer.
    EXPECT_EQ(GameStateSeams::CameraRig(), nullptr);
}

}  // namespace
}  // namespace game
