#include <gtest/gtest.h>

#include <vector>

#include "gameplay/projectiles/Buckshot.h"
#include "gameplay/projectiles/ProjectileFixture.h"
#include "gameplay/slicing/CharacterLocalSlicer.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "support/MeshShapes.h"

namespace game {
namespace {

class EnemyBodiesContentTest : public testing::ProjectileTest {};

// The generated body is bound to the ragdoll's bones: at rest it bakes where it was authored, and it is closed and
// faces out, as the slicer needs.
TEST_F(EnemyBodiesContentTest, EachEnemyWearsAClosedBodyBoundToItsRagdollAtRest) {
    float x = 0;
    for (const char* kind : {"EnemyRunner", "EnemyShield"}) {
        SCOPED_TRACE(kind);
        Ref<Enemy> enemy = Spawn<Enemy>(kind, {x, 0, 0});
        auto* skin = enemy->GetComponentInChildren<engine::SkinnedMeshRenderer>();
        ASSERT_TRUE(skin && skin->sharedMesh());
        const engine::Mesh& mesh = *skin->sharedMesh();
        EXPECT_EQ(skin->bones().size(), mesh.bindposes().size());
        for (const Ref<Transform>& bone : skin->bones()) EXPECT_TRUE(bone);
        engine::Mesh baked;
        skin->BakeMesh(baked);
        ASSERT_EQ(baked.vertexCount(), mesh.vertexCount());
        for (int i = 0; i < mesh.vertexCount(); ++i)
            ASSERT_LT(Vector3::Distance(baked.vertices()[i], mesh.vertices()[i]), 1e-4f) << i;
        EXPECT_GT(test::Volume(mesh), 0.05);
        x += 4;
    }
}

// A killing shotgun shell: a pellet's blade cuts the body in two; the pieces are ragdolls that fall, and the cut bleeds.
TEST_F(EnemyBodiesContentTest, PelletsCutTheEnemyTheyKillInTwoAndThePiecesFallAndBleed) {
    ExpectErrors();  // the pellets' hit sound is not in this test's sound base
    Ref<Enemy> enemy = ReadyEnemy({0, 0, 3});
    enemy->HealthComponent()->SetCurrentHealth(1);
    Ref<SceneObject> shell = Resources::LoadTemplate("Projectiles/Shell");
    ASSERT_TRUE(shell);
    Fire(Ref<Buckshot>(shell->GetComponent<Buckshot>()), {0, 1.2f, 0});
    Step(10);
    ASSERT_FALSE(enemy->IsAlive());
    EXPECT_EQ(enemy->HealthComponent()->LastDamageInfo().DamageType, DamageType::Cutting);
    const std::vector<CharacterLocalSlicer*> pieces = enemy->GetComponentsInChildren<CharacterLocalSlicer>(true);
    ASSERT_EQ(pieces.size(), 2u) << "one cut: the other pellets found the body being cut";
    std::vector<Ref<engine::Rigidbody>> bodies;
    std::vector<float> heights;
    for (CharacterLocalSlicer* piece : pieces) {
        EXPECT_TRUE(piece->IsDead());
        EXPECT_EQ(piece->MaxSliceCount(), 2);
        for (engine::Rigidbody* body : piece->GetComponentsInChildren<engine::Rigidbody>(true)) {
            EXPECT_FALSE(body->isKinematic());
            bodies.emplace_back(body);
            heights.push_back(body->position().y);
        }
    }
    ASSERT_FALSE(bodies.empty());
    Transform* blood = enemy->transform().Find("BloodEffect");
    ASSERT_TRUE(blood);
    EXPECT_FALSE(blood->GetComponentsInChildren<ParticleSystem>(true).empty()) << "the cut bled";
    Step(50);
    float fallen = 0;
    for (size_t i = 0; i < bodies.size(); ++i)
        if (bodies[i]) fallen += heights[i] - bodies[i]->position().y;
    EXPECT_GT(fallen / static_cast<float>(bodies.size()), 0.2f) << "the pieces fell";
    EXPECT_EQ(log.Count(engine::LogType::Error), log.Count(engine::LogType::Error, "Missing sound"));
}

}  // namespace
}  // namespace game
