// Arbitrary bytes as a template, a data asset and a scene file: the loader must log what is wrong and go on, never
// crash. The engine's own components are linked in whole, so content may name any of them (a mesh collider's
// geometry, a joint's break force) and the scene is stepped once with them in it. The repository's content files are
// the seeds (scripts/fuzz), so each input is loaded as every kind: a file carries no mark of its kind.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentLoader.h"
#include "platform/content/Resources.h"
#include "platform/content/SceneLoader.h"
#include "platform/core/Behaviour.h"
#include "platform/core/DataAsset.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"

namespace {

enum class Mode { Slow, Fast };

}  // namespace

template <>
struct engine::EnumNames<Mode> {
    static constexpr EnumValue values[] = {{"Slow", 0}, {"Fast", 1}};
};

namespace {

class FuzzSettings : public engine::DataAsset {
    ENGINE_TYPE(FuzzSettings, engine::DataAsset)

public:
    float _speed = 0;
    engine::Ref<FuzzSettings> _next;
    engine::Ref<engine::SceneObject> _prefab;
    void VisitFields(engine::FieldVisitor& v) override {
        Super::VisitFields(v);
        v("_speed", _speed);
        v("_next", _next);
        v("_prefab", _prefab);
    }
};

struct FuzzStep {
    int _count = 0;
    std::optional<engine::Vector3> _offset;
    engine::Ref<engine::Transform> _at;
    void VisitFields(engine::FieldVisitor& v) {
        v("_count", _count);
        v("_offset", _offset);
        v("_at", _at);
    }
};

class FuzzPart : public engine::Behaviour {
    ENGINE_TYPE(FuzzPart, engine::Behaviour)

public:
    bool _flag = false;
    uint8_t _byte = 0;
    int64_t _long = 0;
    double _double = 0;
    std::string _text;
    Mode _mode = Mode::Slow;
    engine::Vector2 _v2;
    engine::Vector4 _v4;
    engine::Quaternion _rotation;
    engine::Color _color;
    engine::AnimationCurve _curve;
    engine::Ref<engine::SceneObject> _object;
    engine::Ref<FuzzPart> _part;
    engine::Ref<FuzzSettings> _settings;
    std::vector<std::vector<int>> _grid;
    std::vector<FuzzStep> _steps;
    void VisitFields(engine::FieldVisitor& v) override {
        Super::VisitFields(v);
        v("_flag", _flag);
        v("_byte", _byte);
        v("_long", _long);
        v("_double", _double);
        v("_text", _text);
        v("_mode", _mode);
        v("_v2", _v2);
        v("_v4", _v4);
        v("_rotation", _rotation);
        v("_color", _color);
        v("_curve", _curve);
        v("_object", _object);
        v("_part", _part);
        v("_settings", _settings);
        v("_grid", _grid);
        v("_steps", _steps);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Debug::SetPrintEnabled(false), true);
    (void)quiet;
    engine::Reset();

    // Something for references and nested instances to find.
    auto resources = std::make_unique<engine::MemoryResources>();
    engine::Ref<engine::SceneObject> wheel = engine::SceneObject::CreateTemplate("Wheel");
    engine::SceneObject::Create("Hub", &wheel->transform())->AddComponent<FuzzPart>();
    resources->AddTemplate("Wheel", wheel);
    resources->AddAsset("Settings", engine::DataAsset::Create<FuzzSettings>());
    engine::MemoryResources& memory = *resources;
    engine::Engine::Instance().SetResources(std::move(resources));

    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::ContentLoader loader(memory);
    if (engine::Ref<engine::SceneObject> loaded = loader.LoadTemplate(text, "Fuzz.template", "Fuzz"))
        engine::Instantiate(*loaded);
    loader.LoadAsset(text, "Fuzz.asset", "Fuzz");
    engine::SceneLoader::LoadText(text, "Fuzz.json", engine::LoadSceneMode::Additive);
    engine::Engine::Instance().Step();
    return 0;
}
