#pragma once
// One bird's flight: straight from its start to its end at `speed`, removed on arrival
// (raising onReachedTarget first). On the way, every enemy or boss collider within kHitRadius
// takes one hit per flight (10, doubled by the scream skill, plus 5 with the couple skill) and
// a push away from the bird. With the scream skill, ground enemies within panicRadius panic,
// each at most once per panicCooldown seconds of this bird; flyers and bosses never do. With
// the mine skill the bird drops one mine somewhere along the way.
#include <unordered_map>
#include <unordered_set>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider2D;
namespace audio {
class AudioSource;
}
}  // namespace engine

namespace game {

class BirdMovement : public engine::Component {
public:
    float speed = 5;            // world units per second
    int baseDamage = 10;
    float knockbackForce = 50;  // impulse on each enemy hit
    std::uint32_t enemyLayer = 0;  // layer mask searched for enemies and bosses
    engine::ObjectTemplate hitEffect;   // at each hit, removed after kHitEffectSeconds
    engine::ObjectTemplate minePrefab;  // dropped with the mine skill
    engine::Ref<engine::audio::AudioSource> screamSound;  // played at a hit; optional
    float panicRadius = 2;      // world units
    float panicCooldown = 2;    // seconds before this bird panics the same enemy again

    engine::Vec2 startPosition{}, endPosition{};
    bool isFlying = true;
    int damage = 10;

    static constexpr float kHitRadius = 0.5f;
    static constexpr float kArriveDistance = 0.1f;
    static constexpr float kHitEffectSeconds = 0.41f;
    static constexpr float kMineDropEarliest = 0.5f, kMineDropLatest = 3;  // seconds after the start

    engine::Event<> onReachedTarget;

    void Initialize(engine::Vec2 start, engine::Vec2 end);
    // Colliders this flight has struck so far.
    bool HasHit(const engine::Collider2D& c) const { return damagedEnemies_.contains(&c); }

    void Update() override;

private:
    void HitTest(engine::Vec2 here);
    void Scream(engine::Vec2 here);
    engine::Routine DropMine();
    std::unordered_set<const engine::Collider2D*> damagedEnemies_;
    std::unordered_map<const engine::Collider2D*, float> lastPanicTime_;
    std::vector<engine::Collider2D*> scratch_;
    bool initialized_ = false;
};

}  // namespace game
