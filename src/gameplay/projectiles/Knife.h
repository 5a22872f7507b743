#pragma once

#include "gameplay/projectiles/BulletBase.h"

namespace game {

// A thrown knife: it spins while it flies and sticks in what it hits. One placed by content stays inert.
class Knife : public BulletBase {
    ENGINE_TYPE(Knife, BulletBase)

public:
    void HitCharacter(CharacterBase& character) override;
    bool TryDamage(const Ref<Transform>& hitTransform, const Vector3& hitPoint, bool canHit) override;

    void VisitFields(FieldVisitor& v) override;

    Vector3 _rotationAxis{1, 0, 0};
    float _rotationSpeed = 20;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
