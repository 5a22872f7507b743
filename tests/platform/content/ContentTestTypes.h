/*
 * Supplies the component and asset classes that the content tests load, plus a fixture that gives
 * each test its own content folder. Classes with fields hand them by name to a FieldVisitor, and
 * those names are the keys used in the JSON files. ContentTest::SetUp creates the folder and
 * installs a FileResources on it; after that a test writes files with Write and loads them.
 * Calls() is a log shared between tests, which AwakeProbe appends to and SetUp clears.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/FileResources.h"
#include "platform/core/Behaviour.h"
#include "platform/core/DataAsset.h"
#include "platform/core/Fields.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "support/Calls.h"
#include "support/EngineTest.h"
#include "support/TempDirectory.h"

// Classes the content tests (and the examples in content/Resources/Examples/) load.
namespace contenttest {

using engine::Ref;

// The gap before Blue keeps value and position apart: Blue is third in the list but has the value
// 5.
enum class Tint { Red, Green, Blue = 5 };
enum class Unnamed { First, Second };

}  // namespace contenttest

// Stands outside contenttest because a specialisation has to be declared in a namespace that
// encloses engine, and before AllFields makes use of it. The numbers repeat the enumerators by
// hand, so a change to Tint has to be made here too.
template <>
struct engine::EnumNames<contenttest::Tint> {
    static constexpr EnumValue values[] = {{"Red", 0}, {"Green", 1}, {"Blue", 5}};
};

namespace contenttest {

class ExampleSettings : public engine::DataAsset {
    ENGINE_TYPE(ExampleSettings, engine::DataAsset)

public:
    float _speed = 1;
    int _lives = 3;
    std::string _title;
    Ref<ExampleSettings> _fallback;
    Ref<engine::SceneObject> _prefab;
    // Fields of the base class are visited first. A member without a line here stays unknown to
    // the visitor, and renaming a key breaks the files that use it.
    void VisitFields(engine::FieldVisitor& v) override {
        Super::VisitFields(v);
        v("_speed", _speed);
        v("_lives", _lives);
        v("_title", _title);
        v("_fallback", _fallback);
        v("_prefab", _prefab);
    }
};

class OtherSettings : public engine::DataAsset {
    ENGINE_TYPE(OtherSettings, engine::DataAsset)
};

// Turns its hub; the wheel template holds one.
class ExampleSpinner : public engine::Behaviour {
    ENGINE_TYPE(ExampleSpinner, engine::Behaviour)

public:
    float _speed = 10;
    Ref<engine::Transform> _hub;
    void VisitFields(engine::FieldVisitor& v) override {
        Super::VisitFields(v);
        v("_speed", _speed);
        v("_hub", _hub);
    }
};

class ExampleMover : public engine::Behaviour {
    ENGINE_TYPE(ExampleMover, engine::Behaviour)

public:
    Ref<ExampleSettings> _settings;
    Ref<engine::SceneObject> _body;
    std::vector<Ref<ExampleSpinner>> _wheels;
    void VisitFields(engine::FieldVisitor& v) override {
        Super::VisitFields(v);
        v("_settings", _settings);
        v("_body", _body);
        v("_wheels", _wheels);
    }
};

// Has no engine base class, so VisitFields is not virtual and doesn't call Super. AllFields holds
// it directly, in a vector and in an optional.
struct Wave {
    int _count = 0;
    float _delay = 0;
    Ref<ExampleSpinner> _spinner;
    void VisitFields(engine::FieldVisitor& v) {
        v("_count", _count);
        v("_delay", _delay);
        v("_spinner", _spinner);
    }
};

// One field of every kind.
class AllFields : public engine::Component {
    ENGINE_TYPE(AllFields, engine::Component)

public:
    bool _flag = false;
    int _int = 0;
    uint8_t _byte = 0;
    int64_t _long = 0;
    float _float = 0;
    double _double = 0;
    std::string _text;
    Tint _tint = Tint::Red;
    Unnamed _unnamed = Unnamed::First;
    engine::Vector2 _v2;
    engine::Vector3 _v3;
    engine::Vector4 _v4;
    engine::Quaternion _rotation;
    engine::Color _color;
    engine::AnimationCurve _curve;
    Ref<engine::SceneObject> _object;
    Ref<ExampleSpinner> _spinner;
    Ref<engine::Transform> _transform;
    Ref<ExampleSettings> _settings;
    Ref<engine::SceneObject> _prefab;
    std::vector<int> _ints;
    std::vector<std::vector<float>> _grid;
    std::vector<Wave> _waves;
    std::optional<float> _maybe;
    std::optional<Wave> _maybeWave;
    Wave _wave;
    void VisitFields(engine::FieldVisitor& v) override {
        Super::VisitFields(v);
        v("_flag", _flag);
        v("_int", _int);
        v("_byte", _byte);
        v("_long", _long);
        v("_float", _float);
        v("_double", _double);
        v("_text", _text);
        v("_tint", _tint);
        v("_unnamed", _unnamed);
        v("_v2", _v2);
        v("_v3", _v3);
        v("_v4", _v4);
        v("_rotation", _rotation);
        v("_color", _color);
        v("_curve", _curve);
        v("_object", _object);
        v("_spinner", _spinner);
        v("_transform", _transform);
        v("_settings", _settings);
        v("_prefab", _prefab);
        v("_ints", _ints);
        v("_grid", _grid);
        v("_waves", _waves);
        v("_maybe", _maybe);
        v("_maybeWave", _maybeWave);
        v("_wave", _wave);
    }
};

using test::Calls;

// Records at Awake what its fields held then.
class AwakeProbe : public engine::Behaviour {
    ENGINE_TYPE(AwakeProbe, engine::Behaviour)

public:
    int _value = 0;
    Ref<AwakeProbe> _other;
    void VisitFields(engine::FieldVisitor& v) override {
        Super::VisitFields(v);
        v("_value", _value);
        v("_other", _other);
    }

protected:
    // A probe named Left with value 1, pointing at Right with value 2, records "Left.Awake value=1
    // other=Right:2". The other's value shows whether its fields were filled before this Awake
    // ran.
    void Awake() override {
        Calls().push_back(name() + ".Awake value=" + std::to_string(_value) +
                          " other=" + (_other ? _other->name() + ":" + std::to_string(_other->_value) : "null"));
    }
    void OnEnable() override { Calls().push_back(name() + ".OnEnable"); }
};

// The repository's content folder.
inline std::filesystem::path RepositoryContent() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "content";
}

// A fresh content folder in a temporary directory, served by a FileResources installed in the engine.
// The root "Test" with an AllFields given these fields; a child "Body" with a spinner and an empty child "Empty".
inline std::string WithFields(const std::string& fields) {
    return R"({"components": [{"type": "AllFields", "fields": )" + fields + R"(}],
               "children": [{"name": "Body", "components": [{"type": "ExampleSpinner"}]}, {"name": "Empty"}]})";
}

class ContentTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        Calls().clear();
        std::filesystem::create_directories(root() / "Resources");
        auto resources = std::make_unique<engine::FileResources>(root());
        // Taken before the move, which hands over ownership and leaves the local pointer empty.
        resources_ = resources.get();
        Engine().SetResources(std::move(resources));
    }

    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::path file = root() / relative;
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps newlines as given on Windows too. An existing file is replaced, and
        // the temporary stream closes at the end of the statement, so a load can follow at once.
        std::ofstream(file, std::ios::binary) << text;
    }
    std::string FileName(const std::string& relative) const { return (root() / relative).generic_string(); }

    engine::FileResources& resources() { return *resources_; }
    const std::filesystem::path& root() const { return root_.path(); }

private:
    test::TempDirectory root_{"content-test"};
    // Not owned: null before SetUp, and valid only as long as the installed FileResources lives.
    engine::FileResources* resources_ = nullptr;
};

}  // namespace contenttest
