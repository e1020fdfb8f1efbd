#pragma once
// A sticky web on the ground where a web ball burst: it fades in over fadeInDuration, lies for
// lifetime − fadeDuration, fades out over fadeDuration and is gone. The hero moves slowly while
// standing in it. The slow never outlives the web: when the web goes with the hero still on
// it, it lets the hero go itself rather than wait for the physics to report the exit.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/player/PlayerMovement.h"

namespace engine {
class Collider2D;
namespace render {
class SpriteRenderer;
}
}  // namespace engine

namespace game {

class RidorereWeb : public engine::Component {
public:
    float lifetime = 6;         // seconds, with the fade out but not the fade in
    float fadeDuration = 2;     // seconds
    float fadeInDuration = 1;   // seconds

    // Seconds from creation to removal.
    float TotalSeconds() const { return fadeInDuration + lifetime; }
    // The web's alpha `age` seconds after creation.
    float AlphaAt(float age) const;
    bool HoldsHero() const { return heldHero_.Get() != nullptr; }

    void Awake() override;
    void Start() override;
    void OnReuse() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    void Release();

    engine::Ref<engine::render::SpriteRenderer> sprite_;
    engine::Color colour_ = engine::Color::White();
    float age_ = 0;
    int heroColliders_ = 0;  // the hero's colliders inside: a hero with two leaves once
    engine::Ref<PlayerMovement> heldHero_;
    std::vector<engine::Collider2D*> covered_;
};

}  // namespace game
