/*
 * Runs the phase from one endless routine, Cycle, while FixedUpdate does the moving. They meet in
 * isRunning and currentRunDirection: Cycle picks a heading and raises the flag, FixedUpdate turns
 * the heading into velocity and looks for a hero to hurt, and OnCollisionEnter2D bends it at
 * obstacles. Cycle only triggers animations; the shot and the sounds wait for the animation
 * events.
 */
#include "game/bosses/RidorerePhase1Controller.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/Animator.h"
#include "game/bosses/RidorereBullet.h"
#include "game/bosses/RidorereMoves.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerMovement.h"

namespace game {

void RidorerePhase1Controller::Awake() {
    BossPhaseController::Awake();
    body_ = GetComponent<engine::Body2D>();
    player = engine::FindWithTag("Player");
    // A source assigned before Awake is kept, but it still gets the settings below, so it neither
    // starts by itself nor loops.
    if (!sfxSource) sfxSource = Object().AddComponent<engine::audio::AudioSource>();
    if (auto* src = sfxSource.Get()) {
        src->playOnAwake = false;
        src->loop = false;
        if (outputMixerGroup) src->outputAudioMixerGroup = outputMixerGroup;
    }
}

void RidorerePhase1Controller::Start() { StartRoutine(Cycle()); }

engine::Routine RidorerePhase1Controller::Cycle() {
    // By default a round lasts 2 + 1 + 2 + 2 = 7 seconds. Its closing idle runs into the next
    // round's opening one, which makes 4 seconds of standing between a run and the next attack.
    for (;;) {
        if (auto* a = animator.Get()) a->SetTrigger("Idle");
        co_await engine::Wait(idleDuration);
        FacePlayer();
        if (auto* a = animator.Get()) a->SetTrigger("Attack");
        co_await engine::Wait(kAttackSeconds);

        // The run: a random heading, kept until a wall turns it.
        currentRunDirection = RandomHeading();
        FaceAlong(currentRunDirection);
        if (auto* a = animator.Get()) a->SetTrigger("Run");
        isRunning = true;
        co_await engine::Wait(runDuration);
        isRunning = false;
        // FixedUpdate would clear the velocity at its next step; this stops the body at once.
        if (auto* b = body_.Get()) b->SetVelocity({});

        if (auto* a = animator.Get()) a->SetTrigger("Idle");
        co_await engine::Wait(idleDuration);
    }
}

void RidorerePhase1Controller::Update() { UpdateFlash(); }

void RidorerePhase1Controller::FixedUpdate() {
    engine::Body2D* b = body_.Get();
    if (!isRunning) {
        // Shoved by nothing while it stands.
        if (b && b->Velocity().SqrMagnitude() > 0) b->SetVelocity({});
        return;
    }
    // Written anew in each step, so a push during the run does not last.
    if (b) b->SetVelocity(currentRunDirection * runSpeed);
    TouchHit();
}

void RidorerePhase1Controller::TouchHit() {
    const engine::Vec2 centre = GetTransform().Position().xy() + engine::Vec2{0, damageRadiusYOffset};
    PlayerHealth* health = RadiusHit(centre, damageRadius, touchDamage, touchDamageCooldown);
    // Knockback follows only when RadiusHit reports a player, so it keeps to the same cooldown as
    // the damage.
    if (!health) return;
    engine::Log::Info("Boss dealt " + std::to_string(touchDamage) + " damage to the player.");
    if (auto* move = health->Object().GetComponent<PlayerMovement>()) {
        const engine::Vec2 away = health->GetTransform().Position().xy() - GetTransform().Position().xy();
        // When both stand on the same spot there is no direction to push in, and the knockback is
        // zero.
        const engine::Vec2 unit = away.Magnitude() < 0.00001f ? engine::Vec2{} : away.Normalized();
        move->ApplyKnockback(unit * knockbackForce, knockbackDuration);
    }
}

void RidorerePhase1Controller::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!isRunning || !collision.Object().CompareTag("Obstacle") || collision.ContactCount() == 0) return;
    // Only the first contact counts. A run along (0.8, -0.6) onto a normal of (0, 1) goes on along
    // (0.8, 0.6).
    currentRunDirection = BounceOff(currentRunDirection, collision.GetContact(0).normal);
    FaceAlong(currentRunDirection);
}

void RidorerePhase1Controller::FacePlayer() {
    if (const engine::SceneObject* hero = player.Get())
        FaceAlong(hero->GetTransform().Position().xy() - GetTransform().Position().xy());
}

void RidorerePhase1Controller::ShootAtPlayer() {
    const engine::SceneObject* hero = player.Get();
    const engine::SceneObject* point = bulletSpawnPoint.Get();
    if (!bulletPrefab || !hero || !point) return;
    const engine::Vec3 from = point->GetTransform().Position();
    engine::SceneObject* ball = engine::Instantiate(bulletPrefab, from);
    if (!ball) return;
    // The plain offset will do, since Initialize normalizes it and the distance does not affect
    // the speed. The aim is fixed at this moment; the ball does not follow the hero.
    if (auto* web = ball->GetComponent<RidorereBullet>()) web->Initialize(hero->GetTransform().Position().xy() - from.xy());
}

void RidorerePhase1Controller::PlayFootstep() {
    const float now = engine::Time::time();
    if (now - lastStepTime < minStepInterval) return;
    // Moves on only when a step is played, so dropped calls do not prolong the silence.
    lastStepTime = now;
    PlayOneShot(sfxSource.Get(), footstepClip, footstepVolume, footstepPitchRange);
}

void RidorerePhase1Controller::PlayAttackSound() { PlayOneShot(sfxSource.Get(), attackClip, attackVolume); }

void RidorerePhase1Controller::OnDisable() {
    // Without this, FixedUpdate would set the body running again once the phase is enabled.
    isRunning = false;
    if (auto* b = body_.Get()) b->SetVelocity({});
}

}  // namespace game
