/*
 * Keeps the HUD's counters in step with the money and key balances and hands flights and bounces
 * to the controller of the matching currency entry. Between Show and Hide it listens to both
 * stores, and each change goes to RefreshCurrencyCount, which passes it to the keys row, writes it
 * at once or starts a tween. Direct writes and tween steps both go through SetCurrencyText, which
 * records the number shown; the next tween starts from that record. The keyed flight methods find
 * their entry first and then share one overload that calls the controller.
 */
#include "gameplay/screens/CommonUniversalScreen.h"

#include <algorithm>
#include <utility>

#include "framework/core/states/GameStateManager.h"
#include "framework/ui/screens/ScreensManager.h"
#include "meta/currencies/KeysCurrencyHandler.h"
#include "meta/currencies/MainMoneyHandler.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {
// These keys must equal the Type of the matching entries in currencyAnimateInfos, or the lookup
// logs an error.
constexpr const char* MainKey = "Main";
constexpr const char* KeysKey = "Key";

// Stands in for a flight that cannot play: the callbacks keep their usual order, first hit before
// end, and empty ones are skipped.
void CallBackAtOnce(const CommonUniversalScreen::Callback& animationCallback,
                    const CommonUniversalScreen::Callback& firstCollideCallback) {
    if (firstCollideCallback) firstCollideCallback();
    if (animationCallback) animationCallback();
}
}  // namespace

Ref<CommonUniversalScreen> CommonUniversalScreen::Current() {
    // Checked first so that Instance is not asked for a manager that does not exist.
    if (!ScreensManager::HasInstance()) return nullptr;
    Ref<ScreensManager> screens = ScreensManager::Instance();
    return screens ? screens->GetUniversalScreen<CommonUniversalScreen>() : nullptr;
}

void CommonUniversalScreen::Create() {
    Super::Create();
    if (keysRow) keysRow->Refresh();
}

void CommonUniversalScreen::Show() {
    Super::Show();
    // A second Show without a Hide must not subscribe again, or one balance change would be
    // handled twice.
    if (!_isSubscribed) {
        _isSubscribed = true;
        if (Ref<GameStateManager> states = GameStateManager::Instance())
            states->OnGameStateChanged.Add(this, &CommonUniversalScreen::GameStateManagerOnGameStateChanged);
        MainMoneyHandler::Instance()->UpdateBalance.Add(this, &CommonUniversalScreen::MainMoneyOnUpdateBalance);
        KeysCurrencyHandler::Instance()->UpdateBalance.Add(this, &CommonUniversalScreen::KeysOnUpdateBalance);
    }
    // The state and balances may have changed while nothing was subscribed, so they are read
    // afresh and the counters set without a tween.
    if (Ref<GameStateManager> states = GameStateManager::Instance()) GameStateChanged(states->GameState());
    RefreshMainCurrencyCount(false);
    RefreshKeysCurrencyCount(false);
}

void CommonUniversalScreen::Hide(const ScreenBaseHideInfoPtr& data) {
    Super::Hide(data);
    // A Hide without an earlier Show has no subscriptions to remove.
    if (!_isSubscribed) return;
    _isSubscribed = false;
    if (Ref<GameStateManager> states = GameStateManager::Instance())
        states->OnGameStateChanged.Remove(this, &CommonUniversalScreen::GameStateManagerOnGameStateChanged);
    MainMoneyHandler::Instance()->UpdateBalance.Remove(this, &CommonUniversalScreen::MainMoneyOnUpdateBalance);
    KeysCurrencyHandler::Instance()->UpdateBalance.Remove(this, &CommonUniversalScreen::KeysOnUpdateBalance);
}

// Goes through the virtual GameStateChanged, so an override receives the state from Show and from
// later changes alike.
void CommonUniversalScreen::GameStateManagerOnGameStateChanged(GameState newState) { GameStateChanged(newState); }

void CommonUniversalScreen::MainMoneyOnUpdateBalance(CurrencyUpdateData data) {
    RefreshCurrencyCount(MainKey, data.newBalance, true);
}

void CommonUniversalScreen::KeysOnUpdateBalance(CurrencyUpdateData data) {
    RefreshCurrencyCount(KeysKey, data.newBalance, true);
}

// Entries

const CustomCurrencyAnimateInfo* CommonUniversalScreen::FindInfo(const std::string& type) const {
    // With duplicate types the first entry wins. The result points into currencyAnimateInfos, so
    // it must not be kept across a change of that list.
    auto found = std::find_if(currencyAnimateInfos.begin(), currencyAnimateInfos.end(),
                              [&](const CustomCurrencyAnimateInfo& info) { return info.Type == type; });
    return found != currencyAnimateInfos.end() ? &*found : nullptr;
}

// Callers still have to handle null: the error is logged, not thrown.
const CustomCurrencyAnimateInfo* CommonUniversalScreen::RequireInfo(const std::string& type) const {
    if (const CustomCurrencyAnimateInfo* info = FindInfo(type)) return info;
    Debug::LogError(std::string(TypeName()) + " '" + sceneObject().name() +
                    "', field 'currencyAnimateInfos': no entry of the currency key '" + type + "'");
    return nullptr;
}

// Flights and bounces

void CommonUniversalScreen::PlayCurrencyAnimation(const std::string& type, const CurrencyAnimationSpawnInfo& spawnInfo,
                                                  Callback animationCallback, Callback firstCollideCallback) {
    const CustomCurrencyAnimateInfo* info = RequireInfo(type);
    if (!info) {
        CallBackAtOnce(animationCallback, firstCollideCallback);
        return;
    }
    // This form takes both the settings and the controller from the entry.
    PlayCurrencyAnimation(info->AnimationInfo, info->CurrencyAnimationController, spawnInfo,
                          std::move(animationCallback), std::move(firstCollideCallback));
}

void CommonUniversalScreen::PlayCurrencyAnimation(const std::string& type,
                                                  const Ref<CurrencyAnimationSettingsBase>& settings,
                                                  const CurrencyAnimationSpawnInfo& spawnInfo,
                                                  Callback animationCallback, Callback firstCollideCallback) {
    const CustomCurrencyAnimateInfo* info = RequireInfo(type);
    if (!info) {
        CallBackAtOnce(animationCallback, firstCollideCallback);
        return;
    }
    // The caller's settings replace the entry's AnimationInfo; the entry supplies only the
    // controller.
    PlayCurrencyAnimation(settings, info->CurrencyAnimationController, spawnInfo, std::move(animationCallback),
                          std::move(firstCollideCallback));
}

void CommonUniversalScreen::PlayCurrencyAnimation(const Ref<CurrencyAnimationSettingsBase>& settings,
                                                  const Ref<CurrencyAnimationControllerBase>& controller,
                                                  const CurrencyAnimationSpawnInfo& spawnInfo,
                                                  Callback animationCallback, Callback firstCollideCallback) {
    // An entry without a controller is treated like a missing one, so code waiting for the
    // callbacks still goes on.
    if (!controller) {
        Debug::LogError(std::string(TypeName()) + " '" + sceneObject().name() +
                        "': a currency entry has no CurrencyAnimationController; granted without a flight");
        CallBackAtOnce(animationCallback, firstCollideCallback);
        return;
    }
    controller->Play(spawnInfo, settings, std::move(animationCallback), std::move(firstCollideCallback));
}

// There are no callbacks to honour here, so a missing entry or controller means no bounce at all.
void CommonUniversalScreen::BounceCurrency(const std::string& type, Ref<Transform> point) {
    const CustomCurrencyAnimateInfo* info = RequireInfo(type);
    if (info && info->CurrencyAnimationController)
        info->CurrencyAnimationController->BounceTargetPoint(info->AnimationInfo, point);
}

void CommonUniversalScreen::SwitchPanelActivity(const std::string& type, bool isActive) {
    const CustomCurrencyAnimateInfo* info = RequireInfo(type);
    // Switches the controller's whole object, with everything under it.
    if (info && info->CurrencyAnimationController) info->CurrencyAnimationController->sceneObject().SetActive(isActive);
}

// Counters

void CommonUniversalScreen::RefreshMainCurrencyCount(bool isAnimate) {
    RefreshCurrencyCount(MainKey, MainMoneyHandler::Instance()->Balance(), isAnimate);
}

void CommonUniversalScreen::RefreshKeysCurrencyCount(bool isAnimate) {
    RefreshCurrencyCount(KeysKey, KeysCurrencyHandler::Instance()->Balance(), isAnimate);
}

void CommonUniversalScreen::RefreshCurrencyCount(const std::string& type, int newCount, bool isAnimate) {
    // The keys row takes precedence over an entry of the same key. Without a row, keys use a text
    // counter like the other currencies.
    if (type == KeysKey && keysRow) {
        RefreshKeysCount(newCount, isAnimate);
        return;
    }
    const CustomCurrencyAnimateInfo* info = RequireInfo(type);
    if (!info || !info->CurrencyText) return;
    Ref<engine::Text> text = info->CurrencyText;
    // The id is the key of both maps. On the first refresh, indexing _accrualTweens adds a default
    // Tween, and Kill is called on that.
    const int64_t id = text->GetInstanceID();
    // A newer change takes over from the number on the counter, never from where the older tween was going.
    _accrualTweens[id].Kill();
    if (!isAnimate) {
        SetCurrencyText(text, newCount);
        return;
    }
    // The tween can outlive the screen, so its callbacks hold a Ref and test it before use.
    Ref<CommonUniversalScreen> self(this);
    // If the counter shows 100 and the balance becomes 150, it counts from 100 to 150 in
    // durationOfAccrual. If 170 arrives while 130 is shown, the old tween is killed and the new
    // one runs from 130 to 170, again over the full duration.
    _accrualTweens[id] = engine::Tweens()
                             .To([self, text] { return self ? self->ShownCount(text) : 0; },
                                 [self, text](int value) {
                                     if (self) self->SetCurrencyText(text, value);
                                 },
                                 newCount, durationOfAccrual)
                             .SetUpdate(true)
                             .SetTarget(self);
}

// Updates the row alone; without one it does nothing and does not fall back to a text counter.
void CommonUniversalScreen::RefreshKeysCount(int newCount, bool isAnimate) {
    if (keysRow) keysRow->SetKeysCount(newCount, isAnimate);
}

void CommonUniversalScreen::SetCurrencyText(const Ref<engine::Text>& text, int amount) {
    if (!text) return;
    // Recorded at every tween step as well, so an interrupted count leaves the number last shown
    // and not its target.
    _currentCurrenciesCount[text->GetInstanceID()] = amount;
    text->SetText(std::to_string(amount));
}

int CommonUniversalScreen::ShownCount(const Ref<engine::Text>& text) const {
    if (!text) return 0;
    auto found = _currentCurrenciesCount.find(text->GetInstanceID());
    return found != _currentCurrenciesCount.end() ? found->second : 0;
}

void CommonUniversalScreen::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("durationOfAccrual", durationOfAccrual);
    v("currencyAnimateInfos", currencyAnimateInfos);
    v("keysRow", keysRow);
}

}  // namespace game
