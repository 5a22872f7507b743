/*
 * Breaks a prop once, after a contact or a direct call, and puts fragments in place of its model.
 * Awake starts the arming wait, and contacts are ignored until that wait sets canCollision; a
 * direct TriggerBreak does not look at that flag. TriggerBreak removes the model, collider and
 * rigidbody and starts Break, which spawns the fragments and fills frags, fragmentd and
 * fragmentsRigidbodies. The timed clean-up routines read those three, so Break starts them last.
 */
#include "gameplay/props/BreakableObject.h"

#include "framework/core/time/MulticallLockerUtils.h"
#include "framework/haptics/TapticManager.h"
#include "framework/sound/SoundManager.h"
#include "platform/physics/ForceMode.h"

namespace game::BreakableObjects {

void BreakableObject::Awake() {
    breakableCollider = GetComponent<engine::Collider>();
    StartRoutine(Arm());
}

engine::Routine BreakableObject::Arm() {
    // Both waits run side by side; a negative one is over at once.
    const double readyTime = Time::timeAsDouble() + ignoreCollisionStartDelay;
    const int64_t readyFrame = Time::frameCount() + ignoreCollisionStartFrames;
    // With both settings negative the prop is armed without waiting. With a delay of 0.5 and 3
    // frames, both must pass: at 60 frames a second the frames are over after 0.05 s, so the delay
    // decides.
    if (ignoreCollisionStartDelay >= 0 || ignoreCollisionStartFrames >= 0) {
        co_await engine::WaitUntil([this, readyTime, readyFrame] {
            // The small tolerance keeps a rounding error in the summed time from costing an extra
            // frame.
            return (ignoreCollisionStartDelay < 0 || Time::timeAsDouble() + 1e-6 >= readyTime) &&
                   (ignoreCollisionStartFrames < 0 || Time::frameCount() >= readyFrame);
        });
    }
    canCollision = true;
}

void BreakableObject::OnCollisionEnter(const engine::Collision& collision) {
    if (!canCollision) return;
    const SceneObject* other = collision.sceneObject();
    // The mask holds one bit per layer: layer 8 is ignored when bit 8 (value 256) is set.
    if (!other || (ignoredCollisionLayers & (1 << other->layer())) != 0) return;
    // The test is strict: with durability 5, a contact at exactly 5 leaves the prop whole.
    if (collision.relativeVelocity().magnitude() > durability) TriggerBreak();
}

void BreakableObject::OnTriggerEnter(engine::Collider& other) {
    if (!canCollision || (ignoredTriggerLayers & (1 << other.sceneObject().layer())) != 0) return;
    // Trigger contacts count only for a prop whose own collider is a trigger, and they have no
    // speed test.
    if (!breakableCollider || !breakableCollider->isTrigger()) return;
    TriggerBreak();
}

void BreakableObject::TriggerBreak() {
    if (isTriggered || !isActiveAndEnabled()) return;
    // Set before the events, so a handler that calls TriggerBreak again returns at the check
    // above.
    isTriggered = true;
    OnBeforeBreak.Invoke();
    // Without an "object" child nothing is swapped and Break never starts, yet OnBreak is still
    // raised.
    if (Transform* model = transform().Find("object")) {
        Destroy(model->sceneObject());
        if (breakableCollider) Destroy(breakableCollider);
        if (auto* body = GetComponent<engine::Rigidbody>()) Destroy(body);
        StartRoutine(Break());
    }
    OnBreak.Invoke();
}

void BreakableObject::TriggerBreak(const Vector3& directionForce, float force, float percentRandom) {
    TriggerBreak();
    // A force of 100 with percentRandom 20 gives a range of 80 to 120. Each axis draws its own
    // factor, so the push also strays a little from the given direction.
    const float min = (100 - percentRandom) / 100 * force;
    const float max = (100 + percentRandom) / 100 * force;
    engine::Random& random = RandomSource();
    for (const Ref<engine::Rigidbody>& body : fragmentsRigidbodies) {
        // A fragment may have been destroyed since it was listed.
        if (!body) continue;
        const Vector3 push{directionForce.x * random.Range(min, max), directionForce.y * random.Range(min, max),
                           directionForce.z * random.Range(min, max)};
        body->AddForce(push, engine::ForceMode::Force);
        body->AddTorque(RandomVector(-min, max), engine::ForceMode::Force);
    }
}

// Each axis is drawn on its own, so the results fill a box and their length varies.
Vector3 BreakableObject::RandomVector(float min, float max) {
    engine::Random& random = RandomSource();
    const float x = random.Range(min, max);
    const float y = random.Range(min, max);
    return {x, y, random.Range(min, max)};
}

engine::Routine BreakableObject::Break() {
    if (broken) co_return;
    broken = true;
    if (breakParticles) {
        Ref<SceneObject> particles =
            Instantiate(breakParticles->sceneObject(), transform().position(), transform().rotation());
        if (auto* system = particles->GetComponent<ParticleSystem>()) {
            system->Play();
            // The particle copy is removed after its own duration, independent of the prop's
            // waitForDestroy.
            Destroy(particles, system->duration());
        }
    }
    // The template is checked before it is copied, so a bad one leaves fragmentd and frags null
    // and the later steps skip them.
    if (fragments && fragments->Find("fragments")) {
        fragmentd = Instantiate(fragments->sceneObject(), &transform());
        frags = fragmentd->transform().Find("fragments");
    } else {
        // Without its fragments the prop still breaks, only bare.
        Debug::LogError("BreakableObject " + sceneObject().name() +
                        ": its fragments template has no child \"fragments\"; it breaks without fragments");
    }
    std::vector<Transform*> pieces;
    if (frags) {
        for (int i = 0; i < frags->childCount(); ++i) pieces.push_back(frags->GetChild(i));
    }
    for (Transform* piece : pieces) {
        // Only rigidbodies directly on a piece are found; pieces without one stay out of the list
        // and get no force.
        if (auto* body = piece->GetComponent<engine::Rigidbody>()) fragmentsRigidbodies.emplace_back(body);
    }
    // The fragments are children of the prop, so its scale is moved into the pieces and then reset
    // to one; otherwise it would apply twice. With a prop scale of 2, a piece of scale 1 at x 0.5
    // ends at scale 1.9 and x 1. The factor 0.95 shrinks the pieces slightly but not their
    // spacing.
    if (adaptiveScale && frags) {
        const Vector3 s = transform().localScale();
        for (Transform* piece : pieces) {
            piece->SetLocalScale(Vector3::Scale(piece->localScale(), s) * AdaptiveScaleCorrectionFactor);
            piece->SetLocalPosition(Vector3::Scale(piece->localPosition(), s));
        }
        transform().SetLocalScale(Vector3::one());
    }
    for (const Ref<engine::Rigidbody>& body : fragmentsRigidbodies) {
        // The default 350 draws each axis of force and torque between -350 and 350. Zero or below
        // leaves the pieces at rest.
        if (explosiveForce > 0) {
            body->AddForce(RandomVector(-explosiveForce, explosiveForce), engine::ForceMode::Force);
            body->AddTorque(RandomVector(-explosiveForce, explosiveForce), engine::ForceMode::Force);
        } else {
            body->SetVelocity(Vector3::zero());
        }
    }
    // Without a key there is no limit on repeats; with one, a refused TryPlay silences both the
    // sound and the haptic impact.
    if (breakMulticallInfo.Key.empty() || MulticallLockerUtils::TryPlay(breakMulticallInfo)) {
        if (!breakSounds.empty())
            SoundManager::Instance()->PlaySfx(
                breakSounds[static_cast<size_t>(RandomSource().Range(0, static_cast<int>(breakSounds.size())))]);
        TapticManager::Instance().Impact(breakImpact);
    }
    if (waitForRemoveCollider > 0) StartRoutine(RemoveColliders());
    // Freezing is pointless if the fragments are destroyed first: with the defaults, 10 against 2,
    // this routine does not start.
    if (waitForRemoveRigid > 0 && waitForRemoveRigid < waitForDestroy) StartRoutine(FreezeFragments());
    // Zero or below keeps the prop and its fragments in the scene.
    if (waitForDestroy > 0) {
        if (fragmentd) Destroy(fragmentd, waitForDestroy);
        Destroy(sceneObject(), waitForDestroy);
    } else if (fragmentd) {
        StartRoutine(ReturnFragments());
    }
}

engine::Routine BreakableObject::RemoveColliders() {
    co_await engine::WaitForSeconds(waitForRemoveCollider);
    // The fragments may be gone by the time the wait ends.
    if (!frags) co_return;
    for (int i = 0; i < frags->childCount(); ++i) {
        if (auto* collider = frags->GetChild(i)->GetComponent<engine::Collider>()) collider->SetEnabled(false);
    }
}

engine::Routine BreakableObject::FreezeFragments() {
    co_await engine::WaitForSeconds(waitForRemoveRigid);
    for (const Ref<engine::Rigidbody>& body : fragmentsRigidbodies) {
        // A kinematic body no longer reacts to forces or gravity, so the piece stays where it
        // lies.
        if (body) body->SetIsKinematic(true);
    }
}

engine::Routine BreakableObject::ReturnFragments() {
    co_await engine::WaitForSeconds(1);
    if (fragmentd) fragmentd->transform().SetParent(&transform());
}

void BreakableObject::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("fragments", fragments);
    v("waitForRemoveCollider", waitForRemoveCollider);
    v("waitForRemoveRigid", waitForRemoveRigid);
    v("waitForDestroy", waitForDestroy);
    v("explosiveForce", explosiveForce);
    v("durability", durability);
    v("breakParticles", breakParticles);
    v("adaptiveScale", adaptiveScale);
    v("breakMulticallInfo", breakMulticallInfo);
    v("breakSounds", breakSounds);
    v("breakImpact", breakImpact);
    v("ignoredCollisionLayers", ignoredCollisionLayers);
    v("ignoredTriggerLayers", ignoredTriggerLayers);
    v("ignoreCollisionStartDelay", ignoreCollisionStartDelay);
    v("ignoreCollisionStartFrames", ignoreCollisionStartFrames);
}

}  // namespace game::BreakableObjects
