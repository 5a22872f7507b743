/*
 * Writes small JSON templates and assets, loads them through Resources, and compares the resulting
 * fields and objects with what the text said. The first two tests share LoadFields, which wraps a
 * JSON object of fields in a fixed template and hands back the filled AllFields component. One
 * sweeps the field kinds in a single load; the other runs a table of alternative spellings,
 * loading and unloading the same path for each row. The last test skips the helper and checks what
 * a template says about objects: names, layers, activity, transforms and children.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "ContentTestTypes.h"
#include "platform/content/Resources.h"
#include "platform/core/Scene.h"

namespace contenttest {
namespace {

using engine::Color;
using engine::Keyframe;
using engine::Quaternion;
using engine::Resources;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using engine::WrapMode;

class ContentFieldsTest : public ContentTest {
protected:
    // A template whose root has an AllFields with these fields, and a child "Body" with a spinner.
    AllFields* LoadFields(const std::string& fields) {
        // The raw string is split so that `fields`, a complete JSON object with its own braces,
        // can be spliced in as the component's "fields" value. The child "Body" gives reference
        // fields something to point at, both as an object and through its ExampleSpinner.
        Write("Resources/Fields.template", R"({
            "components": [{"type": "AllFields", "fields": )" +
                                               fields + R"(}],
            "children": [{"name": "Body", "components": [{"type": "ExampleSpinner"}]}]
        })");
        // The load path is the file's path without the "Resources/" folder and the ".template"
        // ending.
        Ref<SceneObject> loaded = Resources::Load<SceneObject>("Fields");
        // A failed load and a missing component both come back as nullptr. GoogleTest's ASSERT
        // macros need a function returning void, so the caller has to do the check. The pointer
        // leads into the loaded template and must not be used after that template is unloaded.
        return loaded ? loaded->GetComponent<AllFields>() : nullptr;
    }
};

TEST_F(ContentFieldsTest, EveryFieldKindReadsBackAsWritten) {
    // Both files are written before LoadFields runs, because `_settings` and `_prefab` name them
    // and are resolved during that load.
    Write("Resources/Settings/Hard.asset", R"({"type": "ExampleSettings", "fields": {"_speed": 7}})");
    Write("Resources/Props/Crate.template", R"({})");
    AllFields* f = LoadFields(R"({
        "_flag": true, "_int": -42, "_byte": 255, "_long": 9007199254740993, "_float": 1.5, "_double": 0.1,
        "_text": "héllo", "_tint": "Blue", "_unnamed": 1,
        "_v2": [1, 2], "_v3": [1, 2, 3], "_v4": [1, 2, 3, 4],
        "_rotation": [0, 0.70710678, 0, 0.70710678], "_color": [0.1, 0.2, 0.3, 0.4],
        "_curve": {"keys": [[0, 0], {"time": 1, "value": 2, "inTangent": 3, "outTangent": 4}],
                   "preWrapMode": "Loop", "postWrapMode": "PingPong"},
        "_object": "Body", "_spinner": "Body", "_transform": "Body:Transform",
        "_settings": {"asset": "Settings/Hard"}, "_prefab": {"template": "Props/Crate"},
        "_ints": [3, 1, 2], "_grid": [[1], [], [2, 3]],
        "_waves": [{"_count": 2, "_delay": 0.5, "_spinner": "Body:ExampleSpinner"}, {"_count": 4}],
        "_maybe": 2.5, "_maybeWave": {"_count": 9}, "_wave": {"_count": 1, "_spinner": "Body"}
    })");
    ASSERT_NE(f, nullptr);
    SceneObject& root = f->sceneObject();
    SceneObject& body = root.transform().Find("Body")->sceneObject();
    auto* spinner = body.GetComponent<ExampleSpinner>();

    EXPECT_TRUE(f->_flag);
    EXPECT_EQ(f->_int, -42);
    EXPECT_EQ(f->_byte, 255);
    // The number is 2^53 + 1; passing through a double would round it to 9007199254740992 and fail
    // here.
    EXPECT_EQ(f->_long, 9007199254740993LL);  // beyond a double's integers: read as an integer
    EXPECT_FLOAT_EQ(f->_float, 1.5f);
    EXPECT_DOUBLE_EQ(f->_double, 0.1);
    EXPECT_EQ(f->_text, "héllo");
    EXPECT_EQ(f->_tint, Tint::Blue);
    // The file gives this enum as the number 1, while `_tint` above is given by name.
    EXPECT_EQ(f->_unnamed, Unnamed::Second);
    EXPECT_EQ(f->_v2, Vector2(1, 2));
    EXPECT_EQ(f->_v3, Vector3(1, 2, 3));
    EXPECT_EQ(f->_v4, Vector4(1, 2, 3, 4));
    EXPECT_FLOAT_EQ(f->_rotation.y, 0.70710678f);
    EXPECT_FLOAT_EQ(f->_rotation.w, 0.70710678f);
    EXPECT_FLOAT_EQ(f->_color.r, 0.1f);
    EXPECT_FLOAT_EQ(f->_color.a, 0.4f);
    ASSERT_EQ(f->_curve.length(), 2);
    // The short form [0, 0] is time then value; the next key uses the object form, and its four
    // numbers arrive in the order time, value, inTangent, outTangent.
    EXPECT_EQ(f->_curve.keys()[0], Keyframe(0, 0));
    EXPECT_EQ(f->_curve.keys()[1], Keyframe(1, 2, 3, 4));
    EXPECT_EQ(f->_curve.preWrapMode(), WrapMode::Loop);
    EXPECT_EQ(f->_curve.postWrapMode(), WrapMode::PingPong);
    EXPECT_EQ(f->_object.Get(), &body);
    EXPECT_EQ(f->_spinner.Get(), spinner);  // a path to an object fills a component field with its component
    // "Body:Transform" picks the component by type after the colon, where the plain "Body" used
    // for `_object` and `_spinner` lets the field's own type decide.
    EXPECT_EQ(f->_transform.Get(), &body.transform());
    // Comparing addresses proves that the field holds the same cached asset a direct Load returns,
    // not a second copy of it.
    EXPECT_EQ(f->_settings.Get(), Resources::Load<ExampleSettings>("Settings/Hard").Get());
    EXPECT_FLOAT_EQ(f->_settings->_speed, 7);
    EXPECT_EQ(f->_prefab.Get(), Resources::Load<SceneObject>("Props/Crate").Get());
    EXPECT_EQ(f->_ints, (std::vector<int>{3, 1, 2}));
    // The empty inner list is kept as a row of its own, so the row count stays three.
    EXPECT_EQ(f->_grid, (std::vector<std::vector<float>>{{1}, {}, {2, 3}}));
    ASSERT_EQ(f->_waves.size(), 2u);
    EXPECT_EQ(f->_waves[0]._count, 2);
    EXPECT_FLOAT_EQ(f->_waves[0]._delay, 0.5f);
    // A reference inside a list element is still a path from the template's root, and the bare
    // "Body" in `_wave` below resolves to the same spinner.
    EXPECT_EQ(f->_waves[0]._spinner.Get(), spinner);
    EXPECT_EQ(f->_waves[1]._count, 4);
    // The second wave leaves `_spinner` out, so the reference stays null and does not pick up the
    // first wave's value.
    EXPECT_EQ(f->_waves[1]._spinner.Get(), nullptr);
    EXPECT_EQ(f->_maybe, 2.5f);
    // This must stop the test on failure, since the next line dereferences the optional.
    ASSERT_TRUE(f->_maybeWave.has_value());
    EXPECT_EQ(f->_maybeWave->_count, 9);
    EXPECT_EQ(f->_wave._spinner.Get(), spinner);
}

// The other spellings each kind accepts.
struct FormCase {
    const char* name;
    const char* fields;
    // A std::function is needed because some checks capture `inf`; a plain function pointer can't
    // hold a capturing lambda.
    std::function<void(const AllFields&)> check;
};

TEST_F(ContentFieldsTest, AlternativeFormsOfAValue) {
    // Some of the checks capture this by reference, which works because they run in the loop
    // below, while it is still in scope.
    const float inf = std::numeric_limits<float>::infinity();
    // Each row sets only the fields it is about. In the reference rows an empty path means the
    // root itself, so "" gives the root object and ":Transform" gives the root's Transform, the
    // part before the colon being empty.
    const FormCase cases[] = {
        {"enum by value", R"({"_tint": 5})", [](const AllFields& f) { EXPECT_EQ(f._tint, Tint::Blue); }},
        {"integral float for an integer", R"({"_int": 3.0})", [](const AllFields& f) { EXPECT_EQ(f._int, 3); }},
        {"integer for a float", R"({"_float": 2})", [](const AllFields& f) { EXPECT_EQ(f._float, 2.0f); }},
        {"infinite float", R"({"_float": "-Infinity"})", [&](const AllFields& f) { EXPECT_EQ(f._float, -inf); }},
        {"beyond a float's range", R"({"_float": 1e300, "_v2": [-1e300, 0]})",
         [&](const AllFields& f) {
             // 1e300 fits in a double but is far past a float's largest value, about 3.4e38, so
             // narrowing gives infinity with the sign kept. That counts as a valid value: the
             // error count at the end of the test stays zero.
             EXPECT_EQ(f._float, inf);
             EXPECT_EQ(f._v2.x, -inf);
         }},
        {"vector as an object", R"({"_v3": {"x": 1, "y": 2, "z": 3}})",
         [](const AllFields& f) { EXPECT_EQ(f._v3, Vector3(1, 2, 3)); }},
        {"rotation as euler angles", R"({"_rotation": {"euler": [0, 90, 0]}})",
         [](const AllFields& f) {
             // A quarter turn about y carries forward (0, 0, 1) to (1, 0, 0). Checking the turned
             // vector avoids depending on the quaternion's sign, and the tolerance absorbs
             // rounding in the trigonometry.
             Vector3 turned = f._rotation * Vector3::forward();
             EXPECT_NEAR(turned.x, 1, 1e-5);
             EXPECT_NEAR(turned.z, 0, 1e-5);
         }},
        {"rotation as an object", R"({"_rotation": {"x": 0, "y": 0, "z": 0, "w": 1}})",
         [](const AllFields& f) { EXPECT_EQ(f._rotation.w, 1.0f); }},
        {"colour without alpha", R"({"_color": [1, 0.5, 0]})",
         [](const AllFields& f) { EXPECT_EQ(f._color, Color(1, 0.5f, 0, 1)); }},
        {"colour as an object", R"({"_color": {"r": 1, "g": 0, "b": 0}})",
         [](const AllFields& f) { EXPECT_EQ(f._color, Color(1, 0, 0, 1)); }},
        {"colour in hex", R"({"_color": "#FF8000"})",
         [](const AllFields& f) {
             // The hex pair 80 is 128, and a channel is its byte divided by 255, so green is about
             // 0.502, not exactly one half.
             EXPECT_FLOAT_EQ(f._color.g, 128.0f / 255.0f);
             EXPECT_EQ(f._color.a, 1.0f);
         }},
        {"colour in hex with alpha", R"({"_color": "#00000080"})",
         [](const AllFields& f) { EXPECT_FLOAT_EQ(f._color.a, 128.0f / 255.0f); }},
        {"curve as a list of keys, with a step tangent", R"({"_curve": [[0, 1, 0, "Infinity"], [2, 5]]})",
         [&](const AllFields& f) {
             ASSERT_EQ(f._curve.length(), 2);
             // The key [0, 1, 0, "Infinity"] reads as time 0, value 1, in tangent 0, out tangent
             // infinity; the infinite slope makes the curve step.
             EXPECT_EQ(f._curve.keys()[0].outTangent, inf);
             // The bare list form has no place for wrap modes, so this one is the default.
             EXPECT_EQ(f._curve.postWrapMode(), WrapMode::Clamp);
         }},
        {"empty optional", R"({"_maybe": null})", [](const AllFields& f) { EXPECT_FALSE(f._maybe.has_value()); }},
        {"null reference", R"({"_object": null})", [](const AllFields& f) { EXPECT_EQ(f._object.Get(), nullptr); }},
        {"root by the empty path", R"({"_object": ""})",
         [](const AllFields& f) { EXPECT_EQ(f._object.Get(), &f.sceneObject()); }},
        {"component of the root", R"({"_transform": ":Transform"})",
         [](const AllFields& f) { EXPECT_EQ(f._transform.Get(), &f.transform()); }},
        {"comments are allowed", "{ /* a note */ \"_int\": 4 // and another\n }",
         [](const AllFields& f) { EXPECT_EQ(f._int, 4); }},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        AllFields* f = LoadFields(c.fields);
        // A fatal failure here ends the whole test, so the rows after it are not tried.
        ASSERT_NE(f, nullptr);
        c.check(*f);
        // Load hands back an already loaded object for a known path, so without this the next row
        // would be checked against the previous row's fields.
        resources().Unload(f->sceneObject());  // the next case writes the same file
    }
    // Checked once after all rows: none of these spellings may be accepted with a logged error.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(ContentFieldsTest, ObjectsTakeNamesLayersAndActivityFromTheFile) {
    // The root has no "name", and its layer is a number where Body's is a name. The Transform
    // entry writes to the transform the object already has.
    Write("Resources/Enemies/Robot.template", R"({
        "layer": 4,
        "components": [{"type": "Transform", "fields": {"localPosition": [0, 1, 0], "localScale": [2, 2, 2]}},
                       {"type": "ExampleSpinner", "fields": {"enabled": false}}],
        "children": [{"name": "Body", "layer": "UI", "active": false,
                      "children": [{"name": "Head"}]},
                     {"name": "Gun"}]
    })");
    Ref<SceneObject> robot = Resources::Load<SceneObject>("Enemies/Robot");
    ASSERT_TRUE(robot);
    EXPECT_EQ(robot->name(), "Robot");
    EXPECT_TRUE(robot->IsTemplate());
    EXPECT_EQ(robot->layer(), 4);
    EXPECT_EQ(robot->transform().localPosition(), Vector3(0, 1, 0));
    // With no parent the world position equals the local one; the object's own scale of 2 does not
    // move it.
    EXPECT_EQ(robot->transform().position(), Vector3(0, 1, 0));  // the world values follow the written fields
    EXPECT_EQ(robot->transform().localScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(robot->GetComponent<ExampleSpinner>()->enabled());
    ASSERT_EQ(robot->transform().childCount(), 2);
    SceneObject& body = robot->transform().GetChild(0)->sceneObject();
    EXPECT_EQ(body.name(), "Body");
    // The file says "UI", which is looked up in the layer table and gives index 5.
    EXPECT_EQ(body.layer(), 5);
    EXPECT_FALSE(body.activeSelf());
    EXPECT_NE(robot->transform().Find("Body/Head"), nullptr);
    EXPECT_EQ(robot->transform().GetChild(1)->sceneObject().name(), "Gun");
    EXPECT_EQ(engine::Engine::Instance().scene().roots().size(), 0u);  // templates stay outside the scene
}

}  // namespace
}  // namespace contenttest
