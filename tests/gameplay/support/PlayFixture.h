#pragma once

#include <optional>

#include "gameplay/characters/CharacterFixture.h"
#include "gameplay/support/PlayFinger.h"
#include "meta/skins/WeaponSkinResourceHandler.h"

namespace game::testing {

// The game's own content at 60 frames a second, set up as at start-up (the gun store is there before the first
// level, so the player holds its used skin), with a finger on the screen.
class PlayTest : public CharacterContentTest {
protected:
    void SetUp() override {
        CharacterContentTest::SetUp();
        clock().SetFrameDelta(1.0 / 60.0);
        WeaponSkinResourceHandler::Instance()->DummyCall();
        finger.emplace();
    }

    std::optional<PlayFinger> finger;
};

}  // namespace game::testing
