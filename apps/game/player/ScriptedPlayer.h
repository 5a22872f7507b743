#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "player/PlayFinger.h"
#include "platform/core/Random.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {
class ButtonPointerListener;
class LevelBase;
class ScreenBase;
class WeaponBase;
}  // namespace game

namespace game::player {

// How a finger works a weapon kind: the guns and throwers fire at the release, so the finger releases on the
// target and presses again; the minigun, the ball gun and the streams fire while it is down; the sword cuts
// while it is down and moving, so the finger sweeps across the target.
enum class PressMode { Release, Hold, Sweep };

PressMode PressModeOf(const WeaponBase& weapon);

// Where the finger goes to aim the held weapon at a world point, clamped into the screen: the look point's screen
// point minus the weapon's screen offset (a gun aims above the finger). The streams cast their ray under the
// finger itself, so for them the finger goes onto the point. None when the point is not on the screen.
std::optional<Vector2> FingerAim(const LevelBase& level, const Vector3& world);

// A point of the listener's graphic that no other control covers (the event system's topmost hit there is the
// listener's own object), one of a grid over the screen picked by the random source; none when every point is
// covered.
std::optional<Vector2> FreePoint(const ButtonPointerListener& listener, engine::Random& random);

// A point of the overlay where a press reaches no control of it (or nothing at all), picked by the random source;
// none when there is no such point.
std::optional<Vector2> OverlayPoint(const ScreenBase& overlay, engine::Random& random);

// Where a finger presses a button, when a press there would reach it: the button is active, interactable, and
// the topmost hit at its middle is the button or a part of it.
std::optional<Vector2> PressPoint(const engine::Button& button);

// One level the player played to its end and whose result screen it left.
struct LevelRecord {
    int number = 0;  // the number the flow shows (repeats after a loss)
    std::string location;
    std::string level;
    std::string weapon;  // the held weapon at the first drag, as "pump_shotgun"
    bool win = false;
    int kills = 0;
    double seconds = 0;  // simulated seconds from the first drag to the result
    int coins = 0;       // main money earned from the first drag until the next level
    int balance = 0;     // main money once the result screen was left
};

// Plays the game as a player does: reads what shows (screens, popups, the game state, positions on the screen)
// and acts only through the input injector, so every touch goes through the UI event system. Call Update once per
// frame after Engine::Step. Its choices come from its own random source, apart from the engine's.
class ScriptedPlayer {
public:
    ScriptedPlayer(int seed, double maxLevelSeconds);
    ~ScriptedPlayer();
    ScriptedPlayer(const ScriptedPlayer&) = delete;
    ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;

    void Update();

    const std::vector<LevelRecord>& Records() const { return records_; }
    int LevelsEnded() const { return static_cast<int>(records_.size()); }
    // Each failed check, as logged (an engine error each).
    const std::vector<std::string>& CheckErrors() const { return checkErrors_; }
    // A check failed that leaves nothing further to play: the run should stop.
    bool IsStuck() const { return stuck_; }
    // Levels played in which the weapon shop was opened from the menu.
    int ShopVisits() const { return shopVisits_; }

private:
    struct Level {
        Ref<LevelBase> level;
        LevelRecord record;
        bool started = false;
        bool finished = false;
        double startTime = 0;
        int balanceAtStart = 0;
        int analyticsStarts = 0;
        int analyticsFinishes = 0;
        bool shopWanted = false;
        bool shopOpened = false;
        bool shopBought = false;
        uint64_t finishToken = 0;
    };

    void TrackLevel();
    void RunChecks();
    void Fail(const std::string& what, bool stops);
    void OnAnalyticsEvent(const std::string& name);

    void Tap(const Vector2& point);
    bool PressButton(const Ref<engine::Button>& button);
    void Act();
    void HandlePopup(ScreenBase& popup);
    // A seeded one of the pressable choices or the skip; the skip when the popup stays up after the answer.
    void HandleTimedChoice(const std::vector<Ref<engine::Button>>& choices, const Ref<engine::Button>& skip,
                           bool waitForChoices);
    void PlayMenu();
    void Play();
    void PlayShop(ScreenBase& shop);
    void PlayResult(ScreenBase& result);
    std::optional<Vector2> FreeGamePoint();

    engine::Random random_;
    double maxLevelSeconds_;
    PlayFinger finger_;
    bool releaseNext_ = false;  // a tap: released on the next frame
    Ref<WeaponBase> pressedWith_;
    int movesOnTarget_ = 0;
    double nextPressTime_ = 0;
    float sweepPhase_ = 0;
    Vector2 lastAim_;
    double lastAimTime_ = -1e9;
    double lastTouch_ = 0;

    // The popup or result screen being answered, with the time it showed and the time of the player's answer.
    Ref<ScreenBase> answering_;
    double answeringSince_ = 0;
    double answeredAt_ = -1;
    bool choseVideo_ = false;

    Level current_;
    std::vector<LevelRecord> records_;
    int lossesRunning_ = 0;
    int shopVisits_ = 0;
    std::vector<std::string> checkErrors_;
    bool stuck_ = false;
    bool nothingToPressReported_ = false;
};

}  // namespace game::player
