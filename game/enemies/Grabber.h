#pragma once
// The grabber: a trigger zone that, when the hero walks in (and is not cooling down), cracks
// the ground under itself: the appear effect (a widening ring the size of the grab) shows for
// destroyDelay seconds and brings up the grabber at spawnDelay; the grabber's claws close
// strikeDelay later and hurt the hero if it is still within damageRadius. The ring gives the
// player about a second to step out. The grabber is gone lifetime seconds after it rose.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"

namespace game {

class GrabberTrigger : public engine::Component {
public:
    engine::ObjectTemplate grabberAppearEffect;
    float cooldown = 3;  // seconds

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    bool IsCoolingDown() const;

private:
    double readyAt_ = -1e30;
};

class GrabberAppearEffect : public engine::Component {
public:
    engine::ObjectTemplate grabberPrefab;
    float destroyDelay = 1;   // seconds
    float spawnDelay = 0.6f;  // seconds into its animation: the grabber rises

    void Start() override;
    void SpawnGrabber();
    bool Call(std::string_view op) override {
        return CallByName(this, op, {{"SpawnGrabber", &GrabberAppearEffect::SpawnGrabber}});
    }
};

class Grabber : public engine::Component {
public:
    int damage = 40;
    float lifetime = 2;           // seconds
    float damageRadius = 2;       // world units
    float damageRadiusYOffset = 0;
    float strikeDelay = 0.5f;     // seconds after rising: the claws close

    void Start() override;
    void DealDamage();
    bool Call(std::string_view op) override { return CallByName(this, op, {{"DealDamage", &Grabber::DealDamage}}); }
};

}  // namespace game
