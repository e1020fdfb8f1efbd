#pragma once

namespace engine {

struct Noise {
    // Smooth 2D gradient noise in 0..1 (about 0.5 at integer lattice points).
    static float Perlin(float x, float y);
};

}  // namespace engine
