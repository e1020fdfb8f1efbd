/*
 * Gives phase objects shared helpers for damage, flashing, aiming, striking the hero and sound.
 * Damage is forwarded to the boss, while the flash is driven separately: OnBossDamaged tints the
 * sprite and sets a deadline that UpdateFlash checks. Awake must run before the first flash,
 * because it reads the colour that is restored later. Loop fades run as routines on handles the
 * caller owns, and starting or silencing a loop through such a handle stops its previous fade
 * first.
 */
#include "game/bosses/BossPhaseController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bosses/BossController.h"
#include "game/player/PlayerHealth.h"

namespace game {

void BossPhaseController::Awake() {
    if (!bossController) bossController = GetComponentInParent<BossController>();
    if (playerLayer == 0) playerLayer = engine::Layers::GetMask({"Player"});
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::render::SpriteRenderer>();
    if (!animator) animator = GetComponent<engine::render::Animator>();
    if (auto* sr = spriteRenderer.Get()) originalColor_ = sr->GetColor();
}

void BossPhaseController::TakeDamage(int damage) {
    if (BossController* boss = bossController.Get()) boss->TakeDamage(damage);
}

void BossPhaseController::OnBossDamaged() {
    // The tint is applied once, but each hit moves the deadline: with 0.2 s, hits at 1.0 and 1.15
    // end the flash at 1.35, not 1.2.
    if (auto* sr = spriteRenderer.Get(); sr && !isFlashing) {
        sr->SetColor(damageFlashColor);
        isFlashing = true;
    }
    flashEndTime = engine::Time::time() + flashDuration;
}

void BossPhaseController::UpdateFlash() {
    if (!isFlashing || engine::Time::time() < flashEndTime) return;
    isFlashing = false;
    if (auto* sr = spriteRenderer.Get()) sr->SetColor(originalColor_);
}

engine::Vec2 BossPhaseController::AimAtPlayer() const {
    const engine::SceneObject* hero = engine::FindWithTag("Player");
    if (!hero) return {1, 0};
    const engine::Vec2 d = hero->GetTransform().Position().xy() - GetTransform().Position().xy();
    // Normalizing a near-zero vector would divide by almost nothing, so a hero standing on the
    // phase yields no direction at all. Callers must cope with a zero vector.
    return d.Magnitude() < 0.00001f ? engine::Vec2{} : d.Normalized();
}

void BossPhaseController::FaceAlong(engine::Vec2 direction) {
    if (auto* sr = spriteRenderer.Get()) sr->SetFlipX(direction.x < 0);
}

PlayerHealth* BossPhaseController::RadiusHit(engine::Vec2 centre, float radius, int damage, float cooldown) {
    const float now = engine::Time::time();
    // lastDamageTime starts at minus infinity, so the first strike always passes this test. It is
    // updated only after damage is dealt, so a miss does not use up the cooldown.
    if (cooldown > 0 && now - lastDamageTime < cooldown) return nullptr;
    if (engine::Physics2D::OverlapCircleAll(centre, radius, playerLayer, overlap_) == 0) return nullptr;
    // Only the first collider found is examined; if it carries no PlayerHealth, the strike counts
    // as a miss.
    auto* health = overlap_.front()->Object().GetComponent<PlayerHealth>();
    if (!health) return nullptr;
    health->TakeDamage(damage);
    lastDamageTime = now;
    return health;
}

void BossPhaseController::PlayOneShot(engine::audio::AudioSource* source, const engine::audio::AudioClip* clip,
                                      float volume, PitchRange pitch) {
    if (!source || !clip) return;
    const float before = source->pitch;
    // The default range {0, 0} fails this test, so the source keeps its own pitch.
    if (pitch.min > 0 && pitch.max > 0) source->pitch = engine::Random::Range(pitch.min, pitch.max);
    source->PlayOneShot(clip, std::clamp(volume, 0.0f, 1.0f));
    source->pitch = before;
}

void BossPhaseController::StartLoopFade(engine::RoutineHandle& fade, engine::audio::AudioSource* source, float target,
                                        float duration, bool realTime) {
    StopRoutine(fade);
    fade = {};
    // With no source the old fade is still stopped and the handle stays empty.
    if (source) fade = StartRoutine(FadeLoop(source, target, duration, realTime));
}

void BossPhaseController::SilenceLoop(engine::RoutineHandle& fade, engine::audio::AudioSource* source) {
    // The fade has to end first, or its next step would raise the volume again.
    StopRoutine(fade);
    fade = {};
    if (!source) return;
    source->volume = 0;
    source->Stop();
}

engine::Routine BossPhaseController::FadeLoop(engine::Ref<engine::audio::AudioSource> source, float target,
                                             float duration, bool realTime) {
    engine::audio::AudioSource* src = source.Get();
    if (!src) co_return;
    const float from = std::clamp(src->volume, 0.0f, 1.0f);
    const float to = std::clamp(target, 0.0f, 1.0f);
    if (to > 0 && !src->IsPlaying()) src->Play();
    for (float t = 0; duration > 0 && t < duration;
         t += realTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime()) {
        // The source may be destroyed while the routine is suspended, so the reference is resolved
        // again after each frame instead of trusting the old pointer.
        if (!(src = source.Get())) co_return;
        src->volume = engine::math::Lerp(from, to, t / duration);
        co_await engine::NextFrame();
    }
    if (!(src = source.Get())) co_return;
    // The loop ends without writing the target: fading 1 to 0 over 1 s in 0.25 s steps writes 1,
    // 0.75, 0.5 and 0.25, and this line supplies the exact 0.
    src->volume = to;
    if (to <= 0) src->Stop();
}

}  // namespace game
