#pragma once
// One of Dadadad's water beams: a straight jet `length` units long along its own -y axis,
// `width` wide, its texture streaming outwards, with a trigger box over it. A hero who enters
// it takes `damage` once; standing in it costs nothing more, stepping out and back in costs
// it again. It removes itself after kLifetime.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider2D;
namespace render {
class LineRenderer;
}
}  // namespace engine

namespace game {

class WaterBeamController : public engine::Component {
public:
    static constexpr float kLifetime = 2.75f;  // seconds of game time

    float length = 20;        // world units
    float width = 1;          // world units
    float scrollSpeed = 7;    // texture tiles per second
    int damage = 10;
    std::uint32_t playerLayer = 0;  // "Player" when 0
    engine::Ref<engine::render::LineRenderer> lineRenderer;
    engine::Ref<engine::BoxCollider2D> boxCollider;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
