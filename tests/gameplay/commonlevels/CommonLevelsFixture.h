#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/statistics/StatisticsManager.h"
#include "gameplay/commonlevels/CommonLevelsManager.h"
#include "gameplay/support/LevelContentFixture.h"

namespace game::testing {

// A content folder of its own (guids, a common catalogue "CommonLevels/Catalogue", one template per level: a
// CommonLevel root with a camera rig and a spawn root), a save directory of its own and the analytics SDK stand-in
// as the event sink.
class CommonLevelsFixture : public LevelContentFixture {
protected:
    CommonLevelsFixture() : LevelContentFixture("game-common-levels") {}

    struct LevelSpec {
        std::string name;
        std::string type = "Normal";
        std::string tutorial = "None";
        // The root's component; "" writes a level with no template at all.
        std::string rootType = "CommonLevel";
        std::string extraFields = "";
        std::string extraChildren = "";
    };
    struct LocationSpec {
        std::string name;
        std::vector<LevelSpec> levels;
        bool fog = false;
    };

    // A fresh engine and save directory on the same content folder, for one row of a table.
    void ResetEngine() {
        SaveDirectoryTest::ResetEngine();
        Engine().SetResources(std::make_unique<engine::FileResources>(content_.path()));
    }

    void WriteCatalogue(const std::vector<LocationSpec>& tutorials, const std::vector<LocationSpec>& normals) {
        std::string guids;
        auto locations = [&](const std::vector<LocationSpec>& specs) {
            std::string text;
            for (const LocationSpec& location : specs) {
                std::string levels;
                for (const LevelSpec& level : location.levels) {
                    std::string link;
                    if (!level.rootType.empty()) {
                        const std::string guid = Guid(++guidCount_);
                        const std::string path = "CommonLevels/" + level.name + ".template";
                        guids += guid + "Assets/Resources/" + path + "\n";
                        WriteResource(path, LevelTemplate(level));
                        link = R"(, "LevelTemplateAsset": {"AssetGuid": ")" + guid + R"("})";
                    }
                    levels += std::string(levels.empty() ? "" : ",") + R"({"Name": ")" + level.name +
                              R"(_save", "Type": ")" + level.type + "\"" + link + "}";
                }
                text += std::string(text.empty() ? "" : ",") + R"({"LocationName": ")" + location.name +
                        R"(", "EnvironmentColor": [0.5, 0.4, 0.3], "FogConfiguration": {"IsFog": )" +
                        (location.fog ? "true" : "false") + R"(, "Density": 0.02}, "LevelInfos": [)" + levels + "]}";
            }
            return "[" + text + "]";
        };
        const std::string tutorialText = locations(tutorials);
        const std::string normalText = locations(normals);
        WriteResource("CommonLevels/Catalogue.asset", R"({"type": "CommonLocationsSettings", "fields": {
            "_tutorialLocationInfos": )" + tutorialText + R"(, "_locationInfos": )" +
                                                          normalText + "}}");
        Write(content_.path() / "guids", guids);
    }

    // A tutorial location of two levels, then two normal ones of three ("Normal", "Bonus", "Boss"; fog on, off).
    void WriteDefaultCatalogue() {
        WriteCatalogue({{"Tutorial", {{"Tutorial_1", "Normal", "TapInput"}, {"Tutorial_2", "Normal", "Default"}}}},
                       {{"Field", {{"Field_1"}, {"Field_2", "Bonus"}, {"Field_3", "Boss"}}, true},
                        {"Hills", {{"Hills_1"}, {"Hills_2", "Bonus"}, {"Hills_3", "Boss"}}, false}});
    }

    static std::string LevelTemplate(const LevelSpec& level) {
        return R"({"components": [{"type": ")" + level.rootType + R"(", "fields": {"_levelType": ")" + level.type +
               R"(", "_levelDifficulty": "hard", "_tutorialType": ")" + level.tutorial +
               R"(", "_cameraController": "Rig:CameraController", "_spawnObjectsRoot": "Spawn")" + level.extraFields +
               R"(}}], "children": [
                {"name": "Rig", "components": [{"type": "CameraController", "fields": {"currentCamera": "Rig/Camera"}}],
                 "children": [{"name": "Camera", "components": [{"type": "Camera"}]}]},
                {"name": "Spawn"})" +
               level.extraChildren + "]}";
    }


    // The analytics manager with the SDK stand-in behind it, then the common-level manager over the catalogue.
    Ref<CommonLevelsManager> Manager(bool useBonusCounter = false) {
        StartAnalytics();
        if (!CommonLevelsManager::HasInstance()) {
            auto* manager = SceneObject::Create("CommonLevelsManager")->AddComponent<CommonLevelsManager>();
            manager->_currentLocationsSettings = Resources::Load<CommonLocationsSettings>("CommonLevels/Catalogue");
            manager->_useAnotherCounterForBonusLevel = useBonusCounter;
        }
        return CommonLevelsManager::Instance();
    }

    // "level_finish(win)", "level_start(Field_1)": each level event by its result or level name.
    static std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const engine::AnalyticsEvent& event : LevelEvents())
            names.push_back(
                event.name + "(" +
                (event.name == "level_finish" ? Parameter(event, "result") : Parameter(event, "level_name")) + ")");
        return names;
    }
    static StatisticsManager& Statistics() { return StatisticsManager::Instance(); }
    static std::string Name(const Ref<CommonLevel>& level) { return level ? level->sceneObject().name() : "<none>"; }

private:
    int guidCount_ = 0;
};

}  // namespace game::testing
