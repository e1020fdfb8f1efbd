/*
 * One process-wide state feeds the draws: Next advances it, and the integer, float and vector
 * helpers are built on Next. Results therefore depend on call order, and one extra draw changes
 * what follows. InitState replaces the whole state; until then fixed starting words are used, so
 * unseeded runs repeat too.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {

// xoshiro256** seeded through splitmix64: fast, small state, good statistical quality.
struct State {
    std::uint64_t seed = 0;
    // The words must not all be zero, or the generator would yield zero forever.
    std::uint64_t s[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 1};
};

State& S() {
    static State state;
    return state;
}

std::uint64_t SplitMix(std::uint64_t& x) {
    // x advances through the reference, so successive calls give InitState different words from
    // one seed.
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::InitState(std::uint64_t seed) {
    State& st = S();
    st.seed = seed;
    std::uint64_t x = seed;
    for (auto& word : st.s) word = SplitMix(x);
}

std::uint64_t Random::Seed() { return S().seed; }

std::uint64_t Random::Next() {
    auto& s = S().s;
    // Taken from the old state, before the steps below change it; their order matters too.
    const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, because the span can exceed an int: INT_MIN to INT_MAX is 4294967295.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Range(-2, 3) has span 5, so offsets 0..4 give -2..2.
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Next() % span));
}

float Random::Value() {
    // 24 random bits over [0, 2^24] inclusive of both ends.
    return static_cast<float>(Next() % ((1u << 24) + 1)) / static_cast<float>(1u << 24);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

Vec2 Random::InsideUnitCircle() {
    for (;;) {
        // Points outside the circle are redrawn, which keeps the spread even. About 79% pass, so
        // the number of draws varies. Braces evaluate left to right, so x takes the first draw.
        Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        // The same rejection in a cube, where about 52% pass.
        Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

}  // namespace engine
