/*
 * Throws a casing taken from a pool and gives it back after a set time. Initialize has to run at
 * each reuse: it clears the motion, adds a random torque and force, and starts two independent
 * routines, one for the sound and one for the return. FixedUpdate meanwhile turns the transform
 * directly, apart from the forces on the body.
 */
#include "gameplay/weapons/CasingScript.h"

#include <cmath>

#include "framework/core/pools/PoolManager.h"

namespace game {

namespace {

// Bounds in seconds for the wait before the clink, drawn anew for each throw so that casings of
// one burst do not all sound together.
constexpr float MinSoundDelay = 0.25f;
constexpr float MaxSoundDelay = 0.85f;

// Uniform over rotations (Shoemake's method).
Quaternion RandomRotation(engine::Random& random) {
    const float u1 = random.Value();
    const float u2 = random.Value() * 2 * Mathf::PI;
    const float u3 = random.Value() * 2 * Mathf::PI;
    // The squares of a and b add up to 1, so the quaternion has unit length without normalising:
    // u1 = 0.25 gives a of about 0.866 and b = 0.5.
    const float a = std::sqrt(1 - u1);
    const float b = std::sqrt(u1);
    return Quaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3));
}

}  // namespace

void CasingScript::Initialize() {
    engine::Random& random = RandomSource();
    if (_rigidbody) {
        // A reused body may still carry speed and spin from its last throw, which would add to the
        // new ones.
        _rigidbody->SetVelocity(Vector3::zero());
        _rigidbody->SetAngularVelocity(Vector3::zero());
        _rigidbody->AddRelativeTorque(Vector3(random.Range(minimumRotation, maximumRotation),
                                              random.Range(minimumRotation, maximumRotation),
                                              random.Range(minimumRotation, maximumRotation) * Time::deltaTime()),
                                      engine::ForceMode::Force);
        _rigidbody->AddRelativeForce(Vector3(random.Range(minimumXForce, maximumXForce),
                                             random.Range(minimumYForce, maximumYForce),
                                             random.Range(minimumZForce, maximumZForce)),
                                     engine::ForceMode::Force);
    } else {
        Debug::LogError("CasingScript " + sceneObject().name() + ": field '_rigidbody': none; the casing is not thrown");
    }
    // Started even when the body is missing, so a casing that was not thrown still goes back to
    // its pool.
    StartRoutine(RemoveCasing());
    // The turn comes after the relative force, which follows the casing's own axes; turned first,
    // the casing would fly off in a random direction.
    transform().SetRotation(RandomRotation(random));
    StartRoutine(PlaySound());
}

void CasingScript::FixedUpdate() {
    // At the default speed a step of 0.02 s gives 50 degrees. The second turn uses the axes as the
    // first has left them.
    const float angle = speed * Time::deltaTime();
    transform().Rotate(Vector3::right(), angle, engine::Space::Self);
    transform().Rotate(Vector3::down(), angle, engine::Space::Self);
}

engine::Routine CasingScript::PlaySound() {
    auto wait = engine::WaitForSeconds(RandomSource().Range(MinSoundDelay, MaxSoundDelay));
    co_await wait;
    if (_casingSound) _casingSound->Play(false);
}

engine::Routine CasingScript::RemoveCasing() {
    // Nothing ties this wait to the sound's, so a despawnTime below 0.85 can return the casing
    // before its clink is due.
    auto wait = engine::WaitForSeconds(despawnTime);
    co_await wait;
    PoolManager::Instance()->ReturnToPool(Ref<SceneObject>(&sceneObject()));
}

void CasingScript::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("minimumXForce", minimumXForce);
    v("maximumXForce", maximumXForce);
    v("minimumYForce", minimumYForce);
    v("maximumYForce", maximumYForce);
    v("minimumZForce", minimumZForce);
    v("maximumZForce", maximumZForce);
    v("minimumRotation", minimumRotation);
    v("maximumRotation", maximumRotation);
    v("despawnTime", despawnTime);
    v("_rigidbody", _rigidbody);
    v("_casingSound", _casingSound);
    v("speed", speed);
}

}  // namespace game
