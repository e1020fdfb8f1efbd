#pragma once
// A bird's mine. It waits up to 30 s; while the hero stands within activationDistance it counts
// down (a number above it, one a second) and explodes when the count runs out, spraying
// bulletCount bullets in random directions. The hero stepping away stops the count; coming
// back starts it again from countdownTime. Without a hero it never goes off.
#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}

namespace game {

class Mine : public engine::Component {
public:
    float activationDistance = 2;  // world units
    float countdownTime = 1;       // seconds
    int bulletCount = 20;
    engine::ObjectTemplate explosionEffect, disappearEffect, extraExplosionEffect;  // optional
    float extraEffectLifetime = 0.41f;
    engine::ObjectTemplate bulletPrefab;        // carries a MineBullet
    engine::ObjectTemplate countdownTextPrefab;  // a SpriteRenderer that shows the number

    engine::Ref<engine::SceneObject> player;
    bool isActivated = false;

    static constexpr float kLifeSeconds = 30;
    static constexpr float kEffectSeconds = 0.41f;
    static constexpr float kTextHeight = 1.5f;  // world units above the mine

    // The number shown now, 0 while no countdown runs.
    int ShownCount() const { return shown_; }

    void Start() override;
    void Update() override;
    void OnReuse() override;

private:
    engine::Routine Life();
    engine::Routine Countdown();
    void StopCountdown();
    void Explode();
    void ShowCount(int n);
    engine::RoutineHandle countdown_;
    engine::Ref<engine::SceneObject> text_;
    int shown_ = 0;
};

}  // namespace game
