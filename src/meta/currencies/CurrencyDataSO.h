#pragma once

#include "framework/Prelude.h"
#include "platform/ui/Sprite.h"

namespace game {

// A currency's settings: its starting balance and its icon.
class CurrencyDataSO : public DataAsset {
    ENGINE_TYPE(CurrencyDataSO, DataAsset)

public:
    int DefaultValue() const { return defaultValue; }
    Ref<engine::Sprite> Sprite() const { return sprite; }

    void VisitFields(FieldVisitor& v) override;

    int defaultValue = 0;
    Ref<engine::Sprite> sprite;
};

}  // namespace game
