#pragma once
// What the four clouds of the smoke skills share: a cloud fades in over two seconds, then
// hurts every enemy within damageRadius of its centre once a second (abilityDuration - 2
// ticks), moving its own way meanwhile, and fades out. Clouds that count kills make every
// stenchBangEvery-th enemy that dies inside them burst.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider2D;
class SceneObject;
namespace render {
class SpriteRenderer;
}
}  // namespace engine

namespace game {

class SmokeCloud : public engine::Component {
public:
    float damageRadius = 1;      // world units around the centre
    float abilityDuration = 15;  // seconds; the ticks run to abilityDuration - 2
    int damagePerSecond = 1;
    float fadeInDuration = 2;    // seconds
    float fadeOutDuration = 1;   // seconds
    int stenchBangEvery = 0;     // every Nth kill inside bursts; 0: no kill counting
    int enemiesKilledInCloud = 0;
    int ticks = 0;               // damage ticks dealt so far

    static constexpr float kFadeInDuration = 2;

    engine::Routine FadeInAndStartEffect();
    engine::Routine SmokeEffect();
    engine::Routine FadeOutAndDestroy();
    // One damage tick on every enemy in reach.
    void DealDamage();
    void CheckAndTriggerStenchBang(engine::SceneObject& enemy);
    bool IsActive() const { return active_; }

    void Start() override;
    void Update() override;

protected:
    // Where the cloud hurts from (the twister's swirl sits above it).
    virtual engine::Vec2 Centre() const;
    // Called each frame while active and ticking (ticks below abilityDuration).
    virtual void Move(float /*dt*/) {}
    // Started with the damage routine; the twister ends its life from here.
    virtual void StartMovement() {}
    // Whether the end of the ticks starts the fade-out.
    virtual bool FadesWhenTicksEnd() const { return true; }
    void SetAlpha(float alpha);
    void BeginFadeOut();

private:
    engine::Ref<engine::render::SpriteRenderer> sprite_;
    bool active_ = false, fading_ = false;
    std::vector<engine::Collider2D*> scratch_;
};

}  // namespace game
