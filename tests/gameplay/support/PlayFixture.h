#pragma once

#include <optional>

#include "framework/core/startup/LocalGameContainer.h"
#include "gameplay/characters/CharacterFixture.h"
#include "player/PlayFinger.h"
#include "meta/skins/WeaponSkinResourceHandler.h"

namespace game::testing {

// The scripted player's finger, which the playthrough tests use as it is.
using player::PlayFinger;

// The game's own content at 60 frames a second, set up as at start-up (the gun store is there before the first
// level, so the player holds its used skin), with a finger on the screen.
class PlayTest : public CharacterContentTest {
protected:
    void SetUp() override {
        CharacterContentTest::SetUp();
        clock().SetFrameDelta(1.0 / 60.0);
        // The game's container answers the current level's rig, whose camera the enemy markers project through.
        SceneObject::Create("GameContainer")->AddComponent<LocalGameContainer>();
        WeaponSkinResourceHandler::Instance()->DummyCall();
        finger.emplace();
    }

    std::optional<PlayFinger> finger;
};

}  // namespace game::testing
