/*
 * Turns exposure into visible swelling and ends it by deactivating the character. Initialize finds
 * the full-body renderer and, a frame later, records where the moving parts rest. Each Damage call
 * then steers a tween toward the current swelling and offsets the parts, before the base class
 * handles the exposure time. The tween reads and writes the stored fatness, so the blend shapes
 * follow it smoothly, while the parts are placed directly.
 */
#include "gameplay/weapons/effects/FatnessComponent.h"

#include "framework/core/delays/DelayManager.h"
#include "framework/sound/Sound3dSfxSource.h"
#include "gameplay/characters/Enemy.h"
#include "meta/skins/visuals/CharacterSkinController.h"
#include "platform/tween/TweenManager.h"

namespace game {

void FatnessComponent::Initialize() {
    FindBody();
    Ref<FatnessComponent> self(this);
    // The component may be destroyed during the one-frame wait, so the callback checks its
    // reference before touching the list.
    DelayManager::Instance()->ExecuteInOneFrame([self] {
        if (!self) return;
        for (MovingObjectInfo& info : self->_movingObjectInfos) {
            if (info.MovingTransform) info.StartLocalPosition = info.MovingTransform->localPosition();
        }
    });
}

void FatnessComponent::FindBody() {
    auto* enemy = dynamic_cast<Enemy*>(Character().Get());
    if (!enemy) return;
    auto* skins = enemy->GetComponentInChildren<CharacterSkinController>(true);
    if (skins) {
        for (const SkinContainerInfo& container : skins->SkinContainers()) {
            if (container.SkinType != SkinType::FullBody) continue;
            _body = container.Renderer;
            break;
        }
    }
    Ref<engine::Mesh> mesh = _body ? _body->sharedMesh() : nullptr;
    if (!mesh || mesh->blendShapes().empty()) {
        // The enemy still completes the exposure and dies; only the swelling is skipped.
        Debug::LogError("FatnessComponent on " + enemy->sceneObject().name() +
                        (mesh ? ": its full-body mesh has no blend shapes" : ": it has no full-body skin container") +
                        "; it will not swell");
        _body = nullptr;
        return;
    }
    // The first tween starts from the weight the mesh already has. Shape 0 stands for all of them
    // here, since SetFatness writes one value to every shape.
    _fatness = _body->GetBlendShapeWeight(0);
    _blendsCount = static_cast<int>(mesh->blendShapes().size());
}

void FatnessComponent::SetFatness(float value) {
    // Stored even without a body, because the tween's getter reads it back.
    _fatness = value;
    if (!_body) return;
    for (int i = 0; i < _blendsCount; ++i) _body->SetBlendShapeWeight(i, value);
}

void FatnessComponent::Damage(float time) {
    // Progress() counts down as exposure builds: 0.25 left gives a swelling of 0.75 and a target
    // weight of 75. It is read before the base call below, so this call's time is not yet
    // included.
    const float swelling = 1 - Progress();
    if (IsActive()) {
        // Two live tweens would both write the weights. The replacement starts from the current
        // fatness, so the body does not jump.
        _tween.Kill();
        Ref<FatnessComponent> self(this);
        _tween = engine::Tweens()
                     .To([self] { return self ? self->Fatness() : 0.0f; },
                         [self](float value) {
                             if (self) self->SetFatness(value);
                         },
                         swelling * 100, _changeTweenInfo.Duration)
                     .SetEase(_changeTweenInfo.Curve)
                     .SetTarget(Ref<Object>(this));
    }
    for (const MovingObjectInfo& info : _movingObjectInfos) {
        if (!info.MovingTransform) continue;
        // Measured from the recorded rest position, so repeated calls do not add up. Swelling 0.5,
        // Offset 0.2 and Direction -1 give -0.1 along forward.
        info.MovingTransform->SetLocalPosition(info.StartLocalPosition + info.MovingTransform->forward() *
                                                                             (swelling * info.Offset * info.Direction));
    }
    WeaponIteractComponent::Damage(time);
}

void FatnessComponent::DamageFinished() {
    Ref<HumanoidBase> character = Character();
    if (character) character->sceneObject().SetActive(false);
    WeaponIteractComponent::DamageFinished();
    if (character && character->SliceSfxSource()) character->SliceSfxSource()->Play(false);
}

void FatnessComponent::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_movingObjectInfos", _movingObjectInfos);
    v("_changeTweenInfo", _changeTweenInfo);
}

}  // namespace game
