/*
 * Queues the touches of one finger and works out where on the screen it has to go. A world point
 * is projected by the level's camera, rejected when it is not visible, and then shifted by the
 * held weapon's offset to give the place to press. The targeting helpers are built on that
 * projection, so an enemy the camera does not show is never picked. Press, MoveTo and Release
 * leave the frame loop alone, while the tapping methods run it through Hold. A caller that already
 * steps the engine, as ScriptedPlayer's does, should keep to the first three.
 */
#include "player/PlayFinger.h"

#include <limits>
#include <string>

#include "framework/ui/screens/ScreensManager.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/levels/LevelBase.h"
#include "gameplay/screens/TutorialScreenBase.h"
#include "gameplay/weapons/WeaponBase.h"
#include "gameplay/weapons/WeaponControllerBase.h"
#include "platform/core/Engine.h"
#include "platform/input/InputInjector.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace game::player {

namespace {

// Press, move and release must carry the same id to count as one touch.
constexpr int FingerId = 0;

}  // namespace

void PlayFinger::Press(const Vector2& point) {
    engine::InputInjector::Press(FingerId, point);
    // Set as soon as the press is queued, so IsDown can be true one frame before the game sees the
    // touch.
    isDown_ = true;
}

void PlayFinger::MoveTo(const Vector2& point) { engine::InputInjector::Move(FingerId, point); }

void PlayFinger::Release() {
    engine::InputInjector::Release(FingerId);
    isDown_ = false;
}

void PlayFinger::Hold(int frames) { engine::Engine::Instance().Step(frames); }

void PlayFinger::Tap(const Vector2& point, int holdFrames) {
    Press(point);
    Hold(holdFrames);
    Release();
    Hold(1);
}

bool PlayFinger::TapAwayTutorial() {
    if (!ScreensManager::HasInstance() || !ScreensManager::Instance()->GetCurrentScreen<TutorialScreenBase>())
        return false;
    // Screen y grows upwards here: on a screen 1920 high this is (40, 1880), near the top left
    // corner.
    Tap(Vector2(40, static_cast<float>(engine::Screen::height()) - 40));
    return true;
}

std::optional<Vector2> PlayFinger::ScreenPoint(const LevelBase& level, const Vector3& world) {
    Ref<CameraController> rig = level.CameraController();
    Ref<engine::Camera> camera = rig ? rig->CurrentCamera() : nullptr;
    if (!camera) return std::nullopt;
    const Vector3 point = camera->WorldToScreenPoint(world);
    // The upper bounds are exclusive: on a screen 1080 wide, x = 1079.5 still counts as visible
    // and x = 1080 does not.
    if (point.z <= 0 || point.x < 0 || point.y < 0 || point.x >= static_cast<float>(engine::Screen::width()) ||
        point.y >= static_cast<float>(engine::Screen::height()))
        return std::nullopt;
    return Vector2(point.x, point.y);
}

Ref<CharacterBase> PlayFinger::NearestEnemy(const LevelBase& level, const std::vector<Ref<CharacterBase>>& among) {
    Ref<Player> player = level.Player();
    Ref<Transform> from = player ? player->MainTransform() : nullptr;
    if (!from) return nullptr;
    Ref<CharacterBase> nearest;
    float best = std::numeric_limits<float>::max();
    for (const Ref<CharacterBase>& character : among) {
        if (!character || character->Team() != CharacterTeam::Enemy || !character->IsAlive()) continue;
        Ref<Transform> look = character->TargetLookPoint();
        Ref<Transform> main = character->MainTransform();
        // Visibility is judged by the look point, but the distance below runs between the main
        // transforms.
        if (!look || !main || !ScreenPoint(level, look->position())) continue;
        const float distance = Vector3::Distance(main->position(), from->position());
        // Strictly less, so of two enemies equally far away the one earlier in the list stays
        // chosen.
        if (distance < best) {
            best = distance;
            nearest = character;
        }
    }
    return nearest;
}

Ref<CharacterBase> PlayFinger::NearestEnemy(const LevelBase& level) { return NearestEnemy(level, level.Characters()); }

std::optional<Vector2> PlayFinger::AimPoint(const LevelBase& level, const Vector3& world) {
    std::optional<Vector2> point = ScreenPoint(level, world);
    Ref<Player> player = level.Player();
    Ref<WeaponControllerBase> holder = player ? player->WeaponControllerBase() : nullptr;
    Ref<WeaponBase> weapon = holder ? holder->CurrentWeapon() : nullptr;
    if (!point || !weapon) return point;
    const Vector3 offset = weapon->CurrentScreenOffset();
    // A target shown at (500, 900) with an offset of (0, 150) puts the finger at (500, 750). The
    // result is not checked against the screen edges, so a low target can give a negative y;
    // FingerAim clamps it.
    return Vector2(point->x - offset.x, point->y - offset.y);
}

bool PlayFinger::TapOn(const LevelBase& level, const CharacterBase& target, int holdFrames) {
    Ref<Transform> look = target.TargetLookPoint();
    std::optional<Vector2> point = look ? AimPoint(level, look->position()) : std::nullopt;
    if (!point) return false;
    Press(*point);
    for (int frame = 0; frame < holdFrames; ++frame) {
        // The frame runs before the aim is taken again, so the move follows where the target
        // stands after that frame.
        Hold(1);
        // A look point gone off the screen (or the target gone) leaves the finger where it was.
        if (look) point = AimPoint(level, look->position()).value_or(*point);
        MoveTo(*point);
    }
    Release();
    Hold(1);
    return true;
}

bool PlayFinger::TapNearestEnemy(const LevelBase& level, int holdFrames) {
    Ref<CharacterBase> enemy = NearestEnemy(level);
    // The null check has to come first, because TapOn takes the enemy by reference.
    return enemy && TapOn(level, *enemy, holdFrames);
}

}  // namespace game::player
