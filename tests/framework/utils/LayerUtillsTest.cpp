/*
 * Checks layer lookups, mask building, setting layers down a hierarchy and placing an object on
 * the ground. SetUp names three layers in the engine's table, which the lookups and LayerInfo
 * read, so the names must be set before a test asks for them. The placement tests build slabs with
 * box colliders and see whether a target lands just above a top face or stays where it was.
 */
#include "framework/core/utils/LayerUtills.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/utils/LayerInfo.h"
#include "framework/core/utils/LayersNames.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::Layers;
using engine::Ref;
using engine::SceneObject;

class LayerUtillsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Layers::SetName(8, std::string(LayersNames::Ground));
        Layers::SetName(9, std::string(LayersNames::Character));
        // Layer 31 is the sign bit of an int mask, so the tests also cover negative masks.
        Layers::SetName(31, std::string(LayersNames::Armor));
    }
};

TEST_F(LayerUtillsTest, LookupsByNameAndIndex) {
    EXPECT_EQ(LayerUtills::GetLayer(LayersNames::Default), 0);
    EXPECT_EQ(LayerUtills::GetLayer(LayersNames::Ground), 8);
    EXPECT_EQ(LayerUtills::GetLayer("Nowhere"), -1);
    EXPECT_EQ(LayerUtills::GetLayer(9), "Character");
    // An unnamed layer and an index past the last layer both give an empty name.
    EXPECT_EQ(LayerUtills::GetLayer(3), "");
    EXPECT_EQ(LayerUtills::GetLayer(32), "");
}

TEST_F(LayerUtillsTest, MasksOfNamedLayers) {
    EXPECT_EQ(LayerUtills::GetLayerMask(LayersNames::Ground), 1 << 8);
    // The lookup gives -1 for an unknown name, which must not be used as a shift; the mask is
    // empty instead.
    EXPECT_EQ(LayerUtills::GetLayerMask("Nowhere"), 0);
    // The unknown name adds no bit and does not spoil the others.
    EXPECT_EQ(LayerUtills::GetLayerMask({LayersNames::Ground, LayersNames::Character, "Nowhere"}), (1 << 8) | (1 << 9));
    const std::vector<std::string> names{"Ground", "Armor"};
    // Built unsigned because bit 31 does not fit a positive int; the cast gives the negative value
    // that the mask has.
    EXPECT_EQ(LayerUtills::GetLayerMask(names), static_cast<int>((1u << 8) | (1u << 31)));
}

TEST_F(LayerUtillsTest, ContainsReadsTheLayerBitModulo32) {
    const int mask = LayerUtills::GetLayerMask({LayersNames::Ground, LayersNames::Armor});
    EXPECT_TRUE(LayerUtills::Contains(mask, 8));
    EXPECT_FALSE(LayerUtills::Contains(mask, 9));
    EXPECT_TRUE(LayerUtills::Contains(mask, 31));
    EXPECT_TRUE(LayerUtills::Contains(mask, 40));  // 40 is layer 8
    EXPECT_TRUE(LayerUtills::Contains(mask, -1));  // -1 is layer 31
    // Layer 0 has a bit of its own, so an empty mask does not contain it.
    EXPECT_FALSE(LayerUtills::Contains(0, 0));
}

TEST_F(LayerUtillsTest, LayerInfoLooksItsNameUpOnce) {
    // Made inside the test, after SetUp has named the layers, because the number is looked up once
    // and kept.
    const LayerInfo ground(LayersNames::Ground);
    EXPECT_EQ(ground.Name(), "Ground");
    EXPECT_EQ(ground.Layer(), 8);
    EXPECT_EQ(ground.LayerMask(), 1 << 8);

    const LayerInfo unknown("Nowhere");
    EXPECT_EQ(unknown.Layer(), -1);
    EXPECT_EQ(unknown.LayerMask(), 0);
    // Without a name the result is the same as for an unknown one.
    EXPECT_EQ(LayerInfo().Layer(), -1);
}

TEST_F(LayerUtillsTest, SetLayerRecursivelyReachesInactiveObjects) {
    auto root = SceneObject::Create("root");
    auto hidden = SceneObject::Create("hidden", &root->transform());
    auto deep = SceneObject::Create("deep", &hidden->transform());
    hidden->SetActive(false);

    LayerUtills::SetLayerRecursively(*root, 8);
    EXPECT_EQ(root->layer(), 8);
    EXPECT_EQ(hidden->layer(), 8);
    EXPECT_EQ(deep->layer(), 8);

    LayerUtills::SetLayerRecursively(*hidden, 40);  // no such layer: nothing changes
    EXPECT_EQ(deep->layer(), 8);
}

// A flat slab whose top face is at `top`, on that layer.
Ref<SceneObject> MakeSlab(float top, int layer) {
    Ref<SceneObject> slab = SceneObject::Create("Slab");
    slab->SetLayer(layer);
    // The box is one unit high around its position, so the centre goes half a unit below the top:
    // 4.5 for a top at 5.
    slab->transform().SetPosition({0, top - 0.5f, 0});
    slab->AddComponent<engine::BoxCollider>()->SetSize({50, 1, 50});
    return slab;
}

TEST_F(LayerUtillsTest, LocateToNearestLayerDropsOntoGroundWithinReach) {
    // The reference can be dropped, since the scene keeps the slab.
    MakeSlab(0, 8);
    const int ground = LayerUtills::GetLayerMask(LayersNames::Ground);
    struct Case {
        float height;
        bool found;
    };
    // The ground is at 0 and is still found from 99 but not from 99.01. It is also found from
    // -0.5, inside the slab, so the search must begin above the given point.
    for (const Case c : {Case{0.5f, true}, Case{-0.5f, true}, Case{99, true}, Case{99.01f, false}, Case{101, false}}) {
        Ref<SceneObject> target = SceneObject::Create("Target");
        // A place no case would put it, so a target left alone can be told from a placed one.
        target->transform().SetPosition({7, 7, 7});
        LayerUtills::LocateToNearestLayer(target->transform(), {2, c.height, 3}, ground);
        // A placed target takes x and z from the given point and sits 0.1 above the surface.
        const engine::Vector3 expected = c.found ? engine::Vector3(2, 0.1f, 3) : engine::Vector3(7, 7, 7);
        EXPECT_NEAR((target->transform().position() - expected).magnitude(), 0, 1e-4f) << c.height;
    }
}

TEST_F(LayerUtillsTest, LocateToNearestLayerSeesOnlyTheMasksLayers) {
    MakeSlab(0, 8);
    MakeSlab(5, 9);  // a character's collider above the ground
    Ref<SceneObject> target = SceneObject::Create("Target");
    // The slab at 5 is met first from height 10, but its layer is not in the mask, so the target
    // lands at 0.1 and not at 5.1.
    LayerUtills::LocateToNearestLayer(target->transform(), {0, 10, 0}, LayerUtills::GetLayerMask(LayersNames::Ground));
    EXPECT_NEAR(target->transform().position().y, 0.1f, 1e-4f);

    target->transform().SetPosition({1, 1, 1});
    // An empty mask matches no layer, so nothing is found and the target stays.
    LayerUtills::LocateToNearestLayer(target->transform(), {0, 10, 0}, 0);
    EXPECT_EQ(target->transform().position(), engine::Vector3(1, 1, 1));
}

}  // namespace
}  // namespace game
