/*
 * Runs an endless cycle of bird flights and rests once the summon skill is active. The skill's
 * change event or Start sets it going, and the two bird slots drive it from there: a flight is
 * over when both are empty. Each bird empties its slot by destroying itself on arrival.
 */
#include "game/abilities/BirdSummoner.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/abilities/BirdMovement.h"
#include "game/core/PlayerStatsSingleton.h"

namespace game {

using engine::Vec2;

// For a half size of (11, 8) the inner corner is (10, 7). The first bird then flies from (7.5, -7)
// to (-10, 7) and the second from (10, -7) to (-7.5, 7). In a level too small for the margin, the
// clamps keep the points from crossing over the centre.
void BirdSummoner::FitInside(Vec2 halfSize) {
    const Vec2 inner{std::max(0.0f, halfSize.x - kWallMargin), std::max(0.0f, halfSize.y - kWallMargin)};
    // The second bird flies to the right of the first, so the first keeps that room.
    summonPoint = {std::max(-inner.x, inner.x - birdSeparationDistance), -inner.y};
    targetPosition = {-inner.x, inner.y};
}

void BirdSummoner::OnEnable() {
    if (PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance())
        summonChanged_ = stats->OnBirdSummonChanged.Connect([this] { OnBirdSummonChangedHandler(); });
}

void BirdSummoner::OnDisable() { summonChanged_.Disconnect(); }

void BirdSummoner::Start() {
    // The store may come up in the same scene, after this component woke.
    if (!summonChanged_.Connected()) OnEnable();
    // A skill already active when the level begins may raise no change event, so it is checked
    // here too.
    const PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    if (stats && stats->IsSkillActive(SkillId::BirdSummon)) StartSeries();
}

void BirdSummoner::OnBirdSummonChangedHandler() {
    const PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    if (stats && stats->IsSkillActive(SkillId::BirdSummon) && !isCooldownActive) StartSeries();
}

void BirdSummoner::StartSeries() {
    // Keeps a single cycle running, however often the skill's event is raised.
    if (series_.IsRunning()) return;
    series_ = StartRoutine(Series());
}

engine::Routine BirdSummoner::Series() {
    for (;;) {
        for (flightCount = 0; flightCount < numberOfFlights; ++flightCount) {
            SummonBird();
            // The second bird fills its slot 0.05 s after the first, while the first is normally
            // still flying, so the wait covers both.
            co_await engine::Until([this] { return !currentBird && !currentBird2; });
        }
        isCooldownActive = true;
        co_await engine::Wait(summonCooldown);
        isCooldownActive = false;
    }
}

engine::SceneObject* BirdSummoner::Launch(Vec2 from, Vec2 to, engine::Ref<engine::SceneObject>& slot) {
    engine::SceneObject* bird = birdPrefab ? engine::Instantiate(birdPrefab, engine::Vec3(from)) : nullptr;
    if (!bird) return nullptr;
    // The bird removes itself on arrival, which empties the slot.
    slot = bird;
    // A bird without a BirdMovement would never arrive, and its filled slot would hold up the
    // series for good; destroying it frees the slot.
    if (auto* move = bird->GetComponent<BirdMovement>()) move->Initialize(from, to);
    else engine::Destroy(bird);
    return bird;
}

void BirdSummoner::SummonBird() {
    if (!currentBird) Launch(summonPoint, targetPosition, currentBird);
    const PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    if (stats && stats->IsSkillActive(SkillId::BirdCouple) && !currentBird2) StartRoutine(SecondBird());
}

engine::Routine BirdSummoner::SecondBird() {
    co_await engine::Wait(kSecondBirdDelay);
    // Checked again because the slot may have been filled during the delay.
    if (currentBird2) co_return;
    const Vec2 side{birdSeparationDistance, 0};
    Launch(summonPoint + side, targetPosition + side, currentBird2);
}

}  // namespace game
