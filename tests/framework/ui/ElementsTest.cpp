/*
 * Checks interface elements that read saved statistics, the safe area, a sprite or text size, or
 * the current game state, and turn it into visibility, text or layout. The fixture gives the save
 * files a directory of their own and supplies the text settings through a game container, so
 * statistics and formats are under the test's control. Tests set the source data first, then show
 * or activate the element and read the result. Several hide it afterwards and change the source
 * again, to prove that it stops following.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/startup/LocalGameContainer.h"
#include "framework/core/states/GameStateManager.h"
#include "framework/core/statistics/StatisticsManager.h"
#include "framework/ui/UiElementsTestSupport.h"
#include "framework/ui/elements/ConditionUiElement.h"
#include "framework/ui/elements/CustomContentSizeFitter.h"
#include "framework/ui/elements/ImageScaler.h"
#include "framework/ui/elements/PlayerNameSaver.h"
#include "framework/ui/elements/SafeAreaController.h"
#include "framework/ui/elements/SafeAreaManager.h"
#include "framework/ui/elements/UiLevelNumber.h"
#include "framework/ui/states/GameStateSwitchableController.h"
#include "platform/render/Screen.h"
#include "platform/storage/SaveFiles.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "support/TempDirectory.h"

namespace game {
namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using Condition = ConditionUiElement::ConditionInfo;

// Holds what the elements look up for themselves: a save directory, a container with the text
// settings and a canvas to be placed under.
class ElementsTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Cleared before the save files are pointed at it, so a leftover from an earlier run
        // cannot change the starting statistics.
        saves.Remove();
        engine::SaveFiles::SetDirectory(saves.path());
        texts = DataAsset::Create<TextsSettings>();
        // The fixture keeps its own reference to these settings, so a test can change a format
        // after the container has been set up and see it used at the next Show.
        SceneObject::Create("GameContainer")->AddComponent<LocalGameContainer>()->_textsSettings = texts;
        canvas = MakeCanvas("Screen");
    }

    StatisticsManager& Stats() { return StatisticsManager::Instance(); }

    test::TempDirectory saves{"game-ui-elements"};
    Ref<TextsSettings> texts;
    engine::Canvas* canvas = nullptr;
};

TEST_F(ElementsTest, ConditionElementShowsWhenTheStatisticsMeetItsConditions) {
    struct Row {
        const char* name;
        std::vector<Condition> conditions;
        bool useOr;
        int completed, bonus, battles;
        bool shown;
    };
    // A condition holds when its statistic is at least the given number. Wins are completed plus
    // bonus levels, so 1 + 2 meets 3. An unknown type counts as -1, which fails against 0 and
    // passes against -1. With no conditions, the plain mode is true and the or mode false.
    const std::vector<Row> rows = {
        {"two wins of three", {{"WinsCount", 3}}, false, 2, 0, 0, false},
        {"three wins of three", {{"WinsCount", 3}}, false, 3, 0, 0, true},
        {"bonus levels count as wins", {{"WinsCount", 3}}, false, 1, 2, 0, true},
        {"or: one of ten, one of one", {{"WinsCount", 10}, {"WinsCount", 1}}, true, 1, 0, 0, true},
        {"or: none completed", {{"WinsCount", 10}, {"WinsCount", 1}}, true, 0, 0, 0, false},
        {"and: every condition", {{"WinsCount", 1}, {"BattlesCount", 5}}, false, 1, 0, 4, false},
        {"battles", {{"BattlesCount", 5}}, false, 0, 0, 5, true},
        {"an empty list holds", {}, false, 0, 0, 0, true},
        {"an empty list with or fails", {}, true, 0, 0, 0, false},
        {"None is skipped", {{"None", 100}}, false, 0, 0, 0, true},
        {"an unknown type is -1", {{"Kills", 0}}, false, 5, 0, 5, false},
        {"an unknown type reaches -1", {{"Kills", -1}}, false, 0, 0, 0, true},
    };
    auto* element = SceneObject::Create("Badge", &canvas->transform())->AddComponent<ConditionUiElement>();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // All three statistics are written for each row, since they keep their values from one row
        // to the next.
        Stats().SetCompletedLevelsCount(row.completed);
        Stats().SetCompletedBonusLevelsCount(row.bonus);
        Stats().SetBattlesCount(row.battles);
        element->currentConditions = row.conditions;
        element->useOr = row.useOr;
        // Starts in the opposite state to the expected one, so Show has to change it in each row.
        // For the rows that end up visible this also means Show works on an inactive object.
        element->sceneObject().SetActive(!row.shown);
        element->Show();
        EXPECT_EQ(element->sceneObject().activeSelf(), row.shown);
    }
}

TEST_F(ElementsTest, LevelNumberShowsTheLevelThePlayerIsOn) {
    auto* text = SceneObject::Create("Level", &canvas->transform())->AddComponent<engine::Text>();
    auto* number = text->sceneObject().AddComponent<UiLevelNumber>();
    uitest::SetField(*number, "_levelText", Ref<engine::Text>(text));
    // Four completed levels put the player on level 5: the element adds an offset of 1 unless told
    // otherwise. With the offset set to 0 below, the same statistic gives 4.
    Stats().SetCompletedLevelsCount(4);
    number->Show();
    EXPECT_EQ(text->text(), "Level 5");
    texts->LevelFormat = "Stage {0}!";
    number->Show();
    EXPECT_EQ(text->text(), "Stage 5!");
    // The custom format takes over from the shared one, which still holds the stage text at this
    // point.
    uitest::SetField(*number, "_shouldUseCustomFormat", true);
    uitest::SetField(*number, "_customFormat", std::string("{0}/20"));
    uitest::SetField(*number, "_offset", 0);
    number->Show();
    EXPECT_EQ(text->text(), "4/20");
}

TEST_F(ElementsTest, LevelNumberWithAMalformedFormatShowsItUnformatted) {
    ExpectErrors();
    auto* text = SceneObject::Create("Level", &canvas->transform())->AddComponent<engine::Text>();
    auto* number = text->sceneObject().AddComponent<UiLevelNumber>();
    uitest::SetField(*number, "_levelText", Ref<engine::Text>(text));
    // The only value supplied has index 0, so a placeholder with index 1 cannot be filled. The raw
    // format is shown and one error is logged.
    texts->LevelFormat = "Level {1}";
    number->Show();
    EXPECT_EQ(text->text(), "Level {1}");
    EXPECT_EQ(log.Count(engine::LogType::Error, "malformed format \"Level {1}\""), 1u);
}

TEST_F(ElementsTest, PlayerNameFieldEditsTheSavedNameWhileShown) {
    auto object = SceneObject::Create("Name", &canvas->transform());
    auto* field = object->AddComponent<engine::InputField>();
    auto* saver = object->AddComponent<PlayerNameSaver>();
    uitest::SetField(*saver, "_inputField", Ref<engine::InputField>(field));

    saver->Show();
    // The default name is translated both ways: it is shown as an empty field, and an empty field
    // is stored as the default again.
    EXPECT_EQ(field->text(), "") << "the default name shows as an empty field";
    EXPECT_EQ(Stats().PlayerName(), "Player");
    field->SetText("Rider");
    EXPECT_EQ(Stats().PlayerName(), "Rider");
    field->SetText("");
    EXPECT_EQ(Stats().PlayerName(), "Player") << "the saved name is never empty";
    field->SetText("Ann");
    // After Hide the saver ignores the field, so the next edit does not reach the statistics.
    // Showing it again loads the stored name over that edit.
    saver->Hide();
    field->SetText("Bob");
    EXPECT_EQ(Stats().PlayerName(), "Ann");
    saver->Show();
    EXPECT_EQ(field->text(), "Ann");
    saver->Hide();
}

TEST_F(ElementsTest, SafeAreaFitsRectsIntoSymmetricInsets) {
    struct Row {
        const char* device;
        Rect safeArea;
        SafeAreaType type;
        Vector2 anchorMin, anchorMax;  // of a rect stretched over the screen
    };
    // The screen is 1920 high and 1080 wide. A safe height of 1840 leaves an inset of 80, or about
    // 0.042 of the height, and a left inset of 40 is about 0.037 of the width.
    const float top = 80.0f / 1920, side = 40.0f / 1080;
    // An inset on one side is applied to the opposite side too, so a notch on top also raises the
    // bottom anchor. The vertical and horizontal types each ignore insets on the other axis, and
    // None behaves like Default.
    const std::vector<Row> rows = {
        {"notch on top", Rect(0, 0, 1080, 1840), SafeAreaType::Default, Vector2(0, top), Vector2(1, 1 - top)},
        {"notch on top, None fits the same", Rect(0, 0, 1080, 1840), SafeAreaType::None, Vector2(0, top),
         Vector2(1, 1 - top)},
        {"notch on top, vertical only", Rect(0, 0, 1080, 1840), SafeAreaType::Vertical, Vector2(0, top),
         Vector2(1, 1 - top)},
        {"notch on top, horizontal only", Rect(0, 0, 1080, 1840), SafeAreaType::Horizontal, Vector2(0, 0),
         Vector2(1, 1)},
        {"camera on the left, horizontal", Rect(40, 0, 1040, 1920), SafeAreaType::Horizontal, Vector2(side, 0),
         Vector2(1 - side, 1)},
        {"both, vertical only", Rect(40, 0, 1040, 1840), SafeAreaType::Vertical, Vector2(0, top), Vector2(1, 1 - top)},
        {"no insets", Rect(0, 0, 1080, 1920), SafeAreaType::Default, Vector2(0, 0), Vector2(1, 1)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.device);
        engine::Screen::SetSafeArea(row.safeArea);
        // Each row gets a new panel, because fitting changes the anchors and a second fit would
        // not start from a stretched rect.
        auto object = SceneObject::Create("Panel", &canvas->transform());
        // Activation is what triggers the fit, so the type must be set before the object is
        // switched on. The anchors are then checked without a step.
        object->SetActive(false);
        RectTransform& rect = *object->AddComponent<RectTransform>();
        Stretch(rect);
        object->AddComponent<SafeAreaController>()->safeAreaType = row.type;
        object->SetActive(true);
        EXPECT_NEAR(rect.anchorMin().x, row.anchorMin.x, 1e-6);
        EXPECT_NEAR(rect.anchorMin().y, row.anchorMin.y, 1e-6);
        EXPECT_NEAR(rect.anchorMax().x, row.anchorMax.x, 1e-6);
        EXPECT_NEAR(rect.anchorMax().y, row.anchorMax.y, 1e-6);
    }
}

TEST_F(ElementsTest, SafeAreaKeepsAnchorsAlreadyInside) {
    engine::Screen::SetSafeArea(Rect(0, 0, 1080, 1840));
    auto object = SceneObject::Create("Centre", &canvas->transform());
    RectTransform& rect = *object->AddComponent<RectTransform>();
    // The lower anchor at 0.02 lies inside the band of 80 / 1920, about 0.042, and is moved up to
    // its edge. The upper anchor at 0.5 is already clear of both bands and has to stay, so the
    // rect is clamped and not scaled.
    rect.SetAnchorMin(Vector2(0.5f, 0.02f));
    rect.SetAnchorMax(Vector2(0.5f, 0.5f));
    SafeAreaManager::Instance().HandleArea(rect, SafeAreaType::Default);
    EXPECT_EQ(rect.anchorMax(), Vector2(0.5f, 0.5f));
    EXPECT_NEAR(rect.anchorMin().y, 80.0f / 1920, 1e-6) << "only the part inside the notch's band moves";
}

TEST_F(ElementsTest, ImageScalerKeepsTheSpritesAspect) {
    Ref<engine::Sprite> sprite = DataAsset::Create<engine::Sprite>();
    // Twice as wide as high, which gives the ratio behind all the sizes below.
    sprite->SetRect(Rect(0, 0, 200, 100));
    engine::Image* image = MakeImage("Banner", canvas->transform(), 0, 0, 300, 40);
    image->SetSprite(sprite.Get());
    image->sceneObject().SetActive(false);
    auto* scaler = image->sceneObject().AddComponent<ImageScaler>();
    scaler->image = image;
    image->sceneObject().SetActive(true);
    // The width of 300 is kept and the height becomes 300 / 2 = 150, replacing the 40 the image
    // was made with.
    EXPECT_EQ(image->rectTransform().sizeDelta(), Vector2(300, 150));
    // Only the width is taken from this size; the height of 150 is overwritten with 600 / 2 = 300
    // before the call returns.
    image->rectTransform().SetSizeDelta(Vector2(600, 150));
    EXPECT_EQ(image->rectTransform().sizeDelta(), Vector2(600, 300)) << "a resize refits";

    // The type is changed first, so the resize after it is fitted by height: 50 is kept and the
    // width becomes 50 * 2 = 100.
    scaler->scaleType = ImageScaler::ScaleType::Height;
    image->rectTransform().SetSizeDelta(Vector2(10, 50));
    EXPECT_EQ(image->rectTransform().sizeDelta(), Vector2(100, 50));

    // A sprite without a size has no ratio to work with, and dividing by its zero height would
    // spoil the rect.
    sprite->SetRect(Rect(0, 0, 0, 0));
    scaler->RefreshImage();
    EXPECT_EQ(image->rectTransform().sizeDelta(), Vector2(100, 50)) << "a sprite of no size keeps the rect";
}

TEST_F(ElementsTest, ContentSizeFitterSizesFromItsSourceWhenItsScreenShows) {
    auto label = SceneObject::Create("Label", &canvas->transform());
    auto* text = label->AddComponent<engine::Text>();
    text->SetFontSize(20);
    text->SetText("Hello");  // 50 x 20 in the headless metric
    auto background = SceneObject::Create("Background", &canvas->transform());
    background->SetActive(false);
    auto* fitter = background->AddComponent<CustomContentSizeFitter>();
    // The fields are filled while the object is inactive, so the fitter has its source and padding
    // when it is first enabled.
    uitest::SetField(*fitter, "_sourceRect", Ref<RectTransform>(&text->rectTransform()));
    uitest::SetField(*fitter, "_horizontalPadding", 30.0f);
    uitest::SetField(*fitter, "_verticalPadding", 10.0f);
    fitter->SetHorizontalFit(CustomContentSizeFitter::FitMode::PreferredSize);
    background->SetActive(true);
    RectTransform& rect = *background->GetComponent<RectTransform>();
    Step();
    // The source's width of 50 plus the padding of 30. The vertical padding has no effect yet,
    // because only the horizontal axis is set to the preferred size.
    EXPECT_EQ(rect.rect().width, 80);
    EXPECT_EQ(rect.rect().height, 100) << "an unconstrained axis keeps its size";
    // Only the fitted axis is claimed, which leaves the height free to be set by others. Hiding
    // gives up that claim as well.
    EXPECT_EQ(rect.drivenProperties(), engine::DrivenTransformProperties::SizeDeltaX);

    fitter->Hide();
    EXPECT_EQ(rect.drivenProperties(), engine::DrivenTransformProperties::None);
    // Twelve characters at the 10 units each that the first text showed make 120, plus 30 of
    // padding is 150. The height is 20 + 10 = 30. Both changes are made while the fitter is hidden
    // and must take effect after Show.
    text->SetText("Hello, rider");
    fitter->SetVerticalFit(CustomContentSizeFitter::FitMode::PreferredSize);
    fitter->Show();
    Step(2);
    EXPECT_EQ(rect.rect().width, 150);
    EXPECT_EQ(rect.rect().height, 30);
}

TEST_F(ElementsTest, StateControllerShowsTheElementsOfTheCurrentStateWhileShown) {
    auto* manager = SceneObject::Create("GameStateManager")->AddComponent<GameStateManager>();
    auto* controller = SceneObject::Create("Hud", &canvas->transform())->AddComponent<GameStateSwitchableController>();
    // The elements are only made children of the controller and not handed to it, so it has to
    // find them in the hierarchy. They must exist before Create is called.
    const auto element = [&](const char* name, std::vector<GameState> states) {
        auto* e = SceneObject::Create(name, &controller->transform())->AddComponent<GameStateSwitchableUiElement>();
        uitest::SetField(*e, "_activeStates", states);
        return &e->sceneObject();
    };
    SceneObject* play = element("Play", {GameState::Menu});
    SceneObject* pause = element("Pause", {GameState::Game, GameState::Revive});
    controller->Create();
    // Set before Show, so the controller must apply the state it finds and cannot rely on a change
    // event.
    manager->SetGameState(GameState::Menu);
    controller->Show();
    EXPECT_TRUE(play->activeSelf());
    EXPECT_FALSE(pause->activeSelf());
    // Revive is the second state in the pause element's list, so the match has to look beyond the
    // first entry.
    manager->SetGameState(GameState::Revive);
    EXPECT_FALSE(play->activeSelf());
    EXPECT_TRUE(pause->activeSelf());
    controller->Hide();
    manager->SetGameState(GameState::Menu);
    EXPECT_TRUE(pause->activeSelf()) << "a hidden screen's elements no longer follow";
}

}  // namespace
}  // namespace game
