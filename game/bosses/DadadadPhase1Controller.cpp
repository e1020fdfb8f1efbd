/*
 * Drives an endless round of rising, biting or blocking, and sinking. Cycle sets the pace and
 * triggers the animations, and the bite animation calls back into DealDamage and PlayAttackSound,
 * so each bite's wait must leave room for those calls. isBlocking links Cycle to TakeDamage.
 */
#include "game/bosses/DadadadPhase1Controller.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "game/bosses/BossLure.h"

namespace game {

void DadadadPhase1Controller::TakeDamage(int damage) {
    // The collider is off during a block as well; this test refuses damage that reaches the phase
    // without touching the collider.
    if (isBlocking) {
        engine::Log::Info("Dadadad is blocking. Damage ignored.");
        return;
    }
    BossPhaseController::TakeDamage(damage);
}

void DadadadPhase1Controller::SetBlocking(bool on) {
    isBlocking = on;
    if (auto* lure = GetComponent<BossLure>()) lure->SetEnabled(on);
}

engine::Routine DadadadPhase1Controller::Cycle() {
    if (spawnPoints.empty()) {
        engine::Log::Error("DadadadPhase1Controller: No spawn points assigned.");
        co_return;
    }
    MoveTo(0);
    for (;;) {
        Trigger("Appear");
        SetShown(true);
        co_await engine::Wait(kAppearSeconds);
        Trigger("Idle");
        co_await engine::Wait(idleDuration);
        if (HeroWithin(attackRange)) {
            Trigger("Attack");
            co_await engine::Wait(kBiteSeconds);
        } else {
            Trigger("Block");
            SetBlocking(true);
            if (engine::Collider2D* c = bossCollider.Get()) c->SetEnabled(false);
            // There is no time limit: while the hero keeps away, the boss stays curled up and the
            // rest of the round waits.
            co_await engine::Until([this] { return HeroWithin(attackRange); });
            SetBlocking(false);
            Trigger("AfterBlock");
            co_await engine::Wait(kUncurlSeconds);
            if (engine::Collider2D* c = bossCollider.Get()) c->SetEnabled(true);
            Trigger("Idle");
            co_await engine::Wait(kBeforeLateBiteSeconds);
            Trigger("Attack");
            co_await engine::Wait(kLateBiteSeconds);
        }
        Trigger("Idle");
        co_await engine::Wait(idleDuration);
        Trigger("Disappear");
        co_await engine::Wait(kSinkSeconds);
        SetShown(false);
        co_await engine::Wait(disappearDuration);
        // The move comes while the boss is hidden, so the jump between holes is not seen.
        MoveTo(RandomHole());
    }
}

void DadadadPhase1Controller::DealDamage() { RadiusHit(GetTransform().Position().xy(), attackRange, attackDamage, 0); }

void DadadadPhase1Controller::PlayAttackSound() { PlayOneShot(sfxSource.Get(), attackClip, attackVolume, pitchRandom); }

}  // namespace game
