#pragma once

#include "meta/resources/RewardSO.h"

namespace game {

// A reward bound to one store: collecting it adds DataForAdd to Handler. H is a ResourceHandler<H, D>.
template <class H, class D>
class CustomizableRewardSO : public RewardSO {
public:
    virtual Ref<H> Handler() const = 0;
    virtual D DataForAdd() const = 0;

    void Collect() override {
        Ref<H> handler = Handler();
        if (!handler) {
            Debug::LogError("Reward " + name() + " has no store to collect into");
            return;
        }
        handler->AddResource(DataForAdd());
    }
};

}  // namespace game
