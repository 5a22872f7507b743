// Every level of the game's catalogue, in its order: the flow makes it with no error logged, every name it gives the
// game resolves (the weapon rows its zones ask for, the sounds its parts and weapons play, the screens the level flow
// shows over it, the animator parameters and states its fighters and weapons are driven by), and a finger that
// goes for the nearest enemy (the runner's scripted player) wins it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "framework/core/statistics/StatisticsManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/ScreenTaps.h"
#include "framework/ui/screens/ScreensManager.h"
#include "gameplay/levels/LevelsManager.h"
#include "gameplay/screens/GameScreen.h"
#include "gameplay/screens/LoseScreen.h"
#include "gameplay/screens/TutorialScreenBase.h"
#include "gameplay/screens/WinScreen.h"
#include "gameplay/startweapon/WeaponChooseScreen.h"
#include "gameplay/support/PlayFixture.h"
#include "gameplay/weapons/WeaponBase.h"
#include "gameplay/weapons/WeaponControllerBase.h"
#include "gameplay/weapons/WeaponSettings.h"
#include "meta/progress/ProgressSkinScreen.h"
#include "meta/shop/WeaponShopScreen.h"
#include "meta/skins/SwordSkinResourceHandler.h"
#include "platform/render/Screen.h"
#include "player/ScriptedPlayer.h"
#include "services/rate/RatePopup.h"

namespace game {
namespace {

// The catalogue, in its order.
struct CatalogueRow {
    const char* location;
    const char* level;
    const char* mode;
};
const CatalogueRow Catalogue[] = {
    {"Training Ground", "Tutorial 1", "classic"}, {"Training Ground", "Tutorial 2", "classic"},
    {"Training Ground", "Sword Dojo", "sword"},   {"City", "City 1", "classic"},
    {"City", "City 2", "mystery"},                {"City", "City 3", "sword"},
    {"City", "City 4", "classic"},                {"Desert", "Desert 1", "classic"},
    {"Desert", "Desert 2", "classic"},            {"Desert", "Desert 3", "classic"},
    {"Desert", "Desert Props", "classic"},        {"Arsenal", "Arsenal Rampage", "classic"},
    {"Arsenal", "Arsenal Boss", "classic"},       {"Arsenal", "Arsenal Streams", "classic"},
    {"Arsenal", "Arsenal Throwers", "classic"},
};

void PrintTo(const CatalogueRow& row, std::ostream* out) { *out << row.level; }

// The string fields a component names sounds with (a field whose name holds "sound", through lists and records) and
// the weapons it names (fields "_weapon").
class NamesInFields : public engine::FieldVisitor {
public:
    void OnField(const char* name, engine::FieldRef field) override {
        std::string lower(name);
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        Collect(field, lower.find("sound") != std::string::npos ? &sounds
                       : lower == "_weapon"                     ? &weapons
                                                                : nullptr);
    }

    std::set<std::string> sounds;
    std::set<std::string> weapons;

private:
    void Collect(engine::FieldRef field, std::set<std::string>* into) {
        const engine::FieldType& type = *field.type;
        switch (type.kind) {
            case engine::FieldKind::String:
                if (into && !static_cast<const std::string*>(field.ptr)->empty())
                    into->insert(*static_cast<const std::string*>(field.ptr));
                break;
            case engine::FieldKind::List:
            case engine::FieldKind::Optional:
                for (size_t i = 0; i < type.size(field.ptr); ++i)
                    Collect({type.at(field.ptr, i), type.element}, into);
                break;
            case engine::FieldKind::Record:
                type.visitRecord(field.ptr, *this);
                break;
            default:
                break;
        }
    }
};

class CatalogueContentTest : public testing::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        // As the start-up does: the sword levels hold the sword store's used sword.
        SwordSkinResourceHandler::Instance()->DummyCall();
    }

    // The catalogue's levels in the order the flow plays them, each with its location.
    static std::vector<std::pair<LocationInfo*, LevelInfo*>> Levels() {
        Ref<LocationsSettings> settings = LevelsManager::Instance()->CurrentLocationsSettings();
        std::vector<std::pair<LocationInfo*, LevelInfo*>> levels;
        for (std::vector<LocationInfo>* list : {&settings->_tutorialLocationInfos, &settings->_locationInfos})
            for (LocationInfo& location : *list)
                for (LevelInfo& level : location.LocationLevels) levels.emplace_back(&location, &level);
        return levels;
    }

    static NamesInFields NamesUnder(const SceneObject& root) {
        NamesInFields names;
        for (engine::Component* component : root.GetComponentsInChildren<engine::Component>(true))
            component->VisitFields(names);
        return names;
    }

    // The animator warnings of names the content lacks: a parameter set or a state played that it does not have.
    size_t MissingAnimatorNames() const {
        return log.Count(engine::LogType::Warning, "does not exist") +
               log.Count(engine::LogType::Warning, "could not find state");
    }

    // The mystery level's start-weapon popup: takes its first offer, as a finger does; then forgets the choice, as a
    // win does, so that the next levels hold their own weapons.
    void TakeTheFirstStartWeapon(const LevelBase& level) {
        Ref<WeaponChooseScreen> popup;
        for (int frame = 0; frame < 120 && !popup; ++frame, Step())
            for (const ShowedPopupInfo& shown : ScreensManager::Instance()->ShowedPopups())
                if (auto* choose = dynamic_cast<WeaponChooseScreen*>(shown.Popup.Get())) popup = choose;
        ASSERT_TRUE(popup) << "the start-weapon popup";
        ASSERT_FALSE(popup->WeaponUiElements().empty());
        Step(100);  // the take buttons come in over a second and a half
        testing::TapScreenObject(popup->WeaponUiElements()[0]->transform().Find("Take")->sceneObject());
        Step(60);
        const std::string chosen = StatisticsManager::Instance().LastChoseWeapon();
        EXPECT_FALSE(chosen.empty()) << "a weapon was taken";
        Ref<WeaponBase> held = level.Player()->WeaponControllerBase()->CurrentWeapon();
        EXPECT_TRUE(held) << "and is held";
        StatisticsManager::Instance().SetLastChoseWeapon("");
    }

    // Shows the weapon of the row on the player and fires it once, as a press and a release do.
    void FireOnce(LevelBase& level, const WeaponInfo& row) {
        Ref<WeaponControllerBase> holder = level.Player()->WeaponControllerBase();
        holder->SetWeapon(row, true, nullptr);
        Step(30);
        Ref<WeaponBase> weapon = holder->CurrentWeapon();
        ASSERT_TRUE(weapon) << row.WeaponTemplate->name();
        weapon->StartDragging();
        Step(20);
        weapon->EndDragging();
        Step(20);
    }
};

TEST_F(CatalogueContentTest, EveryLevelLoadsWithoutErrorsAndEveryNameItUsesResolves) {
    // The screens and popups the level flow and the meta show over a level, with the sounds their parts play.
    Ref<ScreensManager> screens = ScreensManager::Instance();
    Ref<SoundManager> sound = SoundManager::Instance();
    ASSERT_TRUE(sound);
    const auto expectSounds = [&](const std::set<std::string>& names) {
        for (const std::string& name : names)
            EXPECT_TRUE(sound->SoundDatabase().GetAudio(ClipType::Sfx, name)) << "no sound " << name;
    };
    for (Ref<ScreenBase> screen :
         {screens->GetScreen<GameScreen>().As<ScreenBase>(), screens->GetScreen<WinScreen>().As<ScreenBase>(),
          screens->GetScreen<LoseScreen>().As<ScreenBase>(), screens->GetScreen<TutorialScreenBase>().As<ScreenBase>(),
          screens->GetScreen<WeaponChooseScreen>().As<ScreenBase>(),
          screens->GetScreen<WeaponShopScreen>().As<ScreenBase>(),
          screens->GetScreen<ProgressSkinScreen>().As<ScreenBase>(), screens->GetScreen<RatePopup>().As<ScreenBase>()}) {
        ASSERT_TRUE(screen);
        SCOPED_TRACE(screen->sceneObject().name());
        expectSounds(NamesUnder(screen->sceneObject()).sounds);
    }

    Ref<LevelsManager> flow = LevelsManager::Instance();
    const std::vector<std::pair<LocationInfo*, LevelInfo*>> levels = Levels();
    ASSERT_EQ(levels.size(), std::size(Catalogue));
    Ref<WeaponSettings> weaponRows = WeaponSettings::Instance();
    for (size_t i = 0; i < levels.size(); ++i) {
        auto [location, info] = levels[i];
        SCOPED_TRACE(info->Name);
        EXPECT_EQ(location->LocationName, Catalogue[i].location);
        EXPECT_EQ(info->Name, Catalogue[i].level);
        EXPECT_EQ(info->GameMode, Catalogue[i].mode);

        const size_t missingBefore = MissingAnimatorNames();
        flow->CreateLevel(info, location, nullptr);
        Step(30);
        Ref<LevelBase> level = flow->CurrentLevel();
        ASSERT_TRUE(level);
        EXPECT_EQ(level->LevelGameMode(), info->GameMode) << "the template plays the catalogue's mode";
        if (info->GameMode == "mystery") TakeTheFirstStartWeapon(*level);
        EXPECT_TRUE(screens->GetCurrentScreen<GameScreen>());
        // The ride starts, so its fighters move and animate.
        finger->Tap(Vector2(engine::Screen::width() / 2.0f, engine::Screen::height() / 3.0f));
        Step(60);

        const NamesInFields names = NamesUnder(level->sceneObject());
        std::set<std::string> sounds = names.sounds;
        std::vector<const WeaponInfo*> rows;
        for (const std::string& weapon : names.weapons) {
            const WeaponInfo* row = weaponRows->GetWeaponInfo(weapon);
            EXPECT_TRUE(row && row->WeaponTemplate) << "no weapon row " << weapon;
            if (!row || !row->WeaponTemplate) continue;
            rows.push_back(row);
            const NamesInFields ofWeapon = NamesUnder(*row->WeaponTemplate);
            sounds.insert(ofWeapon.sounds.begin(), ofWeapon.sounds.end());
        }
        expectSounds(sounds);
        for (const WeaponInfo* row : rows) FireOnce(*level, *row);
        EXPECT_EQ(MissingAnimatorNames(), missingBefore) << "an animator lacks a name the game drives";
    }
}

// The runner's scripted player wins each level with the weapon the level gives, from its menu to its result screen.
class CataloguePlayTest : public CatalogueContentTest, public ::testing::WithParamInterface<CatalogueRow> {};

TEST_P(CataloguePlayTest, IsWonByTheScriptedPlayer) {
    for (auto [location, info] : Levels()) {
        if (info->Name != GetParam().level) continue;
        LevelsManager::Instance()->CreateLevel(info, location, nullptr);
        Step(30);
        player::ScriptedPlayer player(1, 240);
        // The level's record comes once its result screen has been left for the next level. The mystery level gives
        // no weapon of its own: the player takes one from the popup.
        for (int frame = 0; frame < 60 * 300 && player.LevelsEnded() == 0 && !player.IsStuck(); ++frame) {
            Step();
            player.Update();
        }
        ASSERT_EQ(player.LevelsEnded(), 1) << "the level came to no result";
        EXPECT_TRUE(player.Records().front().win);
        EXPECT_GT(player.Records().front().kills, 0) << "a level is a fight: its enemies come and are killed";
        EXPECT_TRUE(player.CheckErrors().empty()) << player.CheckErrors().front();
        EXPECT_EQ(log.Count(engine::LogType::Warning, "Can't find effect"), 0u) << "an effect with no source";
        return;
    }
    ADD_FAILURE() << "no level " << GetParam().level;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CataloguePlayTest, ::testing::ValuesIn(Catalogue),
                         [](const ::testing::TestParamInfo<CatalogueRow>& row) {
                             std::string name = row.param.level;
                             name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                             return name;
                         });

}  // namespace
}  // namespace game
