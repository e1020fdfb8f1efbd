/*
 * Runs a proximity mine on two routines: Life, which ends it after its full time, and Countdown,
 * which Update starts and stops as the hero crosses activationDistance. isActivated keeps Update
 * from starting a second count while one runs. Countdown drives the number through ShowCount and
 * ends in Explode, while StopCountdown is the shared way to cancel it.
 */
#include "game/abilities/Mine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/abilities/HoneyBullet.h"
#include "game/abilities/MineBullet.h"
#include "game/content/DamageNumbers.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

void Mine::OnReuse() {
    player.Reset();
    isActivated = false;
    countdown_ = {};
    text_.Reset();
    shown_ = 0;
}

void Mine::Start() {
    engine::SceneObject* hero = engine::FindWithTag("Player");
    // The hero is looked up only here. If none is active now, player stays empty and Update does
    // nothing for the rest of this mine's life.
    if (hero && hero->ActiveInHierarchy()) player = hero;
    StartRoutine(Life());
}

engine::Routine Mine::Life() {
    co_await engine::Wait(kLifeSeconds);
    // A count still running when the time is up is cancelled first, so the mine fades with
    // disappearEffect and does not explode.
    StopCountdown();
    SpawnTimedEffect(disappearEffect, GetTransform().Position(), kEffectSeconds);
    engine::Destroy(&Object());
}

void Mine::Update() {
    const engine::SceneObject* hero = player.Get();
    if (!hero) return;
    const float d = Vec2::Distance(hero->GetTransform().Position().xy(), GetTransform().Position().xy());
    // The edge counts as inside: with a distance of 2, a hero at exactly 2 starts the count and
    // one at 2.01 stops it.
    if (d <= activationDistance && !isActivated) {
        isActivated = true;
        countdown_ = StartRoutine(Countdown());
    } else if (d > activationDistance && isActivated) {
        StopCountdown();
    }
}

void Mine::StopCountdown() {
    isActivated = false;
    StopRoutine(countdown_);
    if (text_) engine::Destroy(text_.Get());
    text_.Reset();
    shown_ = 0;
}

void Mine::ShowCount(int n) {
    shown_ = n;
    // The text object is made for the first number and kept for later ones, which only swap its
    // sprite. Without a template the number is still held in shown_.
    if (!text_ && countdownTextPrefab)
        text_ = engine::Instantiate(countdownTextPrefab, GetTransform().Position() + Vec3(0, kTextHeight, 0), 0, &GetTransform());
    if (auto* t = text_.Get()) {
        if (auto* sr = t->GetComponent<engine::render::SpriteRenderer>()) sr->SetSprite(content::DamageNumberSprite(n));
        // Each number pops in afresh.
        t->GetTransform().SetLocalScale({1.4f, 1.4f, 1});
    }
}

engine::Routine Mine::Countdown() {
    // A countdownTime of 2.5 shows 3, 2, 1 with waits of 1, 1 and 0.5 s, so the waits add up to
    // the full time even when it is not whole.
    for (float left = countdownTime; left > 0; left -= 1) {
        ShowCount(static_cast<int>(std::ceil(left)));
        co_await engine::Wait(std::min(1.0f, left));
    }
    // The number is cleared by hand because StopCountdown would stop the very routine that is
    // running here.
    if (text_) engine::Destroy(text_.Get());
    text_.Reset();
    shown_ = 0;
    Explode();
}

void Mine::Explode() {
    const Vec3 here = GetTransform().Position();
    SpawnTimedEffect(explosionEffect, here, kEffectSeconds);
    if (extraEffectLifetime > 0) SpawnTimedEffect(extraExplosionEffect, here, extraEffectLifetime);
    for (int i = 0; i < bulletCount && bulletPrefab; ++i) {
        engine::SceneObject* o = engine::Instantiate(bulletPrefab, here);
        if (!o) continue;
        auto* bullet = o->GetComponent<MineBullet>();
        if (!bullet) {
            engine::Log::Error("Mine: the bullet template has no MineBullet.");
            continue;
        }
        // Draws shorter than 0.0001 (1e-8 squared) are repeated, since a vector that close to zero
        // gives no dependable direction to normalize.
        Vec2 d = engine::Random::InsideUnitCircle();
        while (d.SqrMagnitude() < 1e-8f) d = engine::Random::InsideUnitCircle();
        bullet->Initialize(d.Normalized());
    }
    engine::Destroy(&Object());
}

}  // namespace game
