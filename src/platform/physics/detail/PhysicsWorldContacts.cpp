// Contacts and their callbacks: which objects Bullet pairs, the touching pairs of a step, and the enter, stay and
// exit events delivered to their listeners.
#include <algorithm>
#include <exception>
#include <optional>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/PhysicsWorld.h"
#include "platform/physics/detail/WorldShared.h"

namespace engine::detail {

namespace {

// Strips the other bits a type's callbacks may carry, so a nonzero result of ListenersOf means a
// physics callback is wanted.
constexpr uint32_t kPhysicsCallbacks = kCallsCollisionEnter | kCallsCollisionStay | kCallsCollisionExit |
                                       kCallsTriggerEnter | kCallsTriggerStay | kCallsTriggerExit;
// The four tables below and the two in CallbackAccess are indexed by Phase, so their entries must
// stay in the order kEnter, kStay, kExit.
constexpr uint32_t kTriggerFlags[] = {kCallsTriggerEnter, kCallsTriggerStay, kCallsTriggerExit};
constexpr uint32_t kCollisionFlags[] = {kCallsCollisionEnter, kCallsCollisionStay, kCallsCollisionExit};
const char* const kTriggerNames[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
const char* const kCollisionNames[] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};

// The protected callbacks of Component, reached through a derived class as the language allows.
struct CallbackAccess : Component {
    using CollisionCallback = void (Component::*)(const Collision&);
    using TriggerCallback = void (Component::*)(Collider&);
    // Naming an inherited member through the derived class still yields a pointer to a member of
    // Component, so Deliver can call it on any Component.
    static constexpr TriggerCallback kTrigger[] = {&CallbackAccess::OnTriggerEnter, &CallbackAccess::OnTriggerStay,
                                                   &CallbackAccess::OnTriggerExit};
    static constexpr CollisionCallback kCollision[] = {
        &CallbackAccess::OnCollisionEnter, &CallbackAccess::OnCollisionStay, &CallbackAccess::OnCollisionExit};
};

// Both arguments are bit sets, since a body can span several layers. One colliding combination is
// enough: with a = 0b101 and b = 0b1000 the masks of layers 0 and 2 are each tested for bit 3. An
// empty set on either side collides with nothing.
bool LayersCollide(uint32_t a, uint32_t b) {
    for (int layer = 0; layer < Layers::kCount; ++layer)
        if ((a >> layer) & 1u)
            if (static_cast<uint32_t>(Layers::CollisionMask(layer)) & b) return true;
    return false;
}

// Reads flags from the component types, not from instance state, so a disabled component still
// counts as a listener here.
uint32_t CallbacksOf(const SceneObject& object) {
    uint32_t flags = 0;
    for (const Component* c : object.components())
        if (c) flags |= c->GetType().callbacks;
    return flags;
}

// Destroy was asked for this object or one above it: it hears nothing more, even in a later step of this frame.
bool Doomed(const SceneObject& object) {
    // The walk starts at the object's own transform, so a request on the object itself counts too.
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (t->sceneObject().IsDestroyRequested()) return true;
    return false;
}

// Null stands for a Ref that no longer resolves. The test is symmetric, so Deliver may pass the
// pair in either order.
bool PairLive(const Collider* a, const Collider* b) {
    return a && b && a->isActiveAndEnabled() && b->isActiveAndEnabled();
}

}  // namespace

// ---- Pairing --------------------------------------------------------------------------------------------------

ColliderRecord* PhysicsWorld::ColliderOf(const btCollisionObject* object, int index) {
    if (!object) return nullptr;
    // The user index must be checked before the cast: the user pointer is untyped and holds either
    // kind of record.
    if (object->getUserIndex() == kColliderObject) return static_cast<ColliderRecord*>(object->getUserPointer());
    if (object->getUserIndex() == kBodyObject) {
        auto* body = static_cast<BodyRecord*>(object->getUserPointer());
        // The children are kept in child index order, which is what lets a contact's index pick
        // the collider directly.
        if (index >= 0 && index < static_cast<int>(body->children.size())) return body->children[index];
        // A lone child is the answer whatever the index says, as when its shape is used without a
        // compound: index 7 or -1 with one child gives children[0]. With several children, -1
        // gives null, and CollectPairs relies on that to tell one-collider objects apart.
        if (body->children.size() == 1) return body->children[0];
    }
    return nullptr;
}

// Works on whole objects, so for a body with colliders on several layers it only says that some
// combination may touch. CollectPairs checks the layers again for each contact point.
bool PhysicsWorld::ShouldPair(const btCollisionObject* a, const btCollisionObject* b) const {
    struct Side {
        const BodyRecord* body = nullptr;
        uint32_t layers = 0;
        bool trigger = false;
        bool dynamic = false;
    };
    auto describe = [](const btCollisionObject* o, Side& s) {
        if (!o) return false;
        if (o->getUserIndex() == kBodyObject) {
            // The trigger flag stays false here: a body's shape holds solid colliders only, and
            // its triggers have objects of their own.
            s.body = static_cast<const BodyRecord*>(o->getUserPointer());
            s.layers = s.body->layers;
            s.dynamic = !s.body->kinematic;
            return true;
        }
        if (o->getUserIndex() == kColliderObject) {
            auto* c = static_cast<const ColliderRecord*>(o->getUserPointer());
            s.body = c->body;
            s.layers = 1u << c->layer;
            s.trigger = c->trigger;
            s.dynamic = c->body && !c->body->kinematic && !c->trigger;
            return true;
        }
        return false;
    };
    Side sa, sb;
    if (!describe(a, sa) || !describe(b, sb)) return false;
    // Keeps a body's own triggers from pairing with its solid shape or with each other.
    if (sa.body && sa.body == sb.body) return false;
    if (!LayersCollide(sa.layers, sb.layers)) return false;
    // A trigger needs a body on either side, and a kinematic one will do. This has to come before
    // the last test, which would turn down a kinematic body entering a static trigger.
    if (sa.trigger || sb.trigger) return sa.body || sb.body;
    // Solid contact needs a body that is not kinematic, so kinematic against static or kinematic
    // against kinematic makes no pair.
    return sa.dynamic || sb.dynamic;
}

uint32_t PhysicsWorld::ListenersOf(ColliderRecord& record) {
    // The answer is kept for the current value of stepCount_, as a collider with many contact
    // points is asked about again and again. A component added after the first call is noticed
    // once the count has moved on.
    if (record.listenersStep == stepCount_) return record.listeners;
    const SceneObject& own = record.collider->sceneObject();
    uint32_t flags = CallbacksOf(own);
    // A collider on a child object also reports to its body's object. When both are the same
    // object its flags are already in.
    if (record.body && &record.body->body->sceneObject() != &own) flags |= CallbacksOf(record.body->body->sceneObject());
    record.listeners = flags & kPhysicsCallbacks;
    record.listenersStep = stepCount_;
    return record.listeners;
}

// ---- Contacts -------------------------------------------------------------------------------------------------

void PhysicsWorld::CollectPairs() {
    contacts_.clear();
    int order = 0;
    int count = dispatcher_->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        // Between objects of one collider each, a manifold nobody listens to is passed over whole.
        ColliderRecord* only0 = ColliderOf(o0, -1);
        ColliderRecord* only1 = ColliderOf(o1, -1);
        if (only0 && only1 && !(ListenersOf(*only0) | ListenersOf(*only1))) continue;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            ColliderRecord* c0 = ColliderOf(o0, point.m_index0);
            ColliderRecord* c1 = ColliderOf(o1, point.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            if (c0->body && c0->body == c1->body) continue;
            bool trigger = c0->trigger || c1->trigger;
            float distance = point.getDistance();
            // Triggers count only when touching or overlapping (distance 0 or less), while solid
            // contacts also count across a gap of up to kContactOffset.
            if (trigger ? distance > 0 : distance > kContactOffset) continue;
            if (!Layers::Collides(c0->layer, c1->layer)) continue;
            // A pair nobody listens to is not kept at all.
            if (!(ListenersOf(*c0) | ListenersOf(*c1))) continue;
            Contact& c = contacts_.emplace_back();
            c.normal = FromBt(point.m_normalWorldOnB);  // towards c0
            // Bullet's applied impulse is the part along the normal, so friction is not included.
            c.impulseOnA = c.normal * point.getAppliedImpulse();
            c.point = FromBt((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            c.separation = distance;
            c.order = order++;
            // The lower id becomes side a, so a pair has the same key in each step however Bullet
            // orders it. The vectors flip with the swap: for ids 9 and 4, a normal of (0, 1, 0)
            // towards 9 becomes (0, -1, 0) towards 4.
            if (c0->id > c1->id) {
                std::swap(c0, c1);
                c.normal = -c.normal;
                c.impulseOnA = -c.impulseOnA;
            }
            c.a = c0;
            c.b = c1;
            c.idA = c0->id;
            c.idB = c1->id;
        }
    }
    // Brings the points of a pair together even when they come from several manifolds, and gives
    // the id order that the merge in Dispatch depends on. std::sort is not stable, hence the order
    // field as the last key.
    std::sort(contacts_.begin(), contacts_.end(), [](const Contact& x, const Contact& y) {
        if (x.idA != y.idA) return x.idA < y.idA;
        if (x.idB != y.idB) return x.idB < y.idB;
        return x.order < y.order;
    });
    current_.clear();
    // The inner loop advances i, and always by at least one because the first contact matches
    // itself. Contacts keyed (2,5), (2,5), (2,7) give one pair with first 0 and count 2, then one
    // with first 2 and count 1.
    for (size_t i = 0; i < contacts_.size();) {
        const Contact& first = contacts_[i];
        Pair& s = current_.emplace_back();
        ColliderRecord* a = first.a;
        ColliderRecord* b = first.b;
        s.idA = a->id;
        s.idB = b->id;
        // Pairs are kept into the next step, so they hold Refs that Deliver resolves anew instead
        // of the raw record pointers of the contacts.
        s.a = a->collider;
        s.b = b->collider;
        s.bodyA = a->body ? a->body->body : nullptr;
        s.bodyB = b->body ? b->body->body : nullptr;
        s.trigger = a->trigger || b->trigger;
        s.listeners = ListenersOf(*a) | ListenersOf(*b);
        // Velocities from before the step, since the solver has already changed the present ones.
        // A collider without a body counts as still.
        Vector3 va = a->body ? a->body->preStepVelocity : Vector3::zero();
        Vector3 vb = b->body ? b->body->preStepVelocity : Vector3::zero();
        s.relativeVelocity = vb - va;
        s.impulseOnA = Vector3::zero();
        s.first = static_cast<uint32_t>(i);
        for (; i < contacts_.size() && contacts_[i].idA == s.idA && contacts_[i].idB == s.idB; ++i)
            s.impulseOnA += contacts_[i].impulseOnA;
        s.count = static_cast<uint32_t>(i) - s.first;
    }
}

void PhysicsWorld::ForgetPairsOf(int64_t colliderId) {
    // Only queues the id; Dispatch drops the old pairs. Repeated ids do no harm to the binary
    // search.
    forgotten_.push_back(colliderId);
}

// ---- Events ---------------------------------------------------------------------------------------------------

void PhysicsWorld::Dispatch() {
    std::sort(forgotten_.begin(), forgotten_.end());
    auto forgotten = [&](const Pair& p) {
        return std::binary_search(forgotten_.begin(), forgotten_.end(), p.idA) ||
               std::binary_search(forgotten_.begin(), forgotten_.end(), p.idB);
    };
    events_.clear();
    auto add = [&](Phase phase, const Pair& p) {
        uint32_t flag = p.trigger ? kTriggerFlags[phase] : kCollisionFlags[phase];
        // An exit is filtered by the listeners noted when the pair last touched, an enter or stay
        // by those of this step.
        if (p.listeners & flag) events_.push_back({phase, p.trigger, &p});
    };
    auto before = [](const Pair& x, const Pair& y) { return x.idA != y.idA ? x.idA < y.idA : x.idB < y.idB; };
    size_t cur = 0, prev = 0;
    // Merges two lists sorted by the same ids. With (1,2), (3,4) now and (1,2), (2,3) before, it
    // adds a stay for (1,2), an exit for (2,3) and an enter for (3,4).
    while (cur < current_.size() || prev < pairs_.size()) {
        // Must be tested first: a forgotten pair that touches again in this step then counts as an
        // enter, not a stay.
        if (prev < pairs_.size() && forgotten(pairs_[prev])) {
            ++prev;  // its collider left inside the contact: no exit
        } else if (prev == pairs_.size() || (cur < current_.size() && before(current_[cur], pairs_[prev]))) {
            add(kEnter, current_[cur++]);
        } else if (cur == current_.size() || before(pairs_[prev], current_[cur])) {
            add(kExit, pairs_[prev++]);
        } else {
            // A pair that switched between trigger and solid contact ends one kind and begins the other.
            if (current_[cur].trigger != pairs_[prev].trigger) {
                add(kExit, pairs_[prev]);
                add(kEnter, current_[cur]);
            } else {
                add(kStay, current_[cur]);
            }
            ++cur;
            ++prev;
        }
    }
    // The events point into both sets; the old one is refilled only by the next step.
    std::swap(pairs_, current_);
    // Cleared before any callback runs, so ids queued by a callback that removes a collider remain
    // for the next Dispatch.
    forgotten_.clear();
    // All trigger events go out before the first collision event, each group in id order.
    for (const Event& e : events_)
        if (e.trigger) Deliver(e);
    for (const Event& e : events_)
        if (!e.trigger) Deliver(e);
}

void PhysicsWorld::Deliver(const Event& e) {
    const Pair& s = *e.pair;
    uint32_t flag = e.trigger ? kTriggerFlags[e.phase] : kCollisionFlags[e.phase];
    const char* what = e.trigger ? kTriggerNames[e.phase] : kCollisionNames[e.phase];
    for (int side = 0; side < 2; ++side) {
        Collider* self = side == 0 ? s.a.Get() : s.b.Get();
        Collider* other = side == 0 ? s.b.Get() : s.a.Get();
        // Ends the event for both sides, exits included, once either collider is gone or inactive,
        // for instance through a callback on the first side.
        if (!PairLive(self, other)) return;
        // The collider's object, then its body's object when that is another one.
        SceneObject* targets[2] = {&self->sceneObject(), nullptr};
        if (Rigidbody* body = (side == 0 ? s.bodyA : s.bodyB).Get(); body && &body->sceneObject() != targets[0])
            targets[1] = &body->sceneObject();
        receivers_.clear();
        for (SceneObject* object : targets)
            if (object && !Doomed(*object))
                for (Component* c : object->components())
                    if (c && (c->GetType().callbacks & flag)) receivers_.emplace_back(c);
        // Skips building the contact list for a side without receivers.
        if (receivers_.empty()) continue;
        std::optional<Collision> collision;
        if (!e.trigger) {
            // Stored vectors are from a's point of view: normals point towards a and the velocity
            // is b minus a. Negating them for side b gives each receiver normals towards itself
            // and the other's velocity relative to its own.
            float sign = side == 0 ? 1.0f : -1.0f;
            std::vector<ContactPoint> contacts;
            // An exiting pair comes from the previous step, so its first and count index contacts
            // that CollectPairs has since overwritten. They must not be read.
            if (e.phase != kExit) {
                contacts.reserve(s.count);
                for (uint32_t i = s.first; i < s.first + s.count; ++i) {
                    const Contact& c = contacts_[i];
                    contacts.emplace_back(c.point, c.normal * sign, c.separation, self, other);
                }
            }
            collision.emplace(other, (side == 0 ? s.bodyB : s.bodyA).Get(), s.relativeVelocity * sign,
                              e.phase == kExit ? Vector3::zero() : s.impulseOnA * sign, std::move(contacts));
        }
        Ref<Collider> otherRef = other;
        // Collected first: a callback may add components to these objects.
        size_t count = receivers_.size();
        for (size_t i = 0; i < count; ++i) {
            Component* component = receivers_[i].Get();
            // Checked again before each call, because an earlier callback may have destroyed a
            // component, disabled a collider or deactivated an object.
            if (!component || component->IsDestroyRequested() || !PairLive(s.a.Get(), s.b.Get())) continue;
            SceneObject& object = component->sceneObject();
            if (!object.activeInHierarchy() || Doomed(object)) continue;
            try {
                if (e.trigger) {
                    if (Collider* o = otherRef.Get()) (component->*CallbackAccess::kTrigger[e.phase])(*o);
                } else {
                    (component->*CallbackAccess::kCollision[e.phase])(*collision);
                }
            } catch (...) {
                // Caught per call, so one throwing callback does not keep the remaining receivers
                // and events from being served.
                Debug::LogException(std::current_exception(), std::string(what) + " of " + object.name());
            }
        }
    }
}

}  // namespace engine::detail
