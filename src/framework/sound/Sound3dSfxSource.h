#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "framework/sound/AudioSourceUnit.h"
#include "platform/math/AnimationCurve.h"
#include "platform/physics/Collider.h"

namespace game {

// A sound-effect source whose volume falls off with its distance from the level's playable centre, over the radius
// of its collider. It holds at most one unit, and lets it go when its clip ends, on Stop and when destroyed.
class Sound3dSfxSource : public Behaviour {
    ENGINE_TYPE(Sound3dSfxSource, Behaviour)

public:
    // A random name of the list; nothing when the list is empty or effects are off.
    void Play(bool loop);
    void Stop();
    void SetSounds(const std::vector<std::string>& newSounds, bool isReplace);

    bool IsPlaying() const;
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    void VisitFields(FieldVisitor& v) override;

    std::vector<std::string> _sounds;
    engine::AnimationCurve _volumeCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    Ref<engine::Collider> _sourceCollider;
    bool _loop = false;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The held unit while it is still this source's: the pool hands a freed unit to the next sound.
    Ref<AudioSourceUnit> OwnUnit() const;
    void RecalculateVolume();
    void CleanUnit();

    Ref<AudioSourceUnit> _unit;
    uint64_t _unitToken = 0;
    float _volume = 0;
    float _size = 0;
};

}  // namespace game
