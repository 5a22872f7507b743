#pragma once

#include <string>
#include <string_view>

#include "framework/Prelude.h"
#include "framework/core/singletons/IInitable.h"
#include "platform/core/ResetHooks.h"

namespace game {

// Base of the scene-level managers. The first read of Instance() makes the one instance: the active scene object
// named after T with its T component, else a copy of the template ResourcesPath + T's name, else a new scene object
// of that name with a T added. The instance then survives scene loads and Initialize runs once. A destroyed
// instance is still what Instance() returns, and reads as null.
template <class T>
class SingletonComponent : public Behaviour, public IInitable {
public:
    static constexpr std::string_view ResourcesPath = "Managers/";

    static Ref<T> Instance() {
        Holder& h = holder();
        if (!h.created) Create(h);
        return h.instance;
    }
    static bool HasInstance() { return holder().created; }
    // Makes `component` the instance, set up as a made one is, when there is none yet; answers the instance. For
    // hosts that place managers themselves (the resource-handler host), so no second, never-loaded one appears.
    static Ref<T> Adopt(T& component) {
        Holder& h = holder();
        if (h.created) return h.instance;
        if (h.creating) {
            Debug::LogError("Instance of " + std::string(T::StaticType().name) + " adopted during its own creation");
            return nullptr;
        }
        Setup(h, component);
        return h.instance;
    }

    void Initialize() override {}
    virtual void DummyCall() {}

protected:
    SingletonComponent() = default;

private:
    struct Holder {
        Ref<T> instance;
        bool created = false;
        bool creating = false;
    };

    static Holder& holder() {
        static Holder made;
        // Registered once, on first use: engine::Reset() returns the holder to "never created".
        static const bool registered = (engine::ResetHooks::Add([] { made = Holder{}; }), true);
        (void)registered;
        return made;
    }

    static T* Locate(std::string_view name) {
        if (Ref<SceneObject> found = SceneObject::Find(name)) {
            if (T* component = found->GetComponent<T>()) return component;
            Debug::LogWarning("Object " + std::string(name) + " carries no " + std::string(name));
        }
        if (Ref<SceneObject> prefab = Resources::LoadTemplate(std::string(ResourcesPath) + std::string(name))) {
            if (prefab->GetComponent<T>()) return Instantiate(*prefab)->template GetComponent<T>();
        }
        return SceneObject::Create(std::string(name))->template AddComponent<T>();
    }

    static void Create(Holder& h) {
        std::string_view name = T::StaticType().name;
        if (h.creating) {
            Debug::LogError("Instance of " + std::string(name) + " read during its own creation");
            return;
        }
        h.creating = true;
        T* component = Locate(name);
        h.creating = false;
        Setup(h, *component);
    }

    static void Setup(Holder& h, T& component) {
        h.instance = &component;
        h.created = true;
        component.sceneObject().DontDestroyOnLoad();
        static_cast<IInitable&>(component).Initialize();
    }
};

}  // namespace game
