#pragma once

#include "framework/ui/buttons/DynamicComponentBase.h"
#include "framework/ui/buttons/DynamicVectorInfo.h"
#include "framework/ui/buttons/VectorDynamicsSettings.h"
#include "platform/tween/Tween.h"

namespace game {

// Scales a target down while the pointer is down and back up on release, in real time, so it animates in a paused
// game too. Enabled or disabled, the target stands at the up scale.
class DynamicScaleComponent : public DynamicComponentBase {
    ENGINE_TYPE(DynamicScaleComponent, DynamicComponentBase)

public:
    const DynamicVectorInfo& UpVectorInfo() const { return _upVectorInfo; }
    const DynamicVectorInfo& DownVectorInfo() const { return _downVectorInfo; }

    void OnPointerUp() override { ScaleTo(_upVectorInfo); }
    void OnPointerDown() override { ScaleTo(_downVectorInfo); }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ScaleTo(const DynamicVectorInfo& info);
    void StandUp();

    Ref<Transform> _targetTransform;
    bool _shouldUseAssetSettings = false;
    Ref<VectorDynamicsSettings> _scaleAssetSettings;
    DynamicVectorInfo _downScaleLocalSettings;
    DynamicVectorInfo _upScaleLocalSettings;
    engine::Tween _tweener;
    DynamicVectorInfo _upVectorInfo;
    DynamicVectorInfo _downVectorInfo;
};

}  // namespace game
