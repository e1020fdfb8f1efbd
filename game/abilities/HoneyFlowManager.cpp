/*
 * Runs the honey flow as a coroutine: two pots appear one after the other near the hero, a line
 * joins them, and after their lifetime and a cooldown the next cycle begins. canSummon is the
 * lock, closed from the start of a cycle to the end of its cooldown, so requests in between are
 * dropped. Whatever the cycle makes is held in members, which lets OnDestroy clear it away at any
 * stage.
 */
#include "game/abilities/HoneyFlowManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "game/abilities/HoneyBullet.h"
#include "game/abilities/HoneyLineController.h"
#include "game/core/PlayerStatsSingleton.h"

namespace game {

void HoneyFlowManager::RemoveFromScene() {
    if (auto* manager = engine::FindObjectOfType<HoneyFlowManager>()) engine::Destroy(&manager->Object());
}

void HoneyFlowManager::Start() {
    PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    if (!stats) return;
    // The lambda holds this manager, so the connection is kept and cut in OnDestroy.
    summonChanged_ = stats->OnHoneyPotSummonChanged.Connect([this] { TrySpawnHoneyFlow(); });
    // A skill that was active before the connection was made may raise no further event, so it is
    // checked once here.
    if (stats->IsSkillActive(SkillId::HoneyFlow)) StartRoutine(FlowCycle());
}

void HoneyFlowManager::OnDestroy() {
    canSummon = true;
    summonChanged_.Disconnect();
    if (spawnEffect_) engine::Destroy(spawnEffect_.Get());
    RemovePair(false);
}

void HoneyFlowManager::TrySpawnHoneyFlow() {
    const PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    if (stats && stats->IsSkillActive(SkillId::HoneyFlow) && canSummon) StartRoutine(FlowCycle());
}

void HoneyFlowManager::RemovePair(bool withEffects) {
    for (engine::Ref<engine::SceneObject>* o : {&firstHoneyPot, &secondHoneyPot, &honeyLine}) {
        if (!*o) continue;
        // Comparing addresses tells the line from the pots: only the pots leave an effect.
        if (withEffects && o != &honeyLine)
            SpawnTimedEffect(disappearEffectPrefab, (*o)->GetTransform().Position(), kDisappearEffectSeconds);
        engine::Destroy(o->Get());
        o->Reset();
    }
}

// Failure shows only in `into` staying empty. The reference is used after a wait, so it has to
// name something that outlives the routine's pauses, such as a member.
engine::Routine HoneyFlowManager::SpawnPot(engine::Ref<engine::SceneObject>& into) {
    engine::SceneObject* hero = TheHero(playerTransform);
    if (!hero) co_return;
    // The place is chosen before the wait, so effect and pot share it even if the hero walks on.
    const engine::Vec3 at(hero->GetTransform().Position().xy() + engine::Random::InsideUnitCircle() * spawnRadius);
    spawnEffect_ = spawnEffectPrefab ? engine::Instantiate(spawnEffectPrefab, at) : nullptr;
    co_await engine::Wait(kSpawnEffectSeconds);
    if (spawnEffect_) engine::Destroy(spawnEffect_.Get());
    spawnEffect_.Reset();
    if (honeyPotPrefab) into = engine::Instantiate(honeyPotPrefab, at);
}

engine::Routine HoneyFlowManager::FlowCycle() {
    if (!canSummon) co_return;
    canSummon = false;
    co_await SpawnPot(firstHoneyPot);
    if (!firstHoneyPot) {  // no hero or no pot template
        canSummon = true;
        co_return;
    }
    co_await engine::Wait(kSecondPotDelay);
    co_await SpawnPot(secondHoneyPot);
    // A lone pot is useless: it is removed and the lock opened without a cooldown.
    if (!secondHoneyPot) {
        RemovePair(false);
        canSummon = true;
        co_return;
    }

    engine::SceneObject* line = honeyLinePrefab ? engine::Instantiate(honeyLinePrefab, {}) : engine::CreateObject("HoneyLine");
    honeyLine = line;
    if (line) {
        if (auto* controller = line->GetComponent<HoneyLineController>()) {
            controller->SetTargets(firstHoneyPot.Get(), secondHoneyPot.Get());
        } else {
            auto* plain = line->GetComponent<engine::render::LineRenderer>();
            if (!plain) plain = line->AddComponent<engine::render::LineRenderer>();
            // Without a controller the end points are set this once.
            plain->SetPositions({firstHoneyPot->GetTransform().Position().xy(), secondHoneyPot->GetTransform().Position().xy()});
        }
    }

    for (float left = lifetime; left > 0; left -= engine::Time::deltaTime()) co_await engine::NextFrame();
    RemovePair(true);
    for (float left = cooldown; left > 0; left -= engine::Time::deltaTime()) co_await engine::NextFrame();
    // The lock has to open before the next request, which would otherwise be refused. The skill is
    // checked again there, so losing it ends the chain.
    canSummon = true;
    TrySpawnHoneyFlow();
}

}  // namespace game
