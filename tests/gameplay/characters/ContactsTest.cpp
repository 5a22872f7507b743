/*
 * Checks what a character does when its body parts meet trigger volumes, other bodies and the
 * ground. Volumes are built in code and either moved through a standing character or placed where
 * a ragdoll falls into them, and a recording trigger notes which calls arrive and in what order.
 * The fixture lays no ground, so the tests that need one create it and limp bodies otherwise drop
 * freely. The body-against-body test hands the enemy a contact made by hand instead of waiting for
 * physics to produce one.
 */
#include <string>
#include <vector>

#include "gameplay/characters/CharacterFixture.h"
#include "gameplay/characters/collisions/KillRagdollTrigger.h"
#include "gameplay/triggers/TriggerBase.h"
#include "platform/physics/Collision.h"

namespace game {
namespace {

using testing::SetField;

// A level trigger that records which of its calls a character made.
class RecordingTrigger : public TriggerBase {
    ENGINE_TYPE(RecordingTrigger, TriggerBase)

public:
    // Holds the calls in order of arrival, so a test can check both their number and their
    // sequence.
    std::vector<std::string> calls;
    void AnyCharacterTrigger(CharacterBase&) override { calls.push_back("any"); }
    void PlayerCharacterTrigger(Player&) override { calls.push_back("player"); }
    void EnemyCharacterTrigger(Enemy&) override { calls.push_back("enemy"); }
};

class ContactsTest : public testing::CharacterContentTest {
protected:
    // A static volume 1 m deep across z, on the layer named.
    template <class T>
    static Ref<T> Volume(std::string_view layer, float z, const Vector3& size = {6, 6, 1}) {
        Ref<SceneObject> object = SceneObject::Create("Volume");
        object->SetLayer(engine::Layers::NameToLayer(layer));
        object->transform().SetPosition({0, 1, z});
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        // The component goes on last, when the collider already has its size and is a trigger.
        return Ref<T>(object->AddComponent<T>());
    }

    // The volume comes 0.1 m a frame toward the character and passes it (the player's movement holds its root
    // where the ride puts it, so the world moves instead).
    static void Pass(Component& volume, int frames) {
        for (int i = 0; i < frames; ++i) {
            volume.transform().SetPosition(volume.transform().position() - Vector3(0, 0, 0.1f));
            engine::Engine::Instance().Step();
        }
    }
};

TEST_F(ContactsTest, APlayerPassingATriggerCallsAnyThenPlayerOncePerReportingPartAndNeverEnemy) {
    Ref<RecordingTrigger> trigger = Volume<RecordingTrigger>(LayersNames::Trigger, 3);
    Ref<Player> player = Spawn<Player>("Player");
    player->Initialize();
    int entries = 0;
    // Counts the entries at the character's side, to be set against the calls that reach the
    // trigger.
    player->CharacterCollisionController()->OnCharacterTriggerEnter.Add([&](Ref<engine::Collider>) { ++entries; });
    // Sixty frames of 0.1 m carry the volume from z = 3 to z = -3. Being 1 m deep, it starts clear
    // of the character at z = 0 and ends clear of it on the other side.
    Pass(*trigger, 60);
    EXPECT_EQ(entries, 11) << "each of the eleven parts reports its own entry";
    // Two calls for each of the 11 entries. The assert also keeps the pairwise loop below inside
    // the list.
    ASSERT_EQ(trigger->calls.size(), 22u);
    for (size_t i = 0; i < trigger->calls.size(); i += 2) {
        EXPECT_EQ(trigger->calls[i], "any");
        EXPECT_EQ(trigger->calls[i + 1], "player");
    }
}

TEST_F(ContactsTest, PartsThatDoNotSendAndADisposedOrDeadCharacterReachNoTrigger) {
    struct Case {
        const char* name;
        bool send;
        bool dispose;
        bool kill;
    };
    // The last two cases leave sending on, so their silence can come only from the disposal or the
    // death and not from the parts' flag.
    for (const Case& c : {Case{"parts that do not send", false, false, false}, Case{"disposed", true, true, false},
                          Case{"dead", true, false, true}}) {
        SCOPED_TRACE(c.name);
        Ref<RecordingTrigger> trigger = Volume<RecordingTrigger>(LayersNames::Trigger, 3);
        Ref<Player> player = Spawn<Player>("Player");
        for (CollisionEntity* part : player->GetComponentsInChildren<CollisionEntity>())
            SetField(*part, "_canSendTriggerCollisions", c.send);
        player->Initialize();
        if (c.dispose) player->Dispose();
        if (c.kill) player->HealthComponent()->Kill(DamageType::Default, false);
        Pass(*trigger, 60);
        EXPECT_TRUE(trigger->calls.empty());
        // Both objects go, and a step is run, before the next case puts a new player and volume in
        // the same places.
        Destroy(trigger->sceneObject());
        Destroy(player->sceneObject());
        Step();
    }
}

TEST_F(ContactsTest, TheNearestBodyOfAPartIsTheFirstOfTheClosestOrItsOwnWithoutAList) {
    Ref<Player> player = Spawn<Player>("Player");
    auto* hips = player->HipsRigidbody()->sceneObject().GetComponent<CollisionEntity>();
    Transform* headPart = player->transform().Find("Model/Hips/Spine/Head");
    ASSERT_TRUE(headPart);
    auto* head = headPart->GetComponent<CollisionEntity>();
    // The head body's own position is the query point, so its distance is zero and no other body
    // can be closer.
    const Vector3 headPosition = head->Rigidbody()->position();
    EXPECT_EQ(hips->NearestRigidbody(headPosition), head->Rigidbody()) << "the head is under the hips";
    EXPECT_EQ(hips->NearestRigidbody(player->HipsRigidbody()->position()), player->HipsRigidbody());
    // With an empty list the answer is the part's own body, however far away the point is.
    SetField(*head, "_childRigidbodies", std::vector<Ref<engine::Rigidbody>>{});
    EXPECT_EQ(head->NearestRigidbody({100, 0, 0}), head->Rigidbody());
}

TEST_F(ContactsTest, AKillVolumeKillsALivingCharacterWhoseRagdollPartFallsIn) {
    Ref<KillRagdollTrigger> volume = Volume<KillRagdollTrigger>(LayersNames::Default, 0, {10, 1, 10});
    // Volume places it at y = 1, around the characters, so it is lowered before they are spawned.
    // Its top is then at y = -2.5, and only a body that falls gets there.
    volume->transform().SetPosition({0, -3, 0});
    Ref<Enemy> living = Spawn<Enemy>("EnemyRunner", {0, 0, 0});
    Ref<Enemy> dead = Spawn<Enemy>("EnemyRunner", {2, 0, 0});
    living->Initialize();
    dead->Initialize();
    // Killed before the counters are attached, so the one death expected below is that of the
    // living enemy.
    dead->HealthComponent()->Kill(DamageType::Default, false);
    int deaths = 0;
    living->OnKilled.Add([&](Ref<CharacterBase>) { ++deaths; });
    dead->OnKilled.Add([&](Ref<CharacterBase>) { ++deaths; });
    living->RagdollController()->SetIsRagdoll(true);
    Step(120);
    EXPECT_FALSE(living->IsAlive());
    EXPECT_EQ(deaths, 1) << "the dead one is not killed again";
}

// The limit itself does not knock out: 5.0 leaves the enemy standing and 5.1 makes it fall.
TEST_F(ContactsTest, AnEnemyHitByAnotherEnemysBodyFallsOnlyAboveTheKnockOutSpeed) {
    struct Case {
        float speed;
        bool falls;
    };
    int row = 0;
    for (const Case& c : {Case{4.9f, false}, Case{5.0f, false}, Case{5.1f, true}}) {
        SCOPED_TRACE(c.speed);
        const float x = 4.0f * static_cast<float>(row++);
        Ref<Enemy> hit = Spawn<Enemy>("EnemyRunner", {x, 0, 0});
        // Stands 10 m away, so the two do not really touch and the contact built below is the only
        // one that counts.
        Ref<Enemy> hitter = Spawn<Enemy>("EnemyRunner", {x, 0, 10});
        hit->Initialize();
        hitter->Initialize();
        hit->RagdollController()->SwitchableActive(true);
        Ref<engine::Rigidbody> hips = hitter->RagdollController()->Hips();
        // The hips are freed first so that they can take the velocity; the assert after it
        // confirms that they did.
        hips->SetConstraints(engine::RigidbodyConstraints::None);
        hips->SetVelocity({0, 0, c.speed});
        ASSERT_NEAR(hips->velocity().magnitude(), c.speed, 1e-4f);
        engine::Collider* part = hitter->GetComponentsInChildren<CollisionEntity>().at(1)->GetComponent<engine::Collider>();
        const engine::Collision contact(part, hips.Get(), {}, {}, {});
        hit->OnOnCharacterCollisionEnter(contact);
        EXPECT_EQ(hit->RagdollController()->IsRagdoll(), c.falls);
    }
}

TEST_F(ContactsTest, TheSplatLandsOnGroundWithinThreeMetresBelowTheCentreAndStaysWithout) {
    Ref<Enemy> enemy = Spawn<Enemy>("EnemyRunner");
    Ref<SceneObject> splat = SceneObject::Create("Splat");
    for (float groundTop : {-1.0f, -5.0f}) {
        SCOPED_TRACE(groundTop);
        Ref<SceneObject> ground = SceneObject::Create("Ground");
        ground->SetLayer(engine::Layers::NameToLayer(LayersNames::Ground));
        ground->transform().SetPosition({0, groundTop - 0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({10, 1, 10});
        // Lifted back to 7 for each ground, since the first row leaves the splat lower down.
        splat->transform().SetPosition({0.5f, 7, 0.5f});
        enemy->LocateToGround(splat->transform());
        // Ground at -1 is in reach, so the splat ends 0.01 above it, at -0.99. Ground at -5 is too
        // far below and the splat keeps its height of 7.
        const float expected = groundTop == -1.0f ? groundTop + 0.01f : 7.0f;
        EXPECT_NEAR(splat->transform().position().y, expected, 1e-4f);
        EXPECT_EQ(splat->transform().position().x, 0.5f);
        // The ground at -1 must be gone before the next row, or the splat would land on it instead
        // of finding nothing in reach.
        Destroy(*ground);
        Step();
    }
}

}  // namespace
}  // namespace game
