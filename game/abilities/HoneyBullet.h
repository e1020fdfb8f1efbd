#pragma once
// The honey pot's lobbed blob: it flies a fixed arc from where it was made to a point (an
// enemy's position when it was aimed, not followed), then splashes: every enemy and boss within
// damageRadius of the landing point takes the hit and is pushed away from it.
//
// SplashHoney is the splash all honey shots share (the turret's and the gun's add the slow).
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "game/abilities/StrikeEffects.h"

namespace engine {
class Collider2D;
class SceneObject;
namespace render {
class ParticleSystem;
}
}  // namespace engine

namespace game {

struct HoneySplash {
    engine::Vec2 centre;
    float radius = 1;        // world units
    int damage = 10;
    float knockback = 50;    // impulse away from the centre
    bool slows = false;      // ground enemies also get the honey slow
    engine::SceneObject* source = nullptr;
};
// Enemies (by tag "Enemy") take the hit and the push; bosses (tag "Boss") take it on every
// boss controller of theirs. Returns how many things were struck.
int SplashHoney(const HoneySplash& splash, std::vector<engine::Collider2D*>& scratch);
// Whether honey bursts on it: tagged "Enemy" or "Boss".
bool IsHoneyTarget(const engine::Collider2D& c);
// The hero a summon works around: `cached` when set, else the first object tagged "Player"
// (kept in `cached`); null without one.
engine::SceneObject* TheHero(engine::Ref<engine::SceneObject>& cached);
// The layers a honey splash searches.
std::uint32_t HoneyTargetLayers();

class HoneyBullet : public engine::Component {
public:
    float speed = 5;            // world units per second along the arc
    float arcHeight = 2;        // world units at the middle of the arc
    float damageRadius = 1;
    int damage = 10;
    float knockbackForce = 50;
    engine::ObjectTemplate impactEffect;  // removed after kImpactSeconds
    engine::Ref<engine::render::ParticleSystem> trail;  // optional

    engine::Vec2 startPosition{}, targetPosition{};
    float t = 0;           // 0 at the start, 1 at the landing
    float arcLength = 0;   // world units
    bool initialized = false;

    static constexpr int kArcSegments = 20;
    static constexpr float kImpactSeconds = 0.4f;

    // None: the blob removes itself. Otherwise it aims at where the enemy stands now.
    void Initialize(engine::SceneObject* targetEnemy);
    void Initialize(engine::Vec2 targetPos);

    // The point of the arc at parameter s in [0, 1].
    static engine::Vec2 ArcPoint(engine::Vec2 from, engine::Vec2 to, float height, float s);
    // The arc's length measured as a polyline of `segments` straight pieces.
    static float EstimateArcLength(engine::Vec2 from, engine::Vec2 to, float height, int segments = kArcSegments);

    void Update() override;
    void OnReuse() override;

private:
    void Land();
    std::vector<engine::Collider2D*> scratch_;
};

}  // namespace game
