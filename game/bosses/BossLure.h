#pragma once
// Marks a boss that has shut itself away until the hero comes close (the grub curled up and
// shielded in its hole): what a player reads as "walk up to draw it out, then get clear". It
// is switched on only while the boss waits. The autoplay player walks up to an enabled lure
// instead of keeping its distance from that boss.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class BossLure : public engine::Component {
public:
    float radius = 2;  // world units the hero must come within

    engine::Vec2 Centre() const { return GetTransform().Position().xy(); }
};

}  // namespace game
