#pragma once

#include "framework/ui/screens/ScreenBaseShowInfo.h"
#include "gameplay/triggers/TutorialType.h"

namespace game {

// Which hint the tutorial screen shows.
class TutorialShowInfo : public ScreenBaseShowInfo {
public:
    TutorialShowInfo() = default;
    explicit TutorialShowInfo(TutorialType type) : Type(type) {}

    TutorialType Type = TutorialType::None;
};

}  // namespace game
