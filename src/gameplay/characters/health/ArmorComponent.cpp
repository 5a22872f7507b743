/*
 * Counts hits on a worn shield and, on the last one, detaches it, announces the loss, then breaks
 * it or lets it fall.
 */
#include "gameplay/characters/health/ArmorComponent.h"

#include "framework/core/delays/DelayManager.h"
#include "gameplay/levels/LevelBase.h"
#include "gameplay/levels/LevelsManager.h"
#include "platform/physics/ForceMode.h"

namespace game {

void ArmorComponent::Start() { _currentHealth = _startHealth; }

void ArmorComponent::Damage(const ArmorDamageInfo& info) {
    // Zero means already destroyed, so later hits do not raise the event again; it is also the
    // value before Start.
    if (_currentHealth == 0) return;
    // Each hit costs one point whatever its force: a start health of 3 goes 2, 1, 0 and the third
    // hit destroys.
    --_currentHealth;
    if (_currentHealth != 0) return;
    if (_armorRigidbody) {
        // Moved under the level before the event, so listeners find it already off its wearer;
        // without a level root it keeps its parent.
        Ref<LevelBase> level = LevelsManager::Instance()->CurrentLevel();
        if (Ref<Transform> root = level ? level->SpawnObjectsRoot() : nullptr)
            _armorRigidbody->transform().SetParent(root.Get(), true);
    }
    OnArmorDestroy.Invoke();
    if (_breakable) {
        _breakable->TriggerBreak();
        return;
    }
    if (!_armorRigidbody) return;
    _armorRigidbody->SetConstraints(engine::RigidbodyConstraints::None);
    if (!_useForceArmor) return;
    // Normalizing the sum leaves ArmorForce alone to set the strength: directions (0,0,1) and
    // (0,1,0) with force 100 give about (0,71,71).
    const Vector3 force = (info.DirectionForce + info.AdditionalDirectionForce).normalized() * info.ArmorForce;
    Ref<engine::Rigidbody> body = _armorRigidbody;
    // The push comes a frame later, when the body may be gone, hence the check.
    DelayManager::Instance()->ExecuteInOneFrame([body, force] {
        if (body) body->AddForce(force, engine::ForceMode::Force);
    });
}

void ArmorComponent::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_breakable", _breakable);
    v("_armorRigidbody", _armorRigidbody);
    v("_startHealth", _startHealth);
    v("_useForceArmor", _useForceArmor);
}

}  // namespace game
