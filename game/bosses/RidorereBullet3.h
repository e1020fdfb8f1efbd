#pragma once
// The thorn Ridorere sprays in its rampage: it flies at the speed its phase gave its body,
// hurts the hero it touches for a fixed 25 and is gone, breaks on walls and rocks, and fades
// out over its last fadeDuration seconds before it removes itself.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
namespace render {
class ParticleSystem;
class SpriteRenderer;
}  // namespace render
}  // namespace engine

namespace game {

class RidorereBullet3 : public engine::Component {
public:
    static constexpr int kDamage = 25;

    float lifeTime = 4;        // seconds
    float fadeDuration = 1;    // seconds at the end
    engine::Ref<engine::render::ParticleSystem> trailEffect;
    float fadeStartTime = 0;   // seconds after creation

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void Spend();

    engine::Ref<engine::render::SpriteRenderer> sprite_;
    engine::Color colour_ = engine::Color::White();
    float age_ = 0;
    bool spent_ = false;
};

}  // namespace game
