#pragma once

#include "gameplay/projectiles/BulletBase.h"

namespace game {

// A shotgun shell: at its shot it spreads its pellets around its flight and ends.
class Buckshot : public BulletBase {
    ENGINE_TYPE(Buckshot, BulletBase)

public:
    void Initialize() override;

    void VisitFields(FieldVisitor& v) override;

    float _buckEntityCount = 0;
    float _spreadRadius = 0;
    // The pellet: the BulletBase at the root of its template.
    Ref<BulletBase> _buckEntityTemplate;

protected:
    void AfterFieldsWritten() override;
};

}  // namespace game
