#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Prelude.h"
#include "framework/ui/localization/CaseType.h"
#include "framework/ui/localization/LocalizationDataContainer.h"
#include "platform/os/Device.h"

namespace game {

// Loads, once at creation, the table of the device's language (English when that language has none) and answers
// texts by key. A key missing from the table answers itself, so untranslated texts show as their keys.
class LocalizationManager : public Behaviour {
    ENGINE_TYPE(LocalizationManager, Behaviour)

public:
    using Dictionary = std::map<std::string, std::string, std::less<>>;

    // Raised after the table has been loaded.
    Event<> LocalizationUpdated;

    // The first manager created.
    static Ref<LocalizationManager> I();
    static void SetI(Ref<LocalizationManager> manager);

    // The value is unescaped as a regular-expression pattern's literal (\n, \t, \\, \uXXXX...); a value with a bad
    // escape answers as it is written, with an error.
    std::string GetString(std::string_view key, CaseType caseType = CaseType::Original) const;

    // Table text: lines split at every LF and every CR; a line of exactly two tab-separated fields is key and value,
    // a later key replacing an earlier one; other lines are skipped.
    static Dictionary GetLocalizationDictionary(std::string_view text) { return SplitTsvToDictionary(text); }
    static Dictionary SplitTsvToDictionary(std::string_view text) { return SplitLines(SplitToLines(text)); }
    static std::vector<std::string_view> SplitToLines(std::string_view text);
    static Dictionary SplitLines(const std::vector<std::string_view>& lines);

    // The regular-expression unescape; nothing for a bad or unfinished escape.
    static std::optional<std::string> Unescape(std::string_view value);

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void Awake() override;

private:
    const LocalizationData* ChooseData() const;

    LocalizationDataContainer dataContainer;
    engine::SystemLanguage _currentLanguage = engine::SystemLanguage::English;
    Dictionary _commonLocalization;
};

}  // namespace game
