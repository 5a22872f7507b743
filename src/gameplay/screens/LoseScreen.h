#pragma once

#include "gameplay/screens/ResultScreenBase.h"
#include "platform/ui/Button.h"

namespace game {

// Ends a lost level: counts nothing and moves no index, so the same level is made again.
class LoseScreen : public ResultScreenBase {
    ENGINE_TYPE(LoseScreen, ResultScreenBase)

public:
    void Show() override;
    void Hide(const ScreenBaseHideInfoPtr& data) override;

    void VisitFields(FieldVisitor& v) override;

    Ref<engine::Button> _nextButton;

private:
    bool _isSubscribed = false;
};

}  // namespace game
