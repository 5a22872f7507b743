/*
 * Checks how a state entity follows the game state: SetGameState hides the entity of the state
 * being left at once, while the show of the entered one waits for the late pass of a frame, which
 * the tests run with Step. A show switches the entity's content on and moves the camera to its
 * point, and the matching hide switches the content off and gives the camera back. Entities reach
 * the camera through a seam that Prepare fills with a fake rig, and the shared journal records the
 * order of shows and hides. Prepare must run again after each engine reset, before new entities
 * are made.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/states/GameStateEntity.h"
#include "framework/core/states/GameStateManager.h"
#include "framework/core/states/GameStateSeams.h"
#include "framework/core/states/IGameStateCameraRig.h"
#include "support/EngineTest.h"

namespace game {
namespace {

// What happened in which frame, across entities and the frame's own callbacks.
std::vector<std::string> journal;

// Appends the frame number, so an entry like "GunsEntity show 1" fixes both the order and the
// frame. Two entries with the same number happened in the same frame.
void Note(const std::string& what) {
    journal.push_back(what + " " + std::to_string(Time::frameCount()));
}

class FakeRig : public IGameStateCameraRig {
public:
    std::string type = "Default";
    Ref<Transform> target;
    // Grows on each request, even when the name equals the current type, so an empty list proves
    // that no switch was asked for.
    std::vector<std::string> presetSwitches;

    std::string CurrentCameraType() const override { return type; }
    void SetNewCameraInfo(const std::string& newType) override {
        presetSwitches.push_back(newType);
        type = newType;
    }
    Ref<Transform> CurrentTarget() const override { return target; }
    void SetCurrentTarget(Ref<Transform> newTarget) override { target = newTarget; }
};

// Two entity classes, as each is its own singleton.
template <class T>
class ProbeEntity : public GameStateEntity<T> {
public:
    // Has to run before Initialize reads the fields, as that step switches the state object off.
    // MakeEntity therefore calls it right after adding the component and only then asks for
    // Instance().
    void Setup(GameState state, Ref<SceneObject> stateObject, Ref<Transform> cameraPoint, std::string cameraType) {
        this->_gameState = state;
        this->_stateObject = stateObject;
        this->_cameraPoint = cameraPoint;
        this->_cameraType = std::move(cameraType);
    }
    bool IsActive() const { return this->_isActive; }
    // Counts the calls that reach Show; a queued show that gets dropped leaves it unchanged.
    int shows = 0;

    // Writes its entry before the base class acts, so the journal gives the moment the show began.
    void Show() override {
        ++shows;
        Note(this->sceneObject().name() + " show");
        GameStateEntity<T>::Show();
    }
    void Hide() override {
        Note(this->sceneObject().name() + " hide");
        GameStateEntity<T>::Hide();
    }
};

class GunsEntity : public ProbeEntity<GunsEntity> {
    ENGINE_TYPE(GunsEntity, ProbeEntity<GunsEntity>)
};

class MenuEntity : public ProbeEntity<MenuEntity> {
    ENGINE_TYPE(MenuEntity, ProbeEntity<MenuEntity>)
};

// Runs code inside a frame's Update, where the game changes its state.
class FrameProbe : public Behaviour {
    ENGINE_TYPE(FrameProbe, Behaviour)

public:
    // Runs in one Update only; a test sets it again for another frame.
    std::function<void()> onUpdate;

protected:
    void Update() override {
        // The exchange empties the member before the call, so the action can't repeat in the next
        // frame and may itself store a new one.
        if (onUpdate) std::exchange(onUpdate, {})();
    }
};

class GameStateEntityTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Prepare();
    }
    // The world of each test; a table of cases resets the engine and calls it again (the log is kept).
    void Prepare() {
        // The journal is a global that outlives the fixture, so entries of an earlier test or
        // table case would otherwise stay in it.
        journal.clear();
        points.clear();
        contents.clear();
        rig = std::make_shared<FakeRig>();
        // The lambda holds its own shared pointer, so the rig lives as long as the seam can hand
        // it out, even once the fixture's member points to a newer one.
        GameStateSeams::cameraRig = [held = rig] { return held.get(); };
        manager = GameStateManager::Instance();
        // Stands for the camera's target before any entity takes it; a hide is expected to bring
        // the rig back to this point.
        origin = &SceneObject::Create("LevelFollowPoint")->transform();
        rig->target = origin;
    }

    // Derives the names from the type: GunsEntity gets the objects "GunsEntityContent" and
    // "GunsEntityPoint", and "GunsEntity" is the key in both maps. Make one entity of a class per
    // world, since a second would overwrite those entries. Without a camera point a null reference
    // is stored.
    template <class E>
    Ref<E> MakeEntity(GameState state, bool withCameraPoint = true, std::string cameraType = "") {
        std::string name(E::StaticType().name);
        Ref<SceneObject> stateObject = SceneObject::Create(name + "Content");
        Ref<Transform> point =
            withCameraPoint ? Ref<Transform>(&SceneObject::Create(name + "Point")->transform()) : Ref<Transform>();
        SceneObject::Create(name)->AddComponent<E>()->Setup(state, stateObject, point, std::move(cameraType));
        Ref<E> entity = E::Instance();
        points[name] = point;
        contents[name] = stateObject;
        return entity;
    }
    Ref<Transform> PointOf(const std::string& name) { return points[name]; }
    // Pass only names that MakeEntity has stored: an unknown key would insert a null reference,
    // which is then dereferenced.
    bool ContentActive(const std::string& name) { return contents[name]->activeSelf(); }

    std::shared_ptr<FakeRig> rig;
    Ref<GameStateManager> manager;
    Ref<Transform> origin;
    std::map<std::string, Ref<Transform>> points;
    std::map<std::string, Ref<SceneObject>> contents;
};

TEST_F(GameStateEntityTest, StartsHiddenAndFollowsItsStateFromTheLatePassOn) {
    // Puts the game in another state first, so that setting Guns below is a real change.
    manager->SetGameState(GameState::Menu);
    Ref<GunsEntity> guns = MakeEntity<GunsEntity>(GameState::Guns);
    EXPECT_FALSE(guns->IsActive());
    EXPECT_FALSE(ContentActive("GunsEntity")) << "Initialize switches the state object off";

    manager->SetGameState(GameState::Guns);
    EXPECT_FALSE(guns->IsActive()) << "the show waits for the late pass";
    Step();
    EXPECT_TRUE(guns->IsActive());
    EXPECT_TRUE(ContentActive("GunsEntity"));

    manager->SetGameState(GameState::Menu);
    EXPECT_FALSE(guns->IsActive()) << "the hide is at once";
    EXPECT_FALSE(ContentActive("GunsEntity"));
    // Both entries carry frame 1, because the hide came after the first Step and before the next.
    EXPECT_EQ(journal, (std::vector<std::string>{"GunsEntity show 1", "GunsEntity hide 1"}));
}

TEST_F(GameStateEntityTest, AnEntityCreatedInItsCurrentStateIsNotShown) {
    manager->SetGameState(GameState::Guns);
    Step();
    Ref<GunsEntity> guns = MakeEntity<GunsEntity>(GameState::Guns);
    // Gives several late passes a chance to show it: a show follows from a change of state, not
    // from the state found at creation.
    Step(3);
    EXPECT_FALSE(guns->IsActive());
    EXPECT_FALSE(ContentActive("GunsEntity"));
    EXPECT_EQ(guns->shows, 0);
}

TEST_F(GameStateEntityTest, WithinOneFrameTheHideComesAtOnceAndTheShowLaterInThatFrame) {
    Ref<GunsEntity> guns = MakeEntity<GunsEntity>(GameState::Guns);
    Ref<MenuEntity> menu = MakeEntity<MenuEntity>(GameState::Menu);
    manager->SetGameState(GameState::Menu);
    Step();
    ASSERT_TRUE(menu->IsActive());
    ASSERT_EQ(rig->target, PointOf("MenuEntity"));
    // Drops the menu's own show from frame 1, leaving only what happens in frame 2.
    journal.clear();

    FrameProbe* probe = SceneObject::Create("Probe")->AddComponent<FrameProbe>();
    // Runs in the Update of frame 2, ahead of that frame's late pass. The note after the change
    // finds both entities off: the menu has already hidden and the guns are still queued.
    probe->onUpdate = [this, guns, menu] {
        manager->SetGameState(GameState::Guns);
        Note(std::string("state set, menu ") + (menu->IsActive() ? "on" : "off") + ", guns " +
             (guns->IsActive() ? "on" : "off"));
    };
    Step();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"MenuEntity hide 2", "state set, menu off, guns off 2", "GunsEntity show 2"}));
    EXPECT_TRUE(guns->IsActive());
    // The menu gave the camera back before the shop took it, so the shop remembers the level's own point.
    EXPECT_EQ(rig->target, PointOf("GunsEntity"));
    // No entity belongs to Game here, so only the guns' hide touches the camera.
    manager->SetGameState(GameState::Game);
    EXPECT_EQ(rig->target, origin);
}

TEST_F(GameStateEntityTest, ShowingMovesTheCameraAndHidingRestoresTheTargetButNotThePreset) {
    MakeEntity<GunsEntity>(GameState::Guns, true, "WeaponShopCamera");
    manager->SetGameState(GameState::Guns);
    Step();
    EXPECT_EQ(rig->presetSwitches, (std::vector<std::string>{"WeaponShopCamera"}));
    EXPECT_EQ(rig->target, PointOf("GunsEntity"));

    manager->SetGameState(GameState::Menu);
    EXPECT_EQ(rig->target, origin);
    EXPECT_EQ(rig->type, "WeaponShopCamera") << "the preset is not switched back";
    EXPECT_EQ(rig->presetSwitches.size(), 1u);
}

TEST_F(GameStateEntityTest, ThePresetIsSwitchedOnlyWhenNamedAndDifferent) {
    struct Case {
        const char* cameraType;
        const char* rigType;
        std::vector<std::string> expectedSwitches;
    };
    const Case cases[] = {
        {"WeaponShopCamera", "Default", {"WeaponShopCamera"}},
        {"WeaponShopCamera", "WeaponShopCamera", {}},
        {"", "Default", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("entity '") + c.cameraType + "', rig '" + c.rigType + "'");
        // Each case needs a fresh world, since the entity is a singleton and the rig's list of
        // switches must start empty.
        engine::Reset();
        Prepare();
        // Written straight to the field, as SetNewCameraInfo would record the setup itself as a
        // switch.
        rig->type = c.rigType;
        MakeEntity<GunsEntity>(GameState::Guns, false, c.cameraType);
        manager->SetGameState(GameState::Guns);
        Step();
        EXPECT_EQ(rig->presetSwitches, c.expectedSwitches);
        EXPECT_EQ(rig->target, origin) << "without a camera point the target stays";
        manager->SetGameState(GameState::Menu);
        EXPECT_EQ(rig->target, origin);
    }
}

TEST_F(GameStateEntityTest, WithoutARigTheEntityStillSwitchesItsContent) {
    // The seam can lack a rig in two ways: no function at all, or a function that returns null.
    const std::function<IGameStateCameraRig*()> noRigs[] = {nullptr, [] { return (IGameStateCameraRig*)nullptr; }};
    for (const auto& noRig : noRigs) {
        engine::Reset();
        Prepare();
        // Must follow Prepare, which installs the fake rig again.
        GameStateSeams::cameraRig = noRig;
        MakeEntity<GunsEntity>(GameState::Guns, true, "WeaponShopCamera");
        manager->SetGameState(GameState::Guns);
        Step();
        EXPECT_TRUE(ContentActive("GunsEntity"));
        manager->SetGameState(GameState::Menu);
        EXPECT_FALSE(ContentActive("GunsEntity"));
        // The fake rig still exists but can't be reached through the seam, so its untouched fields
        // show that nothing used it.
        EXPECT_EQ(rig->target, origin);
        EXPECT_TRUE(rig->presetSwitches.empty());
    }
}

// Entering the state twice before the late pass queues two shows. The second used to take the entity's own point
// for the one it replaced, so the hide left the camera on the shop.
TEST_F(GameStateEntityTest, ASecondQueuedShowKeepsThePointTheFirstReplaced) {
    Ref<GunsEntity> guns = MakeEntity<GunsEntity>(GameState::Guns);
    manager->SetGameState(GameState::Guns);
    manager->SetGameState(GameState::Menu);
    manager->SetGameState(GameState::Guns);
    // By the late pass the state is Guns again, so neither of the two queued shows counts as
    // outdated. The first replaces the origin with the shop's point and the second finds that
    // point already set.
    Step();
    EXPECT_EQ(guns->shows, 2) << "both queued shows run";
    EXPECT_EQ(rig->target, PointOf("GunsEntity"));

    manager->SetGameState(GameState::Menu);
    EXPECT_EQ(rig->target, origin);
}

// A show queued for a state that was left before the late pass would switch on a part of a state the game is not in.
TEST_F(GameStateEntityTest, AQueuedShowIsDroppedWhenItsStateWasLeftBeforeThePass) {
    Ref<GunsEntity> guns = MakeEntity<GunsEntity>(GameState::Guns, true, "WeaponShopCamera");
    manager->SetGameState(GameState::Guns);
    manager->SetGameState(GameState::Menu);
    // The pass finds the state at Menu and drops the show. The second frame confirms that it was
    // not merely postponed.
    Step(2);
    EXPECT_EQ(guns->shows, 0);
    EXPECT_FALSE(guns->IsActive());
    EXPECT_FALSE(ContentActive("GunsEntity"));
    EXPECT_EQ(rig->target, origin);
    EXPECT_TRUE(rig->presetSwitches.empty());

    manager->SetGameState(GameState::Guns);
    Step();
    EXPECT_TRUE(guns->IsActive()) << "a later entry shows it as usual";
}

TEST_F(GameStateEntityTest, ADestroyedEntityStopsFollowingTheState) {
    Ref<GunsEntity> guns = MakeEntity<GunsEntity>(GameState::Guns);
    Destroy(guns->sceneObject());
    // Lets the destruction complete before the state changes, so the change meets a manager whose
    // entity is already gone.
    Step();
    manager->SetGameState(GameState::Guns);
    Step();
    EXPECT_FALSE(guns);
    EXPECT_EQ(rig->target, origin);
}

}  // namespace
}  // namespace game
