/*
 * Plays a random effect on a pooled unit and, while it sounds, sets its volume at each Update from
 * the distance between the collider and the playable centre. Start measures the radius, Play takes
 * a unit and notes its token, and Update follows the unit until it is free. The token is compared
 * before the unit is changed, since the pool may have given it to another sound.
 */
#include "framework/sound/Sound3dSfxSource.h"

#include <fmt/format.h>

#include "framework/core/delays/DelayManager.h"
#include "framework/core/startup/GameContainer.h"
#include "framework/core/utils/ListUtills.h"
#include "framework/sound/SoundManager.h"

namespace game {

void Sound3dSfxSource::Start() {
    if (_sourceCollider) {
        // Enabled just while its bounds are read and left disabled afterwards, whatever its state
        // was before.
        _sourceCollider->SetEnabled(true);
        _size = _sourceCollider->bounds().extents.x;
        _sourceCollider->SetEnabled(false);
    }
    if (!(_size > 0))
        Debug::LogError(fmt::format("Sound3dSfxSource on '{}': field '_sourceCollider': {}; the source stays silent",
                                    sceneObject().name(), _sourceCollider ? "its size is 0" : "none"));
    if (_loop) {
        // The source may be gone when the frame has passed, hence the test of self. Play(false)
        // still loops, because Play also looks at _loop.
        Ref<Sound3dSfxSource> self(this);
        DelayManager::Instance()->ExecuteInOneFrame([self] {
            if (self) self->Play(false);
        });
    }
}

void Sound3dSfxSource::Update() {
    if (!_unit) return;
    if (!OwnUnit()) {
        _unit = nullptr;
        return;
    }
    if (_unit->IsFree())
        CleanUnit();
    else
        RecalculateVolume();
}

void Sound3dSfxSource::OnDestroy() { CleanUnit(); }

Ref<AudioSourceUnit> Sound3dSfxSource::OwnUnit() const {
    return _unit && _unit->OwnerToken() == _unitToken ? _unit : nullptr;
}

bool Sound3dSfxSource::IsPlaying() const {
    Ref<AudioSourceUnit> unit = OwnUnit();
    return unit && unit->IsPlaying();
}

void Sound3dSfxSource::SetVolume(float volume) {
    _volume = volume;
    if (Ref<AudioSourceUnit> unit = OwnUnit(); unit && unit->AudioSource()) unit->AudioSource()->SetVolume(volume);
}

void Sound3dSfxSource::RecalculateVolume() {
    if (!(_size > 0) || !_sourceCollider) {
        SetVolume(0);
        return;
    }
    // Without a level there is no centre to measure from: heard as at the centre.
    float closeness = 1;
    if (Ref<Transform> centre = GameContainer::Instance()->PlayableGameCenterPoint()) {
        const float distance = Vector3::Distance(centre->position(), _sourceCollider->transform().position());
        // With a radius of 10, a distance of 4 gives 0.6, while 12 gives -0.2, which is silent
        // without asking the curve.
        closeness = 1 - distance / _size;
    }
    SetVolume(closeness > 0 ? Mathf::Clamp01(_volumeCurve.Evaluate(closeness)) : 0.0f);
}

void Sound3dSfxSource::Play(bool loop) {
    if (_sounds.empty()) return;
    // The old unit goes first, so that the new volume is not written to it. RecalculateVolume then
    // just fills _volume, which the settings below carry to the new unit from its first frame.
    CleanUnit();
    RecalculateVolume();
    const std::string sound = ListUtills::GetRandomElement(_sounds);
    _unit = SoundManager::Instance()->PlaySfx(sound, PlaybackSettings(_loop || loop, _volume));
    // Read after PlaySfx, because starting the clip changes the token.
    _unitToken = _unit ? _unit->OwnerToken() : 0;
}

void Sound3dSfxSource::Stop() { CleanUnit(); }

void Sound3dSfxSource::CleanUnit() {
    if (Ref<AudioSourceUnit> unit = OwnUnit()) {
        SoundManager::Instance()->StopSfx(unit, false);
        if (unit->AudioSource()) unit->AudioSource()->SetVolume(1);
    }
    _unit = nullptr;
}

void Sound3dSfxSource::SetSounds(const std::vector<std::string>& newSounds, bool isReplace) {
    if (isReplace)
        _sounds = newSounds;
    else
        _sounds.insert(_sounds.end(), newSounds.begin(), newSounds.end());
}

void Sound3dSfxSource::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_sounds", _sounds);
    v("_volumeCurve", _volumeCurve);
    v("_sourceCollider", _sourceCollider);
    v("_loop", _loop);
}

}  // namespace game
