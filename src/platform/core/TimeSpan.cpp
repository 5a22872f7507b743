/*
 * Builds, combines and prints durations held as one signed 64-bit tick count. Whole-number parts
 * are summed in seconds or milliseconds and fractional amounts go through one rounding helper;
 * both are checked against the tick range before being scaled to ticks. Arithmetic tests its
 * operands before computing, because signed overflow is undefined in C++, so a result that does
 * not fit throws and leaves the operands unchanged.
 */
#include "platform/core/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace engine {

namespace {

constexpr std::int64_t kMaxTicks = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMinTicks = std::numeric_limits<std::int64_t>::min();

// The runtime rounds half away from zero to whole milliseconds before converting to ticks, so sub-millisecond parts
// of a double are lost; durations computed by the game depend on that.
TimeSpan Interval(double value, double millisecondsPerUnit) {
    if (std::isnan(value)) throw std::invalid_argument("TimeSpan: the value is not a number");
    // Adding half a unit away from zero lets the truncating cast below do the rounding:
    // FromSeconds(0.0625) gives 62.5 + 0.5 = 63 ms, and -0.0625 gives -63 ms.
    const double millis = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    constexpr double kMaxMillis = static_cast<double>(kMaxTicks / TimeSpan::TicksPerMillisecond);
    constexpr double kMinMillis = static_cast<double>(kMinTicks / TimeSpan::TicksPerMillisecond);
    // Must come before the cast, since converting an out-of-range double to an integer is
    // undefined. Infinities pass the NaN test and are caught here. Both limits are below 2^53 in
    // size, so they are exact as doubles.
    if (millis > kMaxMillis || millis < kMinMillis) throw std::overflow_error("TimeSpan: the duration is too long");
    return TimeSpan(static_cast<std::int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) {
    const std::int64_t total = std::int64_t{hours} * 3600 + std::int64_t{minutes} * 60 + seconds;
    // Dividing the limit instead of multiplying the total keeps the test itself from overflowing.
    // Large int hours do reach it: the limit is 922,337,203,685 seconds, so 256,204,779 hours
    // throw.
    if (total > kMaxTicks / TicksPerSecond || total < kMinTicks / TicksPerSecond) {
        throw std::out_of_range("TimeSpan: the duration is too long");
    }
    ticks_ = total * TicksPerSecond;
}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Cannot overflow: int days in milliseconds stay below 2^58.
    const std::int64_t totalMillis =
        (std::int64_t{days} * 86'400 + std::int64_t{hours} * 3600 + std::int64_t{minutes} * 60 + seconds) * 1000 +
        milliseconds;
    if (totalMillis > kMaxTicks / TicksPerMillisecond || totalMillis < kMinTicks / TicksPerMillisecond) {
        throw std::out_of_range("TimeSpan: the duration is too long");
    }
    ticks_ = totalMillis * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromMilliseconds(double value) {
    return Interval(value, 1);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return Interval(value, 1'000);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return Interval(value, 60'000);
}
TimeSpan TimeSpan::FromHours(double value) {
    return Interval(value, 3'600'000);
}
TimeSpan TimeSpan::FromDays(double value) {
    return Interval(value, 86'400'000);
}

// Unlike Days(), the totals keep the fraction: 36 hours give 1.5 here and 1 there. Beyond 2^53
// ticks, about 28 years, the conversion to double may round the last ticks.
double TimeSpan::TotalDays() const {
    return static_cast<double>(ticks_) / TicksPerDay;
}
double TimeSpan::TotalHours() const {
    return static_cast<double>(ticks_) / TicksPerHour;
}
double TimeSpan::TotalMinutes() const {
    return static_cast<double>(ticks_) / TicksPerMinute;
}
double TimeSpan::TotalSeconds() const {
    return static_cast<double>(ticks_) / TicksPerSecond;
}
double TimeSpan::TotalMilliseconds() const {
    return static_cast<double>(ticks_) / TicksPerMillisecond;
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    const std::int64_t b = other.ticks_;
    // The sign of b picks the only limit that can be crossed, and also keeps the limit minus b
    // within range.
    if ((b > 0 && ticks_ > kMaxTicks - b) || (b < 0 && ticks_ < kMinTicks - b)) {
        throw std::overflow_error("TimeSpan: the duration is too long");
    }
    return TimeSpan(ticks_ + b);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    const std::int64_t b = other.ticks_;
    // Not written as Add(other.Negate()), because Negate throws for MinValue although -1 tick
    // minus MinValue fits: it is exactly MaxValue.
    if ((b < 0 && ticks_ > kMaxTicks + b) || (b > 0 && ticks_ < kMinTicks + b)) {
        throw std::overflow_error("TimeSpan: the duration is too long");
    }
    return TimeSpan(ticks_ - b);
}

TimeSpan TimeSpan::Duration() const {
    // The range has one more negative value than positive ones, so MinValue has no positive
    // counterpart.
    if (ticks_ == kMinTicks) throw std::overflow_error("TimeSpan: the duration of MinValue does not fit");
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::Negate() const {
    if (ticks_ == kMinTicks) throw std::overflow_error("TimeSpan: MinValue cannot be negated");
    return TimeSpan(-ticks_);
}

std::string TimeSpan::ToString() const {
    // Unsigned magnitude, so that MinValue prints too.
    const std::uint64_t magnitude =
        ticks_ < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
    const auto perDay = static_cast<std::uint64_t>(TicksPerDay);
    const auto perSecond = static_cast<std::uint64_t>(TicksPerSecond);
    const std::uint64_t days = magnitude / perDay;
    const std::uint64_t secondsOfDay = magnitude % perDay / perSecond;
    // A day is a whole number of seconds, so the remainder can be taken from the full magnitude.
    // For -15,000,000 ticks, secondsOfDay is 1 and fraction 5,000,000, printed as
    // "-00:00:01.5000000".
    const std::uint64_t fraction = magnitude % perSecond;

    // The longest text, that of MinValue, has 26 characters, so length stays below the buffer size
    // and the subtractions below cannot wrap.
    char buffer[48];
    int length = std::snprintf(buffer, sizeof buffer, "%s", ticks_ < 0 ? "-" : "");
    if (days != 0) {
        length +=
            std::snprintf(buffer + length, sizeof buffer - length, "%llu.", static_cast<unsigned long long>(days));
    }
    length += std::snprintf(buffer + length, sizeof buffer - length, "%02u:%02u:%02u",
                            static_cast<unsigned>(secondsOfDay / 3600), static_cast<unsigned>(secondsOfDay / 60 % 60),
                            static_cast<unsigned>(secondsOfDay % 60));
    if (fraction != 0) {
        std::snprintf(buffer + length, sizeof buffer - length, ".%07u", static_cast<unsigned>(fraction));
    }
    return buffer;
}

std::ostream& operator<<(std::ostream& out, TimeSpan value) {
    return out << value.ToString();
}

}  // namespace engine
