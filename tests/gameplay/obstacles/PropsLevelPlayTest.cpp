// The props yard of the game's own content, played as a finger does: a drag starts the ride, the rider rides through
// the props on the road, and a tap on an enemy that has come close fires the pump shotgun at it.
#include <optional>
#include <string>
#include <vector>

#include "gameplay/camera/CameraController.h"
#include "gameplay/obstacles/ExplodeObject.h"
#include "gameplay/props/BreakableObject.h"
#include "gameplay/slicing/CharacterLocalSlicer.h"
#include "gameplay/support/PlayFixture.h"
#include "gameplay/weapons/PlayerWeaponController.h"
#include "meta/skins/ISkinReward.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"

namespace game {
namespace {

using BreakableObjects::BreakableObject;

class PropsLevelPlayTest : public testing::PlayTest {
protected:
    template <class T>
    Ref<T> Part(const char* name) {
        return PartOf<T>(level, name);
    }

    Ref<Enemy> EnemyNamed(const char* name) { return Part<Enemy>(name); }

    // A tap on the screen where the world point shows: the shotgun fires at it on the release.
    void Tap(const Vector3& world) {
        const Vector3 screen = level->CameraController()->CurrentCamera()->WorldToScreenPoint(world);
        finger->Tap(Vector2(screen.x, screen.y), 1);
    }

    // What the finger shoots now: a zone's enemy that has come close (the hammer's runner is left to the hammer),
    // else a prop a few metres ahead; none: nothing.
    std::optional<Vector3> Target() {
        const Vector3 at = level->Player()->transform().position();
        for (const Ref<Enemy>& enemy : level->Enemies()) {
            const Vector3 position = enemy->transform().position();
            if (enemy != spared && enemy->IsAlive() && enemy->IsAttacked && position.z > at.z &&
                Vector3::Distance(position, at) < 4.5f)
                return enemy->CenterPoint()->position();
        }
        for (const Ref<BreakableObject>& prop : props) {
            if (!prop || prop->IsTriggered()) continue;
            const float ahead = prop->transform().position().z - at.z;
            if (ahead > 2 && ahead < 9) return prop->transform().position();
        }
        return std::nullopt;
    }

    Ref<LevelBase> level;
    Ref<Enemy> spared;
    std::vector<Ref<BreakableObject>> props;
    std::vector<bool> results;
};

TEST_F(PropsLevelPlayTest, TheRiderShattersPropsTheBombsChainAndTheFingerCutsTheZonesEnemiesToAWin) {
    ExpectErrors();  // the test's sound base holds none of the game's sounds
    level = MakeCatalogueLevel("Desert_Props");
    ASSERT_TRUE(level);
    level->OnLevelFinished.Add([this](bool isWin) { results.push_back(isWin); });
    Ref<DataAsset> shotgun = Resources::Load<DataAsset>("Skins/Weapons/PumpShotgun");
    level->Player()->PlayerWeaponController()->SetWeapon(Ref<ISkinReward>(dynamic_cast<ISkinReward*>(shotgun.Get())));
    for (const char* name : {"Crate1", "Crate2", "Bottle1"}) props.push_back(Part<BreakableObject>(name));
    Ref<Enemy> atHammer = EnemyNamed("EnemyAtHammer");
    Ref<Enemy> last = EnemyNamed("EnemyLast");
    std::vector<Ref<Enemy>> atBombs = {EnemyNamed("EnemyAtBombs1"), EnemyNamed("EnemyAtBombs2")};
    std::vector<Ref<ExplodeObject>> bombs = {Part<ExplodeObject>("Bomb1"), Part<ExplodeObject>("Bomb2"),
                                             Part<ExplodeObject>("Bomb3")};
    Ref<BreakableObject> crateAtBombs = Part<BreakableObject>("Crate3");
    ASSERT_TRUE(atHammer && last && crateAtBombs);
    spared = atHammer;

    // The drag that starts the ride, released high on the screen.
    finger->Press(Vector2(540, 600));
    finger->Hold(2);
    finger->MoveTo(Vector2(560, 1900));
    finger->Hold(2);
    finger->Release();

    std::vector<Ref<engine::Rigidbody>> pieceBodies;
    size_t pieces = 0;
    bool bled = false;
    int sinceCut = -1;
    int cooldown = 0;
    for (int frame = 0; frame < 3600 && results.empty(); ++frame) {
        Step();
        if (--cooldown <= 0)
            if (std::optional<Vector3> target = Target()) {
                Tap(*target);
                cooldown = 30;
            }
        // The last enemy's cut lands a few frames after the kill.
        if (last->IsAlive() || ++sinceCut != 10) continue;
        const std::vector<CharacterLocalSlicer*> slicers = last->GetComponentsInChildren<CharacterLocalSlicer>(true);
        pieces = slicers.size();
        for (CharacterLocalSlicer* piece : slicers)
            for (engine::Rigidbody* body : piece->GetComponentsInChildren<engine::Rigidbody>(true))
                pieceBodies.emplace_back(body);
        Transform* blood = last->transform().Find("BloodEffect");
        bled = blood && !blood->GetComponentsInChildren<ParticleSystem>(true).empty();
    }
    Step(60);

    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(level->Player()->IsAlive());
    for (size_t i = 0; i < props.size(); ++i)
        EXPECT_TRUE(!props[i] || props[i]->IsTriggered()) << "prop " << i << " shattered";
    EXPECT_FALSE(atHammer->IsAlive()) << "the first zone's enemy ran into the hammer";
    EXPECT_EQ(atHammer->HealthComponent()->LastDamageInfo().DamageType, DamageType::Splat);
    for (const Ref<ExplodeObject>& bomb : bombs) EXPECT_FALSE(bomb) << "every bomb of the chain went off";
    for (const Ref<Enemy>& enemy : atBombs) EXPECT_FALSE(enemy->IsAlive());
    EXPECT_TRUE(!crateAtBombs || crateAtBombs->IsTriggered());
    ASSERT_FALSE(last->IsAlive());
    EXPECT_EQ(last->HealthComponent()->LastDamageInfo().DamageType, DamageType::Cutting);
    EXPECT_EQ(pieces, 2u) << "cut in two";
    EXPECT_TRUE(bled);
    ASSERT_FALSE(pieceBodies.empty());
    for (const Ref<engine::Rigidbody>& body : pieceBodies) {
        if (!body) continue;
        EXPECT_FALSE(body->isKinematic()) << "a ragdoll piece";
        EXPECT_LT(body->position().y, 0.6f) << "it fell to the ground";
    }
    EXPECT_EQ(log.Count(engine::LogType::Error), log.Count(engine::LogType::Error, "Missing sound"));
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace game
