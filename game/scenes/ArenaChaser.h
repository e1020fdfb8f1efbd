#pragma once
// A stand-in insect of the test arena: a dynamic body on the "Enemy" layer, tagged "Enemy",
// that runs at the hero each physics step and shoves its neighbours. Built by the template
// "ArenaChaser"; real enemies and spawners replace it in the levels.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Body2D;
namespace render {
class SpriteRenderer;
}
}  // namespace engine

namespace game {

class ArenaChaser : public engine::Component {
public:
    float moveSpeed = 2.4f;  // world units per second
    engine::Ref<engine::SceneObject> target;  // the hero, found on the first frame when unset

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Body2D* body_ = nullptr;
    engine::render::SpriteRenderer* sprite_ = nullptr;
};

inline constexpr const char* kArenaChaserTemplate = "ArenaChaser";
void RegisterArenaChaserTemplate();

}  // namespace game
