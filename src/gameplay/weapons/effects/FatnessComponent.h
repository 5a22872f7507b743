#pragma once

#include <vector>

#include "gameplay/camera/TweenInfo.h"
#include "gameplay/weapons/WeaponIteractComponent.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/tween/Tween.h"

namespace game {

// Inflating: the body's blend shapes swell with the exposure and its moving parts move outward; it pops at
// completion.
class FatnessComponent : public WeaponIteractComponent {
    ENGINE_TYPE(FatnessComponent, WeaponIteractComponent)

public:
    // A part pushed along its forward axis as the body swells.
    struct MovingObjectInfo {
        Ref<Transform> MovingTransform;
        // Metres at full swelling.
        float Offset = 0;
        // +1 or -1: outward along forward or backward.
        float Direction = 1;
        // Taken at set-up.
        Vector3 StartLocalPosition;

        void VisitFields(FieldVisitor& v) {
            v("MovingTransform", MovingTransform);
            v("Offset", Offset);
            v("Direction", Direction);
        }
    };

    void Initialize() override;
    void Damage(float time) override;

    float Fatness() const { return _fatness; }
    // Sets every blend shape of the body to the value.
    void SetFatness(float value);
    Ref<engine::SkinnedMeshRenderer> Body() const { return _body; }

    void VisitFields(FieldVisitor& v) override;

    std::vector<MovingObjectInfo> _movingObjectInfos;
    TweenInfo _changeTweenInfo;

protected:
    void DamageFinished() override;

private:
    void FindBody();

    engine::Tween _tween;
    float _fatness = 0;
    Ref<engine::SkinnedMeshRenderer> _body;
    int _blendsCount = 0;
};

}  // namespace game
