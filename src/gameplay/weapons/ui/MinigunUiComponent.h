#pragma once

#include <string>

#include "framework/Prelude.h"
#include "framework/ui/screens/IScreenComponent.h"
#include "platform/animation/AnimationClip.h"
#include "platform/ui/Text.h"

namespace game {

// The HUD's rampage counter: a kill count in its format, under a root the screen's content shows and hides. The
// screen's animations drive it through clip events "SetActive" (int parameter, 0 for off) and "RefreshKillCount"
// (the count as the int parameter).
class MinigunUiComponent : public Behaviour, public IScreenComponent, public engine::IAnimationEventReceiver {
    ENGINE_TYPE(MinigunUiComponent, Behaviour)

public:
    void Create() override {}
    void Initialize(const ScreenBaseShowInfoPtr& info) override;
    void Show() override {}
    void Hide() override {}

    void SetActive(bool isActive);
    void RefreshKillCount(int count);

    void OnAnimationEvent(const engine::AnimationEvent& animationEvent) override;

    void VisitFields(FieldVisitor& v) override;

    Ref<SceneObject> _root;
    Ref<engine::Text> _countText;
    std::string _countTextFormat = "{0}";
};

}  // namespace game
