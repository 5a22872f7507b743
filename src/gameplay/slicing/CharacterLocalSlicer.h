#pragma once

#include <limits>
#include <memory>
#include <optional>

#include "framework/Prelude.h"
#include "framework/core/effects/EffectSpawner.h"
#include "framework/core/time/MulticallInfo.h"
#include "framework/core/updates/UnscaledTimer.h"
#include "framework/sound/Sound3dSfxSource.h"
#include "platform/slicing/SliceableCharacter.h"

namespace game {

// An enemy's body slicer: which cuts it takes (one per blade pass, one a second without a pass id, a count shared
// down the line of pieces), and what a cut does to the pieces: ragdolls at the first cut, blood at the cut edges,
// the cut sound and the push apart.
class CharacterLocalSlicer : public engine::SliceableCharacter {
    ENGINE_TYPE(CharacterLocalSlicer, engine::SliceableCharacter)

public:
    virtual void Initialize() {}
    virtual void Dispose() {}

    // Raised with the new value when IsDead changes.
    Event<bool> OnCharacterSlicerDead;

    bool Slice(const engine::Plane& plane, int sliceId, Callback callback) override;
    bool IsDead() const override { return _isDead; }
    void SetIsDead(bool isDead);

    Ref<EffectSpawner> BloodEffect() const { return _bloodEffect; }
    int MaxSliceCount() const { return _maxSliceCount; }

    // Set by a killing cut: the pieces fly apart along it, with this strength.
    Vector3 SliceDirection;
    float SliceForce = 0;
    float delayBetweenSlices = 1;

    void VisitFields(FieldVisitor& v) override;

protected:
    std::optional<engine::SliceRequest> PrepareData(const engine::Plane& plane) override;
    void OnSliceFinished(const engine::SliceResult& result) override;

private:
    void SpawnBlood(const engine::SliceResult& result);
    void SpawnBlood(const engine::Renderer& renderer, const engine::SliceEdge& edge);
    static void ConvertToRagdoll(engine::SceneObject& piece, const Vector3& velocity, const Vector3& angularVelocity);

    int _sliceId = 0;
    float _lastSliceTime = std::numeric_limits<float>::lowest();
    int _maxSliceCount = 3;
    Ref<EffectSpawner> _bloodEffect;
    Vector3 _templateDirection = Vector3::forward();
    bool _convertToRagdoll = true;
    bool _alignTemplateSize = false;
    float _delayBetweenSpawnBlood = 0.1f;
    Ref<Sound3dSfxSource> _sound3dSfxSource;
    MulticallInfo _soundsLockerInfo;
    bool _isDead = false;
    std::unique_ptr<UnscaledTimer> _delayBleedingTimer;
    // The animator's motion when the cut was prepared (the body stops animating as it is replaced).
    Vector3 _cutVelocity;
    Vector3 _cutAngularVelocity;
};

}  // namespace game
