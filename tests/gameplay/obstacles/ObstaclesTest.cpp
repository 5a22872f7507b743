/*
 * Stages small scenes around one hazard at a time and checks whom it harms, when, and with what
 * damage record. A test places objects on named layers, sets the hazard's fields, then either
 * calls TryActivate() or moves bodies into contact with Step(). Checks made before the next Step()
 * see the immediate effects; those after it see the delayed ones. A step lasts 0.02 s, so the step
 * counts below are really times. Tests that share a scene between several cases keep them metres
 * apart so that one does not disturb another.
 */
#include <string>
#include <vector>

#include "gameplay/characters/CharacterFixture.h"
#include "gameplay/characters/collisions/CollisionEntity.h"
#include "gameplay/obstacles/EjectorPlatformObstacle.h"
#include "gameplay/obstacles/ExplodeObject.h"
#include "gameplay/obstacles/HammerObstacle.h"
#include "gameplay/obstacles/ObstaclesActivator.h"
#include "gameplay/props/BreakableObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace game {
namespace {

using testing::SetField;

// A prop that records the harm it takes.
class RecordingDamaged : public Behaviour, public IDamaged {
    // Stores a copy of each DamageInfo and reacts in no other way, so the size of `hits` is the
    // number of Damage() calls and the entries can still be read once the bomb that caused them is
    // gone.
    ENGINE_TYPE(RecordingDamaged, Behaviour)

public:
    std::vector<DamageInfo> hits;
    void Damage(const DamageInfo& info) override { hits.push_back(info); }
    void Kill() override {}
};

// The base SetUp() runs first and the ground is added to what it prepared; the tests then put
// their own characters and hazards on top.
class ObstaclesTest : public testing::CharacterContentTest {
protected:
    void SetUp() override {
        CharacterContentTest::SetUp();
        Ground();
    }

    // The layer matters as much as the position, since hazards look for some of their victims by
    // layer. Callers add colliders and bodies themselves.
    static Ref<SceneObject> Object(const std::string& name, std::string_view layer, const Vector3& position) {
        Ref<SceneObject> object = SceneObject::Create(name);
        object->SetLayer(engine::Layers::NameToLayer(layer));
        object->transform().SetPosition(position);
        return object;
    }

    // A bomb as content makes one: a small sphere on a kinematic body on the "Obstacle" layer.
    static Ref<ExplodeObject> Bomb(const Vector3& position, float radius = 3) {
        Ref<SceneObject> bomb = Object("Bomb", LayersNames::Obstacle, position);
        bomb->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
        bomb->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        Ref<ExplodeObject> explode(bomb->AddComponent<ExplodeObject>());
        // These fields are set after AddComponent, so they must be in place before anything
        // activates the bomb. The 3 damage is what takes an enemy from 10 health to 7, and a
        // radius of 0 makes a bomb that reaches nothing.
        explode->_explodeRadius = radius;
        explode->_damageInfo.DamageType = DamageType::Explosion;
        explode->_damageInfo.Damage = 3;
        explode->_damageInfo.Force = 10;
        return explode;
    }

    // Initialize() comes before the enemy is handed out, so that tests can read its health and
    // hips at once. An unharmed one has 10 health.
    Ref<Enemy> ReadyEnemy(const Vector3& position) {
        Ref<Enemy> enemy = Spawn<Enemy>("EnemyRunner", position);
        enemy->Initialize();
        return enemy;
    }
};

TEST_F(ObstaclesTest, ABlastHitsCharactersButNeverThePlayerBreaksPropsAndHarmsTheRestOnceLater) {
    // Everything stands within the blast radius of 3: the enemy and the player 1.5 to either side,
    // the crate 1.5 ahead and the barrel 2 behind. What is spared is therefore spared by rule and
    // not by distance.
    Ref<ExplodeObject> bomb = Bomb({0, 1, 0});
    Ref<Enemy> enemy = ReadyEnemy({1.5f, 0, 0});
    Ref<Player> player = Spawn<Player>("Player", {-1.5f, 0, 0});
    player->Initialize();
    Ref<SceneObject> crate = Object("Crate", LayersNames::Breakable, {0, 1, 1.5f});
    crate->AddComponent<engine::BoxCollider>();
    Ref<BreakableObjects::BreakableObject> breakable(crate->AddComponent<BreakableObjects::BreakableObject>());
    // Two colliders on one object are one target.
    Ref<SceneObject> barrel = Object("Barrel", LayersNames::Default, {0, 1, -2});
    barrel->AddComponent<engine::BoxCollider>();
    barrel->AddComponent<engine::SphereCollider>();
    Ref<RecordingDamaged> damaged(barrel->AddComponent<RecordingDamaged>());
    Step();

    bomb->TryActivate();
    EXPECT_EQ(enemy->HealthComponent()->CurrentHealth(), 7);
    const DamageInfo& hit = enemy->HealthComponent()->LastDamageInfo();
    // For a character the hit point is the bomb's own centre, and the force direction is the unit
    // vector from there to the hips.
    EXPECT_EQ(hit.HitPoint, Vector3(0, 1, 0));
    EXPECT_EQ(hit.HitRigidbody, enemy->HipsRigidbody());
    EXPECT_LT(Vector3::Distance(hit.ForceDirection,
                                (enemy->HipsRigidbody()->transform().position() - Vector3(0, 1, 0)).normalized()),
              1e-4f);
    EXPECT_EQ(player->HealthComponent()->CurrentHealth(), player->HealthComponent()->StartHealth());
    EXPECT_TRUE(breakable->IsTriggered());
    EXPECT_TRUE(damaged->hits.empty()) << "props are hit after the delay";
    // The bomb is destroyed before its delayed hits fall due, so those hits must not depend on the
    // bomb still existing.
    Step();
    EXPECT_FALSE(bomb) << "gone at the end of its frame";

    Step(23);  // 0.48 s
    EXPECT_TRUE(damaged->hits.empty());
    // This brings the total to 26 steps, or 0.52 s, just past the half-second delay. One hit
    // rather than two shows that the barrel's two colliders were merged.
    Step(2);
    ASSERT_EQ(damaged->hits.size(), 1u);
    EXPECT_EQ(damaged->hits[0].DamageType, DamageType::Explosion);
    EXPECT_EQ(damaged->hits[0].Damage, 10);
    // The barrel lies at (0, 0, -2) from the bomb; the unit direction (0, 0, -1) times the force
    // of 10 gives (0, 0, -10). The enemy's direction above has length 1 instead.
    EXPECT_LT(Vector3::Distance(damaged->hits[0].ForceDirection, Vector3(0, 0, -10)), 1e-4f);
}

TEST_F(ObstaclesTest, BombsChainHalfASecondApartAfterEachIsGone) {
    // With 2 between neighbours and a radius of 3, the first bomb reaches the second but not the
    // third, which is 4 away. The third can only go off through the second.
    Ref<ExplodeObject> bombs[] = {Bomb({0, 1, 10}), Bomb({2, 1, 10}), Bomb({4, 1, 10})};
    // A bomb that reaches nothing, beside the chain.
    Ref<ExplodeObject> dud = Bomb({0, 1, 25}, 0);
    Ref<ExplodeObject> dudNeighbour = Bomb({0.5f, 1, 25});
    // A bomb that never activates keeps -1 and fails the time checks below.
    std::vector<float> times(3, -1);
    for (int i = 0; i < 3; ++i) bombs[i]->OnActivate.Add([&times, i] { times[i] = Time::time(); });
    Step();
    const float start = Time::time();
    bombs[0]->TryActivate();
    dud->TryActivate();
    Step(60);
    EXPECT_NEAR(times[0] - start, 0, 1e-6f);
    // The tolerance is a little over one 0.02 s step for each hop, because a delay can only end on
    // a step: 0.021 for the first hop and 0.041 for two.
    EXPECT_NEAR(times[1] - start, 0.5f, 0.021f);
    EXPECT_NEAR(times[2] - start, 1.0f, 0.041f);
    for (const Ref<ExplodeObject>& bomb : bombs) EXPECT_FALSE(bomb);
    EXPECT_FALSE(dudNeighbour->IsActive()) << "a radius of 0 reaches nothing";
}

TEST_F(ObstaclesTest, AnActiveObstacleIgnoresASecondTryButABombExplodesAgainWhenDamaged) {
    Ref<ExplodeObject> bomb = Bomb({0, 1, 20});
    int activations = 0;
    bomb->OnActivate.Add([&] { ++activations; });
    bomb->TryActivate();
    bomb->TryActivate();
    EXPECT_EQ(activations, 1);
    // No Step() has run since the activation, so the bomb still exists and can take damage.
    // Damage() sets it off again where a second TryActivate() did nothing.
    bomb->Damage(DamageInfo{});
    EXPECT_EQ(activations, 2);
}

TEST_F(ObstaclesTest, AnIgnoredObjectNeverSetsAHazardOffAndLinkedHazardsFollowTheirActivator) {
    Ref<SceneObject> ignored = Object("Ignored", LayersNames::Default, {-3, 1, -20});
    ignored->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    ignored->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    Ref<SceneObject> hazardObject = Object("Hazard", LayersNames::Default, {0, 1, -20});
    auto* volume = hazardObject->AddComponent<engine::BoxCollider>();
    volume->SetIsTrigger(true);
    Ref<ObstaclesActivator> activator(hazardObject->AddComponent<ObstaclesActivator>());
    // The two links run in opposite directions: the activator lists `listed` as an obstacle to set
    // off, while `follower` names the activator as the one it follows. Both stand 10 away from the
    // moving objects, so only the links can activate them.
    activator->_ignoreCollisionObjects = {ignored};
    Ref<ObstacleBase> listed(Object("Listed", LayersNames::Default, {0, 0, -30})->AddComponent<ObstacleBase>());
    Ref<ObstacleBase> follower(Object("Follower", LayersNames::Default, {0, 0, -30})->AddComponent<ObstacleBase>());
    activator->_obstacles = {listed};
    follower->_obstaclesForActivateCurrent = {Ref<ObstacleBase>(activator.Get())};
    Step();

    // Counts the steps that end with the object's centre inside the trigger. Without it, the check
    // that the ignored object set nothing off would also pass if the object had missed the volume.
    int framesInside = 0;
    auto pass = [&](const Ref<SceneObject>& object) {
        // 30 moves of 0.2 carry the object 6 along x, from -3 to 3, straight through the hazard at
        // 0.
        for (int i = 0; i < 30; ++i) {
            object->GetComponent<engine::Rigidbody>()->MovePosition(object->transform().position() +
                                                                    Vector3(0.2f, 0, 0));
            Step();
            if (volume->bounds().Contains(object->transform().position())) ++framesInside;
        }
    };
    pass(ignored);
    EXPECT_GT(framesInside, 0);
    EXPECT_FALSE(activator->IsActive()) << "the ignored object passed through it";

    // Same start, size and path as the ignored object, so being absent from the ignore list is the
    // only difference that counts.
    Ref<SceneObject> other = Object("Other", LayersNames::Default, {-3, 1, -20});
    other->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    other->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    pass(other);
    EXPECT_TRUE(activator->IsActive());
    EXPECT_TRUE(listed->IsActive());
    EXPECT_TRUE(follower->IsActive());
}

TEST_F(ObstaclesTest, AHammerSplatsOnlyLivingEnemiesWithoutSlowMotion) {
    for (bool dead : {false, true}) {
        SCOPED_TRACE(dead ? "dead" : "living");
        const float z = dead ? 40.0f : 30.0f;
        Ref<Enemy> enemy = ReadyEnemy({0, 0, z});
        Step();
        // The Default type recorded here must still be the last one after the hammer has passed,
        // which shows that a dead enemy takes no splat.
        if (dead) enemy->HealthComponent()->Kill(DamageType::Default, false);
        Ref<SceneObject> hammerObject = Object("Hammer", LayersNames::Default, {3, 1, z});
        auto* head = hammerObject->AddComponent<engine::BoxCollider>();
        head->SetSize({0.5f, 2, 2});
        head->SetIsTrigger(true);
        hammerObject->AddComponent<HammerObstacle>();
        // The head sweeps from x = 3 to x = -3 in steps of 0.2, less than its 0.5 width, so it
        // cannot jump over the enemy at 0.
        for (int i = 0; i < 30; ++i) {
            hammerObject->transform().SetPosition(hammerObject->transform().position() - Vector3(0.2f, 0, 0));
            Step();
        }
        EXPECT_FALSE(enemy->IsAlive());
        EXPECT_EQ(enemy->HealthComponent()->LastDamageInfo().DamageType, dead ? DamageType::Default : DamageType::Splat);
        EXPECT_EQ(Time::timeScale(), 1.0f) << "a splat has no slow motion";
    }
}

TEST_F(ObstaclesTest, AnEjectorHitsTheLivingCharactersInsideItsSphereOnly) {
    Ref<Enemy> inside = ReadyEnemy({0, 0, -40});
    Ref<Enemy> outside = ReadyEnemy({0, 0, -45});
    Ref<SceneObject> platform = Object("Ejector", LayersNames::Obstacle, {0, 0.5f, -40});
    auto* sphere = platform->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(2);
    sphere->SetIsTrigger(true);
    Ref<EjectorPlatformObstacle> ejector(platform->AddComponent<EjectorPlatformObstacle>());
    // The ejector is given its sphere explicitly. The radius of 2 takes in the enemy at the
    // platform but not the one 5 away; 4 damage leaves the first with 6 of 10 health.
    ejector->_collider = Ref<engine::SphereCollider>(sphere);
    ejector->_damageInfo.DamageType = DamageType::Default;
    ejector->_damageInfo.Damage = 4;
    Step();
    ejector->TryActivate();
    EXPECT_EQ(inside->HealthComponent()->CurrentHealth(), 6);
    EXPECT_EQ(outside->HealthComponent()->CurrentHealth(), 10);
}

// The hazards find a character through its own collider on the "Character" layer: each humanoid template gives it a
// body part of its own.
TEST_F(ObstaclesTest, AFallingHazardKillsTheEnemyItLandsOnWithSlowMotionButSparesThePlayer) {
    struct Row {
        const char* character;
        bool killed;
    };
    float z = 50;
    for (const Row row : {Row{"EnemyRunner", true}, Row{"EnemyShield", true}, Row{"Player", false}}) {
        SCOPED_TRACE(row.character);
        // A kill in the previous row leaves time slowed, which would spoil both this row's steps
        // and its time scale check.
        Time::SetTimeScale(1);
        Ref<CharacterBase> character = Spawn<CharacterBase>(row.character, {0, 0, z});
        character->Initialize();
        Step();
        Ref<SceneObject> hazard = Object("Hazard", LayersNames::Obstacle, {0, 2.6f, z});
        hazard->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
        // The body is left non-kinematic so that gravity drops the box from above the character's
        // head.
        hazard->AddComponent<engine::Rigidbody>();
        Ref<ObstacleBase> obstacle(hazard->AddComponent<ObstacleBase>());
        Step(40);
        EXPECT_TRUE(obstacle->IsActive()) << "the contact set it off";
        // For the player's row the obstacle must be active while the player lives, so the sparing
        // is not just a missed contact.
        EXPECT_EQ(character->IsAlive(), !row.killed);
        EXPECT_EQ(Time::timeScale() < 1.0f, row.killed) << "the kill slows time";
        z += 10;
    }
}

}  // namespace
}  // namespace game
