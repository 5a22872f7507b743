#pragma once

#include <string>

#include "framework/Prelude.h"

namespace game {

// Tuning of the progress-skin bar.
class ProgressSkinSettings : public DataAsset {
    ENGINE_TYPE(ProgressSkinSettings, DataAsset)

public:
    int ProgressForAdd = 20;  // percent per win or per add-progress video
    std::string ProgressTextFormat = "{0}%";
    std::string AddProgressAdPlacement = "add_skin_progress_screen";
    std::string AddSkinAdPlacement = "add_skin_screen";

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace game
