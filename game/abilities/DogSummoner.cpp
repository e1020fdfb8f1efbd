/*
 * Turns skill changes into dogs. The store's events reach the four handlers, each of which starts
 * one delayed summon and sees to it that the recurring loop is running; the loop in turn starts
 * further delayed summons. All of them end in SummonDog, which picks the kind of dog only at that
 * moment. recurring_ holds the single loop, while delayed summons are not tracked and run to their
 * end independently.
 */
#include "game/skills/AbilitySkill.h"
#include "game/abilities/DogSummoner.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "game/abilities/StrikeEffects.h"
#include "game/core/PlayerStatsSingleton.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

namespace {
bool Active(const Skill* skill) { return skill && skill->IsActive(); }
}  // namespace

void DogSummoner::Awake() {
    const PlayerStatsSingleton* store = PlayerStatsSingleton::Instance();
    if (!store) return;
    // A run that already has its dog goes on summoning in every new level, not just once.
    if (Active(store->puppySummonSkill()) || Active(store->teenDogSkill()) || Active(store->dogSummonSkill()) ||
        Active(store->geminiSkill())) {
        // The first dog comes from this call, since the recurring loop waits a whole
        // summonCooldown before its own first summon.
        StartRoutine(DelayedSummon(kLevelEntryDelay));
        RestartRecurringSummons();
    }
}

void DogSummoner::OnEnable() {
    PlayerStatsSingleton* store = PlayerStatsSingleton::Instance();
    if (!store) return;
    // The callbacks capture this, so the connections are kept as members and cut in OnDisable;
    // otherwise the store would go on calling a disabled summoner.
    puppy_ = store->OnPuppySummonChanged.Connect([this] { OnPuppySummonChangedHandler(); });
    teen_ = store->OnTeenDogChanged.Connect([this] { OnTeenDogChangedHandler(); });
    dog_ = store->OnDogSummonChanged.Connect([this] { OnDogSummonChangedHandler(); });
    gemini_ = store->OnGeminiChanged.Connect([this] { OnGeminiChangedHandler(); });
}

void DogSummoner::OnDisable() {
    puppy_.Disconnect();
    teen_.Disconnect();
    dog_.Disconnect();
    gemini_.Disconnect();
}

void DogSummoner::OnPuppySummonChangedHandler() {
    const PlayerStatsSingleton* store = PlayerStatsSingleton::Instance();
    if (!store || !Active(store->puppySummonSkill())) return;  // taken back: nothing to do
    StartRoutine(DelayedSummon(kSkillTakenDelay));
    // Only a missing loop is started here, so a countdown already under way keeps its remaining
    // time.
    if (!recurring_.IsRunning()) recurring_ = StartRoutine(RecurringSummons());
}

void DogSummoner::OnTeenDogChangedHandler() {
    const PlayerStatsSingleton* store = PlayerStatsSingleton::Instance();
    if (!store || !Active(store->teenDogSkill())) return;
    StartRoutine(DelayedSummon(kSkillTakenDelay));
    RestartRecurringSummons();
}

void DogSummoner::OnDogSummonChangedHandler() {
    const PlayerStatsSingleton* store = PlayerStatsSingleton::Instance();
    if (!store || !Active(store->dogSummonSkill())) return;
    StartRoutine(DelayedSummon(kSkillTakenDelay));
    RestartRecurringSummons();
}

void DogSummoner::OnGeminiChangedHandler() {
    const PlayerStatsSingleton* store = PlayerStatsSingleton::Instance();
    if (!store || !Active(store->geminiSkill())) return;
    StartRoutine(DelayedSummon(kSkillTakenDelay));
    RestartRecurringSummons();
}

void DogSummoner::RestartRecurringSummons() {
    // The old loop has to stop before the handle is overwritten, or two loops would summon side by
    // side and the first could no longer be reached. Delayed summons already started are not
    // affected.
    if (recurring_.IsRunning()) StopRoutine(recurring_);
    recurring_ = StartRoutine(RecurringSummons());
}

engine::Routine DogSummoner::RecurringSummons() {
    for (;;) {
        co_await engine::Wait(summonCooldown);
        // Started as a separate routine rather than awaited, so the summon's own delay doesn't
        // lengthen the interval between loop rounds.
        StartRoutine(DelayedSummon(kRecurringDelay));
    }
}

engine::Routine DogSummoner::DelayedSummon(float delay) {
    // The place is chosen now: a hero that runs on leaves the dog behind.
    const engine::SceneObject* hero = playerTransform.Get();
    const Vec3 origin = hero ? hero->GetTransform().Position() : GetTransform().Position();
    // Normalizing puts the dog on a circle of radius kSpawnOffset around the origin, in a random
    // direction, instead of somewhere inside it.
    const Vec2 offset = engine::Random::InsideUnitCircle().Normalized() * kSpawnOffset;
    const Vec3 position{origin.x + offset.x, origin.y + offset.y, origin.z};
    // Splits the delay around the effect: for a delay of 3 the effect appears after 2.4 seconds
    // and the dog 0.6 seconds later, at the same position.
    co_await engine::Wait(delay - kAppearLead);
    SpawnTimedEffect(appearEffectPrefab, position, kAppearEffectLifetime);
    co_await engine::Wait(kAppearLead);
    SummonDog(position);
}

void DogSummoner::SummonDog(Vec3 position) {
    const PlayerStatsSingleton* store = PlayerStatsSingleton::Instance();
    if (!store) return;
    // Tested from strongest to weakest against the skills as they are now, so a stronger skill
    // taken during the delay already decides this dog. A template that is not set is skipped
    // without falling back to a weaker dog.
    if (Active(store->geminiSkill())) {
        if (dogPrefab) engine::Instantiate(dogPrefab, position);
        if (spiritDogPrefab) engine::Instantiate(spiritDogPrefab, position);
    } else if (Active(store->dogSummonSkill())) {
        if (dogPrefab) engine::Instantiate(dogPrefab, position);
    } else if (Active(store->teenDogSkill())) {
        if (teenDogPrefab) engine::Instantiate(teenDogPrefab, position);
    } else if (Active(store->puppySummonSkill())) {
        if (puppyPrefab) engine::Instantiate(puppyPrefab, position);
    }
}

}  // namespace game
