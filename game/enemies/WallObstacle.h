#pragma once
// A wall inside the level: an edge collider tagged "Obstacle" that blocks the hero and the
// swarm (and turns a rolling hedgehog back). EnableCollider and DisableCollider switch it for
// the level's own events; its look dims while it is open so the player can see the way.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class EdgeCollider2D;
namespace render {
class SpriteRenderer;
}
}  // namespace engine

namespace game {

class WallObstacle : public engine::Component {
public:
    engine::Ref<engine::render::SpriteRenderer> look;  // optional

    void Awake() override;
    void EnableCollider();
    void DisableCollider();
    bool IsClosed() const;

    bool Call(std::string_view op) override {
        return CallByName(this, op, {{"EnableCollider", &WallObstacle::EnableCollider},
                                     {"DisableCollider", &WallObstacle::DisableCollider}});
    }

private:
    void Show(bool closed);
    engine::Ref<engine::EdgeCollider2D> edge_;
};

}  // namespace game
