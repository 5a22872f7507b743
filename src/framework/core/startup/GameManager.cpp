#include "framework/core/startup/GameManager.h"

#include "framework/core/delays/DelayManager.h"
#include "framework/core/statistics/SessionManager.h"
#include "framework/core/time/TimeManager.h"
#include "gameplay/levels/LevelsManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace game {

namespace {

void Call(const std::function<void()>& seam) {
    if (seam) seam();
}

}  // namespace

void GameManager::Start() {
    Super::Start();
    engine::Engine::Instance().settings().multiTouchEnabled = false;
    TimeManager::Instance().SetDefaultImmediate();

    StartupSeams& seams = StartupSeams::Instance();
    Call(seams.AdvertisementManagerInstance);
    if (seams.AdvertisementManagerOnInitialized)
        seams.AdvertisementManagerOnInitialized([] { AnalyticsManager::Instance()->DummyCall(); });

    SessionManager::Instance()->DummyCall();
    Call(seams.DefaultSkinResourceHandlerDummyCall);
    Call(seams.WeaponSkinResourceHandlerDummyCall);
    Call(seams.SwordSkinResourceHandlerDummyCall);
    Call(seams.WeaponShopGameStateEntityDummyCall);

    if (_loadingLevelTemplate) {
        _loadingLevel = Instantiate(*_loadingLevelTemplate);
    } else {
        Debug::LogWarning("GameManager has no loading level template; the loading popup shows over nothing");
    }

    _loadingScreen = seams.ScreensManagerGetLoadingScreen ? seams.ScreensManagerGetLoadingScreen() : nullptr;
    Ref<GameManager> self(this);
    auto onShown = [self] { self->OnLoadingShown(); };
    if (seams.LoadingScreenOnShown) seams.LoadingScreenOnShown(_loadingScreen, onShown);
    if (seams.ScreensManagerShowPopup) seams.ScreensManagerShowPopup(_loadingScreen);
    if (!seams.LoadingScreenOnShown) onShown();
}

void GameManager::OnLoadingShown() {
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
    StartupSeams::ScreenRef loadingScreen = _loadingScreen;
    DelayManager::Instance()->ExecuteInTimeUnscaled(_timeToHideLoading,
                                                    [loadingScreen] { HideLoading(loadingScreen); });
    Destroy(_loadingLevel);

    // Made now, hidden, so the first win, loss or tutorial does not load its screen synchronously.
    const StartupSeams& seams = StartupSeams::Instance();
    Call(seams.ScreensManagerGetWinScreen);
    Call(seams.ScreensManagerGetLoseScreen);
    Call(seams.ScreensManagerGetTutorialScreen);
}

void GameManager::HideLoading(const StartupSeams::ScreenRef& loadingScreen) {
    const StartupSeams& seams = StartupSeams::Instance();
    if (!seams.ScreensManagerHidePopup) return;
    // The level flow may hold a UI block while its level starts; hiding the loading popup must not end it.
    StartupSeams::HideInfo hideInfo;
    hideInfo.ShouldUnBlockUiOnHide = false;
    seams.ScreensManagerHidePopup(loadingScreen, hideInfo);
}

void GameManager::OnApplicationPause(bool paused) {
    TimeManager::Instance().SetTimeScaleImmediate(paused ? TimeManager::ZeroTimeScale : TimeManager::DefaultTimeScale);
}

void GameManager::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_gameSettings", _gameSettings);
    v("_characterColorSettings", _characterColorSettings);
    v("_timeToHideLoading", _timeToHideLoading);
    v("_loadingLevelTemplate", _loadingLevelTemplate);
}

}  // namespace game
