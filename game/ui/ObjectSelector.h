#pragma once
// Finds the nearest object of a layer around its own object: the colliders of targetLayer
// within detectionRadius (a broad-phase query), and of those the one whose object stands
// nearest; the first found keeps a tie.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace game {

class ObjectSelector : public engine::Component {
public:
    std::uint32_t targetLayer = 0;  // layer mask (Layers::GetMask)
    float detectionRadius = 10;     // world units

    // The nearest object's transform, or null when none is in reach.
    engine::Transform* FindClosestObject();

private:
    std::vector<engine::Collider2D*> scratch_;
};

}  // namespace game
