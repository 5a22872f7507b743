/*
 * Shared fixture and helpers for the physics tests. PhysicsTest makes one frame equal one fixed
 * step and builds objects with a collider, a body or a recorder in one call. The helpers chain:
 * Box and Sphere return the collider, which can be passed on to Body or Recorder to add components
 * to the same object. PhysicsEventRecorder turns the engine's contact callbacks into strings that
 * a test can count or react to.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineTest.h"

namespace test {

// Records every contact and trigger callback it receives as "Kind:otherObject".
class PhysicsEventRecorder : public engine::Behaviour {
    ENGINE_TYPE(PhysicsEventRecorder, engine::Behaviour)

public:
    std::vector<std::string> events;
    // Filled by the collision callbacks only, so its indices do not match those of events once a
    // trigger callback has been recorded.
    std::vector<engine::Collision> collisions;
    // Runs after recording, inside the callback.
    std::function<void(const std::string&)> onEvent;

    // Leaves onEvent in place, so a test can clear between phases and keep its reaction.
    void Clear() {
        events.clear();
        collisions.clear();
    }
    // Counts exact matches of the whole string, so "TriggerEnter:wall" does not count
    // "TriggerEnter:wall2".
    int Count(const std::string& event) const {
        int n = 0;
        for (const auto& e : events) n += e == event;
        return n;
    }

protected:
    void OnTriggerEnter(engine::Collider& other) override { Record("TriggerEnter", other); }
    void OnTriggerStay(engine::Collider& other) override { Record("TriggerStay", other); }
    void OnTriggerExit(engine::Collider& other) override { Record("TriggerExit", other); }
    void OnCollisionEnter(const engine::Collision& c) override { Record("CollisionEnter", c); }
    void OnCollisionStay(const engine::Collision& c) override { Record("CollisionStay", c); }
    void OnCollisionExit(const engine::Collision& c) override { Record("CollisionExit", c); }

private:
    void Record(const char* kind, engine::Collider& other) {
        Push(std::string(kind) + ":" + other.sceneObject().name());
    }
    void Record(const char* kind, const engine::Collision& c) {
        // Stored before Push, so that onEvent already finds the collision in the list. The
        // collider can be null, in which case the name is recorded as "?".
        collisions.push_back(c);
        Push(std::string(kind) + ":" + (c.collider() ? c.collider()->sceneObject().name() : "?"));
    }
    // The event is a copy of its own, so onEvent may call Clear without destroying the string it
    // was handed.
    void Push(std::string event) {
        events.push_back(event);
        if (onEvent) onEvent(event);
    }
};

// One physics step per frame (frames of exactly the fixed step).
class PhysicsTest : public EngineTest {
protected:
    // The base set-up comes first, and the frame length is then set on the clock.
    void SetUp() override {
        EngineTest::SetUp();
        clock().SetFrameDelta(0.02);
    }

    // The position is set after parenting and is a world position, so a child given its parent's
    // coordinates sits right on it. The local Ref ends with the call, so the returned reference
    // does not keep the object alive.
    static engine::SceneObject& Object(const std::string& name, const engine::Vector3& position = {},
                                       engine::Transform* parent = nullptr) {
        engine::Ref<engine::SceneObject> o = engine::SceneObject::Create(name, parent);
        o->transform().SetPosition(position);
        return *o;
    }
    // The size is the full edge length before the transform's scale is applied.
    static engine::BoxCollider& Box(const std::string& name, const engine::Vector3& position,
                                    const engine::Vector3& size = engine::Vector3::one()) {
        auto* box = Object(name, position).AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        return *box;
    }
    static engine::SphereCollider& Sphere(const std::string& name, const engine::Vector3& position,
                                          float radius = 0.5f) {
        auto* sphere = Object(name, position).AddComponent<engine::SphereCollider>();
        sphere->SetRadius(radius);
        return *sphere;
    }
    // Accepts any component and adds the body to that component's object, so a collider can be
    // passed directly.
    static engine::Rigidbody& Body(engine::Component& on, bool gravity = true) {
        auto* body = on.sceneObject().AddComponent<engine::Rigidbody>();
        body->SetUseGravity(gravity);
        return *body;
    }
    static PhysicsEventRecorder& Recorder(engine::Component& on) {
        return *on.sceneObject().AddComponent<PhysicsEventRecorder>();
    }
};

}  // namespace test
