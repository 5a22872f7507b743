/*
 * Checks two components that do their work when their object becomes active. The tests therefore
 * deactivate the object first, add the component, fill in its fields, and only then activate it
 * and look at the renderers, transform and materials. Setting a field after the activation would
 * come too late for these checks.
 */
#include <gtest/gtest.h>

#include "framework/core/components/MaterialCloner.h"
#include "framework/core/components/SortingOrder.h"
#include "platform/render/Material.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::DataAsset;
using engine::Material;
using engine::MeshRenderer;
using engine::SpriteRenderer;

using RenderComponentsTest = test::EngineTest;

TEST_F(RenderComponentsTest, SortingOrderSortsBothRenderersAndLiftsTheObject) {
    Ref<SceneObject> decal = SceneObject::Create("Decal");
    decal->SetActive(false);
    decal->transform().SetLocalPosition({1, 2, 3});
    auto* order = decal->AddComponent<SortingOrder>();
    order->sortingRender = 20;
    order->sortingRenderName = "Floor";
    order->mesh = decal->AddComponent<MeshRenderer>();
    order->spriteRenderer = decal->AddComponent<SpriteRenderer>();
    decal->SetActive(true);

    // The casts give both pointers one common type, which the braced list needs to be iterated.
    for (const engine::Renderer* renderer : {static_cast<engine::Renderer*>(order->mesh.Get()),
                                             static_cast<engine::Renderer*>(order->spriteRenderer.Get())}) {
        EXPECT_EQ(renderer->sortingLayerName(), "Floor");
        EXPECT_EQ(renderer->sortingOrder(), 20);
    }
    // The lift is added to the height the object already had: y goes from 2 to 2.02 while x keeps
    // its 1.
    EXPECT_NEAR(decal->transform().localPosition().y, 2.02f, 1e-6f);
    EXPECT_FLOAT_EQ(decal->transform().localPosition().x, 1);
}

TEST_F(RenderComponentsTest, SortingOrderWithoutRenderersOrLiftChangesNothingElse) {
    Ref<SceneObject> decal = SceneObject::Create("Decal");
    decal->SetActive(false);
    auto* order = decal->AddComponent<SortingOrder>();
    order->sortingRender = 20;
    // With no renderer assigned and the lift switched off, activation has nothing to act on and
    // the position stays at zero.
    order->shouldChangeTransform = false;
    decal->SetActive(true);
    EXPECT_EQ(decal->transform().localPosition(), Vector3::zero());
}

TEST_F(RenderComponentsTest, MaterialClonerKeepsChangesOffTheSharedMaterials) {
    Ref<Material> paint = DataAsset::Create<Material>();
    paint->SetColor(Color::red());
    Ref<Material> trim = DataAsset::Create<Material>();

    // A second renderer uses the same two materials, to show that cloning for the car does not
    // reach other users of them.
    Ref<SceneObject> other = SceneObject::Create("Other");
    auto* otherRenderer = other->AddComponent<MeshRenderer>();
    otherRenderer->SetSharedMaterials({paint, trim});

    Ref<SceneObject> car = SceneObject::Create("Car");
    car->SetActive(false);
    auto* renderer = car->AddComponent<MeshRenderer>();
    // The empty third slot must survive as an empty slot, so that the later materials keep their
    // indices.
    renderer->SetSharedMaterials({paint, trim, nullptr});
    car->AddComponent<MaterialCloner>()->meshRenderer = renderer;
    car->SetActive(true);

    const auto& clones = renderer->sharedMaterials();
    ASSERT_EQ(clones.size(), 3u);
    EXPECT_NE(clones[0], paint);
    EXPECT_NE(clones[1], trim);
    EXPECT_EQ(clones[2], nullptr);
    EXPECT_EQ(clones[0]->color(), Color::red());

    clones[0]->SetColor(Color::blue());
    EXPECT_EQ(paint->color(), Color::red());
    EXPECT_EQ(otherRenderer->sharedMaterials()[0], paint);

    // The clones are the renderer's own and go with it.
    const Ref<Material> clone = clones[0];
    Destroy(car);
    // The clone is checked after a frame has passed. The Ref still held here then compares equal
    // to null, because its target is destroyed, while the shared paint lives on.
    Step();
    EXPECT_EQ(clone, nullptr);
    EXPECT_NE(paint, nullptr);
}

}  // namespace
}  // namespace game
