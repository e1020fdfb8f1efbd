/*
 * Drifts across the field and drags enemies round its centre. Update moves the object and swirls
 * the enemies each frame, while the MoveTwister routine changes the heading and finally starts the
 * fade; the two meet in moveDirection.
 */
#include "game/abilities/Twister.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace game {

void Twister::Start() {
    // Looked up before the base Start, so anything begun there already sees the hero.
    player = engine::FindWithTag("Player");
    if (!player) engine::Log::Warning("Игрок с тегом 'Player' не найден в сцене.");
    SmokeCloud::Start();
}

engine::Vec2 Twister::Centre() const {
    const engine::Vec3 p = GetTransform().Position();
    return {p.x, p.y + offsetY};
}

void Twister::ChangeDirection() {
    const engine::Vec2 d{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f)};
    // Unit length keeps the speed at moveSpeed: a draw of (0.3, 0.4) becomes (0.6, 0.8).
    moveDirection = d.Normalized();
}

void Twister::StartMovement() {
    if (player) StartRoutine(MoveTwister());
}

engine::Routine Twister::MoveTwister() {
    ChangeDirection();
    while (elapsed < abilityDuration) {
        co_await engine::Wait(engine::Random::Range(1.0f, 3.0f));
        ChangeDirection();
        elapsed += engine::Random::Range(1.0f, 3.0f);
    }
    BeginFadeOut();
}

void Twister::Update() {
    if (!IsActive() || !player) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform& t = GetTransform();
    const engine::Vec3 here = t.Position();
    const engine::Vec2 toHero = player->GetTransform().Position().xy() - here.xy();
    // Overrides the wander heading while too far away; once back in range, this heading holds
    // until the routine draws another.
    if (toHero.Magnitude() > followDistance) moveDirection = toHero.Normalized();
    t.SetPosition({here.x + moveDirection.x * moveSpeed * dt, here.y + moveDirection.y * moveSpeed * dt, here.z});
    PullEnemies(dt);
}

void Twister::PullEnemies(float dt) {
    const engine::Vec2 c = Centre();
    engine::Physics2D::OverlapCircleAll(c, pullRadius, engine::Physics2D::kDefaultRaycastLayers, pulled_);
    for (engine::Collider2D* col : pulled_) {
        if (!col->CompareTag("Enemy")) continue;
        engine::SceneObject& enemy = col->Object();
        if (auto* body = enemy.GetComponent<engine::Body2D>()) body->SetFreezeRotation(true);
        engine::Vec2 p = enemy.GetTransform().Position().xy();
        // The pull runs along the line to the centre, so it leaves the angle unchanged.
        if (engine::Vec2::Distance(p, c) > kInnerRadius) p = engine::Vec2::MoveTowards(p, c, pullForce * dt);
        const engine::Vec2 offset = p - c;
        const float radius = std::max(kInnerRadius, offset.Magnitude());
        // At dt 0.02, an enemy 2 units to the right ends at radius 1.998 and angle -0.04. One
        // nearer than kInnerRadius is set out to it.
        const float angle = std::atan2(offset.y, offset.x) - kSpin * dt;
        enemy.GetTransform().SetPosition({c.x + radius * std::cos(angle), c.y + radius * std::sin(angle), 0});
    }
}

}  // namespace game
