/*
 * Hands the settings' own fields to the visitor by name, after those of the base asset.
 */
#include "meta/progress/ProgressSkinSettings.h"

namespace game {

void ProgressSkinSettings::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("ProgressForAdd", ProgressForAdd);
    v("ProgressTextFormat", ProgressTextFormat);
    v("AddProgressAdPlacement", AddProgressAdPlacement);
    v("AddSkinAdPlacement", AddSkinAdPlacement);
}

}  // namespace game
