// Content files made to hurt: each gives a clear error naming the file, never a crash or an exhausted machine.
#include <sys/stat.h>

#include <string>

#include "ContentTestTypes.h"
#include "platform/content/ContentFile.h"
#include "platform/content/ProjectSettings.h"
#include "platform/core/Layers.h"
#include "platform/core/ObjectRegistry.h"

namespace contenttest {
namespace {

using engine::LogType;
using engine::ProjectSettings;
using engine::Ref;
using engine::SceneObject;

// Nested(2) gives "[[]]", and a depth of 0 gives an empty string, which is not a JSON value.
std::string Nested(size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

class ContentHostileFilesTest : public ContentTest {};

// The same 100000 levels of brackets are put wherever a reader expects a number, a name or a path.
// The expected messages say only "an array", so neither the parser nor the code that words the
// error may recurse through the value or print it.
TEST_F(ContentHostileFilesTest, DeeplyNestedValuesAreDescribedNotDumped) {
    ExpectErrors();
    const std::string deep = Nested(100000);
    Write("Settings/Layers.json",
          R"({"layers": {"Deep": )" + deep + R"(, "Rock": 7}, "ignoreCollisions": [)" + deep + "]}");
    // False reports that something in the file was wrong, not that nothing was applied: the layer
    // "Rock" beside the bad entry still gets its index, as checked below.
    EXPECT_FALSE(ProjectSettings::Load(root()));
    EXPECT_TRUE(log.Contains("Layers.json: layer 'Deep': the index must be an integer from 0 to 31, got an array"));
    EXPECT_TRUE(
        log.Contains("Layers.json: an ignoreCollisions entry must be [layer name, layer name or \"*\"], got an "
                     "array"));
    EXPECT_EQ(engine::Layers::NameToLayer("Rock"), 7);

    Write("Resources/Deep.template",
          WithFields(R"({"_float": )" + deep + R"(, "_v3": [0, 0, )" + deep + R"(], "_object": )" + deep +
                     R"(, "_settings": {"asset": )" + deep + "}}"));
    // Four bad fields do not fail the load. The template comes back and each field reports its own
    // error.
    ASSERT_TRUE(engine::Resources::Load<SceneObject>("Deep"));
    EXPECT_TRUE(log.Contains("field '_float': expected a number, got an array"));
    // Elements count from 0, so the third one is element 2, and the message adds the axis name z.
    EXPECT_TRUE(log.Contains("field '_v3': expected a Vector3: element 2 (z) is an array, not a number"));
    EXPECT_TRUE(
        log.Contains("field '_object': expected a reference (a path, {\"asset\": ...}, {\"template\": ...} or "
                     "null), got an array"));
    EXPECT_TRUE(log.Contains("field '_settings': a reference object is {\"asset\": path} or"));
}

TEST_F(ContentHostileFilesTest, FilesThatCantBeReadWholeAreErrors) {
    ExpectErrors();
    // Past the size limit by one byte: spaces are valid JSON, so only the limit refuses it.
    Write("Resources/Huge.template", "{}" + std::string(engine::kMaxContentFileBytes - 1, ' '));
    // A directory that bears a template's name exists on disk, so a check for existence alone
    // would let it through.
    std::filesystem::create_directories(root() / "Resources" / "Folder.template");
    // Opening a FIFO for reading normally waits until some process opens it for writing. None ever
    // does here, so a plain blocking open would hang the test.
    ASSERT_EQ(::mkfifo((root() / "Resources" / "Pipe.template").c_str(), 0600), 0);
    struct Case {
        const char* path;
        std::string problem;
    };
    // The first count follows from the text written above: 2 bytes for "{}" plus 16777215 spaces
    // is 16777217, one more than the limit of 16777216.
    const Case cases[] = {
        {"Huge", "the file has 16777217 bytes, more than the limit of 16777216"},
        {"Folder", "not a regular file"},
        {"Pipe", "not a regular file"},  // opened without blocking, then refused
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Drops the previous case's messages; Folder and Pipe share the same problem text, and the
        // fallback output below prints the first entry in the log.
        log.Clear();
        EXPECT_FALSE(engine::Resources::Load<SceneObject>(c.path));
        EXPECT_TRUE(log.Contains(FileName(std::string("Resources/") + c.path + ".template") + ": " + c.problem))
            << (log.entries().empty() ? "" : log.entries()[0].message);
    }
}

TEST_F(ContentHostileFilesTest, AFileWithANulByteIsRefused) {
    ExpectErrors();
    Write("Resources/Nul.template", std::string("{\"layer\": 0,\n \"active\": true}\0", 30));
    EXPECT_FALSE(engine::Resources::Load<SceneObject>("Nul"));
    EXPECT_TRUE(log.Contains(FileName("Resources/Nul.template") + ": a NUL byte at line 2, column 17"));
}

TEST_F(ContentHostileFilesTest, TemplatesThatDoubleAtEachLevelStopAtTheObjectLimit) {
    ExpectErrors();
    // Level k holds two instances of level k + 1: 2^21 objects if nothing stopped it.
    constexpr int kLevels = 21;
    // The last level, L20, is a single empty object. Each level above it is one root plus two
    // copies of the next, so Lk would hold 2^(21 - k) - 1 objects: L20 has 1, L19 has 3, and L5
    // has 65535.
    for (int k = 0; k < kLevels; ++k) {
        std::string next = "Chain/L" + std::to_string(k + 1);
        Write("Resources/Chain/L" + std::to_string(k) + ".template",
              k + 1 == kLevels ? "{}"
                               : R"({"children": [{"name": "A", "template": ")" + next +
                                     R"("}, {"name": "B", "template": ")" + next + R"("}]})");
    }
    Ref<SceneObject> top = engine::Resources::Load<SceneObject>("Chain/L0");
    // Refusing one instance is an error of that child only, so the top template still loads, cut
    // short.
    ASSERT_TRUE(top);
    EXPECT_LE(top->Hierarchy(true).size(), engine::kMaxObjectsPerLoad);
    // L5 fits with its 65535 objects. In L4 the root and child A make 65536, and a second L5 for
    // child B would bring 131071, past 100000. So B in L4 is the first instance refused, and the
    // message gives the chain of templates that led there.
    EXPECT_TRUE(log.Contains(FileName("Resources/Chain/L4.template") +
                             ": object 'L4/B', field 'template': an instance of 'Chain/L5' (65535 objects) would take "
                             "the chain of templates 'Chain/L0' > 'Chain/L1' > 'Chain/L2' > 'Chain/L3' > 'Chain/L4' > "
                             "this file past 100000 objects"))
        << (log.entries().empty() ? "" : log.entries()[0].message);
    // Every level keeps within the limit, so the run stays bounded.
    EXPECT_LT(engine::ObjectRegistry::Instance().LiveCount(), size_t{kLevels} * engine::kMaxObjectsPerLoad);
}

TEST_F(ContentHostileFilesTest, OneNumberBeyondADoubleIsOnlyItsFieldsError) {
    ExpectErrors();
    // 1e400 is well-formed JSON, but a double ends near 1.8e308. The number must spoil only its
    // own entry, so "Rock" after it is still read.
    EXPECT_FALSE(ProjectSettings::ApplyLayers(R"({"layers": {"Far": 1e400, "Rock": 7}})", "Layers.json"));
    EXPECT_TRUE(
        log.Contains("Layers.json: layer 'Far': the index must be an integer from 0 to 31, got a number out of "
                     "range"));
    EXPECT_EQ(engine::Layers::NameToLayer("Rock"), 7);

    Write("Resources/Far.template", WithFields(R"({"_float": -1e400, "_int": 3, "_ints": [1, 2e999]})"));
    Ref<SceneObject> far = engine::Resources::Load<SceneObject>("Far");
    ASSERT_TRUE(far);
    auto* fields = far->GetComponent<AllFields>();
    // The refused number leaves the field at 0 and is not turned into an infinity. A value such as
    // 1e300, which a double can hold, does become infinite in a float field.
    EXPECT_EQ(fields->_float, 0);
    EXPECT_EQ(fields->_int, 3);
    EXPECT_TRUE(log.Contains("field '_float': the number -1e400 at line 1, column 60 is out of range"));
    // For a list the message names the element, counted from 0, so the bad second number is
    // `_ints[1]`.
    EXPECT_TRUE(log.Contains("field '_ints[1]': the number 2e999 at line 1, column 92 is out of range"));
}

TEST_F(ContentHostileFilesTest, APathIsNormalizedBeforeTheCache) {
    ExpectErrors();
    Write("Resources/Levels/X.template", "{}");
    Write("Resources/Levels/Settings.asset", R"({"type": "ExampleSettings"})");
    Ref<SceneObject> plain = engine::Resources::Load<SceneObject>("Levels/X");
    ASSERT_TRUE(plain);
    // "." parts and doubled slashes are dropped before the lookup. Otherwise one file could be
    // loaded twice, and references to it would no longer compare equal.
    EXPECT_EQ(engine::Resources::Load<SceneObject>("Levels/./X"), plain);
    EXPECT_EQ(engine::Resources::Load<SceneObject>("./Levels//X"), plain);
    auto settings = engine::Resources::Load<ExampleSettings>("Levels/Settings");
    EXPECT_EQ(engine::Resources::Load<ExampleSettings>("Levels/./Settings"), settings);
    // The length of 15 keeps the NUL inside the path. Cut off at the NUL it would read "Levels/X",
    // which does exist, so the whole string has to be refused.
    EXPECT_FALSE(engine::Resources::Load<SceneObject>(std::string("Levels/X\0.asset", 15)));
    // ".." is refused even where, as here, it would lead back to a file that exists.
    EXPECT_FALSE(engine::Resources::Load<SceneObject>("Levels/../Levels/X"));
    // An unusable path gives an empty result without an entry at Error level, unlike a file with
    // bad content.
    EXPECT_EQ(log.Count(LogType::Error), 0u);
}

}  // namespace
}  // namespace contenttest
