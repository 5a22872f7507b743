#pragma once

#include <functional>
#include <string>

namespace game {

// The charging rules the spend buttons and the spend settings share.
struct SpendRules {
    // base + step x multiplier, each read as 0 when negative, saturating at the int range.
    static int SpendValue(int baseValue, int increaseDeltaValue, int multiplier);
    // Main money: the balance covers the value.
    static bool CanSpendMainMoney(int value);
    // Main money: removed and saved when it covers the value (true), else the no-currency toast (false).
    static void SpendMainMoney(int value, const std::function<void(bool)>& callback);
    // A video can be asked for: the device reports some network.
    static bool HasNetwork();
    // A rewarded video at the placement; true once it was watched.
    static void SpendVideo(const std::string& placement, std::function<void(bool)> callback);
};

}  // namespace game
