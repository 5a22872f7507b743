/*
 * Hits single parts of an enemy's puppet body and checks the effect on its muscle groups, on the
 * enemy's animator and movement, and on the strength of the pushes. SetUp readies the enemy; Make
 * copies the content's puppet, links it to that enemy and calls Initialize last, so that groups
 * supplied by a test are in place by then. Hit delivers the damage and waits out the pushes, after
 * which Attached and Legs read the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "gameplay/characters/CharacterFixture.h"
#include "gameplay/characters/animation/EnemyAnimatorController.h"
#include "gameplay/characters/puppet/PuppetController.h"
#include "gameplay/characters/ragdoll/RagdollSettings.h"

namespace game {
namespace {

using engine::PuppetBehaviourState;
using engine::PuppetState;
using testing::SetField;

// The content's enemy puppet body: a pelvis with a shin on each side, each a muscle and a body part.
struct EnemyPuppet {
    Ref<PuppetController> controller;
    Ref<engine::PuppetMaster> master;
    Ref<engine::PuppetBehaviour> behaviour;
    Ref<CollisionEntity> parts[3];  // pelvis, left shin, right shin
};

class PuppetControllerTest : public testing::CharacterContentTest {
protected:
    void SetUp() override {
        CharacterContentTest::SetUp();
        Ground();
        enemy = Spawn<Enemy>("EnemyRunner");
        enemy->Initialize();
        Step();
    }

    // A copy of the content's puppet for the test's enemy; `groups`, when given, replace the template's (they are
    // named from the puppet's parts).
    EnemyPuppet Make(const std::function<std::vector<RagdollMuscleGroup>(const EnemyPuppet&)>& groups = {}) {
        Ref<SceneObject> source = Resources::LoadTemplate("Characters/EnemyPuppet");
        EXPECT_TRUE(source);
        // EXPECT_TRUE records a failure but does not stop, and ASSERT_TRUE cannot be used in a
        // function that returns a value, so an empty puppet is returned before the null source is
        // dereferenced.
        if (!source) return {};
        Ref<SceneObject> copy = Instantiate(*source, Vector3(20, 0, 0), Quaternion::identity());
        EnemyPuppet puppet;
        puppet.controller = copy->GetComponent<PuppetController>();
        puppet.master = copy->GetComponent<engine::PuppetMaster>();
        puppet.behaviour = copy->GetComponent<engine::PuppetBehaviour>();
        // The order fixes the index that Hit takes: 1 is the left shin and 2 the right. The left
        // shin is also read as muscle 1 of the master, so the two orders have to agree.
        const char* names[3] = {"Pelvis", "LeftShin", "RightShin"};
        for (int i = 0; i < 3; ++i) puppet.parts[i] = copy->transform().Find(names[i])->GetComponent<CollisionEntity>();
        SetField(*puppet.controller, "_enemyCharacter", enemy);
        if (groups) SetField(*puppet.controller, "_ragdollMuscleGroups", groups(puppet));
        Step();
        puppet.controller->Initialize();
        return puppet;
    }

    static RagdollMuscleGroup Group(MuscleGroup which, const Ref<CollisionEntity>& part, int health) {
        RagdollMuscleGroup group;
        group.Group = which;
        group.Muscles = {part};
        group.Health = health;
        group.MuscleRemoveModeOnKill = engine::MuscleRemoveMode::Explode;
        return group;
    }

    // A hit and the frames of its pushes.
    void Hit(const EnemyPuppet& puppet, int part, bool canHit) {
        puppet.controller->TryDamage(puppet.parts[part], {0, 0, 1}, puppet.parts[part]->transform().position(), 1,
                                     canHit);
        Step(RagdollSettings::Instance()->ForceIterationCount() + 2);
    }

    // Returns null once the group is gone, which is how the tests see a lost limb. Ask again after
    // each hit, since a hit can change the list the pointer leads into.
    static const RagdollMuscleGroup* Attached(const EnemyPuppet& puppet, MuscleGroup which) {
        for (const RagdollMuscleGroup& group : puppet.controller->CurrentGroups()) {
            if (group.Group == which) return &group;
        }
        return nullptr;
    }

    float Legs() const { return enemy->EnemyAnimatorController()->Animator()->GetFloat("Legs"); }

    Ref<Enemy> enemy;
};

// The left leg starts with health 2: the first counted hit leaves 1, the uncounted one leaves it
// at 1, and the second counted one removes the group. Legs reads 1 with one leg lost and 0 with
// both.
TEST_F(PuppetControllerTest, AGroupOfTwoHitsGoesAtTheSecondCountedHitAndLosingBothLegsDropsTheEnemy) {
    EnemyPuppet puppet = Make();  // the template's groups: a left leg of two hits, a right leg of one
    const float legsBefore = Legs();

    Hit(puppet, 1, true);
    ASSERT_TRUE(Attached(puppet, MuscleGroup::LeftLeg));
    EXPECT_EQ(Attached(puppet, MuscleGroup::LeftLeg)->Health, 1);
    Hit(puppet, 1, false);
    ASSERT_TRUE(Attached(puppet, MuscleGroup::LeftLeg)) << "a hit that does not count only pushes";
    EXPECT_EQ(Attached(puppet, MuscleGroup::LeftLeg)->Health, 1);
    EXPECT_EQ(Legs(), legsBefore);

    // Puts the behaviour back to Puppet whatever the earlier pushes did to it, so the decisive hit
    // starts from a known state.
    puppet.behaviour->SetState(PuppetBehaviourState::Puppet);
    Hit(puppet, 1, true);
    EXPECT_FALSE(Attached(puppet, MuscleGroup::LeftLeg)) << "blown off";
    EXPECT_FALSE(puppet.master->muscles()[1].inPuppet);
    EXPECT_FALSE(puppet.parts[1]->enabled());
    EXPECT_EQ(Legs(), 1);

    Hit(puppet, 2, true);
    EXPECT_FALSE(Attached(puppet, MuscleGroup::RightLeg));
    EXPECT_EQ(Legs(), 0);
    EXPECT_EQ(puppet.behaviour->state(), PuppetBehaviourState::Unpinned);
    EXPECT_GT(enemy->HealthComponent()->CurrentHealth(), 0) << "legs are no kill";
}

TEST_F(PuppetControllerTest, APartWithoutAMuscleIsPushedWithAFifthOnceThePuppetIsDead) {
    EnemyPuppet puppet = Make();
    Ref<SceneObject> loose = SceneObject::Create("Loose");
    loose->transform().SetPosition({-20, 5, 0});
    Ref<engine::Rigidbody> body = loose->AddComponent<engine::Rigidbody>();
    // Without gravity, and with the velocity zeroed before each pass, the speed measured along z
    // comes from the push alone.
    body->SetUseGravity(false);
    loose->AddComponent<engine::BoxCollider>();
    Ref<CollisionEntity> part = loose->AddComponent<CollisionEntity>();
    SetField(*part, "_rigidbody", body);
    float speeds[2] = {};
    for (int dead = 0; dead < 2; ++dead) {
        puppet.master->SetState(dead ? PuppetState::Dead : PuppetState::Alive);
        body->SetVelocity(Vector3::zero());
        puppet.controller->TryDamage(part, {0, 0, 100}, body->position(), 1, true);
        Step();
        speeds[dead] = body->velocity().z;
    }
    // Guards the division below and proves that the living puppet's push arrived. Comparing a
    // ratio keeps the test independent of the force settings: dead over alive has to be 0.2.
    ASSERT_GT(speeds[0], 0);
    EXPECT_NEAR(speeds[1] / speeds[0], 0.2f, 1e-3f);
}

TEST_F(PuppetControllerTest, AFallStopsTheEnemyWhichGetsUpAndMovesOnAfterTheirDelays) {
    // Movement is switched on first, so that finding it off below can be put down to the fall.
    enemy->SwitchMoveActivity(true);
    EnemyPuppet puppet = Make();
    puppet.behaviour->SetGetUpDelay(0.5f);
    clock().SetFrameDelta(0.1);
    puppet.behaviour->SetState(PuppetBehaviourState::Unpinned);
    Step();
    EXPECT_EQ(puppet.master->state(), PuppetState::Dead);
    EXPECT_FALSE(enemy->CharacterMovementBase()->IsActive());
    // 1 + 23 frames of 0.1 s are 2.4 s, and 3 more make 2.7 s, so getting up has to fall between
    // the two.
    Step(23);
    EXPECT_EQ(puppet.master->state(), PuppetState::Dead) << "2.5 s not yet up";
    Step(3);
    EXPECT_EQ(puppet.master->state(), PuppetState::Alive);
    EXPECT_FALSE(enemy->CharacterMovementBase()->IsActive());
    // 16 frames add 1.6 s, enough for the 1.5 s wait. That wait starts at getting up and not at
    // the fall, which is why movement was still off while the puppet was already alive.
    Step(16);
    EXPECT_TRUE(enemy->CharacterMovementBase()->IsActive()) << "moving again 1.5 s after getting up";
}

TEST_F(PuppetControllerTest, AGroupNamingAPartWithoutAMuscleIsAnError) {
    ExpectErrors();
    Ref<SceneObject> loose = SceneObject::Create("LooseHand");
    // This part belongs to an object that was never joined to the puppet, so no muscle matches it.
    // The object's name is what the log is searched for.
    Ref<CollisionEntity> part = loose->AddComponent<CollisionEntity>();
    Make([&](const EnemyPuppet&) { return std::vector<RagdollMuscleGroup>{Group(MuscleGroup::LeftArm, part, 1)}; });
    EXPECT_EQ(log.Count(engine::LogType::Error, "LooseHand"), 1u);
}

}  // namespace
}  // namespace game
