/*
 * Ages a thorn, fades its sprite near the end and removes it through Spend, whether it touched
 * something or its time ran out. Awake remembers the sprite's colour, which Start restores and the
 * fade scales.
 */
#include "game/bosses/RidorereBullet3.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Damageable.h"

namespace game {

void RidorereBullet3::Awake() {
    sprite_ = GetComponent<engine::render::SpriteRenderer>();
    if (auto* sr = sprite_.Get()) colour_ = sr->GetColor();
}

void RidorereBullet3::Start() {
    age_ = 0;
    spent_ = false;
    // With a life of 4 and a fade of 1 the fade begins at 3 seconds; a fade longer than the life
    // begins at 0.
    fadeStartTime = std::max(0.0f, lifeTime - fadeDuration);
    if (auto* sr = sprite_.Get()) sr->SetColor(colour_);
    if (auto* trail = trailEffect.Get()) trail->Play();
}

void RidorereBullet3::Update() {
    age_ += engine::Time::deltaTime();
    if (age_ >= lifeTime) {
        Spend();
        return;
    }
    // At age 3.5 of 4 the factor is 0.5 / 1, half the original alpha. The check on fadeDuration
    // also prevents a division by zero.
    if (age_ >= fadeStartTime && fadeDuration > 0)
        if (auto* sr = sprite_.Get())
            sr->SetColor({colour_.r, colour_.g, colour_.b, colour_.a * std::clamp((lifeTime - age_) / fadeDuration, 0.0f, 1.0f)});
}

void RidorereBullet3::OnTriggerEnter2D(engine::Collider2D& other) {
    if (spent_) return;
    if (other.CompareTag("Player")) {
        DealHit(other.Object(), {.amount = kDamage, .source = &Object()});
        Spend();
    } else if (other.CompareTag("Obstacle")) {
        Spend();
    }
}

void RidorereBullet3::Spend() {
    if (spent_) return;
    spent_ = true;
    if (auto* trail = trailEffect.Get()) trail->Stop();
    engine::Destroy(&Object());
}

}  // namespace game
