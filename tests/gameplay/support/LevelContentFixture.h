#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/statistics/SaveDirectoryTest.h"
#include "platform/content/FileResources.h"
#include "platform/sdk/AnalyticsReporter.h"
#include "platform/storage/SaveFiles.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppMetrica.h"
#include "services/analytics/AppmetricaAnalyticsSettings.h"
#include "support/TempDirectory.h"

namespace game::testing {

// A content folder and a save directory of the test's own, with the analytics SDK stand-in as the event sink: what
// the fixtures that write a level catalogue and play its flow stand on.
class LevelContentFixture : public SaveDirectoryTest {
protected:
    explicit LevelContentFixture(std::string_view folder) : content_(folder) {}

    void SetUp() override {
        SaveDirectoryTest::SetUp();
        std::filesystem::create_directories(content_.path() / "Resources");
        Engine().SetResources(std::make_unique<engine::FileResources>(content_.path()));
    }

    // A new run of the game on the same save and content, as after the application was closed.
    void Restart() {
        const std::filesystem::path saves = engine::SaveFiles::directory();
        engine::Reset();
        engine::SaveFiles::SetDirectory(saves);
        Engine().SetResources(std::make_unique<engine::FileResources>(content_.path()));
    }

    static std::string Guid(int n) {
        std::string text = std::to_string(n);
        return std::string(32 - text.size(), '0') + text;
    }

    void WriteResource(const std::string& path, std::string_view text) {
        std::filesystem::path file = content_.path() / "Resources" / path;
        std::filesystem::create_directories(file.parent_path());
        Write(file, text);
    }
    static void Write(const std::filesystem::path& file, std::string_view text) {
        std::ofstream out(file, std::ios::binary);
        out << text;
    }

    // The analytics manager with the SDK stand-in behind it, once.
    static void StartAnalytics() {
        if (AnalyticsManager::HasInstance()) return;
        AppMetrica* metrica = SceneObject::Create("AppMetrica")->AddComponent<AppMetrica>();
        metrica->ApiKey = "key";
        AnalyticsManager* analytics = SceneObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
        analytics->_availableAnalytics = {DataAsset::Create<AppmetricaAnalyticsSettings>()};
        AnalyticsManager::Instance();
    }

    // "level_start" and "level_finish" as they reached the SDK.
    static std::vector<engine::AnalyticsEvent> LevelEvents() {
        std::vector<engine::AnalyticsEvent> events;
        for (const engine::AnalyticsEvent& event : AppMetrica::AppMetricaInstance().record().events) {
            if (event.name == "level_start" || event.name == "level_finish") events.push_back(event);
        }
        return events;
    }
    static std::string Parameter(const engine::AnalyticsEvent& event, const std::string& key) {
        if (!event.parameters) return "<none>";
        const engine::AnalyticsValue* value = event.parameters->Find(key);
        return value ? value->ToString() : "<missing>";
    }

    test::TempDirectory content_;
};

}  // namespace game::testing
