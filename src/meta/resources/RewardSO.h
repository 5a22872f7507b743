#pragma once

#include <string>

#include "framework/Prelude.h"
#include "platform/ui/Sprite.h"

namespace game {

class RewardUIElementBase;

// Something the player can be granted. Every grant of the game is a Collect on one of these.
class RewardSO : public DataAsset {
    ENGINE_TYPE(RewardSO, DataAsset)

public:
    // The template of the UI element that shows this reward.
    virtual Ref<RewardUIElementBase> UiElement() const { return _uiElement; }
    // Whether collecting now would grant something.
    virtual bool CanCollect() const = 0;
    virtual float RewardWeight() const = 0;
    virtual std::string RewardType() const = 0;
    virtual Ref<engine::Sprite> Sprite() const { return _sprite; }
    virtual std::string Text() const = 0;
    virtual std::string Id() const { return Text(); }
    virtual void Collect() = 0;
    // Applies the reward at once after collecting it; only skins react.
    virtual void Use() {}

    // The reward as a plain text, for logs.
    virtual std::string ToString() const { return name(); }

    void VisitFields(FieldVisitor& v) override;

    Ref<engine::Sprite> _sprite;
    Ref<RewardUIElementBase> _uiElement;
};

}  // namespace game
