/*
 * Keeps a honey pot coming and going near the hero while a pot or turret skill is active. Start
 * and the store's event begin a PotCycle, which closes canSummon, makes and removes the pot,
 * rests, and calls TrySpawnHoneyPot to begin again. What a cycle makes is listed in made_, so
 * OnDestroy can clear it away at any point.
 */
#include "game/abilities/HoneyPotManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "game/abilities/HoneyBullet.h"
#include "game/core/PlayerStatsSingleton.h"

namespace game {

namespace {
const char* Flag(bool b) { return b ? "True" : "False"; }
}  // namespace

void HoneyPotManager::RemoveFromScene() {
    if (auto* manager = engine::FindObjectOfType<HoneyPotManager>()) engine::Destroy(&manager->Object());
}

void HoneyPotManager::Start() {
    PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    if (!stats) return;
    // The handler captures this, so the connection is kept and must be cut in OnDestroy.
    summonChanged_ = stats->OnHoneyPotSummonChanged.Connect([this] { TrySpawnHoneyPot(); });
    if (stats->IsSkillActive(SkillId::HoneyPot)) StartRoutine(PotCycle());
    if (stats->IsSkillActive(SkillId::HoneyTurret)) StartRoutine(PotCycle());
}

void HoneyPotManager::OnDestroy() {
    summonChanged_.Disconnect();
    for (auto& o : made_)
        if (o) engine::Destroy(o.Get());
    made_.clear();
}

void HoneyPotManager::TrySpawnHoneyPot() {
    engine::Log::Info("TrySpawnHoneyPot called");
    const PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    const bool pot = stats && stats->IsSkillActive(SkillId::HoneyPot);
    const bool turret = stats && stats->IsSkillActive(SkillId::HoneyTurret);
    if ((pot || turret) && canSummon) {
        engine::Log::Info("Starting a honey pot cycle");
        StartRoutine(PotCycle());
        return;
    }
    engine::Log::Info(std::string("Cannot summon honey pot. HoneyPot IsActive: ") + Flag(pot) +
                      ", HoneyTurret IsActive: " + Flag(turret) + ", canSummon: " + Flag(canSummon));
}

engine::Routine HoneyPotManager::PotCycle() {
    engine::Log::Info("Honey pot cycle started");
    // Closed before the first wait, so a summon event that arrives while the cycle is suspended
    // finds it shut.
    canSummon = false;
    engine::SceneObject* hero = TheHero(playerTransform);
    const engine::Vec2 around = hero ? hero->GetTransform().Position().xy() : GetTransform().Position().xy();
    // The spot is fixed before the wait: the pot appears where its effect was, even if the hero
    // has walked on.
    const engine::Vec3 at(around + engine::Random::InsideUnitCircle() * spawnRadius);
    engine::Ref<engine::SceneObject> effect = spawnEffectPrefab ? engine::Instantiate(spawnEffectPrefab, at) : nullptr;
    // Listed before the wait, so the effect is also removed if the manager is destroyed meanwhile.
    if (effect) made_.push_back(effect);
    co_await engine::Wait(kSpawnEffectSeconds);
    if (effect) engine::Destroy(effect.Get());
    engine::Ref<engine::SceneObject> pot = honeyPotPrefab ? engine::Instantiate(honeyPotPrefab, at) : nullptr;
    if (pot) {
        made_.push_back(pot);
        engine::Log::Info("Honey pot instantiated with ID: " + std::to_string(++potsMade_));
    }
    co_await engine::Wait(lifetime);
    // The pot may have gone during its lifetime; then there is no position for the disappear
    // effect.
    if (pot) {
        SpawnTimedEffect(disappearEffectPrefab, pot->GetTransform().Position(), kDisappearEffectSeconds);
        engine::Destroy(pot.Get());
        engine::Log::Info("Honey pot destroyed");
    }
    std::erase_if(made_, [](const engine::Ref<engine::SceneObject>& o) { return !o; });
    co_await engine::Wait(cooldown);
    // Must open before TrySpawnHoneyPot, which would otherwise refuse and end the chain. By
    // default a round takes 0.35 + 30 + 15 = 45.35 s.
    canSummon = true;
    engine::Log::Info("Can summon honey pot again");
    TrySpawnHoneyPot();
}

}  // namespace game
