#pragma once

#include <vector>

#include "gameplay/weapons/PushingWeapon.h"

namespace game {

class SheepnessComponent;

// Turns the characters under the finger into sheep; every kill in the level hastens every pending change.
class SheepWeapon : public PushingWeapon {
    ENGINE_TYPE(SheepWeapon, PushingWeapon)

public:
    const std::vector<Ref<CharacterBase>>& Characters() const;
    void Initialize() override;
    void Dispose() override;
    void StartDragging() override;
    void EndDragging() override;
    void TryShot(const Vector3& shotPoint, bool isHit) override;
    void OnKilledEnemy(Ref<CharacterBase> character);

    void VisitFields(FieldVisitor& v) override;

    float _timeDicrease = 0;
    std::vector<Ref<SheepnessComponent>> _enemySheepnessComponents;

private:
    void StopFollowingKills();

    Ref<LevelBase> _followedLevel;
};

}  // namespace game
