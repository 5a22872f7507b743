/*
 * Pins the field names and their order as the records report them, because content refers to
 * fields by these names. A helper runs a record's field visit through a collector and returns the
 * names, which the tests compare as whole lists, so a renamed, added or reordered field fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/utils/EntitiesSwitcher.h"
#include "framework/core/utils/FogConfiguration.h"
#include "framework/core/utils/MinMaxFloat.h"
#include "framework/core/utils/MinMaxInt.h"
#include "platform/core/Fields.h"

namespace game {
namespace {

// Content fills these records by field name, so the names are part of the content format.
template <class T>
std::vector<std::string> FieldNames(T& record) {
    engine::FieldCollector collector;
    record.VisitFields(collector);
    std::vector<std::string> names;
    for (const auto& entry : collector.fields) names.emplace_back(entry.name);
    return names;
}

TEST(RecordFieldsTest, ContentNamesOfTheValueRecords) {
    EntitiesSwitcher switcher;
    EXPECT_EQ(FieldNames(switcher), (std::vector<std::string>{"enabledObjects", "disabledObjects"}));
    MinMaxFloat floats;
    EXPECT_EQ(FieldNames(floats), (std::vector<std::string>{"Min", "Max"}));
    MinMaxInt ints;
    EXPECT_EQ(FieldNames(ints), (std::vector<std::string>{"Min", "Max"}));
    FogConfiguration fog;
    EXPECT_EQ(FieldNames(fog), (std::vector<std::string>{"IsFog", "Color", "Mode", "Density", "Start", "End"}));
}

TEST(RecordFieldsTest, FogModeIsNamedForContent) {
    // The enum type is taken from the record's own member, so the test follows the field if its
    // type changes.
    const engine::FieldType& type = engine::FieldTypeOf<decltype(FogConfiguration::Mode)>();
    ASSERT_EQ(type.kind, engine::FieldKind::Enum);
    // Stops the test here on a wrong count, before index 2 is read below.
    ASSERT_EQ(type.enumValues.size(), 3u);
    EXPECT_EQ(type.enumValues[2].name, "ExponentialSquared");
    // Position and value differ: the entry at index 2 has the value 3.
    EXPECT_EQ(type.enumValues[2].value, 3);
}

}  // namespace
}  // namespace game
