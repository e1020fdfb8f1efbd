#pragma once
// Marks a patch of ground a boss is about to strike or has set burning (a landing mark, a
// burning footprint): what a player reads as "get out of there". The autoplay player keeps
// out of every marked circle.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class BossHazardMark : public engine::Component {
public:
    float radius = 1;        // world units
    engine::Vec2 offset{};   // world units from the object's position to the circle's centre

    engine::Vec2 Centre() const { return GetTransform().Position().xy() + offset; }
};

}  // namespace game
