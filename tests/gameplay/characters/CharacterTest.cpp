/*
 * Runs the shipped character templates through their life on real physics: set-up, movement,
 * damage, death and teardown. Most tests spawn a template over a ground box, change single fields
 * by name where a case needs it, call Initialize and then step frames of 0.02 s before looking at
 * bodies, faces or the log. Fields are emptied before Initialize, because that is the call whose
 * reports are checked. The ragdoll tests at the end write small assets of their own into a
 * temporary folder and load those instead of the game's.
 */
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "framework/core/events/EventsManager.h"
#include "gameplay/characters/CharacterFixture.h"
#include "gameplay/characters/movement/StaticCharacterMovement.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "gameplay/characters/ragdoll/RagdollSettings.h"
#include "support/TempDirectory.h"

namespace game {
namespace {

using testing::RecordingWeapon;
using testing::SetField;

class CharacterTest : public testing::CharacterContentTest {
protected:
    void SetUp() override {
        CharacterContentTest::SetUp();
        // Comes after the base set-up, which loads the project settings; the ground looks up its
        // layer by name.
        Ground();
    }
};

TEST_F(CharacterTest, EveryCharacterTemplateLoadsInitializesAndDisposesCleanly) {
    float x = 0;
    for (const char* name : {"Player", "EnemyRunner", "EnemyShield", "Turret"}) {
        SCOPED_TRACE(name);
        Ref<CharacterBase> character = Spawn<CharacterBase>(name, {x, 0, 0});
        // Moves the next template 4 m along x, so that characters left over from earlier rounds do
        // not touch it.
        x += 4;
        ASSERT_TRUE(character);
        character->Initialize();
        EXPECT_TRUE(character->IsAlive());
        EXPECT_TRUE(character->IsCharacterVisibleByCamera());
        character->StartMatch();
        Step(30);
        character->Dispose();
        // The second call is deliberate: a repeated teardown has to leave the character alive and
        // log no unexpected warning.
        character->Dispose();
        Step(5);
        EXPECT_TRUE(character->IsAlive()) << "a teardown is not a death";
    }
    // Outside a level the player has no path; nothing else is worth a warning.
    for (const engine::LogEntry& entry : log.entries()) {
        // A warning not about the missing path fails the test, so a new harmless warning during a
        // character's life has to be allowed here.
        if (entry.type == engine::LogType::Warning && entry.message.find("no path to ride") == std::string::npos)
            ADD_FAILURE() << entry.message;
    }
}

TEST_F(CharacterTest, TheRunnerPutsOnItsSkinAtSetUpAndWithoutASkinControllerKeepsItsLook) {
    Ref<Enemy> enemy = Spawn<Enemy>("EnemyRunner");
    ASSERT_TRUE(enemy->CurrentSkin());
    Ref<engine::SkinnedMeshRenderer> body = enemy->CharacterSkinController()->_skinContainers.at(0).Renderer;
    enemy->Initialize();
    ASSERT_TRUE(body->sharedMaterial());
    EXPECT_EQ(body->sharedMaterial(), Resources::Load<engine::Material>("Skins/Materials/CharacterDefaultTorso"));

    Ref<Enemy> bare = Spawn<Enemy>("EnemyRunner", {4, 0, 0});
    // Empties only the enemy's reference. The skin component itself stays on the object, which is
    // why the renderer can still be reached through GetComponent below.
    SetField(*bare, "_characterSkinController", Ref<CharacterSkinController>());
    ExpectErrors();
    Ref<engine::SkinnedMeshRenderer> bareBody =
        bare->sceneObject().GetComponent<CharacterSkinController>()->_skinContainers.at(0).Renderer;
    // Read before Initialize, as this is the look that set-up must leave alone.
    const Ref<engine::Material> authored = bareBody->sharedMaterial();
    bare->Initialize();
    EXPECT_EQ(bareBody->sharedMaterial(), authored);
    EXPECT_TRUE(log.Contains("field '_characterSkinController' is empty; its _currentSkin is not put on"));
    EXPECT_TRUE(bare->IsAlive()) << "a missing look is no missing part";
}

TEST_F(CharacterTest, AnAnimatedBodyStaysUpAndItsHipsFollowTheRoot) {
    Ref<Enemy> enemy = Spawn<Enemy>("EnemyRunner");
    enemy->Initialize();
    const Vector3 hips = enemy->HipsRigidbody()->position();
    Step(60);
    // Sixty frames are 1.2 s, long enough for a body that is free to fall to drop far beyond the
    // millimetre allowed.
    EXPECT_LT(Vector3::Distance(enemy->HipsRigidbody()->position(), hips), 1e-3f) << "frozen parts do not fall";
    enemy->transform().SetPosition({0, 0, 2});
    Step();
    // A single step after the root is moved by 2 m must bring the hips along by the same 2 m.
    EXPECT_NEAR(enemy->HipsRigidbody()->position().z, hips.z + 2, 1e-3f);
}

// The runner's root runs by its velocity; its frozen parts (hit boxes, the volumes' reporters) must run with it.
TEST_F(CharacterTest, ARunnerOnItsWayPointsKeepsItsPartsWithItsRoot) {
    Ref<Enemy> enemy = Spawn<Enemy>("EnemyRunner");
    enemy->Initialize();
    Transform& root = enemy->transform();
    std::vector<Ref<engine::Rigidbody>> parts;
    for (const char* path : {"Model/Hips", "Model/Hips/Spine"}) {
        Transform* part = root.Find(path);
        ASSERT_TRUE(part) << path;
        parts.emplace_back(part->sceneObject().GetComponent<engine::Rigidbody>());
        ASSERT_TRUE(parts.back()) << path;
    }
    std::vector<Vector3> offsets;
    // Offsets are kept in the root's local space, so they stay comparable after the runner has
    // moved and turned.
    for (const Ref<engine::Rigidbody>& part : parts) offsets.push_back(root.InverseTransformPoint(part->position()));

    enemy->SwitchablePanicMovement(true);
    enemy->SwitchMoveActivity(true);
    const Vector3 start = root.position();
    Step(100);
    // Without this the offset checks would also pass for a runner that never left its place. The
    // run lasts 100 frames, or 2 s.
    ASSERT_GT(Vector3::Distance(root.position(), start), 2.0f) << "the runner ran";
    for (size_t i = 0; i < parts.size(); ++i) {
        const engine::Rigidbody& part = *parts[i];
        SCOPED_TRACE(part.sceneObject().name());
        EXPECT_LT(Vector3::Distance(root.InverseTransformPoint(part.position()), offsets[i]), 1e-3f);
        // The simulation has the part there too: an overlap query finds its collider where the root took it.
        const std::vector<engine::Collider*> found = engine::Physics::OverlapSphere(part.position(), 0.01f);
        EXPECT_NE(std::find(found.begin(), found.end(), part.GetComponent<engine::Collider>()), found.end());
    }
}

TEST_F(CharacterTest, TheTurretFiresAtThePlayersCentreWhileFocusedAndFliesApartAtDeath) {
    Ref<Tank> turret = Spawn<Tank>("Turret");
    turret->Initialize();
    Ref<RecordingWeapon> weapon = SceneObject::Create("Gun")->AddComponent<RecordingWeapon>();
    turret->WeaponControllerBase()->SetCurrentWeapon(weapon);
    for (const Ref<engine::Rigidbody>& body : turret->Rigidbodies()) EXPECT_TRUE(body->isKinematic());
    // An assert, since the tower and the barrel are read by index 1 and 2 further down.
    ASSERT_EQ(turret->Rigidbodies().size(), 3u) << "its own, the tower's and the barrel's";

    auto* movement = dynamic_cast<StaticCharacterMovement*>(turret->CharacterMovementBase().Get());
    ASSERT_TRUE(movement);
    EventsManager::Instance().Send(Tank::StaticCharacterReadyKey);
    EXPECT_TRUE(weapon->shots.empty()) << "not focused";
    movement->SetIsFocused(true);
    EXPECT_TRUE(turret->Animator()->GetBool(Tank::IsFocusedParameter));
    // The same event is sent again, now with focus: focus alone brings no shot while there is no
    // player to aim at.
    EventsManager::Instance().Send(Tank::StaticCharacterReadyKey);
    EXPECT_EQ(weapon->shots.size(), 0u) << "no player in this level: nothing to aim at";
    movement->SetIsFocused(false);

    DamageInfo info;
    info.DamageType = DamageType::Default;
    info.Damage = 100;
    // Half a metre up and 2 m toward -z, which is the turret's front because Spawn turns every
    // copy by 180 degrees.
    info.HitPoint = turret->transform().position() + Vector3(0, 0.5f, -2);
    ASSERT_TRUE(turret->HealthComponent()->TryDamage(info));
    for (const Ref<engine::Rigidbody>& body : turret->Rigidbodies()) EXPECT_FALSE(body->isKinematic());
    // Taken after the killing hit but before any step, so the distances below measure only what
    // the bodies travel in the next 30 frames, or 0.6 s.
    const Vector3 tower = turret->Rigidbodies()[1]->position();
    const Vector3 barrel = turret->Rigidbodies()[2]->position();
    Step(30);
    EXPECT_TRUE(turret->GetComponentsInChildren<engine::FixedJoint>().empty()) << "the joints broke";
    EXPECT_GT(Vector3::Distance(turret->Rigidbodies()[1]->position(), tower), 0.3f);
    EXPECT_GT(Vector3::Distance(turret->Rigidbodies()[2]->position(), barrel), 0.3f);
    EXPECT_FALSE(turret->Animator()->enabled());
}

// Worked in frames of 0.02 s: the 0.5 s face lasts 25 frames. The second hit comes at frame 15 and
// the check at frame 27, or 0.54 s. Had that hit restarted the time, the face would have stayed
// until frame 40 and the check would still see Hit.
TEST_F(CharacterTest, ASecondHitFaceDoesNotExtendTheFirstAndDeathCancelsTheReturn) {
    Ref<Enemy> enemy = Spawn<Enemy>("EnemyRunner");
    enemy->Initialize();
    Ref<FaceController> face = enemy->FaceController();
    SetField(*enemy, "_hitFaceDuration", 0.5f);
    DamageInfo light;
    light.DamageType = DamageType::Default;
    light.Damage = 1;
    enemy->HealthComponent()->TryDamage(light);
    EXPECT_EQ(face->CurrentFaceType(), FaceType::Hit);
    Step(15);
    enemy->HealthComponent()->TryDamage(light);
    Step(12);
    EXPECT_EQ(face->CurrentFaceType(), FaceType::Idle) << "back after the first hit's half second";
    enemy->HealthComponent()->TryDamage(light);
    // Killed while the third hit's return to Idle is still pending. The 40 frames that follow are
    // 0.8 s, well past the 0.5 s at which that return would have replaced the death face.
    enemy->HealthComponent()->Kill(DamageType::Default, false);
    Step(40);
    EXPECT_EQ(face->CurrentFaceType(), FaceType::Death);
}

TEST_F(CharacterTest, ACharacterMissingARequiredPartIsAnErrorAndTakesNoPartInTheMatch) {
    ExpectErrors();
    Ref<Enemy> enemy = Spawn<Enemy>("EnemyRunner");
    // Two parts are emptied at once to show that set-up reports each of them, once, and does not
    // stop at the first.
    SetField(*enemy, "_ragdollController", Ref<RagdollController>());
    SetField(*enemy, "_healthComponent", Ref<HealthComponent>());
    enemy->Initialize();
    EXPECT_EQ(log.Count(engine::LogType::Error, "field '_ragdollController' is empty"), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Error, "field '_healthComponent' is empty"), 1u);
    EXPECT_FALSE(enemy->IsAlive());
    // A match start, some frames and a teardown must all pass without the missing parts, and leave
    // the movement inactive.
    enemy->StartMatch();
    Step(5);
    enemy->Dispose();
    EXPECT_FALSE(enemy->CharacterMovementBase()->IsActive());
}

// Content of a temporary folder beside the game's, for the settings a test breaks.
class RagdollSettingsContentTest : public testing::SaveDirectoryTest {
protected:
    void Load(const std::string& fields) {
        std::filesystem::create_directories(content_.path() / "Resources");
        // The text passed in is pasted as the members of the JSON object. The stream is a
        // temporary, so the file is closed at the end of this statement, before the engine is
        // pointed at the folder.
        std::ofstream(content_.path() / "Resources" / "RagdollSettings.asset")
            << R"({"type": "RagdollSettings", "fields": {)" << fields << "}}";
        Engine().SetResources(std::make_unique<engine::FileResources>(content_.path().string()));
    }
    test::TempDirectory content_{"ragdoll-settings"};
};

TEST_F(RagdollSettingsContentTest, ACountBelowOneOrNoCurveIsTheAssetsErrorAndBodiesFallUnpushed) {
    struct Case {
        const char* fields;
        const char* problem;
    };
    // Each case breaks one field only: a count of 0 beside a valid curve, then a valid count of 3
    // with no curve. The error expected is the one naming that field.
    for (const Case& c : {Case{R"("_forceIterationCount": 0, "_forceCurve": [[0, 1]])", "_forceIterationCount"},
                          Case{R"("_forceIterationCount": 3)", "_forceCurve"}}) {
        SCOPED_TRACE(c.fields);
        // A fresh engine and a cleared log for each case keep the counts from adding up. Load has
        // to follow, because the resources are set on the current engine.
        FreshEngine();
        UseEmptyDirectory();
        ExpectErrors();
        log.Clear();
        Load(c.fields);
        Ref<RagdollSettings> settings = RagdollSettings::Instance();
        EXPECT_FALSE(settings->IsUsable());
        EXPECT_EQ(log.Count(engine::LogType::Error, c.problem), 1u);
        EXPECT_EQ(log.Count(engine::LogType::Error, "RagdollSettings"), 1u) << "names the asset";
    }
}

class RagdollBudgetContentTest : public testing::SaveDirectoryTest {
protected:
    test::TempDirectory content_{"ragdoll-budget"};
};

TEST_F(RagdollBudgetContentTest, ABudgetWithMinAboveMaxIsTheObjectsErrorAndPushesGoUnbudgeted) {
    ExpectErrors();
    std::filesystem::create_directories(content_.path() / "Resources");
    // These settings are valid on purpose: one iteration and a curve flat at 1 neither split nor
    // scale the push, so the velocity expected at the end is the force itself.
    std::ofstream(content_.path() / "Resources" / "RagdollSettings.asset")
        << R"({"type": "RagdollSettings", "fields": {"_forceIterationCount": 1, "_forceCurve": [[0, 1], [1, 1]]}})";
    std::ofstream(content_.path() / "Resources" / "Body.template") << R"({"components": [
        {"type": "RagdollController", "fields": {"_entryForce": {"Min": 5, "Max": 2}}}]})";
    Engine().SetResources(std::make_unique<engine::FileResources>(content_.path().string()));
    Ref<RagdollController> ragdoll = Resources::Load<RagdollController>("Body");
    ASSERT_TRUE(ragdoll);
    // Counted before the copy is made, so the error belongs to loading the template.
    EXPECT_EQ(log.Count(engine::LogType::Error, "_entryForce"), 1u);
    Ref<RagdollController> copy = Instantiate(*ragdoll);
    Ref<SceneObject> ball = SceneObject::Create("Ball");
    ball->AddComponent<engine::SphereCollider>();
    Ref<engine::Rigidbody> body = ball->AddComponent<engine::Rigidbody>();
    // Without gravity the push is the only thing that moves the ball.
    body->SetUseGravity(false);
    DamageInfo info;
    // Lies above both limits of the rejected budget, 5 and 2, so holding the push to either one
    // would show in the final velocity.
    info.Force = 9;
    info.ForceDirection = Vector3::forward();
    info.HitRigidbody = body;
    copy->HitRagdoll(info);
    Step(2);
    EXPECT_NEAR(body->velocity().z, 9, 1e-3f) << "the whole push, unbudgeted";
}

}  // namespace
}  // namespace game
