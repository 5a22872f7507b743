/*
 * Plays the game by itself, with at most one press, move or release per Update, which has to run
 * once after every engine step. An Update first finishes a pending tap; otherwise it looks for a
 * new level, runs the time checks and lets Act pick a handler for whatever shows on top. The
 * handlers choose among points and buttons whose topmost hit is the wanted object, so a covered
 * control is not pressed. What belongs to one level sits in current_, which is replaced when the
 * next level appears, and that is also when the finished level's record is stored. Random choices
 * come from one seeded source, so adding or reordering a draw changes the rest of the run.
 */
#include "player/ScriptedPlayer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "framework/core/states/GameStateManager.h"
#include "framework/core/utils/ComponentUtils.h"
#include "framework/ui/buttons/ButtonPointerListener.h"
#include "framework/ui/screens/ScreensManager.h"
#include "gameplay/levels/LevelBase.h"
#include "gameplay/levels/LevelsManager.h"
#include "gameplay/screens/GameScreen.h"
#include "gameplay/screens/LoseScreen.h"
#include "gameplay/screens/TutorialScreenBase.h"
#include "gameplay/screens/WinScreen.h"
#include "gameplay/startweapon/WeaponChooseScreen.h"
#include "gameplay/weapons/BallWeapon.h"
#include "gameplay/weapons/MinigunWeapon.h"
#include "gameplay/weapons/PushingWeapon.h"
#include "gameplay/weapons/SwordWeapon.h"
#include "gameplay/weapons/WeaponControllerBase.h"
#include "meta/currencies/MainMoneyHandler.h"
#include "meta/progress/CommonProgressSkinScreen.h"
#include "meta/progress/ProgressSkinUiController.h"
#include "meta/shop/GoToShopButton.h"
#include "meta/shop/ShopScreenBase.h"
#include "meta/shop/SkinShopButtons.h"
#include "meta/spend/SpendButton.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"
#include "platform/sdk/AnalyticsReporter.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransformUtility.h"
#include "services/rate/RatePopup.h"

namespace game::player {

namespace {

// Seconds with nothing to press before the player gives up.
constexpr double NothingToPressSeconds = 30;
// Losses of one level in a row that mean the content cannot be won.
constexpr int LossesToGiveUp = 5;
// After a release-to-fire shot, the next press comes this much later.
constexpr double RepressDelay = 0.3;
// A popup still up this long after the player's answer did not take it (a video that did not come): skip.
constexpr double AnswerTimeout = 3;
// The start-weapon popup shows its weapons after a delay; the player waits at most this long for them.
constexpr double ChoicesTimeout = 3;
// The sword swings on this long after its target left the screen, in the level's own seconds: a zone slows the
// world, and the enemy that left the edge is no sooner out of the blade's reach for it.
constexpr double SweepGrace = 1.5;
// One level in this many opens the weapon shop from the menu.
constexpr int ShopVisitOneIn = 4;
// The grid of candidate press points over the screen.
constexpr int GridColumns = 9;
// With nine columns this makes 144 points, and PickPoint does one raycast for each of them.
constexpr int GridRows = 16;

// Unscaled time, so timeouts and level durations keep running while the game slows or stops its
// own clock. The sword's grace period is the exception and uses scaled time.
double Now() { return engine::Time::unscaledTimeAsDouble(); }

// Climbs the parents from the object itself, so the root counts as within itself. A null object is
// within nothing.
bool IsWithin(const engine::SceneObject* object, const engine::SceneObject& root) {
    for (const Transform* at = object ? &object->transform() : nullptr; at; at = at->parent())
        if (&at->sceneObject() == &root) return true;
    return false;
}

// Null means either no event system or nothing under the point. FreePoint and PressPoint reject a
// null hit, while OverlayPoint accepts it.
engine::SceneObject* TopHit(const Vector2& point) {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return nullptr;
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(point, hits);
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

Ref<WeaponBase> HeldWeapon(const LevelBase& level) {
    Ref<Player> player = level.Player();
    Ref<WeaponControllerBase> holder = player ? player->WeaponControllerBase() : nullptr;
    return holder ? holder->CurrentWeapon() : nullptr;
}

// "PumpShotgun" as "pump_shotgun", the form the weapon rows and the skins name weapons in.
std::string SnakeCase(const std::string& name) {
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        // The cast matters: the character functions are undefined for negative values, which a
        // plain char may hold.
        const auto c = static_cast<unsigned char>(name[i]);
        // An underscore goes in only where a capital follows something that is not a capital:
        // "M4A1" gives "m4_a1", while "AKRifle" gives "akrifle".
        if (std::isupper(c) && i > 0 && !std::isupper(static_cast<unsigned char>(name[i - 1]))) out += '_';
        out += static_cast<char>(std::tolower(c));
    }
    return out;
}

const char* StateName(GameState state) {
    switch (state) {
        case GameState::None: return "None";
        case GameState::Menu: return "Menu";
        case GameState::Game: return "Game";
        case GameState::Shop: return "Shop";
        case GameState::Loading: return "Loading";
        case GameState::LevelsScreen: return "LevelsScreen";
        case GameState::Finish: return "Finish";
        case GameState::Guns: return "Guns";
        case GameState::Revive: return "Revive";
    }
    return "?";
}

GameState CurrentState() {
    return GameStateManager::HasInstance() ? GameStateManager::Instance()->GameState() : GameState::None;
}

Ref<ScreensManager> Screens() { return ScreensManager::HasInstance() ? ScreensManager::Instance() : nullptr; }

// The shop buttons of the shown section whose skin is locked and costs no more main money than the balance.
template <class ButtonType>
void AddAffordable(const ScreenBase& shop, int balance, std::vector<Ref<engine::Button>>& affordable) {
    for (ButtonType* button : shop.sceneObject().GetComponentsInChildren<ButtonType>()) {
        if (!button->Skin() || button->Skin()->CurrentSkinState() != SkinState::Locked) continue;
        const SkinProgressInfo price = button->Skin()->GetInfo();
        // A price equal to the balance still counts as affordable. The PressPoint test drops
        // buttons that are covered, off or not interactable, so a random pick from the list can
        // really be pressed.
        if (price.Type == SkinGetType::MainCurrency && price.Value <= balance && PressPoint(*button->_actionButton))
            affordable.push_back(button->_actionButton);
    }
}

}  // namespace

// Decides how Play moves the finger: Sweep swings it across the target, Hold keeps it on the
// target, and Release lifts it after two moves to fire. The casts also match derived classes, and
// a weapon type not named here falls into Release.
PressMode PressModeOf(const WeaponBase& weapon) {
    if (dynamic_cast<const SwordWeapon*>(&weapon)) return PressMode::Sweep;
    if (dynamic_cast<const MinigunWeapon*>(&weapon) || dynamic_cast<const BallWeapon*>(&weapon) ||
        dynamic_cast<const PushingWeapon*>(&weapon))
        return PressMode::Hold;
    return PressMode::Release;
}

// A PushingWeapon is aimed with the finger right on the target, and other weapons with their
// screen offset taken off. The clamp keeps a visible target usable when the offset pushes the
// finger out: a target at y = 60 with an offset of 150 gives -90, which becomes 0. No value means
// the target itself is not on the screen.
std::optional<Vector2> FingerAim(const LevelBase& level, const Vector3& world) {
    Ref<WeaponBase> weapon = HeldWeapon(level);
    std::optional<Vector2> point = weapon && dynamic_cast<const PushingWeapon*>(weapon.Get())
                                       ? PlayFinger::ScreenPoint(level, world)
                                       : PlayFinger::AimPoint(level, world);
    if (!point) return point;
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    return Vector2(std::clamp(point->x, 0.0f, width - 1), std::clamp(point->y, 0.0f, height - 1));
}

namespace {

// The grid points where the topmost hit is what `takes` accepts, one picked by the random source.
template <class Takes>
std::optional<Vector2> PickPoint(engine::Random& random, Takes takes) {
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    std::vector<Vector2> free;
    for (int row = 0; row < GridRows; ++row)
        for (int column = 0; column < GridColumns; ++column) {
            // Cell centres keep the points off the screen edges: at 1080 wide the columns run from
            // x = 60 to x = 1020 in steps of 120.
            const Vector2 point((static_cast<float>(column) + 0.5f) * width / GridColumns,
                                (static_cast<float>(row) + 0.5f) * height / GridRows);
            if (takes(TopHit(point))) free.push_back(point);
        }
    if (free.empty()) return std::nullopt;
    // Used directly as an index, so it relies on Range leaving out its upper bound. Nothing is
    // drawn from the random source when no point is free.
    return free[static_cast<size_t>(random.Range(0, static_cast<int>(free.size())))];
}

}  // namespace

std::optional<Vector2> FreePoint(const ButtonPointerListener& listener, engine::Random& random) {
    if (!listener.isActiveAndEnabled()) return std::nullopt;
    // The hit must be the listener's own object, not a child of it, so a point under a button
    // lying over the listener is refused.
    return PickPoint(random, [&](const engine::SceneObject* hit) { return hit == &listener.sceneObject(); });
}

// Finds a place to touch that does not press a button: either nothing is hit there, or a part of
// the overlay with no click handler. Something hit outside the overlay rules the point out.
std::optional<Vector2> OverlayPoint(const ScreenBase& overlay, engine::Random& random) {
    return PickPoint(random, [&](const engine::SceneObject* hit) {
        return !hit || (IsWithin(hit, overlay.sceneObject()) &&
                        !engine::EventSystem::GetEventHandler<engine::IPointerClickHandler>(
                            const_cast<engine::SceneObject*>(hit)));
    });
}

// Only the button's own position is tested, so a button covered at that spot counts as not
// pressable even if its edges show. IsWithin is used rather than equality because the topmost hit
// may be a label or icon inside the button.
std::optional<Vector2> PressPoint(const engine::Button& button) {
    if (!button.isActiveAndEnabled() || !button.IsInteractable()) return std::nullopt;
    Ref<ScreensManager> screens = Screens();
    if (!screens) return std::nullopt;
    const Vector2 point =
        engine::RectTransformUtility::WorldToScreenPoint(screens->GuiCamera().Get(), button.transform().position());
    if (!IsWithin(TopHit(point), button.sceneObject())) return std::nullopt;
    return point;
}

ScriptedPlayer::ScriptedPlayer(int seed, double maxLevelSeconds) : maxLevelSeconds_(maxLevelSeconds) {
    random_.InitState(seed);
    // The watcher captures this, so the destructor has to clear it before the object goes.
    engine::AnalyticsSdkReporter::SetEventWatcher(
        [this](const engine::AnalyticsEvent& event) { OnAnalyticsEvent(event.name); });
    // Starts the idle limit at construction; otherwise time that had passed before the player
    // existed would count against it.
    lastTouch_ = Now();
}

ScriptedPlayer::~ScriptedPlayer() {
    engine::AnalyticsSdkReporter::SetEventWatcher(nullptr);
    // The level can outlive the player, and its finish handler captures this as well. The check
    // covers a player that never met a level.
    if (current_.level) current_.level->OnLevelFinished.Remove(current_.finishToken);
}

// Counts are kept per level, and TrackLevel expects exactly one start and one finish by the time
// the next level shows up.
void ScriptedPlayer::OnAnalyticsEvent(const std::string& name) {
    if (name == LevelsManager::LevelStartEvent) ++current_.analyticsStarts;
    if (name == LevelsManager::LevelFinishEvent) ++current_.analyticsFinishes;
}

// Logged as an error, so the listener in main counts it and the run exits with 1 even when stops
// is false. With stops true the player also becomes stuck, which ends main's loop.
void ScriptedPlayer::Fail(const std::string& what, bool stops) {
    Ref<ScreensManager> screens = Screens();
    Ref<ScreenBase> screen = screens ? screens->GetCurrentScreen<ScreenBase>() : nullptr;
    std::string message = "scripted player: " + what + " (level " + std::to_string(current_.record.number) + " \"" +
                          current_.record.level + "\", state " + StateName(CurrentState()) + ", screen " +
                          (screen ? std::string(screen->TypeName()) : std::string("none"));
    if (screens)
        for (const ShowedPopupInfo& shown : screens->ShowedPopups())
            if (shown.Popup) message += ", popup " + std::string(shown.Popup->TypeName());
    message += ")";
    checkErrors_.push_back(message);
    engine::Debug::LogError(message);
    // Once set it stays set: a later failure that does not stop the run cannot clear it.
    stuck_ = stuck_ || stops;
}

void ScriptedPlayer::TrackLevel() {
    Ref<LevelsManager> flow = LevelsManager::HasInstance() ? LevelsManager::Instance() : nullptr;
    Ref<LevelBase> level = flow ? flow->CurrentLevel() : nullptr;
    // The finished level is still current while its result screen is up, so its record waits until
    // a different level appears. LevelsEnded therefore lags behind the finish itself.
    if (!level || level == current_.level) return;
    // A new level: the last one's result screen has been left.
    if (current_.finished) {
        LevelRecord& record = current_.record;
        // Read only now, so that whatever the result screen paid out is included. Starting at 1200
        // and standing at 1350 here gives coins of +150.
        record.balance = MainMoneyHandler::Instance()->Balance();
        record.coins = record.balance - current_.balanceAtStart;
        if (current_.analyticsStarts != 1 || current_.analyticsFinishes != 1)
            Fail("the level reported " + std::to_string(current_.analyticsStarts) + " level_start and " +
                     std::to_string(current_.analyticsFinishes) + " level_finish events",
                 false);
        records_.push_back(record);
        // A win sets the run of losses back to zero; the fifth loss in a row stops the player.
        lossesRunning_ = record.win ? 0 : lossesRunning_ + 1;
        if (lossesRunning_ >= LossesToGiveUp)
            Fail("lost " + std::to_string(lossesRunning_) + " times running", true);
    }
    // Must come before current_ is replaced, since that drops both the old level and the token
    // needed to unsubscribe.
    if (current_.level) current_.level->OnLevelFinished.Remove(current_.finishToken);
    // Events of the new level that came before this frame's look (none do: its start waits for the first drag).
    current_ = Level{};
    current_.level = level;
    const CurrentLevelAnalyticsInfo info = flow->CurrentLevelAnalytics();
    current_.record.number = info.LevelNumber;
    current_.record.level = info.LevelName;
    const LocationInfo* location = level->CurrentLocationInfo();
    current_.record.location = location ? location->LocationName : "?";
    // True for one of the four values 0 to 3. It is drawn once per level, so the choice does not
    // change from frame to frame in the menu.
    current_.shopWanted = random_.Range(0, ShopVisitOneIn) == 0;
    current_.finishToken = level->OnLevelFinished.Add([this](bool isWin) {
        // The first result stands; a second finish call must not overwrite the win, the kills or
        // the time.
        if (current_.finished) return;
        current_.finished = true;
        current_.record.win = isWin;
        current_.record.kills = current_.level ? current_.level->KilledEnemiesCount() : 0;
        // Zero when the level ended without a first drag, because startTime was never set.
        current_.record.seconds = current_.started ? Now() - current_.startTime : 0;
    });
    // A touch held over from the old level ends here, and pressedWith_ is cleared below, so Play
    // has to press afresh for the new level's weapon.
    if (finger_.IsDown()) finger_.Release();
    releaseNext_ = false;
    pressedWith_ = nullptr;
}

void ScriptedPlayer::RunChecks() {
    if (stuck_) return;
    const double now = Now();
    // Measured from the first drag, so time spent in the menu or the shop does not count towards
    // the limit.
    if (current_.started && !current_.finished && now - current_.startTime > maxLevelSeconds_)
        Fail("the level ran longer than " + std::to_string(static_cast<int>(maxLevelSeconds_)) + " s", true);
    if (!nothingToPressReported_ && now - lastTouch_ > NothingToPressSeconds) {
        nothingToPressReported_ = true;
        Fail("nothing to press for " + std::to_string(static_cast<int>(NothingToPressSeconds)) + " s", true);
    }
}

void ScriptedPlayer::Update() {
    // The second half of a tap. The press queued by the last Update was applied in the engine step
    // between, so the finger was down for one frame. Nothing else is done this time, which keeps a
    // new press from being queued together with the release.
    if (releaseNext_) {
        finger_.Release();
        releaseNext_ = false;
        return;
    }
    TrackLevel();
    RunChecks();
    // Asked again here because both TrackLevel and RunChecks can stop the player during this very
    // call.
    if (!stuck_) Act();
}

// Unlike PlayFinger::Tap this does not step the engine, since main's loop does that; the release
// is left to the next Update. Every tap also restarts the idle limit.
void ScriptedPlayer::Tap(const Vector2& point) {
    finger_.Press(point);
    releaseNext_ = true;
    lastTouch_ = Now();
    nothingToPressReported_ = false;
}

// False means nothing was touched, so the caller is free to try another button in the same Update.
bool ScriptedPlayer::PressButton(const Ref<engine::Button>& button) {
    std::optional<Vector2> point = button ? PressPoint(*button) : std::nullopt;
    if (point) Tap(*point);
    return point.has_value();
}

// Looks through the existing screens rather than just the current one, and answers for the first
// game screen that has a listener, even when that listener has no free point.
std::optional<Vector2> ScriptedPlayer::FreeGamePoint() {
    Ref<ScreensManager> screens = Screens();
    if (!screens) return std::nullopt;
    for (const Ref<ScreenBase>& screen : screens->ExistedScreens()) {
        if (!screen || !dynamic_cast<GameScreen*>(screen.Get())) continue;
        auto* listener = screen->sceneObject().GetComponentInChildren<ButtonPointerListener>();
        if (listener) return FreePoint(*listener, random_);
    }
    return std::nullopt;
}

void ScriptedPlayer::Act() {
    Ref<ScreensManager> screens = Screens();
    if (!screens) return;
    // What shows on top: the last popup that is up, else the current screen.
    Ref<ScreenBase> popup;
    // The loop does not stop at the first match, so the last active popup in the list wins.
    for (const ShowedPopupInfo& shown : screens->ShowedPopups())
        if (shown.Popup && shown.Popup->IsActive() && shown.Popup->sceneObject().activeInHierarchy())
            popup = Ref<ScreenBase>(shown.Popup.Get());
    Ref<ScreenBase> top = popup ? popup : screens->GetCurrentScreen<ScreenBase>();
    // The answer timers belong to one screen or popup, so a change of what is on top starts them
    // again. An answeredAt_ of -1 means not answered yet, which is why the handlers test its sign.
    if (top != answering_) {
        answering_ = top;
        answeringSince_ = Now();
        answeredAt_ = -1;
        choseVideo_ = false;
    }
    // Whatever shows over the level takes the finger off it.
    const bool playing = !popup && top && dynamic_cast<GameScreen*>(top.Get()) &&
                         CurrentState() == GameState::Game;
    // Returning here gives the release a frame of its own before a button on the new screen is
    // pressed.
    if (!playing && finger_.IsDown()) {
        finger_.Release();
        pressedWith_ = nullptr;
        return;
    }
    if (!top) return;
    // Popups are answered first, because the screen beneath them is not what the player would
    // touch.
    if (popup) return HandlePopup(*top);
    if (dynamic_cast<TutorialScreenBase*>(top.Get())) {
        // The zone closes its hint at the next press anywhere.
        if (std::optional<Vector2> point = OverlayPoint(*top, random_)) Tap(*point);
        return;
    }
    // The same screen serves the menu and the running level, so the game state decides between
    // them. In other states the player waits, and the idle limit in RunChecks ends a wait that
    // lasts too long.
    if (dynamic_cast<GameScreen*>(top.Get())) {
        if (CurrentState() == GameState::Menu) return PlayMenu();
        if (playing) return Play();
        return;
    }
    if (dynamic_cast<ShopScreenBase*>(top.Get())) return PlayShop(*top);
    if (dynamic_cast<WinScreen*>(top.Get()) || dynamic_cast<LoseScreen*>(top.Get())) return PlayResult(*top);
}

// Picks once among the pressable choices and the skip button, then waits for the popup to go. Two
// choices and a skip get one chance in three each. After an answer at 10.0 s, a popup still up
// past 13.0 s has its skip button pressed, and a press that goes through starts another wait of
// the same length.
void ScriptedPlayer::HandleTimedChoice(const std::vector<Ref<engine::Button>>& choices,
                                       const Ref<engine::Button>& skip, bool waitForChoices) {
    const double now = Now();
    if (answeredAt_ >= 0) {
        // Still up after the answer: the video did not come; skip.
        if (now - answeredAt_ > AnswerTimeout && PressButton(skip)) answeredAt_ = now;
        return;
    }
    std::vector<Ref<engine::Button>> pressable;
    for (const Ref<engine::Button>& choice : choices)
        if (choice && PressPoint(*choice)) pressable.push_back(choice);
    // Without this wait the skip button, if it shows earlier, would be the only candidate and
    // always win. Once the timeout has passed, skip alone is accepted.
    if (pressable.empty() && waitForChoices && now - answeringSince_ < ChoicesTimeout) return;
    if (skip && PressPoint(*skip)) pressable.push_back(skip);
    if (pressable.empty()) return;
    const Ref<engine::Button>& chosen = pressable[static_cast<size_t>(random_.Range(0, static_cast<int>(pressable.size())))];
    // The time is noted only when the press went out, so a failed press is tried again on the next
    // Update.
    if (PressButton(chosen)) answeredAt_ = now;
}

void ScriptedPlayer::HandlePopup(ScreenBase& popup) {
    // The particular popups are tested before the general PopupBase case, which would otherwise
    // just close them.
    if (auto* choose = dynamic_cast<WeaponChooseScreen*>(&popup)) {
        std::vector<Ref<engine::Button>> choices;
        for (const Ref<WeaponRewardUiElement>& element : choose->WeaponUiElements())
            if (element && element->_spendButton) choices.push_back(element->_spendButton->button);
        choices.push_back(choose->_getForAdButton);
        return HandleTimedChoice(choices, choose->_skipButton, true);
    }
    // There is nothing to wait for here: if only the skip button can be pressed yet, it is taken
    // at once.
    if (auto* progress = dynamic_cast<CommonProgressSkinScreen*>(&popup))
        return HandleTimedChoice({progress->_getButton}, progress->_skipButton, false);
    if (auto* rate = dynamic_cast<RatePopup*>(&popup)) {
        for (const Ref<engine::Button>& close : rate->closeButtons)
            if (PressButton(close)) return;
        // Reached only when none of the close buttons could be pressed.
        PressButton(rate->_notRateButton);
        return;
    }
    // Any other popup closes (the blocker and the loading popup have nothing to press: they go by themselves).
    if (auto* other = dynamic_cast<PopupBase*>(&popup))
        for (const Ref<engine::Button>& close : other->closeButtons)
            if (PressButton(close)) return;
}

// Opens the shop first when this level wants it, and otherwise makes the touch that starts the
// level. Act calls this only with a GameScreen current, which is why the screen is used without a
// check.
void ScriptedPlayer::PlayMenu() {
    Ref<ScreensManager> screens = Screens();
    Ref<GameScreen> game = screens->GetCurrentScreen<GameScreen>();
    if (current_.shopWanted && !current_.shopOpened) {
        // Set before the attempt, so a missing or covered shop button costs one try and the level
        // then starts as usual.
        current_.shopOpened = true;
        auto* entry = game->sceneObject().GetComponentInChildren<GoToShopButton>();
        if (entry && PressButton(entry->button)) {
            ++shopVisits_;
            return;
        }
    }
    std::optional<Vector2> point = FreeGamePoint();
    // Leaving before started is set keeps the clock and the starting balance from being taken
    // until a touch can really be made.
    if (!point) return;
    // The first drag of the level: what it starts must run at full speed, unblocked, with nothing over it.
    if (!current_.started) {
        // This failure and the two below are reported without stopping, so one bad start shows in
        // the exit code but the levels go on.
        if (engine::Time::timeScale() != 1.0f)
            Fail("the first drag came at time scale " + std::to_string(engine::Time::timeScale()), false);
        if (screens->IsUiBlocked()) Fail("the first drag came with the UI blocked", false);
        if (!screens->ShowedPopups().empty()) Fail("the first drag came with a popup open", false);
        current_.started = true;
        current_.startTime = Now();
        // Taken after any shop visit, so a skin bought before the level does not lower the coins
        // it reports.
        current_.balanceAtStart = MainMoneyHandler::Instance()->Balance();
        Ref<WeaponBase> weapon = HeldWeapon(*current_.level);
        current_.record.weapon = weapon ? SnakeCase(ComponentUtils::OriginalName(weapon->sceneObject())) : "none";
    }
    Tap(*point);
}

// Moves the finger through one step of an attack: aim, lift if the press no longer fits, press,
// then drag to the target. Each step returns, so a press and the first move onto the target fall
// into different frames.
void ScriptedPlayer::Play() {
    const LevelBase& level = *current_.level;
    Ref<WeaponBase> weapon = HeldWeapon(level);
    Ref<CharacterBase> target = PlayFinger::NearestEnemy(level);
    const bool ready = weapon && !weapon->IsBlockWeapon();
    const double now = Now();
    Ref<Transform> look = target ? target->TargetLookPoint() : nullptr;
    std::optional<Vector2> aim = look ? FingerAim(level, look->position()) : std::nullopt;
    // Scaled time, used for the sword's grace alone: at half speed its 1.5 s last 3 s of unscaled
    // time.
    const double levelNow = engine::Time::timeAsDouble();
    if (aim) {
        // Refreshed only by a real aim. The reused aim below does not pass through here, so the
        // grace period cannot extend itself.
        lastAim_ = *aim;
        lastAimTime_ = levelNow;
    } else if (ready && weapon == pressedWith_ && PressModeOf(*weapon) == PressMode::Sweep &&
               levelNow - lastAimTime_ < SweepGrace) {
        // An enemy close enough for the blade leaves the screen's edge: the sword swings on where it was.
        aim = lastAim_;
    }
    // A blocked weapon, or one shown while the finger was down, has not seen the drag start: the finger lifts and
    // comes back once the weapon is ready.
    if (finger_.IsDown() && (!aim || !ready || weapon != pressedWith_)) {
        finger_.Release();
        pressedWith_ = nullptr;
        return;
    }
    if (!aim || !ready) return;
    if (!finger_.IsDown()) {
        if (now < nextPressTime_) return;
        // The press goes to a free spot rather than to the target, because it has to land on the
        // listener and a button may lie over the enemy. Later moves bring the finger to the aim.
        std::optional<Vector2> point = FreeGamePoint();
        if (!point) return;
        finger_.Press(*point);
        lastTouch_ = now;
        nothingToPressReported_ = false;
        pressedWith_ = weapon;
        movesOnTarget_ = 0;
        return;
    }
    const PressMode mode = PressModeOf(*weapon);
    Vector2 point = *aim;
    if (mode == PressMode::Sweep) {
        // Back and forth across the target, nearly a third of the screen to each side: a cut needs a swing.
        sweepPhase_ += 0.15f;
        const auto width = static_cast<float>(engine::Screen::width());
        // The phase grows by 0.15 radians per drag, so a full swing back and forth takes about 42
        // of them. At 1080 wide the finger goes up to 324 pixels to each side, cut off at the
        // screen edges.
        point.x = std::clamp(point.x + std::sin(sweepPhase_) * width * 0.3f, 0.0f, width - 1);
    }
    lastTouch_ = now;
    nothingToPressReported_ = false;
    // A shot runs press, move, move, release over four Updates. Releasing sooner would fire before
    // the finger had settled on the target. The next press then waits 0.3 s, about 18 frames at 60
    // frames per second.
    if (mode == PressMode::Release && movesOnTarget_ >= 2) {
        finger_.Release();
        pressedWith_ = nullptr;
        nextPressTime_ = now + RepressDelay;
        return;
    }
    finger_.MoveTo(point);
    ++movesOnTarget_;
}

void ScriptedPlayer::PlayShop(ScreenBase& shop) {
    auto* screen = dynamic_cast<ShopScreenBase*>(&shop);
    if (!current_.shopBought) {
        // Set before anything is pressed, so there is one attempt to buy per level and later
        // Updates go straight to closing the shop.
        current_.shopBought = true;
        std::vector<Ref<engine::Button>> affordable;
        const int balance = MainMoneyHandler::Instance()->Balance();
        AddAffordable<WeaponSkinShopButton>(shop, balance, affordable);
        AddAffordable<SwordSkinShopButton>(shop, balance, affordable);
        // Weapons and swords share one list and one draw, so each affordable skin has the same
        // chance. After a successful press the shop stays open until the next Update that acts.
        if (!affordable.empty() &&
            PressButton(affordable[static_cast<size_t>(random_.Range(0, static_cast<int>(affordable.size())))]))
            return;
    }
    // Also reached in the first visit's Update when nothing is affordable, so an empty list closes
    // the shop at once.
    PressButton(screen->_closeButton);
}

// Leaves the result screen by its next button, on a win sometimes after trying the bar's video. A
// lose screen sets no bar here, so the draw is skipped and next is pressed directly.
void ScriptedPlayer::PlayResult(ScreenBase& result) {
    Ref<engine::Button> next;
    Ref<ProgressSkinUiController> bar;
    if (auto* win = dynamic_cast<WinScreen*>(&result)) {
        next = win->_nextButton;
        bar = win->_progressSkinUiController;
    } else if (auto* lose = dynamic_cast<LoseScreen*>(&result)) {
        next = lose->_nextButton;
    }
    // The bar's video once, seeded; skipping it is the next button.
    if (bar && answeredAt_ < 0) {
        // Marks the draw as made. Act resets it to -1 when another screen comes on top, so the
        // next win screen gets a draw of its own.
        answeredAt_ = Now();
        choseVideo_ = random_.Range(0, 2) == 0;
    }
    if (choseVideo_) {
        // Cleared before the press, so the video button is tried once; if it cannot be pressed,
        // next is pressed in the same Update. The bar is set whenever this flag is, because only
        // the draw above turns it on.
        choseVideo_ = false;
        if (PressButton(bar->_addProgressButton)) return;
    }
    // Repeated on each Update that gets here, so a next button that appears late is pressed as
    // soon as it can be.
    PressButton(next);
}

}  // namespace game::player
