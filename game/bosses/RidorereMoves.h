#pragma once
// The two moves Ridorere's scuttle and its insect swarms share: a random heading, and the
// bounce off a wall.
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace game {

// A random point of the unit disc made a unit vector (zero at the very centre).
inline engine::Vec2 RandomHeading() {
    const engine::Vec2 d = engine::Random::InsideUnitCircle();
    return d.Magnitude() < 0.00001f ? engine::Vec2{} : d.Normalized();
}

// The heading mirrored on a contact normal (d − 2(d·n)n), as a unit vector. The normal points
// from the wall at the mover; a mover already leaving the wall keeps its heading.
inline engine::Vec2 BounceOff(engine::Vec2 heading, engine::Vec2 normal) {
    const float into = engine::Vec2::Dot(heading, normal);
    if (into >= 0) return heading;
    const engine::Vec2 d = heading - normal * (2 * into);
    return d.Magnitude() < 0.00001f ? engine::Vec2{} : d.Normalized();
}

}  // namespace game
