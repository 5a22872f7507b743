/*
 * Drives the static SaveFiles interface against a real directory and checks both the values it
 * returns and the files and JSON it leaves on disk. SaveFiles keeps two things between calls, a
 * current directory and a cache of parsed files, and StorageTest points it at a folder of the
 * test's own first. To look past the cache a test reads the file itself or calls ClearCache before
 * loading; to show that the cache answers, it changes the file with WriteRaw between two loads.
 */
#include "StorageFixture.h"

#include "platform/storage/Preferences.h"

namespace storage_test {
namespace {

using engine::SaveFiles;

using SaveFilesTest = StorageTest;

TEST_F(SaveFilesTest, TheDefaultFileIsGameData) {
    EXPECT_FALSE(SaveFiles::FileExists());
    SaveFiles::Save("coins", 10);
    EXPECT_TRUE(SaveFiles::FileExists("GameData.es3"));
    EXPECT_EQ(ReadJson("GameData.es3"), nlohmann::json({{"coins", 10}}));
}

TEST_F(SaveFilesTest, TheCyrillicFileNameIsUsedAsItStands) {
    // The first two bytes are one UTF-8 letter that looks like a Latin C. The second escape stops
    // at 'u' because that is no hex digit; a letter from a to f there would be taken into the
    // escape.
    const std::string cyrillic = "\xD0\xA1urrenciesData.es3";
    SaveFiles::Save("soft", 5, cyrillic);
    EXPECT_EQ(FilesIn(dataDir()), std::vector<std::string>{cyrillic});
    EXPECT_FALSE(SaveFiles::FileExists("CurrenciesData.es3"));  // Latin C: another file
    EXPECT_EQ(SaveFiles::Load("soft", 0, "CurrenciesData.es3"), 0);
    EXPECT_EQ(ReadJson(cyrillic)["soft"], 5);
}

TEST_F(SaveFilesTest, FilesAreSeparate) {
    SaveFiles::Save("level", 3, "IdleData.es3");
    SaveFiles::Save("level", 8, "DailyRewardPlayerData.es3");
    EXPECT_EQ(SaveFiles::Load("level", 0, "IdleData.es3"), 3);
    EXPECT_EQ(SaveFiles::Load("level", 0, "DailyRewardPlayerData.es3"), 8);
    // Without a file argument the lookup goes to GameData.es3, which never got the key although
    // two other files hold it.
    EXPECT_FALSE(SaveFiles::KeyExists("level"));
}

TEST_F(SaveFilesTest, SavingAKeyKeepsTheOthersAndOverwritesItself) {
    SaveFiles::Save("a", 1);
    SaveFiles::Save("b", std::string("two"));
    SaveFiles::Save("a", 3);
    // Forces the Load below to parse the file again, so its 3 comes from the disk.
    SaveFiles::ClearCache();
    EXPECT_EQ(ReadJson("GameData.es3"), nlohmann::json({{"a", 3}, {"b", "two"}}));
    EXPECT_EQ(SaveFiles::Load("a", 0), 3);
    // A key may change its type with a new save.
    SaveFiles::Save("a", std::string("now text"));
    EXPECT_EQ(SaveFiles::Load<std::string>("a", ""), "now text");
}

TEST_F(SaveFilesTest, DeleteKeyAndKeyExists) {
    SaveFiles::Save("a", 1, "IdleData.es3");
    SaveFiles::Save("b", 2, "IdleData.es3");
    EXPECT_TRUE(SaveFiles::KeyExists("a", "IdleData.es3"));
    SaveFiles::DeleteKey("a", "IdleData.es3");
    // Deleting a key that is not there must leave the other keys alone.
    SaveFiles::DeleteKey("never there", "IdleData.es3");
    EXPECT_FALSE(SaveFiles::KeyExists("a", "IdleData.es3"));
    // The check above could be answered by the cache alone; after this, the same check shows that
    // the deletion was also written to the file.
    SaveFiles::ClearCache();
    EXPECT_FALSE(SaveFiles::KeyExists("a", "IdleData.es3"));
    EXPECT_EQ(SaveFiles::Load("a", -1, "IdleData.es3"), -1);
    EXPECT_EQ(SaveFiles::Load("b", -1, "IdleData.es3"), 2);
}

TEST_F(SaveFilesTest, ReadingAMissingFileCreatesNothing) {
    EXPECT_EQ(SaveFiles::Load("x", 4, "IdleData.es3"), 4);
    EXPECT_FALSE(SaveFiles::KeyExists("x", "IdleData.es3"));
    // Even a deletion must not write an empty document for a file that does not exist.
    SaveFiles::DeleteKey("x", "IdleData.es3");
    EXPECT_TRUE(FilesIn(dataDir()).empty());
}

TEST_F(SaveFilesTest, DeleteFile) {
    SaveFiles::Save("a", 1, "IdleData.es3");
    SaveFiles::Save("a", 1);
    SaveFiles::DeleteFile("IdleData.es3");
    SaveFiles::DeleteFile("IdleData.es3");  // already gone: nothing to do
    EXPECT_FALSE(SaveFiles::FileExists("IdleData.es3"));
    EXPECT_FALSE(SaveFiles::KeyExists("a", "IdleData.es3"));
    EXPECT_TRUE(SaveFiles::FileExists());
}

TEST_F(SaveFilesTest, DeleteAllRemovesTheSaveFilesOnly) {
    for (const auto& file : kGameFiles) SaveFiles::Save("a", 1, file);
    engine::Preferences::SetInt("volume", 3);
    WriteRaw("analytics.jsonl", "{}\n");
    // The name only contains .es3 and does not end in it, so it is not a save file.
    WriteRaw("Old.es3.corrupt", "x");
    // Leftovers of killed writers, of this build and of older ones, go with their save files.
    WriteRaw("GameData.es3.4242.tmp", "{");
    WriteRaw("GameData.es3.4242-3.tmp", "{");
    WriteRaw("IdleData.es3.tmp", "{");
    // A temporary file shares the fate of the file it was written for, and this one belongs to the
    // analytics.
    WriteRaw("analytics.jsonl.4242.tmp", "{");
    SaveFiles::DeleteAll();
    // FilesIn sorts by byte value, so the capital O comes before the lower-case names.
    EXPECT_EQ(FilesIn(dataDir()), (std::vector<std::string>{"Old.es3.corrupt", "analytics.jsonl",
                                                            "analytics.jsonl.4242.tmp", "preferences.json"}));
    // The cached documents must go too, or the keys would still be found after their files are
    // gone.
    for (const auto& file : kGameFiles) EXPECT_FALSE(SaveFiles::KeyExists("a", file)) << file;
    EXPECT_EQ(engine::Preferences::GetInt("volume"), 3);
}

TEST_F(SaveFilesTest, ClearPreferencesLeavesTheSaveFiles) {
    SaveFiles::Save("a", 1);
    engine::Preferences::SetInt("volume", 3);
    SaveFiles::ClearPreferences();
    EXPECT_FALSE(engine::Preferences::HasKey("volume"));
    EXPECT_EQ(FilesIn(dataDir()), std::vector<std::string>{"GameData.es3"});
}

TEST_F(SaveFilesTest, ACachedLoadNeverReadsTheDisk) {
    SaveFiles::Save("coins", 10);
    WriteRaw("GameData.es3", R"({"coins": 99})");
    EXPECT_EQ(SaveFiles::Load("coins", 0), 10);
    std::filesystem::remove(PathOf("GameData.es3"));
    EXPECT_EQ(SaveFiles::Load("coins", 0), 10);
    // A later save writes the whole cached document back.
    SaveFiles::Save("gems", 1);
    // The 99 written from outside is lost: the save starts from the cached 10, adds gems and makes
    // the removed file again.
    EXPECT_EQ(ReadJson("GameData.es3"), nlohmann::json({{"coins", 10}, {"gems", 1}}));
}

TEST_F(SaveFilesTest, AFileIsParsedOnceThenServedFromTheCache) {
    WriteRaw("IdleData.es3", R"({"coins": 5})");
    EXPECT_EQ(SaveFiles::Load("coins", 0, "IdleData.es3"), 5);
    WriteRaw("IdleData.es3", R"({"coins": 6})");
    EXPECT_EQ(SaveFiles::Load("coins", 0, "IdleData.es3"), 5);
    SaveFiles::ClearCache();
    EXPECT_EQ(SaveFiles::Load("coins", 0, "IdleData.es3"), 6);
}

TEST_F(SaveFilesTest, TheDataDirectoryIsCreatedOnTheFirstWrite) {
    // Neither of the two levels exists yet, so the write has to create both.
    SaveFiles::SetDirectory(root() / "nested" / "saves");
    SaveFiles::Save("a", 1);
    EXPECT_TRUE(std::filesystem::exists(root() / "nested" / "saves" / "GameData.es3"));
}

TEST_F(SaveFilesTest, ChangingTheDirectoryDropsTheCache) {
    SaveFiles::Save("a", 1);
    SaveFiles::SetDirectory(root() / "other");
    // True here would mean that the old directory's GameData.es3 was still being served from the
    // cache.
    EXPECT_FALSE(SaveFiles::KeyExists("a"));
    SaveFiles::SetDirectory(dataDir());
    EXPECT_EQ(SaveFiles::Load("a", 0), 1);
}

TEST_F(SaveFilesTest, ResetRestoresTheDefaultDirectoryAndDropsTheCache) {
    SaveFiles::Save("a", 1);
    // Cache and disk now differ, 1 against 2, so the last Load tells which of them answered.
    WriteRaw("GameData.es3", R"({"a": 2})");
    engine::Reset();
    EXPECT_EQ(SaveFiles::directory(), std::filesystem::path("data"));
    // Needed before loading, because the default directory is the relative path "data" and not
    // this test's folder.
    SaveFiles::SetDirectory(dataDir());
    EXPECT_EQ(SaveFiles::Load("a", 0), 2);
}

TEST_F(SaveFilesTest, NoTemporaryFileIsLeftBehind) {
    // Repeated saves replace the same file; a temporary file left by any of them would show up as
    // a second name.
    for (int i = 0; i < 5; ++i) SaveFiles::Save("a", i);
    EXPECT_EQ(FilesIn(dataDir()), std::vector<std::string>{"GameData.es3"});
}

}  // namespace
}  // namespace storage_test
