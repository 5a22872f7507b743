#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A point on the proleptic Gregorian calendar: 100 ns ticks from 0001-01-01 00:00:00 up to the end of 9999, plus a
// kind. Equality and ordering look at the ticks only, as the runtime the game was written against does.
// "Now" is the engine clock's business: nothing here reads the system clock, so runs stay reproducible.
class DateTime {
public:
    static const DateTime MinValue;
    static const DateTime MaxValue;

    // --- Construction: the constructors throw std::out_of_range for any part outside the calendar, TryCreate returns
    // nullopt instead.
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static std::optional<DateTime> TryCreate(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static std::optional<DateTime> TryCreate(int year, int month, int day,
                                             DateTimeKind kind = DateTimeKind::Unspecified);
    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour, int minute, int second,
                                             DateTimeKind kind = DateTimeKind::Unspecified);
    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour, int minute, int second,
                                             int millisecond, DateTimeKind kind = DateTimeKind::Unspecified);

    // --- Calendar rules (years 1 to 9999, months 1 to 12; anything else throws std::out_of_range).
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // --- Parts.
    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfYear() const;
    engine::DayOfWeek DayOfWeek() const;
    DateTime Date() const;
    TimeSpan TimeOfDay() const;

    // --- Arithmetic: the kind is kept, a result outside [MinValue, MaxValue] throws std::out_of_range. The double
    // overloads round to the nearest millisecond first, as the runtime does.
    [[nodiscard]] DateTime Add(TimeSpan value) const;
    [[nodiscard]] DateTime Subtract(TimeSpan value) const;
    [[nodiscard]] TimeSpan Subtract(DateTime other) const;
    [[nodiscard]] DateTime AddTicks(std::int64_t value) const;
    [[nodiscard]] DateTime AddMilliseconds(double value) const;
    [[nodiscard]] DateTime AddSeconds(double value) const;
    [[nodiscard]] DateTime AddMinutes(double value) const;
    [[nodiscard]] DateTime AddHours(double value) const;
    [[nodiscard]] DateTime AddDays(double value) const;
    // The day is clamped to the length of the target month (Jan 31 + 1 month is the last day of February).
    [[nodiscard]] DateTime AddMonths(int months) const;
    [[nodiscard]] DateTime AddYears(int years) const;

    friend TimeSpan operator-(DateTime a, DateTime b) { return a.Subtract(b); }
    friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return a.Subtract(b); }
    DateTime& operator+=(TimeSpan value) { return *this = Add(value); }
    DateTime& operator-=(TimeSpan value) { return *this = Subtract(value); }

    // Weak: two values with the same ticks and different kinds compare equal but are not interchangeable.
    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend constexpr std::weak_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

    // --- Time zones. The local offset is one process-wide setting (zero until the engine sets it); Unspecified
    // counts as local for ToUniversalTime and as UTC for ToLocalTime, and results are clamped to the calendar's ends.
    // Offsets are whole minutes within +-14:00; anything else throws std::out_of_range.
    static void SetLocalOffset(TimeSpan offset);
    static TimeSpan LocalOffset();
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // --- Text. "yyyy-MM-ddTHH:mm:ss.fffffff" then "Z" for Utc, nothing for Unspecified and the current local offset
    // ("+hh:mm") for Local. ParseIso reads that form, also without the fraction or with 1 to 7 fraction digits; a
    // time with an offset is converted to the current local offset, so the instant survives an offset change.
    // Anything malformed, or outside the calendar, is nullopt.
    std::string ToIsoString() const;
    static std::optional<DateTime> ParseIso(std::string_view text);

private:
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    struct Unchecked {};
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind, Unchecked) : ticks_(ticks), kind_(kind) {}

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{0, DateTimeKind::Unspecified, Unchecked{}};
inline constexpr DateTime DateTime::MaxValue{kMaxTicks, DateTimeKind::Unspecified, Unchecked{}};

std::ostream& operator<<(std::ostream& out, DateTime value);

}  // namespace engine
