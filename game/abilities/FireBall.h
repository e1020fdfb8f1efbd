#pragma once
// The Fireball weapon: the hero's automatic gun. It fires whenever the attack interval has run
// out and an enemy, boss or destructible lies within attackRadius of the shot point; the
// double and quadro shot skills fan the shot out. It gives a bullet nothing but a position and
// an angle: every bullet reads damage and speed from the stats store itself.
//
// The honey shot keeps its own cadence here and hands its bullet the direction; what the honey
// bullet does belongs to HoneyShotBullet.
#include <string_view>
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

class FireBall : public engine::Component {
public:
    // The gun created last, or null.
    static FireBall* Instance();

    engine::ObjectTemplate bulletPrefab;           // carries a BulletController
    engine::ObjectTemplate honeyShotBulletPrefab;  // the honey shot's bullet (optional)
    engine::Ref<engine::SceneObject> shotPoint;    // where bullets appear; its z angle aims every shot
    float attackRadius = 7;                        // world units from the shot point
    engine::Ref<engine::audio::AudioSource> audioSource;  // shot sound, optional
    float timeBtwShots = 0;                        // seconds left until the next shot
    float startTimeBtwShots = 0;                   // the interval taken at start
    float honeyShotCooldown = 3;                   // seconds between honey shots
    float honeyShotTimer = 0;                      // seconds left until the next honey shot

    // Spread offsets in degrees, relative to the shot point's angle.
    static constexpr float kDoubleShotAngles[2] = {-4, 4};
    static constexpr float kQuadroShotAngles[4] = {-9, -3, 3, 9};
    // The tags a target may bear, in search order.
    static constexpr std::string_view kTargetTags[3] = {"Enemy", "Boss", "Destructible"};

    // Raised by every bullet of this gun that lands: where, the final damage, whether it was
    // critical. The floating damage numbers listen here.
    engine::Event<engine::Vec3, int, bool> onBulletHit;

    void Fire();
    bool FireBulletWithAngle(float angleOffset);
    // The nearest object with one of the target tags within attackRadius of the shot point.
    bool HasEnemyInRange(engine::SceneObject*& target);
    void FireHoneyShotBullet();
    engine::SceneObject* FindRandomEnemy();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Vec3 ShotPosition() const;
    float ShotAngle() const;

    std::vector<engine::SceneObject*> scratch_, candidates_;
};

}  // namespace game
