#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "meta/currencies/CurrencyDataSO.h"
#include "meta/currencies/CurrencyUpdateData.h"
#include "meta/resources/ResourceHandler.h"
#include "meta/resources/RewardSO.h"
#include "meta/resources/SaturatingSum.h"
#include "platform/storage/SaveFiles.h"

namespace game {

// The currencies file. Its first letter is the Cyrillic capital Es (U+0421), not a Latin C: saves already carry it.
inline constexpr std::string_view CurrenciesSaveFilePath = "\xD0\xA1urrenciesData.es3";

// One currency balance, written to the currencies file at every change (so pausing saves nothing) and announced
// through UpdateBalance after the change and before the write. Sums saturate at the int range: a balance never
// wraps to the other sign.
template <class U>
class CurrencyHandler : public ResourceHandler<U, int> {
public:
    static constexpr std::string_view SaveFilePath = CurrenciesSaveFilePath;

    Event<CurrencyUpdateData> UpdateBalance;

    void Initialize() override {
        ResourceHandler<U, int>::Initialize();
        _canRefreshBalance = true;
    }
    void SaveData() override {}
    void LoadData() override {
        _balance = engine::SaveFiles::Load<int>(SaveKey(), _currencyData ? _currencyData->DefaultValue() : 0,
                                                SaveFilePath);
    }

    void AddResource(int addValue) override { ChangeBalance(addValue); }
    // No check: the balance may turn negative. Callers that must not overspend use TrySpend.
    void RemoveResource(int removeValue) override { ChangeBalance(-static_cast<int64_t>(removeValue)); }

    virtual std::string SaveKey() const = 0;

    int Balance() const { return _balance; }
    Ref<CurrencyDataSO> CurrencyData() const { return _currencyData; }
    bool IsEnoughCurrency(int needAmount) const { return _balance >= needAmount; }

    // Spends `amount` when the balance holds it. A negative amount would add money: it is refused, logged.
    bool TrySpend(int amount) {
        if (amount < 0) {
            Debug::LogError(std::string(U::StaticType().name) + ".TrySpend of a negative amount " +
                            std::to_string(amount) + " refused");
            return false;
        }
        if (!IsEnoughCurrency(amount)) return false;
        RemoveResource(amount);
        return true;
    }

    // Collects with UpdateBalance held back; the balance still changes and is saved.
    void CollectWithoutUpdateBalance(RewardSO& reward) {
        _canRefreshBalance = false;
        reward.Collect();
        _canRefreshBalance = true;
    }

    void RefreshBalance() { RefreshBalance(_balance); }
    void RefreshBalance(int oldBalance) { UpdateBalance.Invoke(CurrencyUpdateData(_balance, oldBalance)); }

    void VisitFields(FieldVisitor& v) override {
        ResourceHandler<U, int>::VisitFields(v);
        v("_currencyData", _currencyData);
    }

    Ref<CurrencyDataSO> _currencyData;

private:
    void ChangeBalance(int64_t change) {
        const int oldBalance = _balance;
        _balance = SaturatingSum(oldBalance, change);
        if (_canRefreshBalance && !UpdateBalance.empty()) UpdateBalance.Invoke(CurrencyUpdateData(_balance, oldBalance));
        engine::SaveFiles::Save<int>(SaveKey(), _balance, SaveFilePath);
    }

    int _balance = 0;
    bool _canRefreshBalance = true;
};

}  // namespace game
