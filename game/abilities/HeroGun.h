#pragma once
// The cadence the claws and the ice spear share with the Fireball: the attack interval is the
// store's attack speed, taken again after every attempt, and the honey shot keeps its own
// period while its skill is active. A gun attacks the nearest enemy, boss or destructible
// strictly within attackRadius of the weapon itself; with none in reach it stays silent.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
namespace audio {
class AudioSource;
}
}  // namespace engine

namespace game {

class HeroGun : public engine::Component {
public:
    engine::Ref<engine::SceneObject> spawnPoint;          // origin of the aim; none: the weapon itself
    engine::Ref<engine::audio::AudioSource> audioSource;  // attack sound, optional
    engine::ObjectTemplate honeyShotBulletPrefab;         // the honey shot's bullet (optional)
    float timeBtwAttacks = 0;       // seconds to the next attack
    float startTimeBtwAttacks = 0;  // the interval taken at start
    float attackRadius = 5;         // world units from the weapon's own position
    float honeyShotCooldown = 3;    // seconds between honey shots
    float honeyShotTimer = 0;       // seconds left until the next honey shot

    // Raised for every honey shot, with the direction it should fly (as the Fireball's).
    engine::Event<engine::SceneObject*, engine::Vec2> onHoneyShot;

    engine::SceneObject* FindClosestEnemy();
    void FireHoneyShotBullet();
    // Turns v counter-clockwise by the angle and normalises it (zero for a near-zero vector).
    static engine::Vec2 RotateVector(engine::Vec2 v, float angleDegrees);

    void Start() override;
    void Update() override;

protected:
    // One attack at the target found this time.
    virtual void Attack(engine::SceneObject& target) = 0;
    engine::Vec3 SpawnPosition() const;
    void PlaySound();

private:
    std::vector<engine::SceneObject*> scratch_;
};

}  // namespace game
