#pragma once

#include "framework/Prelude.h"

namespace game {

// The system's in-app review request; the game ships on Android, where there is none.
class iOSReviewRequest : public Behaviour {
    ENGINE_TYPE(iOSReviewRequest, Behaviour)

public:
    static void Request() {}
};

}  // namespace game
