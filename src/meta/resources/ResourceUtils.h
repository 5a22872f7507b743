#pragma once

#include <algorithm>
#include <vector>

#include "framework/Prelude.h"

namespace game {

// Ranking of rewards: the collectable ones by weight, stable, so equal weights keep list order.
class ResourceUtils {
public:
    // At most `count` collectable rewards, highest weight first (a negative count gives none).
    template <class T>
    static std::vector<Ref<T>> BestReward(const std::vector<Ref<T>>& rewards, int count) {
        return Ranked(rewards, count, [](float a, float b) { return a > b; });
    }
    // The same, lowest weight first.
    template <class T>
    static std::vector<Ref<T>> WorstReward(const std::vector<Ref<T>>& rewards, int count) {
        return Ranked(rewards, count, [](float a, float b) { return a < b; });
    }

private:
    template <class T, class Before>
    static std::vector<Ref<T>> Ranked(const std::vector<Ref<T>>& rewards, int count, Before before) {
        std::vector<Ref<T>> result;
        for (const Ref<T>& reward : rewards)
            if (reward && reward->CanCollect()) result.push_back(reward);
        std::stable_sort(result.begin(), result.end(), [&](const Ref<T>& a, const Ref<T>& b) {
            return before(a->RewardWeight(), b->RewardWeight());
        });
        result.resize(std::min(result.size(), static_cast<size_t>(std::max(count, 0))));
        return result;
    }
};

}  // namespace game
