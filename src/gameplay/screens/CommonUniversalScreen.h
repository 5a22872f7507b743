#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/core/states/GameState.h"
#include "framework/ui/screens/ScreenBase.h"
#include "gameplay/screens/CustomCurrencyAnimateInfo.h"
#include "meta/currencies/CurrencyUpdateData.h"
#include "meta/currencies/animations/CurrencyAnimationSpawnInfo.h"
#include "meta/currencies/animations/KeysRow.h"
#include "platform/tween/Tween.h"

namespace game {

// The always-present HUD: the currency counters, which follow the stores' balances (a change counts up or down in
// real time from the number shown), and the flights and bounces that land on them.
class CommonUniversalScreen : public ScreenBase {
    ENGINE_TYPE(CommonUniversalScreen, ScreenBase)

public:
    using Callback = std::function<void()>;

    // The screens manager's universal screen when it is a HUD; none without a manager or HUD.
    static Ref<CommonUniversalScreen> Current();

    void Create() override;
    void Show() override;
    void Hide(const ScreenBaseHideInfoPtr& data) override;
    virtual void GameStateChanged(GameState newState) { (void)newState; }

    // The flight of the entry of this currency key. A key without an entry is a content error; the callbacks
    // then run at once (first hit, then end), so the currency is still granted.
    void PlayCurrencyAnimation(const std::string& type, const CurrencyAnimationSpawnInfo& spawnInfo,
                               Callback animationCallback, Callback firstCollideCallback);
    void PlayCurrencyAnimation(const std::string& type, const Ref<CurrencyAnimationSettingsBase>& settings,
                               const CurrencyAnimationSpawnInfo& spawnInfo, Callback animationCallback,
                               Callback firstCollideCallback);
    void PlayCurrencyAnimation(const Ref<CurrencyAnimationSettingsBase>& settings,
                               const Ref<CurrencyAnimationControllerBase>& controller,
                               const CurrencyAnimationSpawnInfo& spawnInfo, Callback animationCallback,
                               Callback firstCollideCallback);
    void BounceCurrency(const std::string& type, Ref<Transform> point);
    void SwitchPanelActivity(const std::string& type, bool isActive);

    void RefreshMainCurrencyCount(bool isAnimate);
    void RefreshKeysCurrencyCount(bool isAnimate);
    void RefreshCurrencyCount(const std::string& type, int newCount, bool isAnimate);
    void RefreshKeysCount(int newCount, bool isAnimate);
    void SetCurrencyText(const Ref<engine::Text>& text, int amount);

    // The number a counter text shows (0 before its first refresh).
    int ShownCount(const Ref<engine::Text>& text) const;
    const CustomCurrencyAnimateInfo* FindInfo(const std::string& type) const;

    void VisitFields(FieldVisitor& v) override;

    float durationOfAccrual = 0.5f;  // real seconds
    std::vector<CustomCurrencyAnimateInfo> currencyAnimateInfos;
    Ref<KeysRow> keysRow;

private:
    // The entry of the key, or a content error naming the screen and the key.
    const CustomCurrencyAnimateInfo* RequireInfo(const std::string& type) const;
    void GameStateManagerOnGameStateChanged(GameState newState);
    void MainMoneyOnUpdateBalance(CurrencyUpdateData data);
    void KeysOnUpdateBalance(CurrencyUpdateData data);

    // By the counter text's instance id.
    std::map<int64_t, int> _currentCurrenciesCount;
    std::map<int64_t, engine::Tween> _accrualTweens;
    bool _isSubscribed = false;
};

}  // namespace game
