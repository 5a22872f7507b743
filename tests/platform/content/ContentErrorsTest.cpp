/*
 * Feeds faulty content to the loader and checks the error messages it leaves in the log. The first
 * test runs a table of small template and asset texts, each with a single fault, and compares the
 * whole message. The second gives text that isn't JSON, from which nothing is loaded; the third
 * loads a written file and shows that faults in well-formed JSON cost just the faulty parts. The
 * messages lead from the source name to the object and then, where they apply, the component and
 * field, so a change to the loader's wording has to be matched here.
 */
#include <gtest/gtest.h>

#include <string>

#include "ContentTestTypes.h"
#include "platform/content/ContentLoader.h"

namespace contenttest {
namespace {

using engine::ContentLoader;
using engine::LogType;
using engine::SceneObject;

// One row of the table. The text is handed to the loader as a whole file, and the message has to
// equal the log entry from its first character to its last. The name serves as the trace label
// that tells which row failed.
struct ErrorCase {
    const char* name;
    bool asset;  // the text is a data asset file, else a template file
    std::string text;
    // A std::string, because many rows build it by joining a shared prefix with their own ending.
    std::string message;
};

class ContentErrorsTest : public ContentTest {};

// Places are written as paths. List elements count from 0 and nested fields follow a dot, so
// '_waves[1]._cnt' is the field _cnt in the second element of _waves. Objects are joined with
// slashes from the root, as in 'Test/W/Hub' for the Hub that the nested template W brings in.
TEST_F(ContentErrorsTest, EachFaultIsNamedWithFileObjectAndField) {
    ExpectErrors();
    // A data asset that loads well but has the wrong type, for the row whose field wants an
    // ExampleSettings. Without it that row would report a missing asset instead.
    Write("Resources/Other.asset", R"({"type": "OtherSettings"})");
    // Its one child is Hub, without a spinner. The rows use it to tell a missing object ('Rim')
    // from an object that exists but lacks the component to override.
    Write("Resources/Wheel.template", R"({"children": [{"name": "Hub"}]})");
    // The start of the message shared by the rows built with WithFields, whose fields belong to
    // the AllFields component. It ends just before the quoted field name, which each row adds.
    const std::string at = "Test.template: object 'Test', component 'AllFields', field ";
    const ErrorCase cases[] = {
        {"unknown component type", false, R"({"components": [{"type": "Rigidbdy"}]})",
         "Test.template: object 'Test': unknown component type 'Rigidbdy'"},
        {"not a component", false, R"({"components": [{"type": "ExampleSettings"}]})",
         "Test.template: object 'Test': 'ExampleSettings' is not a component type"},
        {"abstract component", false, R"({"components": [{"type": "Component"}]})",
         "Test.template: object 'Test': component type 'Component' can't be created (it is abstract)"},
        {"component without a type", false, R"({"components": [{"fields": {}}]})",
         "Test.template: object 'Test', field 'components': a component entry needs a \"type\" name"},
        {"unknown key of a component", false, R"({"components": [{"type": "AllFields", "field": {}}]})",
         "Test.template: object 'Test', component 'AllFields': unknown key 'field'"},
        {"unknown field", false, WithFields(R"({"_sped": 1})"), at + "'_sped': unknown field"},
        {"number for a string", false, WithFields(R"({"_text": 1})"),
         at + "'_text': expected a string, got an integer"},
        {"string for a number", false, WithFields(R"({"_float": "fast"})"),
         at + "'_float': expected a number, got a string"},
        {"integer for a boolean", false, WithFields(R"({"_flag": 1})"),
         at + "'_flag': expected a boolean, got an integer"},
        {"integer out of range", false, WithFields(R"({"_byte": 256})"), at + "'_byte': 256 is out of range (0..255)"},
        {"fraction for an integer", false, WithFields(R"({"_int": 1.5})"),
         at + "'_int': expected an integer, got a number"},
        {"unknown enum name", false, WithFields(R"({"_tint": "Purple"})"),
         at + "'_tint': unknown enum name 'Purple' (expected one of Red, Green, Blue)"},
        {"name of an enum without names", false, WithFields(R"({"_unnamed": "First"})"),
         at + "'_unnamed': this enum has no names: give its integer value, not 'First'"},
        {"short vector", false, WithFields(R"({"_v3": [1, 2]})"), at + "'_v3': expected a Vector3, got an array"},
        {"vector with a stray key", false, WithFields(R"({"_v2": {"x": 1, "y": 2, "q": 3}})"),
         at + "'_v2': expected a Vector2: unknown component 'q'"},
        {"vector with a bad element", false, WithFields(R"({"_v3": [1, "2", 3]})"),
         at + "'_v3': expected a Vector3: element 1 (y) is a string, not a number"},
        {"vector with a bad named element", false, WithFields(R"({"_v3": {"x": 1, "y": 2, "z": null}})"),
         at + "'_v3': expected a Vector3: 'z' is null, not a number"},
        {"number beyond a double", false, WithFields(R"({"_double": 1e400})"),
         at + "'_double': the number 1e400 at line 1, column 61 is out of range"},
        {"NUL byte in an object path", false, WithFields(R"({"_object": "Body\u0000/Empty"})"),
         at + "'_object': broken reference: an object path can't hold a NUL byte"},
        {"NUL byte in a resource path", false, WithFields(R"({"_settings": {"asset": "Other\u0000.template"}})"),
         at + "'_settings': broken reference: a resource path can't hold a NUL byte"},
        {"bad hex colour", false, WithFields(R"({"_color": "#12"})"), at + "'_color': expected a Color, got a string"},
        {"euler with a fourth angle", false, WithFields(R"({"_rotation": {"euler": [1, 2, 3, 4]}})"),
         at + "'_rotation': expected a Quaternion, got an object"},
        {"bad curve key", false, WithFields(R"({"_curve": [[0]]})"),
         at + "'_curve': key 0 must be [time, value], [time, value, inTangent, outTangent] or an object of those"},
        {"bad wrap mode", false, WithFields(R"({"_curve": {"keys": [], "postWrapMode": "Bounce"}})"),
         at + "'_curve': bad postWrapMode (expected Clamp, Loop or PingPong)"},
        {"two keys at one time", false, WithFields(R"({"_curve": [[1, 0], [1, 2]]})"),
         at + "'_curve': keys need distinct, finite times: 1 dropped"},
        {"bad list element", false, WithFields(R"({"_ints": [1, "x"]})"),
         at + "'_ints[1]': expected an integer, got a string"},
        {"unknown field of a record in a list", false, WithFields(R"({"_waves": [{}, {"_cnt": 1}]})"),
         at + "'_waves[1]._cnt': unknown field"},
        {"record given as a list", false, WithFields(R"({"_wave": []})"),
         at + "'_wave': expected an object, got an array"},
        {"broken path", false, WithFields(R"({"_object": "Bdy"})"),
         at + "'_object': broken reference 'Bdy': no object at that path"},
        {"unknown component in a path", false, WithFields(R"({"_spinner": "Body:Spinr"})"),
         at + "'_spinner': broken reference 'Body:Spinr': unknown component type 'Spinr'"},
        {"missing component in a path", false, WithFields(R"({"_spinner": "Empty:ExampleSpinner"})"),
         at + "'_spinner': broken reference 'Empty:ExampleSpinner': 'Empty' has no ExampleSpinner"},
        {"component of the wrong type", false, WithFields(R"({"_spinner": "Body:Transform"})"),
         at + "'_spinner': wrong reference type: expected ExampleSpinner, got Transform 'Body:Transform'"},
        {"object without the component", false, WithFields(R"({"_waves": [{"_spinner": "Empty"}]})"),
         at + "'_waves[0]._spinner': wrong reference type: expected ExampleSpinner, got SceneObject 'Empty' (it has "
              "no ExampleSpinner)"},
        {"missing data asset", false, WithFields(R"({"_settings": {"asset": "Nope"}})"),
         at + "'_settings': broken reference: no data asset 'Nope'"},
        {"data asset of the wrong type", false, WithFields(R"({"_settings": {"asset": "Other"}})"),
         at + "'_settings': wrong reference type: expected ExampleSettings, got OtherSettings data asset 'Other'"},
        {"missing template", false, WithFields(R"({"_prefab": {"template": "Nope"}})"),
         at + "'_prefab': broken reference: no template 'Nope'"},
        {"missing object in a template", false, WithFields(R"({"_object": {"template": "Wheel", "path": "Rim"}})"),
         at + "'_object': broken reference 'Rim' in template 'Wheel': no object at that path"},
        {"number for a reference", false, WithFields(R"({"_object": 5})"),
         at +
             "'_object': expected a reference (a path, {\"asset\": ...}, {\"template\": ...} or null), got an integer"},
        {"reference object of the wrong shape", false, WithFields(R"({"_object": {"asset": "A", "template": "B"}})"),
         at + "'_object': a reference object is {\"asset\": path} or {\"template\": path[, \"path\": inner path]}"},
        {"unknown key of an object", false, R"({"colour": 1})", "Test.template: object 'Test': unknown key 'colour'"},
        {"unknown layer", false, R"({"layer": "Lava"})",
         "Test.template: object 'Test', field 'layer': unknown layer 'Lava'"},
        {"layer out of range", false, R"({"layer": 32})",
         "Test.template: object 'Test', field 'layer': layer 32 is out of range (0..31)"},
        {"activity as a string", false, R"({"active": "no"})",
         "Test.template: object 'Test', field 'active': expected a boolean, got a string"},
        {"child without a name", false, R"({"children": [{}]})",
         "Test.template: object 'Test': an object entry needs a \"name\""},
        {"child that is not an object", false, R"({"children": [3]})",
         "Test.template: object 'Test': an object entry must be a JSON object, got an integer"},
        {"name on the root", false, R"({"name": "Other"})",
         "Test.template: object 'Test', field 'name': a template's root takes its name from the file"},
        {"missing nested template", false, R"({"children": [{"name": "W", "template": "Nope"}]})",
         "Test.template: object 'Test/W', field 'template': broken reference: no template 'Nope'"},
        {"override of a missing object", false,
         R"({"children": [{"name": "W", "template": "Wheel", "overrides": {"Rim:Transform": {}}}]})",
         "Test.template: object 'Test/W', field 'overrides': no object 'Rim' in the instance"},
        {"override of a missing component", false,
         R"({"children": [{"name": "W", "template": "Wheel", "overrides": {"Hub:ExampleSpinner": {}}}]})",
         "Test.template: object 'Test/W/Hub', field 'overrides': no component 'ExampleSpinner' to override"},
        {"overrides without a template", false, R"({"overrides": {}})",
         "Test.template: object 'Test': \"overrides\" needs a \"template\" to override"},
        {"fields of one component given twice", false,
         R"({"components": [{"type": "Transform", "fields": {}}, {"type": "Transform", "fields": {}}]})",
         "Test.template: object 'Test', component 'Transform': fields are given twice for this component"},
        {"not an object", false, R"([1, 2])", "Test.template: a template file must hold a JSON object, got an array"},
        {"unknown data asset type", true, R"({"type": "Nope"})",
         "Test.asset: object 'Test': unknown data asset type 'Nope'"},
        {"component as a data asset", true, R"({"type": "ExampleSpinner"})",
         "Test.asset: object 'Test': 'ExampleSpinner' is not a data asset type"},
        {"data asset without a type", true, R"({"fields": {}})",
         "Test.asset: object 'Test': a data asset needs a \"type\" name"},
        {"path in a data asset", true, R"({"type": "ExampleSettings", "fields": {"_fallback": "Body"}})",
         "Test.asset: object 'Test', field '_fallback': a data asset has no objects to refer to by path ('Body')"},
        {"bad field in a data asset", true, R"({"type": "ExampleSettings", "fields": {"_lives": "3"}})",
         "Test.asset: object 'Test', field '_lives': expected an integer, got a string"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous row's error, so that the count and the first entry below speak for
        // this row.
        log.Clear();
        // A new loader for each row keeps loader state from passing between rows; the resources
        // with Other and Wheel are shared.
        ContentLoader loader(resources());
        // The text is passed in directly, so "Test.asset" and "Test.template" are labels for the
        // messages and no such file is written. The last argument is the object's name, the 'Test'
        // in each message.
        if (c.asset)
            loader.LoadAsset(c.text, "Test.asset", "Test");
        else
            loader.LoadTemplate(c.text, "Test.template", "Test");
        // Exactly one error, so a fault must not set off further reports. A wrong count returns
        // from the test and skips the remaining rows, while a wrong message below fails its own
        // row and lets the loop go on.
        ASSERT_EQ(log.Count(LogType::Error), 1u) << (log.entries().empty() ? "" : log.entries()[0].message);
        EXPECT_EQ(log.entries()[0].message, c.message);
    }
}

TEST_F(ContentErrorsTest, BadJsonNamesTheFileAndThePlace) {
    ExpectErrors();
    ContentLoader loader(resources());
    // A syntax error yields no object at all, unlike a bad field. The stray brace is the 17th
    // character: the opening brace is 1, the quoted key 2 to 13, the colon 14, the space 15 and
    // the bracket 16.
    EXPECT_FALSE(loader.LoadTemplate("{\"components\": [}", "Test.template", "Test"));
    ASSERT_EQ(log.Count(LogType::Error), 1u);
    // rfind with a start position of 0 can match nowhere but at the beginning, so this asks
    // whether the message starts with the text. What the parser adds after the column is left
    // open.
    EXPECT_EQ(log.entries()[0].message.rfind("Test.template: bad JSON: parse error at line 1, column 17:", 0), 0u)
        << log.entries()[0].message;
    // The byte 0xFF can't occur in UTF-8, so parsing fails at once. The log still holds the
    // template's error, which is why the next check looks for the text and doesn't count.
    EXPECT_FALSE(loader.LoadAsset("\xff", "Test.asset", "Test"));
    EXPECT_TRUE(log.Contains("Test.asset: bad JSON: "));
}

// Faults are contained: an unknown component type doesn't stop the next component from being
// created, and a bad layer doesn't cost the child that carries it.
TEST_F(ContentErrorsTest, TheObjectIsStillMadeAndABadFieldKeepsItsDefault) {
    ExpectErrors();
    // Four faults: the type Nope, the text given for _speed, the path Missing and the layer Lava.
    // "enabled" is valid and sits after two bad fields, which shows that reading goes on past
    // them.
    Write("Resources/Broken.template", R"({
        "components": [{"type": "Nope"},
                       {"type": "ExampleSpinner", "fields": {"_speed": "fast", "_hub": "Missing", "enabled": false}}],
        "children": [{"name": "Body", "layer": "Lava"}]
    })");
    Ref<SceneObject> broken = engine::Resources::Load<SceneObject>("Broken");
    ASSERT_TRUE(broken);
    auto* spinner = broken->GetComponent<ExampleSpinner>();
    // Stops the test here if the spinner is missing, since the checks below dereference it.
    ASSERT_NE(spinner, nullptr);
    // 10 is the value that the spinner has without any content.
    EXPECT_EQ(spinner->_speed, 10);
    // A reference that can't be resolved stays empty.
    EXPECT_FALSE(spinner->_hub);
    EXPECT_FALSE(spinner->enabled());  // the good fields are still written
    // An unknown layer name leaves the object on layer 0.
    EXPECT_EQ(broken->transform().Find("Body")->sceneObject().layer(), 0);
    // One for each fault in the file; none is reported twice or hides another.
    EXPECT_EQ(log.Count(LogType::Error), 4u);
    // Loaded through Resources, the error carries the name of the file on disk rather than a label
    // chosen by the caller.
    EXPECT_TRUE(log.Contains(FileName("Resources/Broken.template") +
                             ": object 'Broken', component 'ExampleSpinner', field '_speed': expected a number, got a "
                             "string"));
}

}  // namespace
}  // namespace contenttest
