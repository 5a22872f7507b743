// The cost of one analytics event with the eight parameters of "level_start", through the manager to the
// analytics SDK stand-in, as the game sends it.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/sdk/AnalyticsReporter.h"
#include "services/analytics/AnalyticsKeys.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppmetricaAnalyticsSettings.h"
#include "services/analytics/AppsFlyerAnalytics.h"
#include "services/analytics/AppsflyerAnalyticsSettings.h"
#include "services/analytics/EditorAnalyticsSettings.h"

namespace {

using game::AnalyticsKeys;

// The stand-in keeps every event it receives; a fresh engine every so often keeps that record small.
constexpr int64_t EventsPerEngine = 4096;

game::Ref<game::AnalyticsManager> FreshManager() {
    engine::Reset();
    engine::Debug::SetPrintEnabled(false);
    auto* flyer = engine::SceneObject::Create("AppsFlyerAnalytics")->AddComponent<game::AppsFlyerAnalytics>();
    flyer->data = engine::DataAsset::Create<game::AppsFlyerAnalyticsData>();
    auto* manager = engine::SceneObject::Create("AnalyticsManager")->AddComponent<game::AnalyticsManager>();
    manager->_availableAnalytics = {engine::DataAsset::Create<game::EditorAnalyticsSettings>(),
                                    engine::DataAsset::Create<game::AppmetricaAnalyticsSettings>(),
                                    engine::DataAsset::Create<game::AppsflyerAnalyticsSettings>()};
    return game::AnalyticsManager::Instance();
}

game::AnalyticsParameters LevelStart(int level) {
    using P = AnalyticsKeys::Levels::Parameters;
    return game::AnalyticsParameters{
        {P::Level, "Level 12"}, {P::Number, level},
        {P::Count, level + 3},  {P::Loop, 1},
        {P::Type, "Normal"},    {P::Diff, AnalyticsKeys::Levels::LevelDifficulties::Normal},
        {P::Random, false},     {P::GameMode, AnalyticsKeys::Levels::GameMode::Classic}};
}

template <bool BuildParameters>
void BM_AnalyticsSend8(benchmark::State& state) {
    game::Ref<game::AnalyticsManager> manager = FreshManager();
    const game::AnalyticsParameters prebuilt = LevelStart(12);
    int64_t sent = 0;
    for (auto _ : state) {
        if (BuildParameters) {
            manager->SendEvent(AnalyticsKeys::Levels::LevelStart, LevelStart(static_cast<int>(sent)),
                               game::AnalyticsType::CustomEvents);
        } else {
            manager->SendEvent(AnalyticsKeys::Levels::LevelStart, prebuilt, game::AnalyticsType::CustomEvents);
        }
        if (++sent % EventsPerEngine == 0) {
            state.PauseTiming();
            manager = FreshManager();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
    engine::Reset();
}

// The parameters built by the caller for each event, as every sender does.
BENCHMARK(BM_AnalyticsSend8<true>)->Name("AnalyticsSend8/BuildAndSend");
// The dispatch and the stand-in's record alone.
BENCHMARK(BM_AnalyticsSend8<false>)->Name("AnalyticsSend8/Send");

}  // namespace
