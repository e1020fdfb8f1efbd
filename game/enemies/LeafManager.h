#pragma once
// Falling leaves: the manager drops a leaf at once and then every spawnInterval seconds at a
// random x along spawnY (above the top of the field); each leaf drifts down swaying and hurts
// the hero once on touch, then is gone. Leaves pass through enemies and walls (their collider
// is a trigger) and otherwise fall for their lifetime. They are slow and large on purpose:
// the player sees each one coming from the top of the screen.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Routine.h"

namespace game {

class LeafManager : public engine::Component {
public:
    engine::ObjectTemplate leafPrefab;
    float spawnInterval = 1;  // seconds
    float spawnY = 10;        // world units
    float spawnXMin = -15, spawnXMax = 15;

    void Start() override;

private:
    engine::Routine Drop();
};

class Leaf : public engine::Component {
public:
    float fallSpeed = 2;  // world units per second
    int damage = 10;
    float lifetime = 10;  // seconds
    float swayAmplitude = 1;  // world units
    float swayFrequency = 5;  // radians per second

    void Start() override;
    void OnReuse() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    float startX_ = 0;
    float elapsed_ = 0;
    bool spent_ = false;
};

}  // namespace game
