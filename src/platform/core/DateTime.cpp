/*
 * Keeps an instant as one count of ticks since 0001-01-01 plus a kind, and derives dates,
 * arithmetic, zone conversion and ISO text from that count. CivilFromTicks and TicksFromParts
 * convert in opposite directions between ticks and calendar parts, and the date getters, month
 * arithmetic and text code build on them. TryCreate returns nothing for bad input, and the public
 * constructors turn that into an exception. The local offset is shared by the whole process and
 * read at conversion time, so changing it alters how existing local values are converted and
 * written.
 */
#include "platform/core/DateTime.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <ostream>
#include <stdexcept>

#include "platform/core/ResetHooks.h"

namespace engine {

namespace {

constexpr std::int64_t kTicksPerDay = TimeSpan::TicksPerDay;
constexpr int kDaysPerYear = 365;
constexpr int kDaysPer4Years = kDaysPerYear * 4 + 1;
// A century loses the leap day of its last year, 1461 * 25 - 1 = 36524 days, but every fourth
// century keeps it, so 400 years have 36524 * 4 + 1 = 146097.
constexpr int kDaysPer100Years = kDaysPer4Years * 25 - 1;
constexpr int kDaysPer400Years = kDaysPer100Years * 4 + 1;
// 25 cycles cover years 1 to 10000. Year 10000 is a leap year outside the calendar, so its 366
// days come off, leaving 3652059.
constexpr std::int64_t kDaysTo10000 = std::int64_t{kDaysPer400Years} * 25 - 366;
constexpr std::int64_t kLastTick = kDaysTo10000 * kTicksPerDay - 1;
constexpr std::int64_t kMaxMillis = kDaysTo10000 * 86'400'000;
static_assert(kLastTick == DateTime::MaxValue.Ticks());

// Days before the first of each month; the last entry is the length of the year.
constexpr std::array<int, 13> kDaysToMonth365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> kDaysToMonth366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// The most a real zone is away from UTC.
constexpr std::int64_t kMaxOffsetTicks = 14 * TimeSpan::TicksPerHour;

std::atomic<std::int64_t> gLocalOffsetTicks{0};
// The variable exists only so that its initializer registers the hook, which puts the offset back
// to zero on a reset.
[[maybe_unused]] const bool gLocalOffsetResets = (ResetHooks::Add([] { gLocalOffsetTicks.store(0); }), true);

constexpr bool Leap(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// For month m, entry m - 1 is the days before it and entry m the days up to its end, so their
// difference is its length.
constexpr const std::array<int, 13>& DaysToMonth(int year) {
    return Leap(year) ? kDaysToMonth366 : kDaysToMonth365;
}

constexpr bool ValidKind(DateTimeKind kind) {
    return kind == DateTimeKind::Unspecified || kind == DateTimeKind::Utc || kind == DateTimeKind::Local;
}

struct CivilDate {
    int year;
    int month;
    int day;
    int dayOfYear;
};

// Peels off 400-, 100-, 4- and 1-year blocks from the zero-based day number. For 2000-12-31 that
// number is 730484: y400 is 4, y100 comes out as 4 and is capped to 3, y4 is 24, and y1 is again
// capped from 4 to 3. Day 365 of the year remains, giving year 1600 + 300 + 96 + 3 + 1 = 2000,
// month 12, day 365 - 335 + 1 = 31.
CivilDate CivilFromTicks(std::int64_t ticks) {
    int n = static_cast<int>(ticks / kTicksPerDay);
    const int y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    // The last day of a 400-year (or 4-year) cycle would otherwise count as the first of a fifth century (year).
    int y100 = n / kDaysPer100Years;
    if (y100 == 4) y100 = 3;
    n -= y100 * kDaysPer100Years;
    const int y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int y1 = n / kDaysPerYear;
    if (y1 == 4) y1 = 3;
    n -= y1 * kDaysPerYear;

    CivilDate date{};
    date.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    date.dayOfYear = n + 1;
    const auto& table = DaysToMonth(date.year);
    int month = 1;
    while (n >= table[month]) ++month;
    date.month = month;
    date.day = n - table[month - 1] + 1;
    return date;
}

std::optional<std::int64_t> TicksFromParts(int year, int month, int day, int hour, int minute, int second,
                                           int millisecond) {
    // Year and month are checked first because they choose the table and index it below.
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    const auto& table = DaysToMonth(year);
    // In 2023 February has 59 - 31 = 28 days, so day 29 is refused; in 2024 it has 60 - 31 = 29.
    if (day < 1 || day > table[month] - table[month - 1]) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (millisecond < 0 || millisecond > 999) return std::nullopt;
    const std::int64_t y = year - 1;
    // The three quotients count the leap days in the years before this one. For 2000-03-01, y is
    // 1999: 729635 + 499 - 19 + 4 + 60 + 1 - 1 = 730179 days.
    const std::int64_t days = y * kDaysPerYear + y / 4 - y / 100 + y / 400 + table[month - 1] + day - 1;
    return days * kTicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

[[noreturn]] void ThrowOutOfCalendar() {
    throw std::out_of_range("DateTime: the result is outside 0001-01-01 to 9999-12-31");
}

DateTime Require(std::optional<DateTime> value) {
    if (!value) throw std::out_of_range("DateTime: a part of the date or time is out of range");
    return *value;
}

// Used by the zone conversions, which stop at the calendar's ends where the arithmetic methods
// throw.
std::int64_t ClampTicks(std::int64_t ticks) {
    return ticks < 0 ? 0 : (ticks > kLastTick ? kLastTick : ticks);
}

// Reads exactly `count` ASCII digits; std::isdigit would depend on the locale and reject nothing outside ASCII.
bool ReadDigits(std::string_view text, std::size_t& pos, int count, int& out) {
    // The subtraction is unsigned, so pos must not be past the end. On failure neither pos nor out
    // changes.
    if (text.size() - pos < static_cast<std::size_t>(count)) return false;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += count;
    out = value;
    return true;
}

// Consumes the character only on a match, so ParseIso can use it both to demand a separator and to
// probe for an optional one.
bool ReadChar(std::string_view text, std::size_t& pos, char expected) {
    if (pos >= text.size() || text[pos] != expected) return false;
    ++pos;
    return true;
}

}  // namespace

// --- Construction

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : DateTime(Require(TryCreate(ticks, kind))) {}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(Require(TryCreate(year, month, day, kind))) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(Require(TryCreate(year, month, day, hour, minute, second, kind))) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : DateTime(Require(TryCreate(year, month, day, hour, minute, second, millisecond, kind))) {}

std::optional<DateTime> DateTime::TryCreate(std::int64_t ticks, DateTimeKind kind) {
    // The kind is checked too, since an enum can hold a value cast from any integer in its range.
    if (ticks < 0 || ticks > kLastTick || !ValidKind(kind)) return std::nullopt;
    return DateTime(ticks, kind, Unchecked{});
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, DateTimeKind kind) {
    return TryCreate(year, month, day, 0, 0, 0, 0, kind);
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            DateTimeKind kind) {
    return TryCreate(year, month, day, hour, minute, second, 0, kind);
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
    const auto ticks = TicksFromParts(year, month, day, hour, minute, second, millisecond);
    if (!ticks || !ValidKind(kind)) return std::nullopt;
    return DateTime(*ticks, kind, Unchecked{});
}

// --- Calendar rules

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw std::out_of_range("DateTime::IsLeapYear: the year must be 1 to 9999");
    return Leap(year);
}

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > 9999) throw std::out_of_range("DateTime::DaysInMonth: the year must be 1 to 9999");
    if (month < 1 || month > 12) throw std::out_of_range("DateTime::DaysInMonth: the month must be 1 to 12");
    const auto& table = DaysToMonth(year);
    return table[month] - table[month - 1];
}

// --- Parts

int DateTime::Year() const {
    // The date getters each redo the whole conversion; ToIsoString calls CivilFromTicks once
    // because it needs several parts.
    return CivilFromTicks(ticks_).year;
}
int DateTime::Month() const {
    return CivilFromTicks(ticks_).month;
}
int DateTime::Day() const {
    return CivilFromTicks(ticks_).day;
}
int DateTime::DayOfYear() const {
    return CivilFromTicks(ticks_).dayOfYear;
}
int DateTime::Hour() const {
    // Tick 0 is a midnight, so the time parts need only division and remainder, not the calendar.
    return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
}

// The cast relies on the enum counting from Sunday as 0: day number 0 gives 1, Monday.
engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % kTicksPerDay, kind_, Unchecked{});
}

TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(ticks_ % kTicksPerDay);
}

// --- Arithmetic

DateTime DateTime::AddTicks(std::int64_t value) const {
    // Compares against the room left on each side before adding, because the sum itself could
    // overflow.
    if (value > kLastTick - ticks_ || value < -ticks_) ThrowOutOfCalendar();
    return DateTime(ticks_ + value, kind_, Unchecked{});
}

DateTime DateTime::Add(TimeSpan value) const {
    return AddTicks(value.Ticks());
}

DateTime DateTime::Subtract(TimeSpan value) const {
    // Not AddTicks(-value): TimeSpan::MinValue has no negation.
    const std::int64_t delta = value.Ticks();
    if (delta > ticks_ || delta < ticks_ - kLastTick) ThrowOutOfCalendar();
    return DateTime(ticks_ - delta, kind_, Unchecked{});
}

TimeSpan DateTime::Subtract(DateTime other) const {
    // Kinds are ignored: a Local minus a Utc value is off by the local offset unless one is
    // converted first.
    return TimeSpan(ticks_ - other.ticks_);
}

namespace {

// Rounds half away from zero to whole milliseconds, as the runtime does; NaN fails both comparisons and throws.
std::int64_t RoundedMillis(double value, double millisecondsPerUnit) {
    // The cast below truncates toward zero, so half a unit is added away from zero first: -1.5 ms
    // becomes -2, and 0.4 ms becomes 0.
    const double millis = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    // Must precede the cast, which is undefined for a double outside the integer's range. The
    // bound also keeps the callers' multiplication into ticks from overflowing; AddTicks then
    // makes the exact calendar check.
    if (!(millis > -static_cast<double>(kMaxMillis) && millis < static_cast<double>(kMaxMillis))) {
        ThrowOutOfCalendar();
    }
    return static_cast<std::int64_t>(millis);
}

}  // namespace

DateTime DateTime::AddMilliseconds(double value) const {
    return AddTicks(RoundedMillis(value, 1) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double value) const {
    return AddTicks(RoundedMillis(value, 1'000) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddMinutes(double value) const {
    return AddTicks(RoundedMillis(value, 60'000) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddHours(double value) const {
    return AddTicks(RoundedMillis(value, 3'600'000) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddDays(double value) const {
    return AddTicks(RoundedMillis(value, 86'400'000) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMonths(int months) const {
    // Bounds the arithmetic below; anything larger leaves the calendar anyway.
    if (months < -120'000 || months > 120'000) ThrowOutOfCalendar();
    const CivilDate date = CivilFromTicks(ticks_);
    // Months counted from January of the current year as 0, negative for earlier years.
    const int index = date.month - 1 + months;
    int year = date.year;
    int month = 0;
    if (index >= 0) {
        month = index % 12 + 1;
        year += index / 12;
    } else {
        // Integer division truncates toward zero, so negative indexes need their own formula.
        // March minus 5 months has index -3: month 12 + (-2) % 12 = 10, year + (-14) / 12 = -1,
        // October of the year before.
        month = 12 + (index + 1) % 12;
        year += (index - 11) / 12;
    }
    if (year < 1 || year > 9999) ThrowOutOfCalendar();
    // A day the target month lacks becomes its last day: 31 January plus one month is 28 or 29
    // February. Going back a month then gives the 28th or 29th, not the 31st.
    const int day = std::min(date.day, DaysInMonth(year, month));
    // The optional holds a value here, as the year was checked, the month is 1 to 12 and the day
    // was capped.
    const std::int64_t midnight = *TicksFromParts(year, month, day, 0, 0, 0, 0);
    return DateTime(midnight + ticks_ % kTicksPerDay, kind_, Unchecked{});
}

DateTime DateTime::AddYears(int years) const {
    // Keeps the product from overflowing and matches the limit in AddMonths, 10,000 * 12 =
    // 120,000. 29 February lands on the 28th in a common year.
    if (years < -10'000 || years > 10'000) ThrowOutOfCalendar();
    return AddMonths(years * 12);
}

// --- Time zones

void DateTime::SetLocalOffset(TimeSpan offset) {
    // ToIsoString writes whole minutes only, so anything finer could not be read back.
    if (offset.Ticks() % TimeSpan::TicksPerMinute != 0 || offset.Ticks() > kMaxOffsetTicks ||
        offset.Ticks() < -kMaxOffsetTicks) {
        throw std::out_of_range("DateTime::SetLocalOffset: the offset must be whole minutes within 14 hours of UTC");
    }
    // Values already made keep their ticks; only later conversions and text see the new offset.
    // Relaxed order is enough because no other data is published with it.
    gLocalOffsetTicks.store(offset.Ticks(), std::memory_order_relaxed);
}

TimeSpan DateTime::LocalOffset() {
    return TimeSpan(gLocalOffsetTicks.load(std::memory_order_relaxed));
}

// An Unspecified value counts as local here but as UTC in ToLocalTime. With an offset of +2 hours,
// an Unspecified 12:00 becomes 10:00 Utc or 14:00 Local.
DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(ClampTicks(ticks_ - LocalOffset().Ticks()), DateTimeKind::Utc, Unchecked{});
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(ClampTicks(ticks_ + LocalOffset().Ticks()), DateTimeKind::Local, Unchecked{});
}

// --- Text

std::string DateTime::ToIsoString() const {
    const CivilDate date = CivilFromTicks(ticks_);
    // Date, time and seven fraction digits take 27 characters, and an offset adds 6 more.
    char buffer[40];
    int length =
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07d", date.year, date.month, date.day,
                      Hour(), Minute(), Second(), static_cast<int>(ticks_ % TimeSpan::TicksPerSecond));
    if (kind_ == DateTimeKind::Utc) {
        std::snprintf(buffer + length, sizeof buffer - length, "Z");
    } else if (kind_ == DateTimeKind::Local) {
        const std::int64_t offsetMinutes = LocalOffset().Ticks() / TimeSpan::TicksPerMinute;
        // Splitting the magnitude keeps the sign out of both fields: -90 minutes is written as
        // -01:30.
        const std::int64_t magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
        std::snprintf(buffer + length, sizeof buffer - length, "%c%02d:%02d", offsetMinutes < 0 ? '-' : '+',
                      static_cast<int>(magnitude / 60), static_cast<int>(magnitude % 60));
    }
    return buffer;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, pos, 4, year) || !ReadChar(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
        !ReadChar(text, pos, '-') || !ReadDigits(text, pos, 2, day) || !ReadChar(text, pos, 'T') ||
        !ReadDigits(text, pos, 2, hour) || !ReadChar(text, pos, ':') || !ReadDigits(text, pos, 2, minute) ||
        !ReadChar(text, pos, ':') || !ReadDigits(text, pos, 2, second)) {
        return std::nullopt;
    }

    std::int64_t fraction = 0;
    if (ReadChar(text, pos, '.')) {
        int digits = 0;
        int digit = 0;
        // Stops after seven digits, one per tick position; an eighth stays unread and fails the
        // end-of-text check.
        while (digits < 7 && ReadDigits(text, pos, 1, digit)) {
            fraction = fraction * 10 + digit;
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        // Scales a short fraction to ticks: ".25" reads as 25 and becomes 2500000.
        for (int i = digits; i < 7; ++i) fraction *= 10;
    }

    DateTimeKind kind = DateTimeKind::Unspecified;
    std::int64_t offsetTicks = 0;
    if (ReadChar(text, pos, 'Z')) {
        kind = DateTimeKind::Utc;
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        const bool negative = text[pos] == '-';
        ++pos;
        int offsetHours = 0, offsetMinutes = 0;
        if (!ReadDigits(text, pos, 2, offsetHours) || !ReadChar(text, pos, ':') ||
            !ReadDigits(text, pos, 2, offsetMinutes) || offsetMinutes > 59) {
            return std::nullopt;
        }
        offsetTicks = offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute;
        // The same 14-hour limit as SetLocalOffset, so +14:00 is accepted and +14:01 is not.
        if (offsetTicks > kMaxOffsetTicks) return std::nullopt;
        if (negative) offsetTicks = -offsetTicks;
        kind = DateTimeKind::Local;
    }
    // Leftover characters refuse the whole text, so a valid date followed by anything else is not
    // accepted.
    if (pos != text.size()) return std::nullopt;

    // The fraction is added afterwards because this function takes nothing finer than
    // milliseconds. For a text of 12:00 at +02:00 read under a local offset of +01:00, the sum
    // below gives 12 - 2 + 1, 11:00 Local.
    const auto whole = TicksFromParts(year, month, day, hour, minute, second, 0);
    if (!whole) return std::nullopt;
    // Straight from the written offset to the current one: a value near either end written and read under the same
    // offset must not fail on a UTC instant that is momentarily outside the calendar.
    return TryCreate(*whole + fraction - offsetTicks + (kind == DateTimeKind::Local ? LocalOffset().Ticks() : 0), kind);
}

std::ostream& operator<<(std::ostream& out, DateTime value) {
    return out << value.ToIsoString();
}

}  // namespace engine
