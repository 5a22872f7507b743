#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "framework/core/effects/SpawnedEffect.h"

namespace game {

class EffectSpawner;
class HumanoidBase;
class ObstacleBase;
namespace BreakableObjects {
class BreakableObject;
}

// A weapon effect that builds up on a character or a prop (burning, ice, inflating, sheep): the exposure counts
// down while a weapon hits it; once complete the completion effect shows and, after a delay, the target is killed.
class WeaponIteractComponent : public Behaviour {
    ENGINE_TYPE(WeaponIteractComponent, Behaviour)

public:
    virtual void Initialize() {}
    virtual void Dispose() {}
    // One exposure step of `time` (scaled) seconds; completes the effect when the exposure runs out.
    virtual void Damage(float time);
    // Shortens the exposure left, unless it is already below the minimum.
    void DicreaseTimer(float time);

    // 1 untouched, 0 complete.
    float Progress() const { return _currentTimer / _iteractionTime; }
    bool IsActive() const { return _isActive; }
    Ref<HumanoidBase> Character() const { return _character; }
    bool UseTimeScaleOnKill() const { return _useTimeScaleOnKill; }
    void SetUseTimeScaleOnKill(bool value) { _useTimeScaleOnKill = value; }

    void VisitFields(FieldVisitor& v) override;

    Ref<HumanoidBase> _character;
    Ref<BreakableObjects::BreakableObject> _breakableObject;
    Ref<ObstacleBase> _obstacle;
    Ref<EffectSpawner> _iteractEffect;
    Ref<EffectSpawner> _killEffect;
    float _iteractionTime = 1;
    // Scaled seconds from completion to the kill.
    float _killDelay = 1;
    std::vector<std::string> _killSounds;
    float _minTimeToKill = 0;

protected:
    void Start() override;
    virtual void DamageFinished();
    virtual void Kill();

private:
    bool _isActive = false;
    float _currentTimer = 0;
    std::shared_ptr<SpawnedEffect> _currentIteractEffect;
    bool _useTimeScaleOnKill = false;
};

}  // namespace game
