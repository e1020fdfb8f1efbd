/*
 * Holds what Dadadad's phases share: finding their components, showing, moving and sensing the
 * hero. AssignBossReference must come first, as it fills the references and holes and then starts
 * the derived class's Cycle.
 */
#include "game/bosses/DadadadPhaseController.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void DadadadPhaseController::AssignBossReference(BossDadadadController& boss) {
    bossController = &boss;
    spawnPoints = boss.spawnPoints;
    animator = GetComponent<engine::render::Animator>();
    spriteRenderer = GetComponent<engine::render::SpriteRenderer>();
    if (!bossCollider) bossCollider = GetComponent<engine::Collider2D>();
    body_ = GetComponent<engine::Body2D>();
    if (auto* sr = spriteRenderer.Get()) originalColor_ = sr->GetColor();
    if (engine::Collider2D* own = bossCollider.Get()) {
        // Overlapping an obstacle would make the physics push the boss off its hole. The pairs are
        // excluded once, here, so obstacles created later still collide.
        for (engine::SceneObject* rock : engine::FindGameObjectsWithTag("Obstacle"))
            for (engine::Collider2D* collider : rock->GetComponents<engine::Collider2D>())
                engine::Physics2D::IgnoreCollision(*own, *collider);
    }
    // Comes last because Cycle uses the references set above. A second call replaces the running
    // cycle instead of adding another.
    StopRoutine(cycle_);
    cycle_ = StartRoutine(Cycle());
}

void DadadadPhaseController::FixedUpdate() {
    // Bullets' knockback and the hero's shoulder would push it out of its hole.
    if (engine::Body2D* b = body_.Get()) b->SetVelocity({});
}

void DadadadPhaseController::SetShown(bool on) {
    shown_ = on;
    if (auto* sr = spriteRenderer.Get()) sr->SetEnabled(on);
    if (engine::Collider2D* c = bossCollider.Get()) c->SetEnabled(on);
}

void DadadadPhaseController::MoveTo(int index) {
    if (index < 0 || index >= static_cast<int>(spawnPoints.size())) return;
    // Recorded before the hole is checked: one that no longer exists counts as visited, and the
    // boss stays where it was.
    lastSpawnIndex = index;
    const engine::SceneObject* hole = spawnPoints[static_cast<size_t>(index)].Get();
    if (!hole) return;
    GetTransform().SetPosition(hole->GetTransform().Position());
}

int DadadadPhaseController::RandomHole() const {
    const int count = static_cast<int>(spawnPoints.size());
    // With a single hole the loop below would draw 0 for ever while the last index is 0.
    if (count <= 1) return 0;
    // Starting from the last index makes the loop draw at least once. With four holes and 2 as the
    // last, a 2 is drawn again, leaving 0, 1 or 3.
    int index = lastSpawnIndex;
    while (index == lastSpawnIndex) index = engine::Random::Range(0, count);
    return index;
}

void DadadadPhaseController::Trigger(std::string_view name) {
    if (auto* a = animator.Get()) a->SetTrigger(name);
}

bool DadadadPhaseController::HeroWithin(float radius) const {
    // The circle need only touch a collider on playerLayer, so the hero's centre may lie a little
    // beyond the radius.
    return engine::Physics2D::OverlapCircle(GetTransform().Position().xy(), radius, playerLayer) != nullptr;
}

}  // namespace game
