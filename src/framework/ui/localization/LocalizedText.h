#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "framework/ui/localization/CaseType.h"
#include "framework/ui/localization/LocalizationManager.h"
#include "platform/ui/Text.h"

namespace game {

// A UI text bound to a localization key, optionally formatted with values ({0}, {1}...). It refreshes at creation,
// on every table load while enabled, and when given values.
class LocalizedText : public Behaviour {
    ENGINE_TYPE(LocalizedText, Behaviour)

public:
    Ref<engine::Text> text;
    std::string localizationKey;
    CaseType caseType = CaseType::Original;

    void AddValues(std::vector<std::string> values);
    void UpdateLocalization();

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void Awake() override { UpdateLocalization(); }
    void OnEnable() override;
    void OnDisable() override { Unsubscribe(); }
    void OnDestroy() override { Unsubscribe(); }

private:
    void Unsubscribe();

    std::optional<std::vector<std::string>> _values;
    // The manager subscribed to, so the subscription is dropped from the same one.
    Ref<LocalizationManager> _subscribedTo;
};

}  // namespace game
