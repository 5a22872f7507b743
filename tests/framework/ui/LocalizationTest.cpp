/*
 * Checks how translated text gets from a tab-separated table to a label on screen. The first tests
 * call the static parsing, unescaping and formatting steps directly on lists of rows; the
 * fixture's tests then go through a live LocalizationManager and LocalizedText components. The
 * fixture builds the manager from in-memory tables and the device language. Labels are not handed
 * a manager, so a test makes the manager first unless its absence is the point. Tests that provoke
 * a logged error call ExpectErrors first and then count the messages.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/core/utils/CompositeFormat.h"
#include "framework/ui/UiElementsTestSupport.h"
#include "framework/ui/localization/LocalizationManager.h"
#include "framework/ui/localization/LocalizedText.h"
#include "platform/content/FileResources.h"
#include "platform/content/TextAsset.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

using Dictionary = LocalizationManager::Dictionary;
using engine::SystemLanguage;

TEST(LocalizationTableTest, ParsesLinesOfExactlyTwoTabSeparatedFields) {
    struct Row {
        const char* name;
        std::string text;
        Dictionary entries;
    };
    // A line with more or fewer than two fields is dropped without failing the rest:
    // "play\tPlay\tJouer" yields no entry, while the shop line after it is kept. A key followed by
    // one tab does count, as two fields with the second empty.
    const std::vector<Row> rows = {
        {"LF", "play\tPlay\nshop\tShop", {{"play", "Play"}, {"shop", "Shop"}}},
        {"CR LF", "play\tPlay\r\nshop\tShop\r\n", {{"play", "Play"}, {"shop", "Shop"}}},
        {"CR alone", "play\tPlay\rshop\tShop", {{"play", "Play"}, {"shop", "Shop"}}},
        {"one field", "play\nshop\tShop", {{"shop", "Shop"}}},
        {"three fields", "play\tPlay\tJouer\nshop\tShop", {{"shop", "Shop"}}},
        {"a key and one tab", "empty\t", {{"empty", ""}}},
        {"an empty key", "\tnothing", {{"", "nothing"}}},
        {"a later key replaces", "play\tPlay\nplay\tGo", {{"play", "Go"}}},
        {"escapes are kept for the lookup", "two\tLine\\nbreak", {{"two", "Line\\nbreak"}}},
        {"empty text", "", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LocalizationManager::GetLocalizationDictionary(row.text), row.entries);
    }
    // CR and LF each end a line, so a CR LF pair leaves an empty line between its neighbours. That
    // line has one field and is dropped by the parser, which is why CR LF tables give the same
    // entries as LF ones.
    EXPECT_EQ(LocalizationManager::SplitToLines("a\r\nb"), (std::vector<std::string_view>{"a", "", "b"}));
}

TEST(LocalizationTableTest, UnescapesAsARegularExpressionPattern) {
    struct Row {
        std::string value;
        std::optional<std::string> text;  // nothing: a bad escape
    };
    const std::vector<Row> rows = {
        {"plain", "plain"},
        {"a\\nb", "a\nb"},
        {"\\r\\t\\f\\v\\a\\e", "\r\t\f\v\a\x1B"},
        {"back\\\\slash", "back\\slash"},
        {"\\u00e9t\\u00E9", "\xC3\xA9t\xC3\xA9"},
        {"\\x41\\101\\0", std::string("AA") + '\0'},
        {"\\uD83D\\uDE00", "\xF0\x9F\x98\x80"},
        {"\\cA", "\x01"},
        {"\\.\\{\\}", ".{}"},
        {"100\\%", "100%"},
        {"\\q", std::nullopt},
        {"\\8", std::nullopt},
        {"end\\", std::nullopt},
        {"\\u12", std::nullopt},
        {"\\xZZ", std::nullopt},
        {"\\uD83D alone", std::nullopt},
        {"\\uDE00", std::nullopt},
        {"\\c1", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(LocalizationManager::Unescape(row.value), row.text);
    }
}

TEST(CompositeFormatTest, FormatsPlaceholdersAndRefusesMalformedFormats) {
    struct Row {
        const char* format;
        std::vector<std::string> values;
        std::optional<std::string> text;
    };
    // Doubled braces print as one, so "{{0}} stays" gives "{0} stays" and leaves its value unused.
    // An index without a value, an unpaired brace, a format specifier or an index too large for an
    // integer gives no text at all, not a partly filled one.
    const std::vector<Row> rows = {
        {"Level {0}", {"5"}, "Level 5"},     {"{1} of {0}, {1}", {"3", "2"}, "2 of 3, 2"},
        {"{{0}} stays", {"x"}, "{0} stays"}, {"no placeholders", {}, "no placeholders"},
        {"{0}", {}, std::nullopt},           {"{1}", {"a"}, std::nullopt},
        {"{0", {"a"}, std::nullopt},         {"a }", {"a"}, std::nullopt},
        {"{0:D2}", {"a"}, std::nullopt},     {"{99999999999999999999}", {"a"}, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.format);
        EXPECT_EQ(CompositeFormat::TryFormat(row.format, row.values), row.text);
    }
}

class LocalizationTest : public test::EngineTest {
protected:
    static Ref<engine::TextAsset> Table(const std::string& text) {
        Ref<engine::TextAsset> asset = DataAsset::Create<engine::TextAsset>();
        asset->SetText(text);
        return asset;
    }

    // A manager made for the device language over the given tables.
    LocalizationManager* Manager(std::vector<LocalizationData> tables, const std::string& name = "Localization") {
        auto object = SceneObject::Create(name);
        // Kept inactive so that the manager wakes at the SetActive(true) below, with its tables
        // already set. On an active object it would wake inside AddComponent, before there was
        // anything to load.
        object->SetActive(false);
        auto* manager = object->AddComponent<LocalizationManager>();
        LocalizationDataContainer container;
        container.localizations = std::move(tables);
        uitest::SetField(*manager, "dataContainer", container);
        object->SetActive(true);
        return manager;
    }

    // Builds the label inactive for the same reason as the manager: its key, case and text
    // component must be set before it is enabled, because that is when it fills in the text. The
    // tests read the result straight away, without a step.
    LocalizedText* Label(const std::string& key, CaseType caseType = CaseType::Original) {
        auto object = SceneObject::Create("Label");
        object->SetActive(false);
        auto* text = object->AddComponent<engine::Text>();
        auto* localized = object->AddComponent<LocalizedText>();
        localized->text = text;
        localized->localizationKey = key;
        localized->caseType = caseType;
        object->SetActive(true);
        return localized;
    }

    static std::string Shown(const LocalizedText& label) { return label.text->text(); }

    // The entries cover a plain text, a placeholder, an escape to undo and an escape that is
    // refused. A single \n in the literal ends a table line, while \\n stays in the value as a
    // backslash and an n until the lookup.
    const std::string english = "play\tPlay\ngreeting\tHello, {0}!\nlines\tOne\\nTwo\nbad\tOops \\q";
    const std::string french = "play\tJouer\n";
};

TEST_F(LocalizationTest, AnswersTheDeviceLanguageAndFallsBackToEnglish) {
    struct Row {
        SystemLanguage device;
        std::string play;
    };
    // German has no table, so English answers although it is listed second: the fallback goes by
    // language, not by position.
    for (const Row& row : {Row{SystemLanguage::French, "Jouer"}, Row{SystemLanguage::English, "Play"},
                           Row{SystemLanguage::German, "Play"}}) {
        SCOPED_TRACE(static_cast<int>(row.device));
        // The first manager stays the instance, so each row needs a fresh engine for I() to answer
        // its own manager. The device language has to be set before the manager wakes and picks a
        // table.
        FreshEngine();
        Engine().device().systemLanguage = row.device;
        LocalizationManager* manager =
            Manager({{SystemLanguage::French, Table(french)}, {SystemLanguage::English, Table(english)}});
        EXPECT_EQ(LocalizationManager::I(), manager);
        EXPECT_EQ(manager->GetString("play"), row.play);
    }
}

TEST_F(LocalizationTest, GetStringUnescapesAndChangesCase) {
    LocalizationManager* manager = Manager({{SystemLanguage::English, Table(english)}});
    EXPECT_EQ(manager->GetString("lines"), "One\nTwo");
    EXPECT_EQ(manager->GetString("play", CaseType::Upper), "PLAY");
    EXPECT_EQ(manager->GetString("play", CaseType::Lower), "play");
    // A missing key comes back as it was asked for, without the case change: not "MISSING_KEY".
    EXPECT_EQ(manager->GetString("missing_key", CaseType::Upper), "missing_key");
    EXPECT_EQ(manager->GetString("play", static_cast<CaseType>(7)), "play") << "an unknown case answers the key";
}

TEST_F(LocalizationTest, ABadEscapeAnswersTheTextAsWritten) {
    ExpectErrors();
    LocalizationManager* manager = Manager({{SystemLanguage::English, Table(english)}});
    // A refused escape falls back to the raw value with its backslash, not to the key.
    EXPECT_EQ(manager->GetString("bad"), "Oops \\q");
    EXPECT_EQ(log.Count(engine::LogType::Error, "\"bad\" has a bad escape"), 1u);
}

TEST_F(LocalizationTest, TheFirstManagerStaysTheInstance) {
    LocalizationManager* first = Manager({{SystemLanguage::English, Table(english)}});
    // The French words are filed under English so that this manager picks them whatever the device
    // language, and its answer can be told from the first manager's.
    LocalizationManager* second = Manager({{SystemLanguage::English, Table(french)}}, "Second");
    EXPECT_EQ(LocalizationManager::I(), first);
    EXPECT_EQ(second->GetString("play"), "Jouer") << "a later manager still loads its own table";
}

TEST_F(LocalizationTest, WithoutAnEnglishTableTextsShowTheirKeys) {
    ExpectErrors();
    Engine().device().systemLanguage = SystemLanguage::German;
    LocalizationManager* manager = Manager({{SystemLanguage::French, Table(french)}});
    // Neither the device language nor the English fallback has a table. The French one is not used
    // as a last resort, so the key is the answer.
    EXPECT_EQ(manager->GetString("play"), "play");
    EXPECT_EQ(log.Count(engine::LogType::Error, "no English table"), 1u);
}

TEST_F(LocalizationTest, LocalizedTextShowsTheTextFormattedWithItsValues) {
    Manager({{SystemLanguage::English, Table(english)}});
    LocalizedText* play = Label("play", CaseType::Upper);
    EXPECT_EQ(Shown(*play), "PLAY");
    LocalizedText* greeting = Label("greeting");
    EXPECT_EQ(Shown(*greeting), "Hello, {0}!") << "without values the braces stay";
    // Adding values rewrites the shown text at once, without a step or another enable.
    greeting->AddValues({"Rider"});
    EXPECT_EQ(Shown(*greeting), "Hello, Rider!");
    EXPECT_EQ(Shown(*Label("not_translated")), "not_translated");
}

TEST_F(LocalizationTest, AMalformedFormatLeavesTheTextUnformatted) {
    ExpectErrors();
    Manager({{SystemLanguage::English, Table("broken\tOnly {1} here")}});
    LocalizedText* label = Label("broken");
    label->AddValues({"one"});
    // The placeholder {1} needs a second value and one was added, so the translated text is shown
    // with its braces instead of being lost.
    EXPECT_EQ(Shown(*label), "Only {1} here");
    // A count of exactly one also shows that enabling the label, before it had values, did not try
    // to format the text.
    EXPECT_EQ(log.Count(engine::LogType::Error, "malformed format"), 1u);
}

TEST_F(LocalizationTest, EnabledTextsRefreshWhenATableLoads) {
    LocalizationManager* manager = Manager({{SystemLanguage::English, Table(english)}});
    LocalizedText* enabled = Label("play");
    LocalizedText* disabled = Label("play");
    disabled->SetEnabled(false);
    // Both texts are overwritten by hand, so that a refresh can be told from a text that was
    // already right.
    enabled->text->SetText("stale");
    disabled->text->SetText("stale");
    manager->LocalizationUpdated.Invoke();
    EXPECT_EQ(Shown(*enabled), "Play");
    EXPECT_EQ(Shown(*disabled), "stale");
}

TEST_F(LocalizationTest, ATextMadeBeforeAnyManagerShowsItsKey) {
    ExpectErrors();
    // No manager has been made here, so the label has no table to ask when it is enabled and falls
    // back to its key.
    LocalizedText* label = Label("play");
    EXPECT_EQ(Shown(*label), "play");
    EXPECT_EQ(log.Count(engine::LogType::Error, "no LocalizationManager yet"), 1u);
}

TEST_F(LocalizationTest, TheGamesManagerLoadsTheEnglishTableFromContent) {
    // Reads the real content directory, so this test also depends on the template's path and on
    // the English text for "play". A change to either in the content needs a change here.
    Engine().SetResources(std::make_unique<engine::FileResources>(GAME_CONTENT_DIR));
    Ref<SceneObject> manager = Resources::LoadTemplate("Managers/LocalizationManager");
    ASSERT_TRUE(manager);
    // Loading gives a template; the copy made here is what wakes and becomes the instance.
    Instantiate(*manager);
    EXPECT_EQ(LocalizationManager::I()->GetString("play"), "Play");
}

}  // namespace
}  // namespace game
