/*
 * Counts down in dtime itself; if it drops below zero on frame 121, destruction comes on frame
 * 130.
 */
#include "framework/core/pools/DestorySelf.h"

namespace game {

void DestorySelf::Update() {
    dtime -= Time::deltaTime();
    if (Time::frameCount() % 10 == 0 && dtime < 0) Destroy(sceneObject());
}

void DestorySelf::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("dtime", dtime);
}

}  // namespace game
