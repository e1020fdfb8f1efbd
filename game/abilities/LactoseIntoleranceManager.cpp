/*
 * Turns changes of four smoke skills into cloud releases. The store's events lead to
 * OnSkillChangedHandler, which drops a first cloud and starts the periodic routine; Start takes
 * the same path when a skill is already held. ChosenCloud is asked again at each release, so a
 * stronger skill taken later changes the next cloud without restarting the timer.
 */
#include "game/abilities/LactoseIntoleranceManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/skills/AbilitySkill.h"

namespace game {
namespace {
bool Held(const Skill* skill) { return skill && skill->IsActive(); }
}  // namespace

void LactoseIntoleranceManager::OnEnable() {
    PlayerStatsSingleton* store = PlayerStatsSingleton::Instance();
    if (!store) return;
    auto handler = [this] { OnSkillChangedHandler(); };
    // These four slots fill connections_ exactly; a fifth event needs a larger array.
    connections_[0] = store->OnLactoseIntoleranceChanged.Connect(handler);
    connections_[1] = store->OnGarlicStenchChanged.Connect(handler);
    connections_[2] = store->OnChiliCreatureChanged.Connect(handler);
    connections_[3] = store->OnTwisterChanged.Connect(handler);
}

void LactoseIntoleranceManager::OnDisable() {
    for (engine::Connection& c : connections_) c.Disconnect();
}

void LactoseIntoleranceManager::Start() {
    // A level entered with a smoke skill held releases at once and keeps releasing, just as
    // when the skill is taken in the level.
    if (ChosenCloud()) OnSkillChangedHandler();
}

const engine::ObjectTemplate* LactoseIntoleranceManager::ChosenCloud() const {
    const PlayerStatsSingleton* store = PlayerStatsSingleton::Instance();
    if (!store) return nullptr;
    // The first match wins, so the order is the priority: with garlic and twister both held, the
    // twister template is returned.
    if (Held(store->twisterSkill())) return &twisterPrefab;
    if (Held(store->chiliCreatureSkill())) return &chiliPrefab;
    if (Held(store->garlicStenchSkill())) return &garlicPrefab;
    if (Held(store->lactoseIntoleranceSkill())) return &lactosePrefab;
    return nullptr;
}

void LactoseIntoleranceManager::OnSkillChangedHandler() {
    if (!ChosenCloud()) return;
    // A later skill change finds this set and releases nothing at once; with the loop running, the
    // new kind appears at its next release.
    if (!hasActivated) {
        ActivateEffect(GetRandomPositionNearPlayer());
        hasActivated = true;
    }
    if (!periodic_.IsRunning()) periodic_ = StartRoutine(PeriodicRelease());
}

engine::Routine LactoseIntoleranceManager::PeriodicRelease() {
    for (;;) {
        // The wait comes first because the handler has already placed the opening cloud.
        co_await engine::Wait(abilityCooldown);
        ActivateEffect(GetRandomPositionNearPlayer());
    }
}

engine::Vec3 LactoseIntoleranceManager::GetRandomPositionNearPlayer() const {
    const engine::SceneObject* hero = playerTransform ? playerTransform.Get() : &Object();
    // Normalizing puts the cloud at a set distance of 0.1 units in a random direction, not
    // anywhere within that circle.
    const engine::Vec2 d = engine::Random::InsideUnitCircle().Normalized();
    return hero->GetTransform().Position() + engine::Vec3(d * kReleaseScatter);
}

engine::SceneObject* LactoseIntoleranceManager::ActivateEffect(engine::Vec3 position) {
    const engine::ObjectTemplate* cloud = ChosenCloud();
    // Two cases end here: no skill held gives a null pointer, and a template left unset gives an
    // empty one.
    if (!cloud || !*cloud) return nullptr;
    return engine::Instantiate(*cloud, position, 0);
}

}  // namespace game
