#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

#include "StorageFixture.h"
#include "platform/core/Clock.h"

namespace storage_test {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::SaveFiles;

class SaveFilesRoundTrip : public StorageTest {
protected:
    // Saves every value under its own key in every game file, then reads them all back from the disk through a fresh
    // cache, with a default that differs from every value.
    template <class T, class Same>
    void ExpectRoundTrip(const std::vector<T>& values, const T& fallback, Same same) {
        for (const auto& file : kGameFiles)
            for (size_t i = 0; i < values.size(); ++i)
                ASSERT_TRUE(SaveFiles::Save("key" + std::to_string(i), values[i], file));
        SaveFiles::ClearCache();
        for (const auto& file : kGameFiles) {
            for (size_t i = 0; i < values.size(); ++i) {
                SCOPED_TRACE(file + " value #" + std::to_string(i));
                EXPECT_TRUE(same(SaveFiles::Load("key" + std::to_string(i), fallback, file), values[i]));
            }
        }
    }
    template <class T>
    void ExpectRoundTrip(const std::vector<T>& values, const T& fallback) {
        ExpectRoundTrip(values, fallback, [](const T& a, const T& b) { return a == b; });
    }
};

TEST_F(SaveFilesRoundTrip, Integers) {
    ExpectRoundTrip<int>({0, 1, -1, 42, INT_MAX, INT_MIN}, 12345);
    ExpectRoundTrip<int64_t>({INT64_MAX, INT64_MIN, 1LL << 53, (1LL << 53) + 1}, 7);
    ExpectRoundTrip<unsigned char>({0, 255}, 9);
}

TEST_F(SaveFilesRoundTrip, FloatsKeepEveryBit) {
    auto sameBits = [](auto a, auto b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    const float inf = std::numeric_limits<float>::infinity();
    ExpectRoundTrip<float>({0.1f, -0.0f, 3.4028235e38f, FLT_MIN, FLT_TRUE_MIN, -123.456f, inf, -inf}, 9.0f, sameBits);
    ExpectRoundTrip<double>({0.1, -0.0, DBL_MAX, 5e-324, 1.0 / 3.0, -std::numeric_limits<double>::infinity()}, 9.0,
                            sameBits);
    // NaN has no JSON number; it survives as a marker.
    ExpectRoundTrip<double>({std::nan("")}, 1.0, [](double a, double) { return std::isnan(a); });
    ExpectRoundTrip<float>({std::nanf("")}, 1.0f, [](float a, float) { return std::isnan(a); });
}

TEST_F(SaveFilesRoundTrip, BoolsAndStrings) {
    ExpectRoundTrip<bool>({true, false}, true);
    ExpectRoundTrip<std::string>(
        {"", "plain", "quotes \" and \\ slashes\n\ttabs",
         "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xF0\x9F\x8E\x89", std::string("nul\0inside", 10)},
        "fallback");
}

TEST_F(SaveFilesRoundTrip, EnumsAsTheirUnderlyingValue) {
    ExpectRoundTrip<Currency>({Currency::Soft, Currency::Hard, Currency::Tickets}, Currency::Hard);
    ExpectRoundTrip<Slot>({Slot::Head, Slot::Back}, Slot::Head);
    SaveFiles::Save("currency", Currency::Tickets);
    EXPECT_EQ(ReadJson("GameData.es3")["currency"], -3);
}

TEST_F(SaveFilesRoundTrip, DatesKeepTicksAndKind) {
    auto same = [](DateTime a, DateTime b) { return a.Ticks() == b.Ticks() && a.Kind() == b.Kind(); };
    ExpectRoundTrip<DateTime>(
        {DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc), DateTime(2024, 2, 29, 23, 59, 59, 999, DateTimeKind::Local),
         DateTime(1, 1, 1).AddTicks(1), DateTime::MaxValue, DateTime::MinValue},
        DateTime(2000, 1, 1), same);
    SaveFiles::Save("when", DateTime(2026, 3, 4, 5, 6, 7, DateTimeKind::Utc));
    EXPECT_EQ(ReadJson("GameData.es3")["when"], "2026-03-04T05:06:07.0000000Z");
}

TEST_F(SaveFilesRoundTrip, ClockReadingsKeepTheirKindAndInstantAcrossARestart) {
    DateTime::SetLocalOffset(engine::TimeSpan::FromHours(3));
    Engine().SetCalendarStart(DateTime(2026, 3, 5, 22, 0, 0, DateTimeKind::Utc));
    Step(60);
    const DateTime utc = engine::Clock::UtcNow();
    const DateTime local = engine::Clock::Now();
    SaveFiles::Save("utc", utc);
    SaveFiles::Save("local", local);

    // A restart a day later, in another time zone.
    SaveFiles::ClearCache();
    FreshEngine();
    SaveFiles::SetDirectory(dataDir());
    DateTime::SetLocalOffset(engine::TimeSpan::FromHours(-2));
    Engine().SetCalendarStart(utc.AddDays(1));
    const DateTime savedUtc = SaveFiles::Load("utc", DateTime::MinValue);
    const DateTime savedLocal = SaveFiles::Load("local", DateTime::MinValue);
    EXPECT_EQ(savedUtc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(savedUtc.Ticks(), utc.Ticks());
    EXPECT_EQ(savedLocal.Kind(), DateTimeKind::Local);
    EXPECT_EQ(savedLocal.ToUniversalTime().Ticks(), utc.Ticks());
    EXPECT_EQ(engine::Clock::UtcNow() - savedUtc, engine::TimeSpan::FromDays(1));
    EXPECT_EQ(engine::Clock::Now() - savedLocal, engine::TimeSpan::FromDays(1));
}

TEST_F(SaveFilesRoundTrip, RecordsThroughTheirDeclaredFields) {
    Reward chest{"chest", 250, 0.25f, true, Currency::Hard, {1, 2, 3}, 5, {1.5f, -2, 0}};
    Player player{"Игрок", chest, {chest, Reward{}}, 1LL << 40};
    ExpectRoundTrip<Reward>({chest, Reward{}}, NamedReward("fallback"));
    ExpectRoundTrip<Player>({player, Player{}}, NamedPlayer("fallback"));

    SaveFiles::Save("chest", chest);
    nlohmann::json onDisk = ReadJson("GameData.es3")["chest"];
    EXPECT_EQ(onDisk["_id"], "chest");
    EXPECT_EQ(onDisk["_currency"], 7);
    EXPECT_EQ(onDisk["_steps"], nlohmann::json({1, 2, 3}));
    EXPECT_EQ(onDisk["_offset"]["x"], 1.5);
}

TEST_F(SaveFilesRoundTrip, FieldsMissingFromTheFileKeepTheirInitialValues) {
    WriteRaw("GameData.es3", R"({"chest": {"_id": "old", "_unknown": [1, 2]}})");
    Reward loaded = SaveFiles::Load("chest", NamedReward("fallback", 99));
    EXPECT_EQ(loaded._id, "old");
    EXPECT_EQ(loaded._amount, 0);
}

TEST_F(SaveFilesRoundTrip, ListsAndMaps) {
    Reward chest{"chest", 250, 0.5f, false, Currency::Tickets, {}, std::nullopt, {}};
    ExpectRoundTrip<std::vector<int>>({{}, {1, -2, 3}}, {99});
    ExpectRoundTrip<std::vector<bool>>({{true, false, true}}, {});
    ExpectRoundTrip<std::vector<std::string>>({{"a", "", "\xD0\xA1"}}, {});
    ExpectRoundTrip<std::vector<DateTime>>({{DateTime(2026, 5, 1), DateTime::MinValue}}, {});
    ExpectRoundTrip<std::vector<Reward>>({{chest, Reward{}}}, {});
    ExpectRoundTrip<std::map<std::string, int>>({{}, {{"", 1}, {"gold", 2}, {"\xD0\xA1oins", 3}}}, {{"x", 0}});
    ExpectRoundTrip<std::map<std::string, Reward>>({{{"daily", chest}, {"weekly", Reward{}}}}, {});
    ExpectRoundTrip<std::map<std::string, std::vector<DateTime>>>({{{"claims", {DateTime(2026, 1, 2)}}}}, {});
}

TEST_F(SaveFilesRoundTrip, KeysAreComparedExactly) {
    SaveFiles::Save("Coins", 1);
    SaveFiles::Save("coins", 2);
    SaveFiles::Save("coins ", 3);
    SaveFiles::Save("", 4);
    SaveFiles::ClearCache();
    EXPECT_EQ(SaveFiles::Load("Coins", 0), 1);
    EXPECT_EQ(SaveFiles::Load("coins", 0), 2);
    EXPECT_EQ(SaveFiles::Load("coins ", 0), 3);
    EXPECT_EQ(SaveFiles::Load("", 0), 4);
    EXPECT_EQ(SaveFiles::Load("COINS", 0), 0);
}

}  // namespace
}  // namespace storage_test
