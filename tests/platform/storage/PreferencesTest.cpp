/*
 * Exercises integer preferences through their static interface and through the JSON file behind
 * them. Tests either write values and read them back after dropping the cache, or plant raw file
 * content first and check the fallback value together with the logged errors.
 */
#include "platform/storage/Preferences.h"

#include "StorageFixture.h"

namespace storage_test {
namespace {

using engine::LogType;
using engine::Preferences;

using PreferencesTest = StorageTest;

TEST_F(PreferencesTest, IntsPersistInTheirOwnFile) {
    // Reading a missing key returns the given default, or 0 without one, and does not create the
    // key.
    EXPECT_EQ(Preferences::GetInt("volume", 7), 7);
    EXPECT_EQ(Preferences::GetInt("volume"), 0);
    EXPECT_FALSE(Preferences::HasKey("volume"));
    Preferences::SetInt("volume", 3);
    Preferences::SetInt("vibration", INT_MIN);
    Preferences::SetInt("\xD0\xA1ound", INT_MAX);
    // Without this, the reads below could be answered from memory and prove nothing about the
    // file.
    engine::SaveFiles::ClearCache();
    EXPECT_TRUE(Preferences::HasKey("volume"));
    EXPECT_EQ(Preferences::GetInt("volume", 7), 3);
    EXPECT_EQ(Preferences::GetInt("vibration"), INT_MIN);
    EXPECT_EQ(Preferences::GetInt("\xD0\xA1ound"), INT_MAX);
    EXPECT_EQ(FilesIn(dataDir()), std::vector<std::string>{"preferences.json"});
    EXPECT_EQ(ReadJson("preferences.json")["volume"], 3);
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAll) {
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    Preferences::DeleteKey("a");
    engine::SaveFiles::ClearCache();
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(Preferences::GetInt("b"), 2);
    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("b"));
    // Deleting everything removes the file itself instead of leaving an empty document.
    EXPECT_TRUE(FilesIn(dataDir()).empty());
}

TEST_F(PreferencesTest, AValueThatIsNotAnIntReadsAsTheDefault) {
    ExpectErrors();
    // 3000000000 is a whole number but exceeds INT_MAX, 2147483647, so it counts as unreadable
    // just like the text and the fraction.
    WriteRaw("preferences.json", R"({"text": "x", "big": 3000000000, "fraction": 0.5, "ok": 4})");
    EXPECT_EQ(Preferences::GetInt("text", -1), -1);
    EXPECT_EQ(Preferences::GetInt("big", -1), -1);
    EXPECT_EQ(Preferences::GetInt("fraction", -1), -1);
    EXPECT_EQ(Preferences::GetInt("ok", -1), 4);
    EXPECT_EQ(log.Count(LogType::Error, "Preferences: key"), 3u);
}

TEST_F(PreferencesTest, ACorruptFileIsSetAside) {
    ExpectErrors();
    WriteRaw("preferences.json", "{\"volume\": ");
    EXPECT_EQ(Preferences::GetInt("volume", 5), 5);
    EXPECT_EQ(log.Count(LogType::Error, "Preferences: \"preferences.json\" is corrupt"), 1u);
    // The damaged bytes are kept unchanged under the new name, and the next write starts a fresh
    // document.
    EXPECT_EQ(ReadRaw("preferences.json.corrupt"), "{\"volume\": ");
    Preferences::SetInt("volume", 6);
    EXPECT_EQ(ReadJson("preferences.json"), nlohmann::json({{"volume", 6}}));
}

}  // namespace
}  // namespace storage_test
