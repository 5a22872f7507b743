#pragma once

#include "platform/core/Fields.h"

namespace game {

// The best result of one level, saved by level name.
struct CommonLevelSaveInfo {
    float Progress = 0;  // 0 to 1
    bool IsCompleted = false;
    float Time = 0;  // seconds

    static const CommonLevelSaveInfo Empty;
    static const CommonLevelSaveInfo CompletedDefault;

    void VisitFields(engine::FieldVisitor& v) {
        v("Progress", Progress);
        v("IsCompleted", IsCompleted);
        v("Time", Time);
    }

    friend bool operator==(const CommonLevelSaveInfo&, const CommonLevelSaveInfo&) = default;
};

inline const CommonLevelSaveInfo CommonLevelSaveInfo::Empty{0.0f, false, 0.0f};
inline const CommonLevelSaveInfo CommonLevelSaveInfo::CompletedDefault{1.0f, true, 0.0f};

}  // namespace game
