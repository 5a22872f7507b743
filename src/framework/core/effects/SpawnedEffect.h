#pragma once

#include <memory>

#include "framework/core/effects/EffectSpawnInfo.h"
#include "platform/routines/Routine.h"

namespace game {

class ParticleContainer;

// The caller's handle of one spawn. It ends its copy (returns it to the pool) once: every later end, stop or
// cancel through it does nothing, since by then the copy may belong to another spawn.
class SpawnedEffect : public std::enable_shared_from_this<SpawnedEffect> {
public:
    SpawnedEffect(Ref<ParticleSystem> effect, Ref<game::ParticleContainer> container, EffectSpawnInfo spawnInfo);

    // The copy's particle system.
    Ref<ParticleSystem> Effect() const { return _effect; }
    Ref<game::ParticleContainer> ParticleContainer() const { return _particleContainer; }
    bool IsDestroyed() const { return _isDestroyed; }

    // Ends the copy after the info's LifeTime, after delay seconds (on the info's clock), or now (a delay of 0 or
    // less). A later call replaces the pending end. shouldStopEffect stops the emission at once first.
    void DestroyEffect(bool shouldStopEffect) { DestroyEffect(_spawnInfo.LifeTime, shouldStopEffect); }
    void DestroyEffect(float delay, bool shouldStopEffect);
    void DestroyEffectImmediate(bool shouldStopEffect) { DestroyEffect(-1, shouldStopEffect); }
    // Drops the pending end: the copy plays until ended again.
    void CancelDestroy();

private:
    friend class EffectsManager;

    void DestroyWithDelay(float delay);
    void FinishDestroy();

    Ref<ParticleSystem> _effect;
    Ref<game::ParticleContainer> _particleContainer;
    engine::RoutineHandle _destroyRoutine;
    EffectSpawnInfo _spawnInfo;
    bool _isDestroyed = false;
};

}  // namespace game
