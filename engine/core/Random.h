#pragma once
// The one seeded generator of the game: the same seed and inputs give the same run.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Random {
public:
    static void InitState(std::uint64_t seed);
    static std::uint64_t Seed();

    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    static float Value();
    static Vec2 InsideUnitCircle();
    static Vec3 InsideUnitSphere();

    // Raw 64-bit draw, for shuffles and hashes.
    static std::uint64_t Next();
};

}  // namespace engine
