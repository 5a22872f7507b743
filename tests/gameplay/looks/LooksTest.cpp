/*
 * Checks the lookups that give a character its colour, name and flag, and the label that shows the
 * name and flag. The settings are built in memory and their fields are filled by name through
 * SetField, so those strings have to match the fields. A lookup returns the first match, or an
 * empty result when nothing matches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/characters/CharacterColorSettings.h"
#include "gameplay/characters/CharacterCountrySettings.h"
#include "gameplay/characters/CharacterCoutryUi.h"
#include "gameplay/characters/CharacterFixture.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing::SetField;

class LooksTest : public test::EngineTest {
protected:
    // Each call makes a new object, so two flags with one name can still be told apart by
    // identity.
    static Ref<engine::Sprite> Flag(const std::string& name) {
        Ref<engine::Sprite> sprite = DataAsset::Create<engine::Sprite>();
        sprite->SetName(name);
        return sprite;
    }
};

TEST_F(LooksTest, ColoursAndFlagsAreLookedUpFirstMatchFirst) {
    Ref<CharacterColorSettings> colors = DataAsset::Create<CharacterColorSettings>();
    CharacterColorInfo blue, secondBlue, red;
    blue.Type = secondBlue.Type = CharacterColorType::Blue;
    blue.Color = engine::Color(0, 0, 1, 1);
    secondBlue.Color = engine::Color(0, 1, 1, 1);
    red.Type = CharacterColorType::Red;
    // Red stands in front so that taking the first entry blindly fails, and the two blues differ
    // only in colour, which shows which one was found.
    SetField(*colors, "_colorInfos", std::vector<CharacterColorInfo>{red, blue, secondBlue});
    EXPECT_EQ(colors->ColorByType(CharacterColorType::Blue).Color, blue.Color);
    const CharacterColorInfo none = colors->ColorByType(CharacterColorType::Green);
    EXPECT_EQ(none.Type, CharacterColorInfo{}.Type) << "an empty record";
    EXPECT_FALSE(none.MainMaterial);

    Ref<CharacterCountrySettings> countries = DataAsset::Create<CharacterCountrySettings>();
    // Both draws come before the lists are filled: an empty list gives an empty name and a null
    // flag.
    EXPECT_EQ(countries->RandomName(), "") << "nothing to draw from";
    EXPECT_FALSE(countries->RandomCountry());
    Ref<engine::Sprite> france = Flag("fr"), first = Flag("de"), second = Flag("de");
    SetField(*countries, "_availableCountries", std::vector<Ref<engine::Sprite>>{france, first, second});
    SetField(*countries, "_names", std::vector<std::string>{"Ann"});
    EXPECT_EQ(countries->CountryByName("de"), first);
    EXPECT_FALSE(countries->CountryByName("it"));
    const CharacterCountryInfo drawn = countries->RandomInfo();
    // With a single name the draw is certain, while the flag may be any of the three.
    EXPECT_EQ(drawn.Name, "Ann");
    EXPECT_TRUE(drawn.Country == france || drawn.Country == first || drawn.Country == second);
}

TEST_F(LooksTest, TheLabelShowsItsFlagOnlyWhenThereIsOne) {
    Ref<SceneObject> label = SceneObject::Create("Label");
    Ref<engine::Text> name = SceneObject::Create("Name", &label->transform())->AddComponent<engine::Text>();
    Ref<engine::Image> flag = SceneObject::Create("Flag", &label->transform())->AddComponent<engine::Image>();
    Ref<CharacterCoutryUi> ui = label->AddComponent<CharacterCoutryUi>();
    SetField(*ui, "_name", name);
    SetField(*ui, "_country", flag);
    ui->Initialize({"Ann", Flag("fr")});
    EXPECT_EQ(name->text(), "Ann");
    EXPECT_TRUE(flag->enabled());
    // The same label is used again, so the flag left by the first call has to be both cleared and
    // switched off.
    ui->Initialize({"Bob", nullptr});
    EXPECT_EQ(name->text(), "Bob");
    EXPECT_FALSE(flag->sprite());
    EXPECT_FALSE(flag->enabled());
}

}  // namespace
}  // namespace game
