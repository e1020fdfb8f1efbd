#pragma once
// Scrolls the picture of a background sprite: each frame its material's texture offset becomes
// (0, game time x scrollSpeed), so the texture drifts down and wraps (the sprite's rectangle
// itself stays put). It stands still while the game is paused.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::render {
class SpriteRenderer;
}

namespace game {

class MeshScroller : public engine::Component {
public:
    float scrollSpeed = 0.5f;  // textures per second of game time
    engine::Ref<engine::render::SpriteRenderer> meshMaterial;  // the renderer whose material scrolls; its own when not set

    void Start() override;
    void Update() override;
};

}  // namespace game
