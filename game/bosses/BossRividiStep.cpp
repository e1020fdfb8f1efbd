/*
 * Runs a burning patch from start to removal in one routine, while trigger entries, handled apart
 * from it, hurt and push the hero. Entries do not look at isFading, so the patch acts the same
 * during its fade.
 */
#include "game/bosses/BossRividiStep.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerMovement.h"

namespace game {

void BossRividiStep::Start() {
    if (auto* sr = GetComponent<engine::render::SpriteRenderer>()) colour_ = sr->GetColor();
    StartRoutine(Burn());
}

engine::Routine BossRividiStep::Burn() {
    co_await engine::Wait(lifetime);
    isFading = true;
    // Alpha is 1 - t / fadeDuration: with 2 seconds, half a second in gives 0.75. A duration of 0
    // skips the loop, so nothing is divided by zero and the patch goes at once.
    for (float t = 0; t < fadeDuration; t += engine::Time::deltaTime()) {
        if (auto* sr = GetComponent<engine::render::SpriteRenderer>())
            sr->SetColor({colour_.r, colour_.g, colour_.b, 1 - t / fadeDuration});
        co_await engine::NextFrame();
    }
    engine::Destroy(&Object());
}

void BossRividiStep::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    engine::SceneObject& hero = other.Object();
    const float now = engine::Time::time();
    // The first entry passes because lastDamageTime starts at minus infinity. After a hit at 10.0
    // s the next can cost health from 10.5 s. The push below is outside this test, so an entry
    // within the cooldown still shoves the hero.
    if (now - lastDamageTime >= damageCooldown) {
        if (auto* health = hero.GetComponent<PlayerHealth>()) {
            health->TakeDamage(damage);
            lastDamageTime = now;
            engine::Log::Info("BossRividiStep dealt " + std::to_string(damage) + " damage to the player.");
        }
    }
    auto* movement = hero.GetComponent<PlayerMovement>();
    if (!movement || !hero.GetComponent<engine::Body2D>()) return;
    const engine::Vec2 away = (hero.GetTransform().Position().xy() - GetTransform().Position().xy()).Normalized();
    movement->ApplyKnockback(away * knockbackForce, kKnockbackSeconds);
}

}  // namespace game
