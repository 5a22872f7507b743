#pragma once

#include <optional>
#include <vector>

#include "framework/Prelude.h"

namespace game {
class CharacterBase;
class LevelBase;
}  // namespace game

namespace game::player {

// A finger on the game's screen. Its touches reach the game the way a player's do: through the event system onto
// the game screen, whose screen-wide ButtonPointerListener sends the drag keys. Each touch is applied at the start
// of the next frame. Press, MoveTo and Release only queue; Hold, Tap and TapOn step the frame loop themselves (for
// tests that play a level). One finger at a time.
class PlayFinger {
public:
    void Press(const Vector2& point);
    void MoveTo(const Vector2& point);
    void Release();
    // Steps that many frames of the loop, the finger staying as it is.
    static void Hold(int frames);
    // Press, hold for that many frames, release, and one frame more so the release is applied.
    void Tap(const Vector2& point, int holdFrames = 2);
    bool IsDown() const { return isDown_; }
    // When the tutorial screen is up (time all but stopped until a touch), taps in the sky to close it; true when it
    // tapped.
    bool TapAwayTutorial();

    // Where the level's camera shows a world point; none when it is behind the camera, off the screen or the level
    // has no camera.
    static std::optional<Vector2> ScreenPoint(const LevelBase& level, const Vector3& world);
    // Of the characters, the living one of the enemy team (turrets too) nearest to the level's player whose look
    // point is on the screen; null when there is none.
    static Ref<CharacterBase> NearestEnemy(const LevelBase& level, const std::vector<Ref<CharacterBase>>& among);
    // The same among all the level's characters.
    static Ref<CharacterBase> NearestEnemy(const LevelBase& level);
    // Where a finger goes to aim the held weapon at a world point: the guns shoot at a point above the finger (their
    // screen offset), so the finger stays below its target. Without a weapon, the world point's screen point.
    static std::optional<Vector2> AimPoint(const LevelBase& level, const Vector3& world);
    // Presses where the held weapon aims at the character's look point, follows it while holding, and releases
    // there, as a finger drags onto a running enemy. False, and no touch, when the point is not on the screen.
    bool TapOn(const LevelBase& level, const CharacterBase& target, int holdFrames = 2);
    // TapOn the nearest living enemy; false, and no touch, when there is none on the screen.
    bool TapNearestEnemy(const LevelBase& level, int holdFrames = 2);

private:
    bool isDown_ = false;
};

}  // namespace game::player
