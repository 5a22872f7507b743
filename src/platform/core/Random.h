#pragma once

#include <cstdint>

namespace engine {

struct Vector2;
struct Vector3;

// The four words of a Random's xorshift128 state, for saving and restoring a sequence.
struct RandomState {
    std::uint32_t s0 = 0;
    std::uint32_t s1 = 0;
    std::uint32_t s2 = 0;
    std::uint32_t s3 = 0;

    friend bool operator==(const RandomState&, const RandomState&) = default;
};

// The engine's seedable random source (the engine owns the instance). A xorshift128 generator with all the
// arithmetic written out here, so a seed gives the same sequence with every compiler and standard library.
class Random {
public:
    explicit Random(int seed = 0);

    // --- Seeding and state
    void InitState(int seed);
    RandomState State() const { return state_; }
    // An all-zero state would only ever produce zeros: it throws std::invalid_argument and changes nothing.
    void SetState(const RandomState& state);

    // --- Draws
    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform in [min, max], both ends included; the bounds may come in either order.
    float Range(float min, float max);
    // Uniform in [min, max) without modulo bias; min when max <= min.
    int Range(int min, int max);

    // --- Geometry (rejection sampling, so only exactly rounded float operations are involved)
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    Vector2 InsideUnitCircle();

private:
    std::uint32_t NextUInt();

    RandomState state_;
};

}  // namespace engine
