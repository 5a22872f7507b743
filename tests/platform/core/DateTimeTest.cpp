/*
 * Checks TimeSpan and DateTime, whose values are counted in ticks, 10,000 to the millisecond.
 * Tables of cases pair an input with its exact tick count or text, and the arithmetic tests lean
 * on the limits of the two ranges: a signed 64-bit count for TimeSpan, the years 1 to 9999 for
 * DateTime. Conversions and text depend on the local offset, which is shared by the process, so
 * the DateTime tests run in a fixture that resets it. A full walk over the calendar and randomly
 * altered text go beyond what the tables hold.
 */
#include "platform/core/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/core/Random.h"
#include "platform/core/ResetHooks.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::DayOfWeek;
using engine::TimeSpan;

namespace {

constexpr std::int64_t kTicksPerDay = TimeSpan::TicksPerDay;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The local offset is process-wide: every test starts and ends at UTC+0.
class DateTimeTest : public ::testing::Test {
protected:
    // TearDown runs even after a failed ASSERT, so an offset set by one test doesn't reach the
    // next. The TimeSpan tests have no use for the offset and do without the fixture.
    void SetUp() override { DateTime::SetLocalOffset(TimeSpan::Zero); }
    void TearDown() override { DateTime::SetLocalOffset(TimeSpan::Zero); }
};

// ---------------------------------------------------------------------------------------------------------------
// TimeSpan

TEST(TimeSpanTest, FactoriesRoundToTheNearestMillisecondHalfAwayFromZero) {
    struct Case {
        TimeSpan value;
        std::int64_t ticks;
    };
    // -2.0004 seconds is -2000.4 milliseconds, which rounds to -2000 and so to -20,000,000 ticks.
    // A third of a day has no exact double, but rounding to the millisecond brings it to exactly 8
    // hours. FromTicks takes its count as it is, without rounding.
    const Case cases[] = {
        {TimeSpan::FromMilliseconds(0.4), 0},
        {TimeSpan::FromMilliseconds(0.5), 10'000},
        {TimeSpan::FromMilliseconds(-0.5), -10'000},
        {TimeSpan::FromMilliseconds(0.00001), 0},  // below a millisecond is lost, as in the runtime
        {TimeSpan::FromSeconds(1.5), 15'000'000},
        {TimeSpan::FromSeconds(-2.0004), -20'000'000},
        {TimeSpan::FromMinutes(-1.25), -750'000'000},
        {TimeSpan::FromHours(0.5), 18'000'000'000},
        {TimeSpan::FromDays(1.0 / 3.0), 8 * TimeSpan::TicksPerHour},
        {TimeSpan::FromDays(-1.5), -36 * TimeSpan::TicksPerHour},
        {TimeSpan::FromTicks(7), 7},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.Ticks(), c.ticks) << c.value;
}

TEST(TimeSpanTest, FactoriesRejectNaNAndDurationsThatDoNotFit) {
    // NaN and too large are told apart by the exception type; infinity counts as too large.
    EXPECT_THROW((void)TimeSpan::FromSeconds(kNaN), std::invalid_argument);
    EXPECT_THROW((void)TimeSpan::FromDays(kInfinity), std::overflow_error);
    EXPECT_THROW((void)TimeSpan::FromDays(-kInfinity), std::overflow_error);
    EXPECT_THROW((void)TimeSpan::FromDays(1e9), std::overflow_error);
    EXPECT_THROW((void)TimeSpan::FromMilliseconds(1e300), std::overflow_error);
    // The check runs after the half is added, so the last whole millisecond below the limit no longer fits.
    EXPECT_EQ(TimeSpan::FromMilliseconds(922'337'203'685'476.0).Ticks(), 9'223'372'036'854'760'000);
    // The limit is 9,223,372,036,854,775,807 ticks, or 922,337,203,685,477 whole milliseconds.
    // Half a millisecond on top of that goes past it and throws, while the value one millisecond
    // lower becomes 476.5 in its last digits, stays below and truncates back to 476.
    EXPECT_THROW((void)TimeSpan::FromMilliseconds(922'337'203'685'477.0), std::overflow_error);
    EXPECT_THROW((void)TimeSpan::FromMilliseconds(-922'337'203'685'477.0), std::overflow_error);
}

TEST(TimeSpanTest, ComponentsTruncateTowardZeroAndKeepTheSign) {
    struct Case {
        TimeSpan value;
        int days, hours, minutes, seconds, milliseconds;
    };
    // -1.5 days splits into -1 day and -12 hours, not -2 days and +12 hours. A single negative
    // tick is smaller than a millisecond and gives zeros throughout, so these parts alone can't
    // tell its sign.
    const Case cases[] = {
        {TimeSpan::FromDays(-1.5), -1, -12, 0, 0, 0},       {TimeSpan(1, 2, 3, 4, 5), 1, 2, 3, 4, 5},
        {TimeSpan(-1, -2, -3, -4, -5), -1, -2, -3, -4, -5}, {TimeSpan::FromTicks(-1), 0, 0, 0, 0, 0},
        {TimeSpan::FromHours(-23.5), 0, -23, -30, 0, 0},    {TimeSpan::FromMilliseconds(-999), 0, 0, 0, 0, -999},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.Days(), c.days) << c.value;
        EXPECT_EQ(c.value.Hours(), c.hours) << c.value;
        EXPECT_EQ(c.value.Minutes(), c.minutes) << c.value;
        EXPECT_EQ(c.value.Seconds(), c.seconds) << c.value;
        EXPECT_EQ(c.value.Milliseconds(), c.milliseconds) << c.value;
    }
}

TEST(TimeSpanTest, TotalsAreFractionalAndCastToIntTowardZero) {
    const TimeSpan span = TimeSpan::FromDays(-1.5);
    EXPECT_DOUBLE_EQ(span.TotalDays(), -1.5);
    EXPECT_DOUBLE_EQ(span.TotalHours(), -36.0);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), -2160.0);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), -129'600.0);
    EXPECT_DOUBLE_EQ(span.TotalMilliseconds(), -129'600'000.0);
    // The game counts whole days and seconds this way.
    EXPECT_EQ(static_cast<int>(span.TotalDays()), -1);
    EXPECT_EQ(static_cast<int>(TimeSpan::FromSeconds(-2.7).TotalSeconds()), -2);
    EXPECT_DOUBLE_EQ(TimeSpan::FromTicks(5).TotalMilliseconds(), 0.0005);
}

TEST(TimeSpanTest, ConstructorsFromPartsCarryAcrossUnits) {
    // Three arguments are hours, minutes and seconds; with four, days come first, and a fifth adds
    // milliseconds. A part may exceed its unit or have the opposite sign: 1 hour and -30 minutes
    // is 30 minutes.
    EXPECT_EQ(TimeSpan(0, 90, 0), TimeSpan::FromHours(1.5));
    EXPECT_EQ(TimeSpan(1, -30, 0), TimeSpan::FromMinutes(30));
    EXPECT_EQ(TimeSpan(0, 0, 0, 0, 1500), TimeSpan::FromSeconds(1.5));
    EXPECT_EQ(TimeSpan(2, 0, 0, 0), TimeSpan::FromDays(2));
    EXPECT_EQ(TimeSpan(24, 0, 0).Days(), 1);
    // The largest int of minutes plus the largest int of seconds is about 1.3e11 seconds, inside
    // the limit of about 9.2e11, though far too much for 32-bit arithmetic. The largest int of
    // hours is about 7.7e12 seconds and doesn't fit. The constructors report that as out_of_range,
    // where the factories throw overflow_error.
    EXPECT_NO_THROW(TimeSpan(0, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()));
    EXPECT_THROW(TimeSpan(std::numeric_limits<int>::max(), 0, 0), std::out_of_range);
    EXPECT_THROW(TimeSpan(std::numeric_limits<int>::min(), 0, 0), std::out_of_range);
    EXPECT_THROW(TimeSpan(std::numeric_limits<int>::max(), 0, 0, 0), std::out_of_range);
    EXPECT_THROW(TimeSpan(std::numeric_limits<int>::min(), 0, 0, 0), std::out_of_range);
}

TEST(TimeSpanTest, ArithmeticAndComparisons) {
    TimeSpan span = TimeSpan::FromHours(1);
    span += TimeSpan::FromMinutes(30);
    EXPECT_EQ(span, TimeSpan::FromMinutes(90));
    span -= TimeSpan::FromHours(2);
    EXPECT_EQ(span, TimeSpan::FromMinutes(-30));
    EXPECT_EQ(-span, TimeSpan::FromMinutes(30));
    EXPECT_EQ(span.Negate(), TimeSpan::FromMinutes(30));
    EXPECT_EQ(span.Duration(), TimeSpan::FromMinutes(30));
    EXPECT_EQ(TimeSpan::FromSeconds(3).Duration(), TimeSpan::FromSeconds(3));
    EXPECT_EQ(TimeSpan::FromSeconds(5).Subtract(TimeSpan::FromSeconds(7)), TimeSpan::FromSeconds(-2));
    EXPECT_LT(TimeSpan::FromTicks(-1), TimeSpan::Zero);
    EXPECT_GT(TimeSpan::FromMilliseconds(1), TimeSpan::FromTicks(9'999));
    EXPECT_EQ(TimeSpan(), TimeSpan::Zero);
}

TEST(TimeSpanTest, ArithmeticOverflowThrows) {
    // The range isn't symmetric: MinValue is one tick further from zero than MaxValue. That's why
    // negating MinValue throws, negating MaxValue gives MinValue plus one tick, and the two ends
    // add up to -1 tick.
    const TimeSpan tick = TimeSpan::FromTicks(1);
    EXPECT_THROW((void)(TimeSpan::MaxValue + tick), std::overflow_error);
    EXPECT_THROW((void)(TimeSpan::MinValue - tick), std::overflow_error);
    EXPECT_THROW((void)(TimeSpan::MinValue + -tick), std::overflow_error);
    EXPECT_THROW((void)(TimeSpan::Zero - TimeSpan::MinValue), std::overflow_error);
    EXPECT_THROW((void)TimeSpan::MinValue.Negate(), std::overflow_error);
    EXPECT_THROW((void)TimeSpan::MinValue.Duration(), std::overflow_error);
    EXPECT_EQ((TimeSpan::MaxValue - TimeSpan::MaxValue), TimeSpan::Zero);
    EXPECT_EQ((TimeSpan::MinValue + TimeSpan::MaxValue), -tick);
    EXPECT_EQ(TimeSpan::MaxValue.Negate(), TimeSpan::MinValue + tick);
}

TEST(TimeSpanTest, ToStringUsesTheInvariantForm) {
    EXPECT_EQ(TimeSpan::Zero.ToString(), "00:00:00");
    // Days stand before a dot and are left out when zero, as is the fraction. The fraction has
    // seven digits, down to the single tick, so 5 milliseconds, or 50,000 ticks, prints as
    // 0050000.
    EXPECT_EQ(TimeSpan(1, 2, 3, 4, 5).ToString(), "1.02:03:04.0050000");
    EXPECT_EQ(TimeSpan::FromSeconds(-1).ToString(), "-00:00:01");
    EXPECT_EQ(TimeSpan::FromTicks(1).ToString(), "00:00:00.0000001");
    EXPECT_EQ(TimeSpan::MaxValue.ToString(), "10675199.02:48:05.4775807");
    // The magnitude here has no positive 64-bit counterpart, so the digits can't be had by
    // negating the tick count first.
    EXPECT_EQ(TimeSpan::MinValue.ToString(), "-10675199.02:48:05.4775808");
}

// ---------------------------------------------------------------------------------------------------------------
// DateTime: construction and parts

TEST_F(DateTimeTest, KnownDatesHaveKnownTicksAndParts) {
    struct Case {
        int year, month, day, hour, minute, second, millisecond;
        std::int64_t ticks;
        DayOfWeek dayOfWeek;
        int dayOfYear;
    };
    // Day 60 is 29 February in the leap years 1600 and 2024 (31 + 29) and 1 March in 1900 (31 + 28
    // + 1), which had no leap day. Tick 0 is a Monday. The last row lies 9,999 ticks below
    // MaxValue, as the parts go no finer than a millisecond.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 0, DayOfWeek::Monday, 1},
        {1600, 2, 29, 0, 0, 0, 0, 504'645'984'000'000'000, DayOfWeek::Tuesday, 60},
        {1900, 3, 1, 0, 0, 0, 0, 599'317'056'000'000'000, DayOfWeek::Thursday, 60},
        {1970, 1, 1, 0, 0, 0, 0, 621'355'968'000'000'000, DayOfWeek::Thursday, 1},
        {2000, 1, 1, 0, 0, 0, 0, 630'822'816'000'000'000, DayOfWeek::Saturday, 1},
        {2024, 2, 29, 13, 45, 30, 123, 638'448'111'301'230'000, DayOfWeek::Thursday, 60},
        {2100, 12, 31, 0, 0, 0, 0, 662'694'912'000'000'000, DayOfWeek::Friday, 365},
        {9999, 12, 31, 23, 59, 59, 999, 3'155'378'975'999'990'000, DayOfWeek::Friday, 365},
    };
    for (const auto& c : cases) {
        const DateTime date(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
        EXPECT_EQ(date.Ticks(), c.ticks) << date;
        EXPECT_EQ(date.Year(), c.year) << date;
        EXPECT_EQ(date.Month(), c.month) << date;
        EXPECT_EQ(date.Day(), c.day) << date;
        EXPECT_EQ(date.Hour(), c.hour) << date;
        EXPECT_EQ(date.Minute(), c.minute) << date;
        EXPECT_EQ(date.Second(), c.second) << date;
        EXPECT_EQ(date.Millisecond(), c.millisecond) << date;
        EXPECT_EQ(date.DayOfWeek(), c.dayOfWeek) << date;
        EXPECT_EQ(date.DayOfYear(), c.dayOfYear) << date;
    }
}

TEST_F(DateTimeTest, EveryDayOfTheCalendarRoundTripsThroughItsParts) {
    // Walks all 3.65 million days, so every century and 400-year boundary is crossed.
    int previousYear = 1;
    int expectedDayOfYear = 1;
    // Ends with day 3,652,058, the last whose midnight is within MaxValue. The checks inside are
    // ASSERTs, so the first wrong day ends the walk instead of being followed by millions of
    // further reports.
    for (std::int64_t day = 0; day * kTicksPerDay <= DateTime::MaxValue.Ticks(); ++day) {
        const DateTime date(day * kTicksPerDay);
        const int year = date.Year();
        if (year != previousYear) {
            ASSERT_EQ(year, previousYear + 1) << date;
            // The counter has already moved one past the last day checked: after a 365-day year it
            // stands at 366, hence the minus one. It has to be read here, before it goes back to
            // 1.
            ASSERT_EQ(expectedDayOfYear - 1, DateTime::IsLeapYear(previousYear) ? 366 : 365) << previousYear;
            previousYear = year;
            expectedDayOfYear = 1;
        }
        ASSERT_EQ(date.DayOfYear(), expectedDayOfYear++) << date;
        // Day 0 is a Monday, which has the value 1, so the weekday is (day + 1) % 7 and Sunday is
        // 0.
        ASSERT_EQ(static_cast<int>(date.DayOfWeek()), (day + 1) % 7) << date;
        const auto rebuilt = DateTime::TryCreate(year, date.Month(), date.Day());
        ASSERT_TRUE(rebuilt.has_value()) << date;
        ASSERT_EQ(rebuilt->Ticks(), date.Ticks()) << date;
    }
    // Shows that the walk got to the last year; a loop that ended early would otherwise pass.
    EXPECT_EQ(previousYear, 9999);
}

TEST_F(DateTimeTest, MinAndMaxValue) {
    EXPECT_EQ(DateTime::MinValue.Ticks(), 0);
    EXPECT_EQ(DateTime().Ticks(), 0);
    EXPECT_EQ(DateTime::MaxValue.Ticks(), 3'155'378'975'999'999'999);
    EXPECT_EQ(DateTime::MaxValue.ToIsoString(), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(DateTime::MinValue.ToIsoString(), "0001-01-01T00:00:00.0000000");
}

TEST_F(DateTimeTest, OutOfRangePartsAreRejected) {
    struct Case {
        int year, month, day, hour, minute, second, millisecond;
    };
    // Each row has one part out of range. Some days fail because of their month and year: 31
    // April, 30 February 2000, and 29 February in 1900 and 2023. Hour 24 and second 60 are refused
    // too, which leaves no room for end-of-day or leap-second notation.
    const Case cases[] = {
        {0, 1, 1, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0}, {-1, 1, 1, 0, 0, 0, 0},    {2020, 0, 1, 0, 0, 0, 0},
        {2020, 13, 1, 0, 0, 0, 0}, {2020, 1, 0, 0, 0, 0, 0},  {2020, 1, 32, 0, 0, 0, 0}, {2020, 4, 31, 0, 0, 0, 0},
        {2000, 2, 30, 0, 0, 0, 0}, {1900, 2, 29, 0, 0, 0, 0}, {2023, 2, 29, 0, 0, 0, 0}, {2020, 1, 1, 24, 0, 0, 0},
        {2020, 1, 1, -1, 0, 0, 0}, {2020, 1, 1, 0, 60, 0, 0}, {2020, 1, 1, 0, 0, 60, 0}, {2020, 1, 1, 0, 0, 0, 1000},
        {2020, 1, 1, 0, 0, 0, -1},
    };
    for (const auto& c : cases) {
        // The label is put together by hand, since there's no valid DateTime to stream for these
        // parts.
        const std::string label = std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day) +
                                  " " + std::to_string(c.hour) + ":" + std::to_string(c.minute) + ":" +
                                  std::to_string(c.second) + "." + std::to_string(c.millisecond);
        EXPECT_FALSE(DateTime::TryCreate(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond)) << label;
        EXPECT_THROW(DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond), std::out_of_range)
            << label;
    }
    EXPECT_FALSE(DateTime::TryCreate(-1));
    EXPECT_FALSE(DateTime::TryCreate(DateTime::MaxValue.Ticks() + 1));
    // Zero ticks are valid, so the refusal comes from the kind; a cast can put a number into the
    // enum that no enumerator has.
    EXPECT_FALSE(DateTime::TryCreate(0, static_cast<DateTimeKind>(3)));
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime(2020, 1, 1, static_cast<DateTimeKind>(-1)), std::out_of_range);
    EXPECT_TRUE(DateTime::TryCreate(2000, 2, 29, DateTimeKind::Utc));
}

TEST_F(DateTimeTest, LeapYearsAndMonthLengths) {
    // Years divisible by 4 are leap years, except for centuries not divisible by 400: 2000 is one,
    // 1900 isn't, and February 2100 has 28 days.
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 12), 31);
    EXPECT_THROW((void)DateTime::IsLeapYear(0), std::out_of_range);
    EXPECT_THROW((void)DateTime::DaysInMonth(10000, 1), std::out_of_range);
    EXPECT_THROW((void)DateTime::DaysInMonth(2023, 13), std::out_of_range);
    EXPECT_THROW((void)DateTime::DaysInMonth(2023, 0), std::out_of_range);
}

TEST_F(DateTimeTest, DateAndTimeOfDayKeepTheKind) {
    const DateTime date(2024, 3, 10, 17, 5, 9, 250, DateTimeKind::Utc);
    EXPECT_EQ(date.Date(), DateTime(2024, 3, 10));
    // Checked apart, because == on DateTime looks at the ticks and passes whatever the kind.
    EXPECT_EQ(date.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(date.TimeOfDay(), TimeSpan(0, 17, 5, 9, 250));
    EXPECT_EQ(date.AddDays(1).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(date.AddMonths(1).Kind(), DateTimeKind::Utc);
    EXPECT_EQ((date - TimeSpan::FromHours(1)).Kind(), DateTimeKind::Utc);
}

// ---------------------------------------------------------------------------------------------------------------
// DateTime: arithmetic

TEST_F(DateTimeTest, FractionalAddsRoundToTheMillisecondLikeTheRuntime) {
    const DateTime start(2024, 1, 1);
    struct Case {
        DateTime result;
        std::int64_t expectedTicks;
    };
    // 1.0004 seconds is 1000.4 milliseconds and adds 1000; 1.0006 adds 1001, or 10,010,000 ticks.
    // AddTicks is exact, so its 3 ticks aren't rounded away.
    const Case cases[] = {
        {start.AddMilliseconds(0.4), 0},
        {start.AddMilliseconds(0.5), 10'000},
        {start.AddMilliseconds(-0.5), -10'000},
        {start.AddMilliseconds(0.00001), 0},
        {start.AddSeconds(1.0004), 10'000'000},
        {start.AddSeconds(1.0006), 10'010'000},
        {start.AddMinutes(-1.5), -900'000'000},
        {start.AddHours(0.25), 9'000'000'000},
        {start.AddDays(1.5), 36 * TimeSpan::TicksPerHour},
        {start.AddDays(-0.5), -12 * TimeSpan::TicksPerHour},
        {start.AddTicks(3), 3},
    };
    for (const auto& c : cases) EXPECT_EQ(c.result.Ticks() - start.Ticks(), c.expectedTicks) << c.result;
}

TEST_F(DateTimeTest, ResultsOutsideTheCalendarThrow) {
    EXPECT_THROW((void)DateTime::MaxValue.AddTicks(1), std::out_of_range);
    EXPECT_THROW((void)DateTime::MinValue.AddTicks(-1), std::out_of_range);
    EXPECT_THROW((void)DateTime::MinValue.AddMilliseconds(-1), std::out_of_range);
    EXPECT_THROW((void)DateTime::MaxValue.AddDays(1), std::out_of_range);
    EXPECT_THROW((void)DateTime::MinValue.AddDays(1e10), std::out_of_range);
    // NaN gives out_of_range here, where TimeSpan::FromSeconds gives invalid_argument: for these
    // Add methods a bad amount and a date outside the calendar look the same to the caller.
    EXPECT_THROW((void)DateTime::MinValue.AddSeconds(kNaN), std::out_of_range);
    EXPECT_THROW((void)DateTime::MinValue.AddHours(kInfinity), std::out_of_range);
    EXPECT_THROW((void)DateTime::MinValue.AddMinutes(-kInfinity), std::out_of_range);
    EXPECT_THROW((void)(DateTime::MinValue - TimeSpan::FromTicks(1)), std::out_of_range);
    EXPECT_THROW((void)(DateTime::MaxValue + TimeSpan::FromTicks(1)), std::out_of_range);
    // MinValue can't be negated, so turning this subtraction into an addition would throw
    // overflow_error. That type doesn't derive from out_of_range, and EXPECT_THROW wouldn't accept
    // it.
    EXPECT_THROW((void)(DateTime::MaxValue - TimeSpan::MinValue), std::out_of_range);
    EXPECT_THROW((void)(DateTime::MinValue + TimeSpan::MaxValue), std::out_of_range);
    EXPECT_THROW((void)DateTime::MaxValue.AddMonths(1), std::out_of_range);
    EXPECT_THROW((void)DateTime::MinValue.AddMonths(-1), std::out_of_range);
    // The largest int leaves no room for adding even the month number in 32 bits, so the sum has
    // to be made in a wider type or checked first.
    EXPECT_THROW((void)DateTime::MinValue.AddMonths(std::numeric_limits<int>::max()), std::out_of_range);
    EXPECT_THROW((void)DateTime::MaxValue.AddYears(1), std::out_of_range);
    EXPECT_THROW((void)DateTime::MinValue.AddYears(std::numeric_limits<int>::min()), std::out_of_range);
    // The ends themselves are reachable.
    EXPECT_EQ(DateTime::MinValue.AddTicks(DateTime::MaxValue.Ticks()), DateTime::MaxValue);
    EXPECT_EQ(DateTime::MaxValue - (DateTime::MaxValue - DateTime::MinValue), DateTime::MinValue);
    // Even in the last month of the calendar, which has no month after it, adding zero has to
    // work.
    EXPECT_EQ(DateTime(9999, 12, 1).AddMonths(0), DateTime(9999, 12, 1));
    EXPECT_EQ(DateTime(1, 12, 31).AddYears(9998), DateTime(9999, 12, 31));
}

TEST_F(DateTimeTest, AddMonthsAndYearsClampTheDay) {
    struct Case {
        DateTime start;
        int months;
        DateTime expected;
    };
    // A day that the target month lacks becomes that month's last day: 31 January plus one month
    // is 29 February in 2024 and 28 February in 2023. Negative counts have to round down to the
    // year: with January as month 0, 0 - 13 is -2 years plus 11 months, so December 2022. The last
    // row shows that the time of day is kept.
    const Case cases[] = {
        {DateTime(2024, 1, 31), 1, DateTime(2024, 2, 29)},
        {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
        {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
        {DateTime(2024, 5, 31), 1, DateTime(2024, 6, 30)},
        {DateTime(2024, 12, 15), 1, DateTime(2025, 1, 15)},
        {DateTime(2024, 1, 15), -1, DateTime(2023, 12, 15)},
        {DateTime(2024, 1, 15), -12, DateTime(2023, 1, 15)},
        {DateTime(2024, 1, 15), -13, DateTime(2022, 12, 15)},
        {DateTime(2024, 1, 15), 24, DateTime(2026, 1, 15)},
        {DateTime(2024, 8, 31, 22, 30, 15, 5), 1, DateTime(2024, 9, 30, 22, 30, 15, 5)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.start.AddMonths(c.months), c.expected) << c.start << " " << c.months;

    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(-100), DateTime(1924, 2, 29));
    // 2000 is a leap year and 1900 isn't, so the day is judged by the target year.
    EXPECT_EQ(DateTime(2000, 2, 29).AddYears(-100), DateTime(1900, 2, 28));
}

TEST_F(DateTimeTest, DifferencesTruncateTowardZero) {
    const DateTime earlier(2020, 1, 1);
    const DateTime later(2020, 1, 2, 12, 0, 0);
    const TimeSpan back = earlier - later;
    EXPECT_EQ(back, TimeSpan::FromDays(-1.5));
    EXPECT_EQ(back.Days(), -1);
    EXPECT_EQ(back.Hours(), -12);
    EXPECT_EQ(static_cast<int>(back.TotalDays()), -1);
    EXPECT_EQ((later - earlier).Days(), 1);
    EXPECT_EQ(later.Subtract(earlier), TimeSpan::FromHours(36));
    // A moment short of a whole day is zero days, on both sides.
    EXPECT_EQ((DateTime(2020, 1, 2).AddTicks(-1) - earlier).Days(), 0);
    // The span is one tick short of -1 day; rounding down instead of toward zero would report -1.
    EXPECT_EQ((earlier - DateTime(2020, 1, 2).AddTicks(-1)).Days(), 0);
    EXPECT_EQ((DateTime::MaxValue - DateTime::MinValue).Ticks(), DateTime::MaxValue.Ticks());
}

TEST_F(DateTimeTest, ComparisonsIgnoreTheKind) {
    const DateTime utc(2024, 5, 1, DateTimeKind::Utc);
    const DateTime local(2024, 5, 1, DateTimeKind::Local);
    EXPECT_EQ(utc, local);
    EXPECT_FALSE(utc < local || utc > local);
    EXPECT_LT(utc, local.AddTicks(1));
    EXPECT_GE(utc, DateTime(2024, 4, 30));
    EXPECT_NE(utc, DateTime(2024, 5, 2));
    DateTime moving = utc;
    moving += TimeSpan::FromDays(1);
    EXPECT_EQ(moving, DateTime(2024, 5, 2));
    moving -= TimeSpan::FromDays(2);
    EXPECT_EQ(moving, DateTime(2024, 4, 30));
}

// ---------------------------------------------------------------------------------------------------------------
// DateTime: time zones

TEST_F(DateTimeTest, ConversionsUseTheLocalOffset) {
    DateTime::SetLocalOffset(TimeSpan::FromHours(3));
    const DateTime noon(2024, 6, 1, 12, 0, 0);

    const DateTime localNoon(noon.Ticks(), DateTimeKind::Local);
    // Local noon at +3 is 09:00 UTC. The comparison ignores the kind, so the next line checks it.
    EXPECT_EQ(localNoon.ToUniversalTime(), noon.AddHours(-3));
    EXPECT_EQ(localNoon.ToUniversalTime().Kind(), DateTimeKind::Utc);
    // A value already of the wanted kind isn't shifted a second time.
    EXPECT_EQ(localNoon.ToLocalTime().Ticks(), noon.Ticks());

    const DateTime utcNoon(noon.Ticks(), DateTimeKind::Utc);
    EXPECT_EQ(utcNoon.ToLocalTime(), noon.AddHours(3));
    EXPECT_EQ(utcNoon.ToLocalTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(utcNoon.ToUniversalTime().Ticks(), noon.Ticks());

    // Unspecified counts as local on the way to UTC and as UTC on the way to local.
    EXPECT_EQ(noon.ToUniversalTime(), noon.AddHours(-3));
    EXPECT_EQ(noon.ToLocalTime(), noon.AddHours(3));
    // The first conversion marks the value as Utc, which is what makes the second add the 3 hours
    // back.
    EXPECT_EQ(localNoon.ToUniversalTime().ToLocalTime().Ticks(), noon.Ticks());
}

TEST_F(DateTimeTest, ConversionsClampAtTheEndsOfTheCalendar) {
    DateTime::SetLocalOffset(TimeSpan::FromHours(5));
    // At +5 this would be five hours before tick 0. The conversion stops at the end of the
    // calendar, where the Add methods throw.
    EXPECT_EQ(DateTime::MinValue.ToUniversalTime().Ticks(), 0);
    EXPECT_EQ(DateTime(DateTime::MaxValue.Ticks(), DateTimeKind::Utc).ToLocalTime(), DateTime::MaxValue);
    // With the sign turned round, each conversion runs into the opposite end.
    DateTime::SetLocalOffset(TimeSpan::FromHours(-5));
    EXPECT_EQ(DateTime::MaxValue.ToUniversalTime(), DateTime::MaxValue);
    EXPECT_EQ(DateTime(0, DateTimeKind::Utc).ToLocalTime(), DateTime::MinValue);
}

TEST_F(DateTimeTest, LocalOffsetMustBeARealZoneOffset) {
    DateTime::SetLocalOffset(TimeSpan(5, 30, 0));
    EXPECT_EQ(DateTime::LocalOffset(), TimeSpan(5, 30, 0));
    DateTime::SetLocalOffset(TimeSpan::FromHours(-14));
    EXPECT_EQ(DateTime::LocalOffset(), TimeSpan::FromHours(-14));
    // An offset may go up to 14 hours either way, in whole minutes: 14:01 is too far, and 30
    // seconds isn't a whole minute.
    EXPECT_THROW(DateTime::SetLocalOffset(TimeSpan(14, 1, 0)), std::out_of_range);
    EXPECT_THROW(DateTime::SetLocalOffset(TimeSpan(0, 0, 30)), std::out_of_range);
    // Duration() of MinValue throws overflow_error, so the range check has to do without it to
    // give out_of_range.
    EXPECT_THROW(DateTime::SetLocalOffset(TimeSpan::MinValue), std::out_of_range);
    // A refused offset leaves the last accepted one in force.
    EXPECT_EQ(DateTime::LocalOffset(), TimeSpan::FromHours(-14));
}

TEST_F(DateTimeTest, EngineResetReturnsTheLocalOffsetToZero) {
    DateTime::SetLocalOffset(TimeSpan::FromHours(2));
    // The zero seen below comes from the hooks, as TearDown sets it again only after the check.
    engine::ResetHooks::RunAll();
    EXPECT_EQ(DateTime::LocalOffset(), TimeSpan::Zero);
}

// ---------------------------------------------------------------------------------------------------------------
// DateTime: text

TEST_F(DateTimeTest, IsoTextRoundTripsWithTheKind) {
    // The minus applies to the whole span; TimeSpan(-5, 30, 0) would be -4:30.
    DateTime::SetLocalOffset(-TimeSpan(5, 30, 0));
    struct Case {
        DateTime value;
        const char* text;
    };
    // The suffix follows the kind: nothing for unspecified, Z for Utc, the current offset for
    // Local. At -05:30 the last local moment of the calendar lies past its end in UTC, and it
    // still has to come back unchanged.
    const Case cases[] = {
        {DateTime(2024, 2, 29, 13, 45, 30, 123), "2024-02-29T13:45:30.1230000"},
        {DateTime(2024, 2, 29, 13, 45, 30, 123, DateTimeKind::Utc), "2024-02-29T13:45:30.1230000Z"},
        {DateTime(2024, 2, 29, 13, 45, 30, 123, DateTimeKind::Local), "2024-02-29T13:45:30.1230000-05:30"},
        {DateTime(1, 1, 1, 0, 0, 0, DateTimeKind::Local), "0001-01-01T00:00:00.0000000-05:30"},
        {DateTime(DateTime::MaxValue.Ticks(), DateTimeKind::Local), "9999-12-31T23:59:59.9999999-05:30"},
        {DateTime(0, DateTimeKind::Utc).AddTicks(1), "0001-01-01T00:00:00.0000001Z"},
        {DateTime(987, 6, 5, 4, 3, 2), "0987-06-05T04:03:02.0000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToIsoString(), c.text);
        const auto parsed = DateTime::ParseIso(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(parsed->Ticks(), c.value.Ticks()) << c.text;
        EXPECT_EQ(parsed->Kind(), c.value.Kind()) << c.text;
    }
    DateTime::SetLocalOffset(TimeSpan::FromHours(14));
    EXPECT_EQ(DateTime(2024, 1, 1, DateTimeKind::Local).ToIsoString(), "2024-01-01T00:00:00.0000000+14:00");
}

TEST_F(DateTimeTest, IsoTextAcceptsShortAndMissingFractions) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    // Fraction digits count from the left, so .5 is 500 milliseconds and .123 is 123. +00:00 gives
    // Local while Z gives Utc, though both mean the same instant.
    const Case cases[] = {
        {"2024-02-29T13:45:30", DateTime(2024, 2, 29, 13, 45, 30)},
        {"2024-02-29T13:45:30Z", DateTime(2024, 2, 29, 13, 45, 30, DateTimeKind::Utc)},
        {"2024-02-29T13:45:30.5", DateTime(2024, 2, 29, 13, 45, 30, 500)},
        {"2024-02-29T13:45:30.123Z", DateTime(2024, 2, 29, 13, 45, 30, 123, DateTimeKind::Utc)},
        {"2024-02-29T13:45:30+00:00", DateTime(2024, 2, 29, 13, 45, 30, DateTimeKind::Local)},
    };
    for (const auto& c : cases) {
        const auto parsed = DateTime::ParseIso(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(parsed->Ticks(), c.expected.Ticks()) << c.text;
        EXPECT_EQ(parsed->Kind(), c.expected.Kind()) << c.text;
    }
}

TEST_F(DateTimeTest, IsoTextWithAnOffsetKeepsTheInstantWhenTheOffsetChanges) {
    DateTime::SetLocalOffset(TimeSpan::FromHours(2));
    const DateTime written(2024, 7, 1, 10, 0, 0, DateTimeKind::Local);
    const std::string text = written.ToIsoString();
    // The offset changes between writing and reading: 10:00+02:00 is 08:00 UTC, which is 05:00 at
    // -3. The instant is kept and the clock time isn't.
    DateTime::SetLocalOffset(TimeSpan::FromHours(-3));
    const auto read = DateTime::ParseIso(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Kind(), DateTimeKind::Local);
    EXPECT_EQ(*read, DateTime(2024, 7, 1, 5, 0, 0));
    EXPECT_EQ(read->ToUniversalTime(), written.AddHours(-2));
}

TEST_F(DateTimeTest, MalformedIsoTextIsRejected) {
    // The rows vary digit counts, separators, ranges and trailing text. T and Z have to be upper
    // case, a fraction has one to seven digits, and an offset needs two-digit hours and minutes
    // with a colon, up to 14:00. The twenty-digit year would overflow an int, and full-width
    // digits don't stand in for ASCII ones.
    const char* cases[] = {
        "",
        "garbage",
        "2024-02-30T00:00:00",
        "2023-02-29T00:00:00",
        "0000-01-01T00:00:00",
        "2024-13-01T00:00:00",
        "2024-00-10T00:00:00",
        "2024-1-01T00:00:00",
        "2024-01-01 00:00:00",
        "2024-01-01t00:00:00",
        "2024-01-01",
        "2024-01-01T24:00:00",
        "2024-01-01T23:60:00",
        "2024-01-01T23:59:60",
        "2024-01-01T00:00",
        "2024-01-01T00:00:00.",
        "2024-01-01T00:00:00.12345678",
        "2024-01-01T00:00:00.123x",
        "2024-01-01T00:00:00z",
        "2024-01-01T00:00:00ZZ",
        "2024-01-01T00:00:00Z ",
        " 2024-01-01T00:00:00",
        "2024-01-01T00:00:00+0300",
        "2024-01-01T00:00:00+03",
        "2024-01-01T00:00:00+03:60",
        "2024-01-01T00:00:00+14:01",
        "2024-01-01T00:00:00+99:00",
        "2024-01-01T00:00:00+",
        "+2024-01-01T00:00:00",
        "-024-01-01T00:00:00",
        "99999999999999999999-01-01T00:00:00",
        "2024-01-01T00:00:00.0000000999999999999999999",
        "２０２４-01-01T00:00:00",
        // Valid text whose instant falls outside the calendar at the current offset of zero.
        "0001-01-01T00:00:00+01:00",
        "9999-12-31T23:59:59-01:00",
    };
    for (const char* text : cases) EXPECT_FALSE(DateTime::ParseIso(text)) << '"' << text << '"';
    // The length of 20 takes in the zero byte after the 19 characters; a plain const char* would
    // end before it and parse as valid text.
    EXPECT_FALSE(DateTime::ParseIso(std::string_view("2024-01-01T00:00:00\0", 20)));
    // A default string_view has a null data pointer, unlike the empty string in the table.
    EXPECT_FALSE(DateTime::ParseIso(std::string_view()));
}

TEST_F(DateTimeTest, ParsingArbitraryBytesNeverFailsBadly) {
    // Mutations of valid text reach deep into the parser; whatever it accepts must be a valid, re-readable value.
    engine::Random random(20240229);
    // The random seed is fixed, so each run makes the same texts and a failure can be repeated.
    const std::string seeds[] = {"2024-02-29T13:45:30.1234567+05:30", "0001-01-01T00:00:00Z",
                                 "9999-12-31T23:59:59.9999999"};
    // Mostly characters the format uses, plus a lower-case z, a space and 0xff, which is negative
    // where char is signed.
    const char alphabet[] = "0123456789-:.TZ+ z\xff";
    for (int i = 0; i < 20'000; ++i) {
        // Relies on Range leaving out its upper bound: 0 to 2 picks a seed, and the next line asks
        // for one to three edits.
        std::string text = seeds[random.Range(0, 3)];
        const int edits = random.Range(1, 4);
        for (int e = 0; e < edits; ++e) {
            // May equal the length, which lets an insertion go at the end. There's no character at
            // that place to replace or erase, so those two cases check for it and then change
            // nothing.
            const int where = random.Range(0, static_cast<int>(text.size()) + 1);
            // The array includes the closing zero byte; the minus one keeps it out of the choice.
            const char c = alphabet[random.Range(0, static_cast<int>(sizeof alphabet) - 1)];
            switch (random.Range(0, 3)) {
                case 0:
                    text.insert(text.begin() + where, c);
                    break;
                case 1:
                    if (where < static_cast<int>(text.size())) text[where] = c;
                    break;
                default:
                    if (where < static_cast<int>(text.size())) text.erase(text.begin() + where);
                    break;
            }
        }
        const auto parsed = DateTime::ParseIso(text);
        if (!parsed) continue;
        ASSERT_GE(parsed->Ticks(), 0) << text;
        ASSERT_LE(parsed->Ticks(), DateTime::MaxValue.Ticks()) << text;
        // Writing and reading again has to give the same ticks and kind. Text with an offset was
        // read as Local, so it's written back with the current offset, +00:00, and not the one it
        // came with.
        const auto again = DateTime::ParseIso(parsed->ToIsoString());
        ASSERT_TRUE(again.has_value()) << text;
        ASSERT_EQ(again->Ticks(), parsed->Ticks()) << text;
        ASSERT_EQ(again->Kind(), parsed->Kind()) << text;
    }
}

}  // namespace
