/*
 * Repeats idle, approach and attack in Cycle, with the approach carried out by FixedUpdate.
 * isWalking links the two: Cycle raises it and waits, and FixedUpdate steers towards the hero and
 * lowers it when the hero is within attackRadius or gone. Awake adds one audio source for the idle
 * loop and one for single sounds; Start fades the loop in and OnDisable silences it.
 */
#include "game/bosses/RidorerePhase2Controller.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Body2D.h"
#include "engine/render/Animator.h"
#include "game/bosses/RidorereBullet.h"

namespace game {

void RidorerePhase2Controller::Awake() {
    BossPhaseController::Awake();
    body_ = GetComponent<engine::Body2D>();
    player = engine::FindWithTag("Player");
    auto* idle = Object().AddComponent<engine::audio::AudioSource>();
    idle->playOnAwake = false;
    idle->loop = true;
    idle->volume = 0;
    auto* sfx = Object().AddComponent<engine::audio::AudioSource>();
    sfx->playOnAwake = false;
    sfx->loop = false;
    if (outputMixerGroup) idle->outputAudioMixerGroup = sfx->outputAudioMixerGroup = outputMixerGroup;
    idleSource = idle;
    sfxSource = sfx;
}

void RidorerePhase2Controller::Start() {
    if (auto* idle = idleSource.Get(); idle && idleLoopClip) {
        idle->clip = idleLoopClip;
        // Only a loop that is not yet playing is set to silence; one already heard keeps its
        // volume.
        if (!idle->IsPlaying()) idle->volume = 0;
        StartLoopFade(idleFade_, idle, idleVolume, idleFadeDuration, false);
    }
    StartRoutine(Cycle());
}

bool RidorerePhase2Controller::HeroWithinReach() const {
    const engine::SceneObject* hero = player.Get();
    return hero && engine::Vec2::Distance(hero->GetTransform().Position().xy(), GetTransform().Position().xy()) <= attackRadius;
}

void RidorerePhase2Controller::Attack() {
    FaceAlong(AimAtPlayer());
    if (auto* a = animator.Get()) a->SetTrigger("Attack");
}

engine::Routine RidorerePhase2Controller::Cycle() {
    for (;;) {
        if (auto* a = animator.Get()) a->SetTrigger("Idle");
        if (auto* b = body_.Get()) b->SetVelocity({});
        co_await engine::Wait(idleDuration);
        // HeroWithinReach is also false when there is no hero, so the player is tested too;
        // without one the cycle skips the walk and goes on to the attack.
        if (!HeroWithinReach() && player) {
            // It walks each physics step until the hero is within reach (or gone).
            isWalking = true;
            if (auto* a = animator.Get()) a->SetBool("isWalking", true);
            // Nothing in this routine lowers the flag: FixedUpdate does so on arrival, and
            // OnDisable when the phase is switched off.
            co_await engine::Until([this] { return !isWalking; });
            if (auto* a = animator.Get()) a->SetBool("isWalking", false);
        }
        Attack();
        co_await engine::Wait(kAttackSeconds);
    }
}

void RidorerePhase2Controller::Update() { UpdateFlash(); }

void RidorerePhase2Controller::FixedUpdate() {
    engine::Body2D* b = body_.Get();
    if (!isWalking) {
        if (b && b->Velocity().SqrMagnitude() > 0) b->SetVelocity({});
        return;
    }
    const engine::SceneObject* hero = player.Get();
    // Tested before steering, so the boss stops in the first step that finds the hero within
    // reach.
    if (!hero || HeroWithinReach()) {
        isWalking = false;
        if (b) b->SetVelocity({});
        return;
    }
    // Taken afresh in each step, so the walk follows a moving hero.
    const engine::Vec2 toward = AimAtPlayer();
    FaceAlong(toward);
    if (b) b->SetVelocity(toward * moveSpeed);
}

void RidorerePhase2Controller::ShootAtPlayer() {
    const engine::SceneObject* hero = player.Get();
    const engine::SceneObject* point = bulletSpawnPoint.Get();
    if (!bulletPrefab || !hero || !point) return;
    const engine::Vec3 from = point->GetTransform().Position();
    const engine::Vec2 d = hero->GetTransform().Position().xy() - from.xy();
    // With the hero right on the spawn point the aim is zero, and turning it leaves it zero: the
    // balls then hang there until they burst.
    const engine::Vec2 aim = d.Magnitude() < 0.00001f ? engine::Vec2{} : d.Normalized();
    // One ball for each angle, all turned from the same aim. A ball that could not be created is
    // skipped and the rest of the fan still flies.
    for (float turn : kFanAngles) {
        engine::SceneObject* ball = engine::Instantiate(bulletPrefab, from);
        if (!ball) continue;
        if (auto* web = ball->GetComponent<RidorereBullet>()) web->Initialize(engine::math::Rotate(aim, turn));
    }
}

void RidorerePhase2Controller::PlayAttackSound() { PlayOneShot(sfxSource.Get(), attackClip, attackVolume); }

void RidorerePhase2Controller::OnDisable() {
    // Ends a walk in progress, so that FixedUpdate does not resume it when the phase is enabled
    // again.
    isWalking = false;
    SilenceLoop(idleFade_, idleSource.Get());
}

}  // namespace game
