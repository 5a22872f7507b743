/*
 * Checks how the look pivot and the model root turn, through the camera rig's yaw in a frame and
 * through direct calls to Rotate. The second argument of Rotate adds the rotation to what is
 * there, within limits; the third treats the vector as a direction to face. Body, model and player
 * are nested, so most checks read local angles, which leave out the parent's turn.
 */
#include <gtest/gtest.h>

#include "gameplay/characters/PlayerMovement.h"
#include "gameplay/characters/movement/CharacterRootController.h"
#include "gameplay/characters/movement/MovementFixture.h"

namespace game {
namespace {

// A player turned 10 degrees, with a look pivot, a model root and a body (its main transform) 1 m ahead, in a
// level whose camera rig (standing still) is turned 30 degrees.
class PlayerLookTest : public testing::MovementFixture {
protected:
    void SetUp() override {
        MovementFixture::SetUp();
        level = MakeLevel(R"({"name": "Rig", "components": [
                {"type": "Transform", "fields": {"localRotation": {"euler": [0, 30, 0]}}},
                {"type": "CameraController", "fields": {"enabled": false, "currentCamera": "Rig/Camera"}}],
             "children": [{"name": "Camera", "components": [{"type": "Camera"}]}]},
            {"name": "Player", "components": [
                {"type": "Transform", "fields": {"localRotation": {"euler": [0, 10, 0]}}},
                {"type": "Player", "fields": {"_characterMovementBase": "Player:PlayerMovement",
                    "_rootTransform": "Player/Model/Body", "_lookPoint": "Player/Look",
                    "_characterRootController": "Player/Model:CharacterRootController"}},
                {"type": "PlayerMovement", "fields": {"_character": "Player:Player", "_rotationLimit": [20, 40]}}],
             "children": [
                {"name": "Look"},
                {"name": "Model", "components": [
                    {"type": "Transform", "fields": {"localRotation": {"euler": [5, 0, 0]}}},
                    {"type": "CharacterRootController", "fields": {"_character": "Player:Player"}}],
                 "children": [{"name": "Body", "components": [
                    {"type": "Transform", "fields": {"localPosition": [0, 0, 1]}}]}]}]})",
                          R"(, "_cameraController": "Rig")");
        player = level->Player();
        movement = player->PlayerMovement();
        look = player->LookPoint();
        model = &player->CharacterRootController()->transform();
    }

    // Angles are folded from the 0 to 360 range to a signed one, so a turn of -15 that reads as
    // 345 compares as -15.
    static float Yaw(const Transform& t) {
        const float y = t.localEulerAngles().y;
        return y > 180 ? y - 360 : y;
    }

    Ref<LevelBase> level;
    Ref<Player> player;
    Ref<PlayerMovement> movement;
    Ref<Transform> look;
    Ref<Transform> model;
};

TEST_F(PlayerLookTest, TheModelRootFollowsTheRigsYawAndEasesTheBodyHome) {
    Step();
    // The model is a child of the player, so the rig's 30 degrees less the player's 10 leave a
    // local yaw of 20.
    EXPECT_NEAR(Yaw(*model), 20, 1e-3) << "the rig's yaw less the character's";
    EXPECT_NEAR(model->localEulerAngles().x, 5, 1e-3) << "its own pitch is kept";
    // The body starts 1 ahead of the model root, and one 0.02 s frame brings it to 0.98.
    EXPECT_NEAR(player->MainTransform()->localPosition().z, 1 - 0.02f, 1e-4) << "a frame's share of the way home";
}

TEST_F(PlayerLookTest, AdditionalLookRotationStaysWithinHalfTheLimits) {
    struct Case {
        Vector3 rotation;
        bool isForward;
        float lookYaw;  // after the call
        float lookPitch;
    };
    // The limits of 20 for pitch and 40 for yaw allow 10 and 20 to either side. A step that would
    // pass them is dropped whole, not cut to fit: 15 + 10 leaves the yaw at 15, not 20. The rows
    // build on each other, so their order matters.
    const Case cases[] = {
        {{0, 15, 0}, false, 15, 0},    // within half of 40
        {{0, 10, 0}, false, 15, 0},    // 25 would pass it
        {{5, 0, 0}, false, 15, 5},     // within half of 20
        {{6, 0, 0}, false, 15, 5},     // 11 would pass it
        {{0, -30, 0}, false, -15, 5},  // -15 is within
        {{0, 1, 0}, true, -15, 5},     // never as forward
    };
    for (const Case& c : cases) {
        movement->Rotate(c.rotation, true, c.isForward);
        EXPECT_NEAR(Yaw(*look), c.lookYaw, 1e-3);
        EXPECT_NEAR(look->localEulerAngles().x, c.lookPitch, 1e-3);
    }

    movement->ResetRotationLimit();
    // The reset leaves the pivot at the -15 reached above. Adding 15 brings it to 0, whereas a
    // pivot put back to zero would now stand at 15.
    movement->Rotate({0, 15, 0}, true, false);
    EXPECT_NEAR(Yaw(*look), 0, 1e-3) << "the sum starts again from zero";
}

TEST_F(PlayerLookTest, APlainRotationSetsThePivotAndModelOrFacesADirection) {
    movement->Rotate({10, 20, 0}, false, false);
    EXPECT_NEAR(Yaw(*look), 20, 1e-3);
    EXPECT_NEAR(Yaw(*model), 20, 1e-3);
    EXPECT_NEAR(look->localEulerAngles().x, 10, 1e-3);

    // The same kind of vector is now a direction rather than angles. The player's own 10 degree
    // turn has to be made up for, or the model would miss +x.
    movement->Rotate({1, 0, 0}, false, true);
    EXPECT_NEAR(Vector3::Dot(model->forward(), Vector3(1, 0, 0)), 1, 1e-4);
}

}  // namespace
}  // namespace game
