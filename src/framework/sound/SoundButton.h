#pragma once

#include <string>
#include <vector>

#include "framework/ui/buttons/ButtonBase.h"

namespace game {

// A button that plays one of its click sounds, picked at random, after its own click.
class SoundButton : public ButtonBase {
    ENGINE_TYPE(SoundButton, ButtonBase)

public:
    void Click() override;

    void VisitFields(FieldVisitor& visitor) override;

    std::vector<std::string> _clickSounds;
};

}  // namespace game
