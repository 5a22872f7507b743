#pragma once

#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "platform/animation/Animator.h"
#include "platform/routines/Routine.h"

namespace game {

class EffectSpawner;

// The sheep that replaces a character: it appears in a cloud, bleats now and then, and leaves after a while.
class SheepController : public Behaviour {
    ENGINE_TYPE(SheepController, Behaviour)

public:
    virtual void Initialize();
    virtual void Dispose();

    void VisitFields(FieldVisitor& v) override;

    std::vector<std::string> _sheepSounds;
    std::string _spawnSound;
    std::string _disappearanceSound;
    Ref<EffectSpawner> _cloudParticle;
    // Scaled seconds before it leaves.
    float _durationSheepDisappearance = 3;
    float _soundTimerMin = 1;
    float _soundTimerMax = 2;
    Ref<engine::Animator> _animator;
    float _delayCloudParticle = 0;
    float _timeToHideSheep = 0;

private:
    engine::Routine Bleat();
    engine::Routine Disappear();

    engine::RoutineHandle _bleatRoutine;
};

}  // namespace game
