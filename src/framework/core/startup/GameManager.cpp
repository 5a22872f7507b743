#include "framework/core/startup/GameManager.h"

#include <functional>

#include "framework/core/delays/DelayManager.h"
#include "framework/core/statistics/SessionManager.h"
#include "framework/core/time/TimeManager.h"
#include "framework/ui/screens/ScreensManager.h"
#include "gameplay/characters/CharacterColorSettings.h"
#include "gameplay/levels/LevelsManager.h"
#include "gameplay/screens/LoseScreen.h"
#include "gameplay/screens/TutorialScreenBase.h"
#include "gameplay/screens/WinScreen.h"
#include "meta/shop/WeaponShopGameStateEntity.h"
#include "meta/skins/DefaultSkinResourceHandler.h"
#include "meta/skins/SwordSkinResourceHandler.h"
#include "meta/skins/WeaponSkinResourceHandler.h"
#include "services/ads/AdvertisementManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace game {

void GameManager::Start() {
    Super::Start();
    engine::Engine::Instance().settings().multiTouchEnabled = false;
    TimeManager::Instance().SetDefaultImmediate();

    // With the dummy network the event was raised inside Instance(), before this handler is added; the analytics
    // manager then comes with the level flow.
    AdvertisementManager::Instance()->OnInitialized.Add([] { AnalyticsManager::Instance()->DummyCall(); });

    SessionManager::Instance()->DummyCall();
    DefaultSkinResourceHandler::Instance()->DummyCall();
    WeaponSkinResourceHandler::Instance()->DummyCall();
    SwordSkinResourceHandler::Instance()->DummyCall();
    WeaponShopGameStateEntity::Instance()->DummyCall();

    if (_loadingLevelTemplate) {
        _loadingLevel = Instantiate(*_loadingLevelTemplate);
    } else {
        Debug::LogWarning("GameManager has no loading level template; the loading popup shows over nothing");
    }

    Ref<ScreensManager> screens = ScreensManager::Instance();
    _loadingScreen = screens->GetScreen<LoadingScreen>();
    Ref<GameManager> self(this);
    auto onShown = [self] {
        if (self) self->OnLoadingShown();
    };
    if (!_loadingScreen) {
        // Already logged by the screens manager; the game still starts, without its loading popup.
        onShown();
        return;
    }
    _loadingScreen->OnShown.Add(onShown);
    screens->ShowPopup(_loadingScreen);
}

void GameManager::OnLoadingShown() {
    Debug::Log("Loading popup shown");
    Ref<GameManager> self(this);
    LevelsManager::Instance()->CreateLevel([self] {
        if (self) self->OnFirstLevelCreated();
    });
}

void GameManager::OnFirstLevelCreated() {
    // CreateLevel is asked for one callback; a level flow that calls it again must not hide the popup twice.
    if (_firstLevelCreated) return;
    _firstLevelCreated = true;

    // Real time, so a time scale of 0 does not hold the popup.
    Ref<LoadingScreen> loadingScreen = _loadingScreen;
    DelayManager::Instance()->ExecuteInTimeUnscaled(_timeToHideLoading,
                                                    [loadingScreen] { HideLoading(loadingScreen); });
    Destroy(_loadingLevel);

    // Made now, hidden, so the first win, loss or tutorial does not load its screen synchronously.
    Ref<ScreensManager> screens = ScreensManager::Instance();
    screens->GetScreen<WinScreen>();
    screens->GetScreen<LoseScreen>();
    screens->GetScreen<TutorialScreenBase>();
}

void GameManager::HideLoading(const Ref<LoadingScreen>& loadingScreen) {
    if (!loadingScreen) return;
    // The level flow may hold a UI block while its level starts; hiding the loading popup must not end it.
    auto hideInfo = ScreensManager::GetDefaultHideInfo();
    hideInfo->ShouldUnBlockUiOnHide = false;
    loadingScreen->OnHide.Add([] { Debug::Log("Loading popup hidden"); });
    ScreensManager::Instance()->HidePopup(loadingScreen, hideInfo);
}

void GameManager::OnApplicationPause(bool paused) {
    TimeManager::Instance().SetTimeScaleImmediate(paused ? TimeManager::ZeroTimeScale : TimeManager::DefaultTimeScale);
}

Ref<game::CharacterColorSettings> GameManager::CharacterColorSettings() const { return _characterColorSettings; }

void GameManager::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_gameSettings", _gameSettings);
    v("_characterColorSettings", _characterColorSettings);
    v("_timeToHideLoading", _timeToHideLoading);
    v("_loadingLevelTemplate", _loadingLevelTemplate);
}

}  // namespace game
