/*
 * Pins down how the table of GUIDs is read and how an entry's path becomes a name and a resource
 * path. Tests write small tables as text, ask GuidMapper or an AssetLink, and look into the log
 * where the input is bad. The table is read on first need and then kept, so the order of writing,
 * lookup and reset matters. PathUtils is tested on its own, and the last test reads the content's
 * real table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/assets/GuidTableFixture.h"
#include "framework/core/assets/AssetLink.h"
#include "framework/core/assets/GuidMapper.h"
#include "framework/core/assets/PathUtils.h"

namespace game {
namespace {

using testing::GuidTableFixture;

class GuidMapperTest : public GuidTableFixture {};

// --- What a table entry resolves to ---------------------------------------------------------------------------

struct EntryCase {
    const char* what;
    std::string guid;
    std::string fullPath;
    std::string name;
    std::string resourcePath;
    bool isTemplate;
};

// Guid i: 31 zeros and a hex digit, as the table writes them.
std::string Guid(int i) {
    // The index must lie between 0 and 15; Guid(10) ends in 'a'.
    return std::string(31, '0') + "0123456789abcdef"[i];
}

TEST_F(GuidMapperTest, EntriesResolveToPathNameAndResourcePath) {
    // The extension is cut at the last dot of the whole path, and the resource path starts after
    // the first Resources/. So UI.v2/Popup is cut to UI, and a path with no dot loses everything,
    // which leaves both name and resource path empty.
    const std::vector<EntryCase> cases = {
        {"template", Guid(1), "Assets/Resources/Screens/WinScreen.template", "WinScreen", "Screens/WinScreen", true},
        {"data asset", Guid(2), "Assets/Resources/Levels/Level1.asset", "Level1", "Levels/Level1", false},
        // The carriage return stays in the path and goes with the extension.
        {"CR before the line feed", Guid(3), "Assets/Resources/Levels/Level2.asset\r", "Level2", "Levels/Level2",
         false},
        {"Resources twice", Guid(4), "Assets/Resources/Old/Resources/Thing.asset", "Thing", "Old/Resources/Thing",
         false},
        {"no dot after the first character", Guid(5), "Assets/Resources/Screens/NoExtension", "", "", false},
        {"dot in a folder name only", Guid(6), "Assets/Resources/UI.v2/Popup", "UI", "UI", false},
        {"not under Resources", Guid(7), "Assets/Scenes/Main.scene", "Main", "", false},
        {"spaces kept", Guid(8), " Assets/Resources/A b.asset ", "A b", "A b", false},
    };
    // The blank lines at the start and after each entry must be passed over.
    std::string table = "\n";
    for (const auto& c : cases) table += c.guid + c.fullPath + "\n\n";
    WriteTable(table);

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GuidMapper::GuidToAssetPath(c.guid), c.fullPath);
        AssetLink link(c.guid);
        EXPECT_EQ(link.FullPath(), c.fullPath);
        EXPECT_EQ(link.Name(), c.name);
        EXPECT_EQ(link.ResourcePath(), c.resourcePath);
        EXPECT_EQ(link.IsResource(), !c.resourcePath.empty());
        EXPECT_EQ(&link.AssetType(), c.isTemplate ? &SceneObject::StaticType() : &Object::StaticType());
    }
}

TEST_F(GuidMapperTest, UnknownGuidResolvesToNothing) {
    WriteTable(Guid(1) + "Assets/Resources/Screens/WinScreen.template\n");
    // A lookup needs the exact 32 characters: an unlisted GUID, an empty one, one cut to 31 and
    // one with six characters too many all miss, even though the last is how the table's line
    // begins.
    for (const std::string& guid : {Guid(2), std::string(), Guid(1).substr(0, 31), Guid(1) + "Assets"}) {
        EXPECT_EQ(GuidMapper::GuidToAssetPath(guid), "");
        AssetLink link(guid);
        EXPECT_EQ(link.FullPath(), "");
        EXPECT_EQ(link.Name(), "");
        EXPECT_FALSE(link.IsResource());
    }
}

TEST_F(GuidMapperTest, TableIsReadOnce) {
    WriteTable(Guid(1) + "Assets/Resources/First.asset\n");
    GuidMapper::RuntimeInitialize();
    EXPECT_TRUE(GuidMapper::IsParsed());
    // The file now says Second, but the lookup still answers First from the table read before.
    WriteTable(Guid(1) + "Assets/Resources/Second.asset\n");
    EXPECT_EQ(GuidMapper::GuidToAssetPath(Guid(1)), "Assets/Resources/First.asset");
}

TEST_F(GuidMapperTest, ResetForgetsTheTable) {
    WriteTable(Guid(1) + "Assets/Resources/First.asset\n");
    GuidMapper::Parse();
    // GuidMapper is reached through static calls, so without a reset its table would carry over to
    // the next engine.
    engine::Reset();
    EXPECT_FALSE(GuidMapper::IsParsed());
}

// --- Malformed tables ---------------------------------------------------------------------------------------------

TEST_F(GuidMapperTest, ShortLinesAndRepeatedGuidsAreSkippedAndTheTableStaysRead) {
    ExpectErrors();
    WriteTable(Guid(1) +
               "Assets/Resources/First.asset\n"
               "0123456789abcdef\n" +  // too short
               Guid(1) +
               "Assets/Resources/Again.asset\n" +           // repeated
               "\r\n" +                                     // a lone CR is a line, and too short
               Guid(2) + "Assets/Resources/Second.asset");  // no line feed at the end
    EXPECT_EQ(GuidMapper::GuidToAssetPath(Guid(1)), "Assets/Resources/First.asset");
    EXPECT_EQ(GuidMapper::GuidToAssetPath(Guid(2)), "Assets/Resources/Second.asset");
    EXPECT_TRUE(GuidMapper::IsParsed());
    const std::string table = (directory() / "guids").string();
    EXPECT_EQ(log.Count(engine::LogType::Error), 3u);
    EXPECT_TRUE(
        log.Contains("GuidMapper.Error " + table + ", line 2: shorter than 32 characters, skipped : 0123456789abcdef"));
    EXPECT_TRUE(log.Contains("GuidMapper.Error " + table + ", line 3: guid " + Guid(1) + " is listed twice, skipped"));
    EXPECT_TRUE(log.Contains("GuidMapper.Error " + table + ", line 4: shorter than 32 characters"));

    log.Clear();
    // A miss after the table was read is quiet and doesn't report the bad lines again.
    EXPECT_EQ(GuidMapper::GuidToAssetPath(Guid(3)), "");
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(GuidMapperTest, AByteOrderMarkAtTheStartIsSkipped) {
    // The mark is three bytes long. Left in, it would shift the first line, so the 32 characters
    // taken as its GUID would hold only 29 of the real one.
    WriteTable("\xEF\xBB\xBF" + Guid(1) + "Assets/Resources/First.asset\n" + Guid(2) +
               "Assets/Resources/Second.asset\n");
    EXPECT_EQ(GuidMapper::GuidToAssetPath(Guid(1)), "Assets/Resources/First.asset");
    EXPECT_EQ(GuidMapper::GuidToAssetPath(Guid(2)), "Assets/Resources/Second.asset");
}

TEST_F(GuidMapperTest, GuidWithNothingAfterItHasAnEmptyPath) {
    // The line has exactly 32 characters, which is enough for an entry; its empty path looks the
    // same as the answer for an unknown GUID.
    WriteTable(Guid(1) + "\n");
    EXPECT_EQ(GuidMapper::GuidToAssetPath(Guid(1)), "");
    EXPECT_FALSE(AssetLink(Guid(1)).IsResource());
}

TEST_F(GuidMapperTest, MissingFileLogsOnceAndLookupsAnswerEmpty) {
    ExpectErrors();
    const std::string path = (directory() / "guids").string();
    EXPECT_EQ(GuidMapper::GuidsPath(), path);
    EXPECT_EQ(GuidMapper::GuidToAssetPath(Guid(1)), "");
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Contains("GuidMapper.Error can't find file : " + path));
    // A failed read counts as done too. That is why the table written below isn't picked up and
    // the error count stays at 1 after further lookups.
    EXPECT_TRUE(GuidMapper::IsParsed());

    WriteTable(Guid(1) + "Assets/Resources/Late.asset\n");
    AssetLink link(Guid(1));
    EXPECT_EQ(link.FullPath(), "");
    EXPECT_EQ(link.GetAsset(), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
}

TEST_F(GuidMapperTest, DirectoryNamedGuidsCountsAsMissing) {
    ExpectErrors();
    // The path does exist here, so a plain check for existence wouldn't be enough.
    std::filesystem::create_directories(directory() / "guids");
    EXPECT_EQ(GuidMapper::GuidToAssetPath(Guid(1)), "");
    EXPECT_TRUE(log.Contains("GuidMapper.Error can't find file : " + (directory() / "guids").string()));
}

TEST_F(GuidMapperTest, WithoutContentFolderTheTableIsMissing) {
    ExpectErrors();
    // Resources held in memory have no folder, so the path is empty and the message gives the bare
    // file name.
    Engine().SetResources(std::make_unique<engine::MemoryResources>());
    EXPECT_EQ(GuidMapper::GuidsPath(), "");
    EXPECT_EQ(GuidMapper::GuidToAssetPath(Guid(1)), "");
    EXPECT_TRUE(log.Contains("GuidMapper.Error can't find file : guids"));
}

// --- PathUtils ---------------------------------------------------------------------------------------------------

TEST(PathUtilsTest, RemovePathExtension) {
    struct Case {
        const char* path;
        const char* expected;
    };
    // Without a usable dot the result is empty, not the unchanged path. A dot counts only between
    // the first and last characters: for "a.b." the search begins at index 2, finds the dot at 1
    // and leaves "a". Folders get no special care, so "Folder.v2/File" is cut inside the folder's
    // name.
    const Case cases[] = {
        {"", ""},
        {"a", ""},
        {".", ""},
        {"ab", ""},
        {"a.b", "a"},
        {"name.template", "name"},
        {"a.b.c", "a.b"},
        {".hidden", ""},  // a dot only at the first character
        {"name.", ""},    // a dot only at the last character
        {"a.b.", "a"},    // the search starts before the last character
        {"..", ""},
        {".a.b", ".a"},
        {"Folder.v2/File", "Folder"},
        {"Assets/Resources/Screens/WinScreen.template", "Assets/Resources/Screens/WinScreen"},
    };
    for (const Case& c : cases) EXPECT_EQ(PathUtils::RemovePathExtension(c.path), c.expected) << "'" << c.path << "'";
}

// --- The content's own table --------------------------------------------------------------------------------------

class ContentGuidsTest : public test::EngineTest {};

TEST_F(ContentGuidsTest, EveryEntryIsAWellFormedGuidOfAnExistingResource) {
    const std::filesystem::path content = GAME_CONTENT_DIR;
    Engine().SetResources(std::make_unique<engine::FileResources>(content));
    GuidMapper::RuntimeInitialize();
    // The lines are read here directly because GuidMapper skips bad ones. Binary mode keeps a
    // carriage return in the line, where it would spoil the path and fail the file check.
    std::ifstream in(content / "guids", std::ios::binary);
    ASSERT_TRUE(in) << "content/guids is missing";
    std::set<std::string> guids;
    std::string line;
    int entries = 0;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        ++entries;
        // This has to be an ASSERT, since the second substr below throws when the line is shorter
        // than a GUID.
        ASSERT_GE(line.size(), GuidMapper::GuidLength) << line;
        std::string guid = line.substr(0, GuidMapper::GuidLength);
        std::string path = line.substr(GuidMapper::GuidLength);
        EXPECT_EQ(guid.find_first_not_of("0123456789abcdef"), std::string::npos) << line;
        EXPECT_TRUE(guids.insert(guid).second) << "repeated " << guid;
        // A backward search from position 0 can only match at the start, so this is a prefix test.
        ASSERT_EQ(path.rfind("Assets/Resources/", 0), 0u) << line;
        // Project paths start at Assets/, where the content folder stands.
        std::filesystem::path file = content / path.substr(std::string("Assets/").size());
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << path;
        std::string fileName = file.filename().string();
        EXPECT_EQ(std::count(fileName.begin(), fileName.end(), '.'), 1) << path;
        EXPECT_TRUE(AssetLink(guid).IsResource()) << path;
    }
    // Without this an empty table would pass, as the loop would have checked nothing.
    EXPECT_GT(entries, 0);
}

}  // namespace
}  // namespace game
