/*
 * Exposes enemies to the burn, freeze, swell and sheep effects by calling Damage with an exposure
 * time, then reads the progress left and the moment of the kill. Progress runs down from 1 to 0;
 * with the exposure time of 1 that Effect sets by default, an exposure of 0.4 leaves 0.6.
 * Completion and kill are separate events: burning, freezing and swelling kill some frames after
 * the exposure runs out, while the sheep effect kills at once. Effect spawns the enemy and wires
 * the component, and the test must then step a frame or call Initialize before the first Damage.
 * Frames last 0.02 s, so 50 of them make one second.
 */
#include <string>
#include <vector>

#include "gameplay/characters/CharacterFixture.h"
#include "gameplay/characters/animation/CharacterAnimatorControllerBase.h"
#include "gameplay/weapons/effects/FatnessComponent.h"
#include "gameplay/weapons/effects/FreezerComponent.h"
#include "gameplay/weapons/effects/IgniterComponent.h"
#include "gameplay/weapons/effects/SheepController.h"
#include "gameplay/weapons/effects/SheepnessComponent.h"
#include "meta/skins/visuals/CharacterSkinController.h"
#include "platform/render/Mesh.h"

namespace game {
namespace {

// Holds the one enemy under test and the helpers that equip it, so a test body deals only with
// exposure and outcome.
class EffectsTest : public testing::CharacterContentTest {
protected:
    // The ground is laid after the base set-up and before any test spawns an enemy to stand on it.
    void SetUp() override {
        CharacterContentTest::SetUp();
        Ground();
    }

    // An effect of the type on a fresh enemy, started (armed) by one frame.
    template <class T>
    Ref<T> Effect(float iteractionTime = 1) {
        // Enemies stand 3 units apart along x (0, 3, 6 and so on), so the rows of a looped test do
        // not overlap.
        enemy = Spawn<Enemy>("EnemyRunner", {3.0f * static_cast<float>(spawned++), 0, 0});
        enemy->Initialize();
        Ref<T> effect(enemy->sceneObject().AddComponent<T>());
        // The component is added by code and has no template data, so its character and exposure
        // time are set by hand before the first frame starts it.
        effect->_character = Ref<HumanoidBase>(enemy.Get());
        effect->_iteractionTime = iteractionTime;
        return effect;
    }

    // The enemy's skin controller without its full-body container.
    void DropFullBody() {
        // Must run before FatnessComponent::Initialize, where a missing body is reported. The
        // other skin containers stay.
        std::erase_if(enemy->CharacterSkinController()->_skinContainers,
                      [](const SkinContainerInfo& container) { return container.SkinType == SkinType::FullBody; });
    }

    // The enemy of the latest Effect call. A second call replaces it, so a loop must finish its
    // checks on one row before it asks for the next effect.
    Ref<Enemy> enemy;
    // Counts the spawns of one test and gives the next enemy its place on the x axis.
    int spawned = 0;
};

// Completion depends on the sum of the exposures, not on their number: 0.5 + 0.5 and four times
// 0.25 reach 1 without rounding, 0.7 + 0.7 passes it, and 0.3 + 0.3 leaves 0.4, so the effect
// stays active and the enemy lives.
TEST_F(EffectsTest, ExposureCompletesWhenItRunsOutAndKillsAfterTheDelay) {
    struct Case {
        const char* name;
        std::vector<float> steps;
        bool completes;
    };
    for (const Case& c : {Case{"exactly the exposure, in two streams", {0.5f, 0.5f}, true},
                          Case{"exactly, in quarters", {0.25f, 0.25f, 0.25f, 0.25f}, true},
                          Case{"more than enough", {0.7f, 0.7f}, true}, Case{"short of it", {0.3f, 0.3f}, false}}) {
        SCOPED_TRACE(c.name);
        Ref<IgniterComponent> igniter = Effect<IgniterComponent>();
        // One frame arms the effect before the first exposure.
        Step();
        for (float time : c.steps) {
            igniter->Damage(time);
            Step();  // the stream left and came back: the progress is kept
        }
        EXPECT_EQ(igniter->IsActive(), !c.completes);
        EXPECT_EQ(enemy->IsBurning(), c.completes);
        EXPECT_EQ(igniter->enabled(), !c.completes) << "a completed effect disables itself";
        if (c.completes) {
            // The comparison is exact on purpose: an exposure of 1.4 must also end at 0 and not at
            // a negative progress.
            EXPECT_EQ(igniter->Progress(), 0);
        }
        EXPECT_TRUE(enemy->IsAlive()) << "the kill waits";
        // With the frame stepped after the last exposure this makes 51 frames, just over a second,
        // which covers the delay of the kill.
        Step(50);
        EXPECT_EQ(enemy->IsAlive(), !c.completes);
        if (c.completes) {
            // The burn reports its kill as an explosion; the sheep test expects Default from its
            // own effect.
            EXPECT_EQ(enemy->HealthComponent()->LastDamageInfo().DamageType, DamageType::Explosion);
        }
    }
}

// The progress left is used directly as the speed factor: an exposure of 0.6 leaves 0.4, so the
// animator runs at 0.4 and the enemy moves at 3 * 0.4 = 1.2. The slowed flag is off at 0.6 and on
// at 0.4, so its threshold lies between the two rows.
TEST_F(EffectsTest, FreezingSlowsTheEnemyByItsProgressAndGrowsTheIce) {
    struct Case {
        float exposure;
        float progress;
        bool slowed;
    };
    for (const Case& c : {Case{0.4f, 0.6f, false}, Case{0.6f, 0.4f, true}}) {
        SCOPED_TRACE(c.progress);
        Ref<FreezerComponent> freezer = Effect<FreezerComponent>();
        Ref<SceneObject> ice = SceneObject::Create("Ice", &enemy->transform());
        // The ice list is replaced by one plain object, so the scale checked below belongs to a
        // known transform.
        freezer->_bodyIces = {Ref<Transform>(&ice->transform())};
        Step();
        // Starting the effect hides the ice; the first exposure shows it again.
        EXPECT_FALSE(ice->activeSelf());
        freezer->Damage(c.exposure);
        EXPECT_NEAR(freezer->Progress(), c.progress, 1e-6f);
        EXPECT_NEAR(enemy->AnimatorControllerBase()->Speed(), c.progress, 1e-6f);
        EXPECT_NEAR(enemy->CharacterMovementBase()->MoveSpeed(), 3 * c.progress, 1e-5f);
        EXPECT_EQ(enemy->CharacterMovementBase()->IsSlowDowning(), c.slowed);
        EXPECT_TRUE(ice->activeSelf());
        // The ice grows as the progress falls: an exposure of 0.4 gives a scale of 0.4.
        EXPECT_NEAR(ice->transform().localScale().x, 1 - c.progress, 1e-6f);
    }
}

TEST_F(EffectsTest, AFrozenBodyVanishesAtTheKill) {
    Ref<FreezerComponent> freezer = Effect<FreezerComponent>();
    Step();
    freezer->Damage(1);
    // The full exposure alone must not hide the body. It stays visible until the delayed kill.
    EXPECT_TRUE(enemy->sceneObject().activeSelf());
    Step(51);
    EXPECT_FALSE(enemy->sceneObject().activeSelf());
    EXPECT_FALSE(enemy->IsAlive());
}

// Uses the components that the content's templates carry instead of adding them through Effect, so
// it fails when a template loses an effect, its body or its ice.
TEST_F(EffectsTest, TheGamesEnemiesCarryTheirEffectsAndIce) {
    for (const char* kind : {"EnemyRunner", "EnemyShield"}) {
        SCOPED_TRACE(kind);
        Ref<Enemy> frozen = Spawn<Enemy>(kind, {3.0f * static_cast<float>(spawned++), 0, 0});
        frozen->Initialize();
        ASSERT_TRUE(frozen->GetComponent<IgniterComponent>());
        ASSERT_TRUE(frozen->GetComponent<SheepnessComponent>());
        Ref<FatnessComponent> fatness(frozen->GetComponent<FatnessComponent>());
        ASSERT_TRUE(fatness && fatness->Body()) << "the full body it swells";
        // Swelling works through blend shape weights, so a body mesh without any would not change
        // visibly.
        EXPECT_GT(fatness->Body()->sharedMesh()->blendShapeCount(), 0);
        Ref<FreezerComponent> freezer(frozen->GetComponent<FreezerComponent>());
        ASSERT_TRUE(freezer);
        // The freezer has to start before its ice is read, because starting is what hides the ice.
        Step();
        ASSERT_EQ(freezer->_bodyIces.size(), 2u);
        EXPECT_FALSE(freezer->_bodyIces[0]->sceneObject().activeSelf());
        freezer->Damage(1);
        EXPECT_TRUE(freezer->_bodyIces[0]->sceneObject().activeSelf());
        // 26 frames are 0.52 s: the templates' freezer kills sooner than the one built by Effect,
        // which is given 51 frames.
        Step(26);
        EXPECT_FALSE(frozen->sceneObject().activeSelf()) << "shattered";
        EXPECT_FALSE(frozen->IsAlive());
    }
}

// Replaces the enemy's body by a one-triangle mesh with two blend shapes and adds a belt as a
// moving part, so that weights and offsets can be checked against exact numbers.
TEST_F(EffectsTest, InflatingSwellsEveryBlendShapeAndPushesPartsToFullOffset) {
    Ref<FatnessComponent> fatness = Effect<FatnessComponent>();
    Ref<SceneObject> body = SceneObject::Create("Body", &enemy->transform());
    Ref<engine::Mesh> mesh = DataAsset::Create<engine::Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetTriangles({0, 1, 2});
    // The shape holds one offset per vertex and is fully applied at weight 100, the scale in which
    // Fatness is read below.
    mesh->AddBlendShapeFrame("belly", 100, {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}});
    mesh->AddBlendShapeFrame("cheeks", 100, {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}});
    auto* renderer = body->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->SetSharedMesh(mesh);
    // The enemy's full body is this small mesh.
    DropFullBody();
    enemy->CharacterSkinController()->_skinContainers.push_back({SkinType::FullBody, renderer});
    Ref<SceneObject> belt = SceneObject::Create("Belt", &enemy->transform());
    belt->transform().SetLocalPosition({0, 1, 0});
    // The belt may travel 0.2 along its own forward axis, starting from the local position set
    // above.
    fatness->_movingObjectInfos = {{Ref<Transform>(&belt->transform()), 0.2f, 1, {}}};
    // The tween lasts five frames of 0.02 s, so the Step(6) after an exposure lets it finish.
    fatness->_changeTweenInfo.Duration = 0.1f;
    // Called once the body and the belt are in place, so the effect starts with them and not with
    // the enemy's own body.
    fatness->Initialize();
    Step(2);

    // Each step swells toward the progress it found, so the body runs one step behind.
    fatness->Damage(0.25f);
    Step(6);
    EXPECT_NEAR(fatness->Fatness(), 0, 1e-3f);
    fatness->Damage(0.25f);
    Step(6);
    // The first exposure found progress 0 and swelled to 0. The second found 0.25, which gives
    // weight 25 of 100.
    EXPECT_NEAR(fatness->Fatness(), 25, 1e-3f);
    for (int i = 0; i < 2; ++i) EXPECT_NEAR(renderer->GetBlendShapeWeight(i), 25, 1e-3f) << i;
    const Vector3 start(0, 1, 0);
    // A quarter of the belt's 0.2 travel is 0.05.
    EXPECT_LT(Vector3::Distance(belt->transform().localPosition(), start + belt->transform().forward() * 0.05f), 1e-5f);
    // 0.25 + 0.25 + 0.5 completes the exposure. The body disappears inside this call, while the
    // kill still waits.
    fatness->Damage(0.5f);
    EXPECT_FALSE(enemy->sceneObject().activeSelf()) << "popped";
    // Exposure after completion must be harmless: the belt stays at its full 0.2 and does not
    // travel beyond it.
    fatness->Damage(0.1f);
    const Vector3 full = start + belt->transform().forward() * 0.2f;
    EXPECT_LT(Vector3::Distance(belt->transform().localPosition(), full), 1e-5f);
    Step(51);
    EXPECT_FALSE(enemy->IsAlive());
}

TEST_F(EffectsTest, AnEnemyWithoutABodyToSwellIsNamedAndStillDies) {
    ExpectErrors();
    Ref<FatnessComponent> fatness = Effect<FatnessComponent>();
    // Removed before Initialize, so that the effect meets an enemy without a body and logs the
    // error that names it.
    DropFullBody();
    fatness->Initialize();
    EXPECT_TRUE(log.Contains("EnemyRunner"));
    Step();
    // The missing body costs the swelling but not the kill, which follows after the usual delay.
    fatness->Damage(1);
    Step(51);
    EXPECT_FALSE(enemy->IsAlive());
}

// The minimum is compared with the progress before the subtraction: 0.5 is not below 0.5, so it
// still drops to 0.2, while 0.4 is left alone.
TEST_F(EffectsTest, DecreasingTheTimerStopsOnceTheExposureLeftIsBelowTheMinimum) {
    struct Case {
        float left;
        float expected;
    };
    // The minimum is 0.5; each call takes 0.3.
    for (const Case& c : {Case{1, 0.7f}, Case{0.5f, 0.2f}, Case{0.4f, 0.4f}}) {
        SCOPED_TRACE(c.left);
        Ref<IgniterComponent> igniter = Effect<IgniterComponent>();
        igniter->_minTimeToKill = 0.5f;
        Step();
        // Brings the progress to the row's starting value: for 0.4 the exposure is 0.6, and for 1
        // it is 0, which changes nothing.
        igniter->Damage(1 - c.left);
        igniter->DicreaseTimer(0.3f);
        EXPECT_NEAR(igniter->Progress(), c.expected, 1e-6f);
    }
    Ref<IgniterComponent> igniter = Effect<IgniterComponent>();
    Step();
    // Takes more than the whole exposure at once. DicreaseTimer lowers the progress but does not
    // complete the effect.
    igniter->DicreaseTimer(1.5f);
    EXPECT_TRUE(igniter->IsActive()) << "completion waits for the next exposure";
    // An exposure of zero is enough here, since Damage checks for completion even when it adds
    // nothing.
    igniter->Damage(0);
    EXPECT_FALSE(igniter->IsActive());
}

TEST_F(EffectsTest, ASheepTakesThePlaceOfAnEnemyThatDiesWithoutSlowMotionThenLeaves) {
    Ref<SceneObject> sheepTemplate = SceneObject::CreateTemplate("Sheep");
    auto* sheepController = sheepTemplate->AddComponent<SheepController>();
    sheepController->_durationSheepDisappearance = 1;
    sheepController->_delayCloudParticle = 0.2f;
    sheepController->_timeToHideSheep = 0.3f;
    Ref<SheepnessComponent> sheepness = Effect<SheepnessComponent>();
    sheepness->_sheepTemplate = Ref<SheepController>(sheepController);
    // Slow motion is requested so that the checks below can show the sheep's kill turning it off.
    sheepness->SetUseTimeScaleOnKill(true);
    Step();
    // This kill happens inside Damage, without the delay of the other effects, and the sheep
    // appears in the same call.
    sheepness->Damage(1);
    EXPECT_FALSE(enemy->IsAlive());
    EXPECT_FALSE(enemy->HealthComponent()->LastDamageInfo().UseTimeScaleOnKill);
    EXPECT_EQ(enemy->HealthComponent()->LastDamageInfo().DamageType, DamageType::Default);
    Ref<SceneObject> sheep = SceneObject::Find("Sheep");
    ASSERT_TRUE(sheep);
    EXPECT_TRUE(sheep->activeInHierarchy());
    EXPECT_LT(Vector3::Distance(sheep->transform().position(), sheepness->transform().position()), 1e-5f);
    Step(5);
    // Checked some frames later, so a slow motion begun after the kill would show as well.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    Step(60);  // 1.3 s: the base kill has found the character dead
    EXPECT_TRUE(sheep->activeSelf());
    Step(15);  // 1.6 s: gone after its 1 + 0.2 + 0.3 s
    EXPECT_FALSE(sheep->activeSelf());
    EXPECT_TRUE(sheep) << "kept, inactive, until the level goes";
}

}  // namespace
}  // namespace game
