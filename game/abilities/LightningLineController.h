#pragma once
// The hero's lightning bolt: a two-point line that follows its two ends every frame (from just
// above the hero's start point to the target) and flips through its frames at fps frames per
// second, so the bolt crackles while it lasts. Without both ends it shows nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class SceneObject;
namespace render {
class LineRenderer;
}
}  // namespace engine

namespace game {

class LightningLineController : public engine::Component {
public:
    engine::Ref<engine::render::LineRenderer> lineRenderer;
    std::vector<engine::render::Sprite> textures;  // the animation frames
    int animationStep = 0;
    float fps = 30;            // frames per second
    float fpsCounter = 0;      // seconds since the last frame change
    engine::Ref<engine::SceneObject> start, target;
    engine::Vec2 lightningOffset{0, 0.7f};  // world units above the start

    void AssignTarget(engine::SceneObject* newStart, engine::SceneObject* newTarget);

    void Awake() override;
    // From the pool: no ends, and the crackle starts again from its first frame.
    void OnReuse() override;
    void Update() override;
};

}  // namespace game
