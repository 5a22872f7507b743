#include "StorageFixture.h"

#include "platform/storage/Preferences.h"

namespace storage_test {
namespace {

using engine::LogType;
using engine::SaveFiles;

class SaveFilesBadInput : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        ExpectErrors();
    }
};

struct CorruptCase {
    const char* name;
    std::string bytes;
};

TEST_F(SaveFilesBadInput, ACorruptFileIsSetAsideAndReadsAsEmpty) {
    const std::vector<CorruptCase> cases = {
        {"not JSON", "this is not json"},
        {"truncated", R"({"coins": 12, "gems": [1, 2)"},
        {"empty", ""},
        {"root is a list", "[1, 2, 3]"},
        {"root is a number", "42"},
        {"root is a string", R"("text")"},
        {"binary", std::string("\x00\xFF\xFE{", 4)},
        {"invalid UTF-8 in a string", "{\"a\": \"\xC3\x28\"}"},
        {"trailing garbage", R"({"coins": 1} {"coins": 2})"},
        {"nested too deep", std::string(100, '[') + std::string(100, ']')},
    };
    const std::string file = "\xD0\xA1urrenciesData.es3";
    WriteRaw(file + ".corrupt", "an older corrupt copy");
    for (size_t i = 0; i < cases.size(); ++i) {
        const CorruptCase& c = cases[i];
        SCOPED_TRACE(c.name);
        SaveFiles::ClearCache();
        log.Clear();
        WriteRaw(file, c.bytes);
        SaveFiles::Save("good", 1, "IdleData.es3");

        EXPECT_EQ(SaveFiles::Load("coins", -1, file), -1);
        EXPECT_FALSE(SaveFiles::KeyExists("coins", file));
        // Each copy takes the next free name; none replaces an earlier one.
        const std::string aside = file + ".corrupt." + std::to_string(i + 1);
        EXPECT_EQ(log.Count(LogType::Error, "is corrupt"), 1u);
        EXPECT_EQ(log.Count(LogType::Error, "moved to \"" + aside + "\""), 1u);
        EXPECT_FALSE(std::filesystem::exists(PathOf(file)));
        EXPECT_EQ(ReadRaw(file + ".corrupt"), "an older corrupt copy");
        EXPECT_EQ(ReadRaw(aside), c.bytes);
        // Only that file is affected, and the game goes on: the next save starts a fresh file.
        EXPECT_EQ(SaveFiles::Load("good", 0, "IdleData.es3"), 1);
        EXPECT_TRUE(SaveFiles::Save("coins", 7, file));
        EXPECT_EQ(ReadJson(file), nlohmann::json({{"coins", 7}}));
    }
}

TEST_F(SaveFilesBadInput, TheCorruptFileIsReportedOnceNotOnEveryRead) {
    WriteRaw("GameData.es3", "{");
    for (int i = 0; i < 3; ++i) SaveFiles::Load("a", 0);
    EXPECT_EQ(log.Count(LogType::Error), 1u);
}

struct WrongTypeCase {
    const char* stored;
    std::function<void()> load;  // loads "key" and expects its default back
};

template <class T>
std::function<void()> ExpectDefault(T fallback) {
    return [fallback] { EXPECT_TRUE(SaveFiles::Load("key", fallback, "IdleData.es3") == fallback); };
}

TEST_F(SaveFilesBadInput, AKeyOfTheWrongTypeReadsAsItsDefault) {
    const std::vector<WrongTypeCase> cases = {
        {R"("text")", ExpectDefault(5)},
        {"1.5", ExpectDefault(5)},
        {"-0.5", ExpectDefault(5)},
        {"3000000000", ExpectDefault(5)},
        {"3e9", ExpectDefault(5)},
        {"9.3e18", ExpectDefault<int64_t>(5)},
        {"-1", ExpectDefault<unsigned char>(9)},
        {"true", ExpectDefault(5)},
        {"1", ExpectDefault(true)},
        {"null", ExpectDefault(5)},
        {"5", ExpectDefault(std::string("fallback"))},
        {R"("abc")", ExpectDefault(2.5f)},
        {"1e300", ExpectDefault(2.5f)},
        {"[1]", ExpectDefault(2.5)},
        {R"("not a date")", ExpectDefault(engine::DateTime(2020, 1, 1))},
        {"5", ExpectDefault(engine::DateTime(2020, 1, 1))},
        {R"("2026-02-30T00:00:00")", ExpectDefault(engine::DateTime(2020, 1, 1))},
        {R"({"a": 1})", ExpectDefault(std::vector<int>{4})},
        {R"([1, "x", 3])", ExpectDefault(std::vector<int>{4})},
        {"[1, 2]", ExpectDefault(std::map<std::string, int>{{"f", 1}})},
        {R"({"a": "x"})", ExpectDefault(std::map<std::string, int>{{"f", 1}})},
        {"7", ExpectDefault(NamedReward("fallback"))},
        {R"({"_id": "chest", "_amount": "many"})", ExpectDefault(NamedReward("fallback"))},
        {R"({"_offset": {"x": 1, "y": 2}})", ExpectDefault(NamedReward("fallback"))},
        {R"({"_steps": [1, 2.5]})", ExpectDefault(NamedReward("fallback"))},
        {R"({"_last": {"_bonus": "x"}})", ExpectDefault(NamedPlayer("fallback"))},
        {"5", ExpectDefault(Slot::Head)},  // not a declared value
        {"1e10", ExpectDefault(Currency::Hard)},
    };
    const std::string otherKeys = R"("coins": 12, "name": "Ann")";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        SaveFiles::ClearCache();
        log.Clear();
        const std::string bytes = std::string("{") + otherKeys + R"(, "key": )" + c.stored + "}";
        WriteRaw("IdleData.es3", bytes);
        c.load();
        EXPECT_EQ(log.Count(LogType::Error, "\"key\" in \"IdleData.es3\" has the wrong type"), 1u);
        EXPECT_TRUE(SaveFiles::KeyExists("key", "IdleData.es3"));
        EXPECT_EQ(SaveFiles::Load("coins", 0, "IdleData.es3"), 12);
        EXPECT_EQ(ReadRaw("IdleData.es3"), bytes);
    }
}

TEST_F(SaveFilesBadInput, AWholeFractionalNumberReadsAsItsInteger) {
    WriteRaw("GameData.es3", R"({"int": 5.0, "negative": -3.0, "exponent": 1e2, "byte": 200.0, "enum": 7.0,
                                 "record": {"_amount": 4.0}})");
    EXPECT_EQ(SaveFiles::Load("int", 0), 5);
    EXPECT_EQ(SaveFiles::Load("negative", 0), -3);
    EXPECT_EQ(SaveFiles::Load<int64_t>("exponent", 0), 100);
    EXPECT_EQ(SaveFiles::Load<unsigned char>("byte", 0), 200);
    EXPECT_EQ(SaveFiles::Load("enum", Currency::Soft), Currency::Hard);
    EXPECT_EQ(SaveFiles::Load("record", Reward{})._amount, 4);
    EXPECT_EQ(log.Count(LogType::Error), 0u);
}

TEST_F(SaveFilesBadInput, EntriesOfAMapReadOneByOne) {
    WriteRaw("GameData.es3", R"({"rewards": {"a": {"_amount": 1}, "b": {"_amount": "many"}, "c": 7, "d": {}},
                                 "list": [1]})");
    const std::map<std::string, Reward> entries = SaveFiles::LoadEntries<Reward>("rewards");
    EXPECT_EQ(entries, (std::map<std::string, Reward>{{"a", NamedReward("", 1)}, {"d", Reward{}}}));
    EXPECT_EQ(log.Count(LogType::Error,
                        "SaveFiles: entry \"b\" of key \"rewards\" in \"GameData.es3\" has the wrong "
                        "type (field \"_amount\": expected an integer, found a string); skipped"),
              1u);
    EXPECT_EQ(log.Count(LogType::Error, "entry \"c\""), 1u);

    log.Clear();
    EXPECT_TRUE(SaveFiles::LoadEntries<int>("list").empty());
    EXPECT_TRUE(SaveFiles::LoadEntries<int>("absent").empty());
    EXPECT_EQ(log.Count(LogType::Error, "key \"list\" in \"GameData.es3\" has the wrong type (expected a map"), 1u);
}

TEST_F(SaveFilesBadInput, AWrongTypeMessageSaysWhatWasFound) {
    WriteRaw("GameData.es3", R"({"chest": {"_amount": "many"}})");
    SaveFiles::Load("chest", Reward{});
    EXPECT_TRUE(log.Contains(
        "SaveFiles: key \"chest\" in \"GameData.es3\" has the wrong type (field \"_amount\": expected an integer, "
        "found a string); reading the default"))
        << (log.entries().empty() ? "" : log.entries()[0].message);
}

TEST_F(SaveFilesBadInput, RefusedFileNamesTouchNothing) {
    const std::vector<std::string> names = {"",
                                            "../GameData.es3",
                                            "..",
                                            ".",
                                            "a/b.es3",
                                            "/tmp/GameData.es3",
                                            "a\\b.es3",
                                            "x..es3",
                                            "preferences.json",
                                            "GameData.es3.tmp",
                                            "GameData.es3.corrupt",
                                            "GameData.es3.corrupt.12",
                                            "GameData.es3.4242.tmp",
                                            "bad\xFF.es3",
                                            std::string("nul\0.es3", 8)};
    SaveFiles::Save("coins", 3);
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        log.Clear();
        EXPECT_FALSE(SaveFiles::Save("coins", 1, name));
        EXPECT_EQ(SaveFiles::Load("coins", -1, name), -1);
        EXPECT_FALSE(SaveFiles::KeyExists("coins", name));
        EXPECT_FALSE(SaveFiles::FileExists(name));
        SaveFiles::DeleteKey("coins", name);
        SaveFiles::DeleteFile(name);
        EXPECT_EQ(log.Count(LogType::Error, "SaveFiles: refused file name"), 6u);
    }
    EXPECT_EQ(FilesIn(root()), std::vector<std::string>{"data"});
    EXPECT_EQ(FilesIn(dataDir()), std::vector<std::string>{"GameData.es3"});
    EXPECT_EQ(SaveFiles::Load("coins", 0), 3);
}

TEST_F(SaveFilesBadInput, TextThatIsNotUtf8IsRefusedAndTheFileIsKept) {
    SaveFiles::Save("name", std::string("Ann"));
    EXPECT_FALSE(SaveFiles::Save("name", std::string("bad \xFF")));
    EXPECT_FALSE(SaveFiles::Save("bad key \xFF", 1));
    EXPECT_EQ(log.Count(LogType::Error, "cannot save key"), 2u);
    EXPECT_EQ(SaveFiles::Load<std::string>("name", ""), "Ann");
    SaveFiles::ClearCache();
    EXPECT_EQ(ReadJson("GameData.es3"), nlohmann::json({{"name", "Ann"}}));
}

struct WithReference {
    engine::Ref<engine::Object> _target;
    void VisitFields(engine::FieldVisitor& v) { v("_target", _target); }
};

TEST_F(SaveFilesBadInput, ARecordWithAnObjectReferenceIsNotSaved) {
    EXPECT_FALSE(SaveFiles::Save("r", WithReference{}));
    EXPECT_TRUE(log.Contains("field \"_target\": an object reference cannot be saved"));
    EXPECT_FALSE(SaveFiles::FileExists());
}

TEST_F(SaveFilesBadInput, AnUnwritableDirectoryIsLoggedAndTheValueStaysInMemory) {
    WriteRaw("blocker", "a file where the directory should be");
    SaveFiles::SetDirectory(PathOf("blocker"));
    EXPECT_FALSE(SaveFiles::Save("coins", 5));
    EXPECT_EQ(log.Count(LogType::Error, "SaveFiles: cannot write \"GameData.es3\""), 1u);
    EXPECT_EQ(SaveFiles::Load("coins", 0), 5);
}

}  // namespace
}  // namespace storage_test
