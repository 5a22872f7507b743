#include "platform/core/Random.h"

#include <stdexcept>

namespace engine {

namespace {

// splitmix64: spreads neighbouring seeds over the whole state, so seeds 1 and 2 start far apart.
std::uint64_t SplitMix64(std::uint64_t& x) {
    x += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

bool IsZero(const RandomState& state) {
    return (state.s0 | state.s1 | state.s2 | state.s3) == 0;
}

}  // namespace

Random::Random(int seed) {
    InitState(seed);
}

void Random::InitState(int seed) {
    std::uint64_t x = static_cast<std::uint32_t>(seed);
    const std::uint64_t a = SplitMix64(x);
    const std::uint64_t b = SplitMix64(x);
    state_.s0 = static_cast<std::uint32_t>(a);
    state_.s1 = static_cast<std::uint32_t>(a >> 32);
    state_.s2 = static_cast<std::uint32_t>(b);
    state_.s3 = static_cast<std::uint32_t>(b >> 32);
    // No 32-bit seed is known to reach zero; the guard makes sure none ever sticks the generator.
    if (IsZero(state_)) state_.s3 = 0x6C078965u;
}

void Random::SetState(const RandomState& state) {
    if (IsZero(state)) throw std::invalid_argument("Random::SetState: an all-zero state is not a valid state");
    state_ = state;
}

std::uint32_t Random::NextUInt() {
    std::uint32_t t = state_.s0;
    t ^= t << 11;
    t ^= t >> 8;
    state_.s0 = state_.s1;
    state_.s1 = state_.s2;
    state_.s2 = state_.s3;
    state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t;
    return state_.s3;
}

float Random::Value() {
    // 24 bits fit a float exactly, and dividing by 2^24 - 1 rather than 2^24 makes 1 reachable.
    return static_cast<float>(NextUInt() >> 8) / 16'777'215.0f;
}

float Random::Range(float min, float max) {
    if (min > max) {
        const float swap = min;
        min = max;
        max = swap;
    }
    const float t = Value();
    // This form gives both bounds exactly at t = 0 and 1 and cannot overflow between them; the clamp catches the
    // last rounding step. NaN bounds stay NaN, so a bad range shows instead of passing as a number.
    const float value = (1.0f - t) * min + t * max;
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Draws at or above the largest multiple of span would favour the low results.
    const std::uint64_t accepted = (std::uint64_t{1} << 32) / span * span;
    std::uint64_t draw = NextUInt();
    while (draw >= accepted) draw = NextUInt();
    return static_cast<int>(std::int64_t{min} + static_cast<std::int64_t>(draw % span));
}

}  // namespace engine
