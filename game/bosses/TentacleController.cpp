/*
 * Cycles between rest and lash in one endless routine started on enable, and deals damage when the
 * lash animation calls DealDamage. The two share struck_: the routine clears it before it triggers
 * each attack, and DealDamage sets it on a hit. The edge collider supplies only the shape, as
 * contact is found by querying a thin box along each of its segments.
 */
#include "game/bosses/TentacleController.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Animator.h"
#include "game/bosses/BossController.h"
#include "game/player/PlayerHealth.h"

namespace game {
namespace {
// The edge is a line; the query box around each of its segments is this thick.
constexpr float kLineThickness = 0.1f;  // world units
}  // namespace

void TentacleController::Awake() {
    if (playerLayer == 0) playerLayer = engine::Layers::GetMask({"Player"});
    if (!edgeCollider) edgeCollider = GetComponent<engine::EdgeCollider2D>();
    if (auto* edge = edgeCollider.Get()) edge->SetIsTrigger(true);
    animator_ = GetComponent<engine::render::Animator>();
}

void TentacleController::OnEnable() { StartRoutine(Lash()); }

void TentacleController::OnDisable() { lashing_ = false; }

engine::Routine TentacleController::Lash() {
    for (;;) {
        lashing_ = false;
        if (auto* a = animator_.Get()) a->SetTrigger("Idle");
        co_await engine::Wait(idleDuration);
        lashing_ = true;
        struck_ = false;
        if (auto* a = animator_.Get()) a->SetTrigger("Attack");
        co_await engine::Wait(attackDuration);
    }
}

void TentacleController::DealDamage() {
    // The effect comes before the checks below, so it appears even when the lash has already
    // struck.
    if (const engine::SceneObject* at = effectSpawnPoint.Get())
        BossController::SpawnEffect(attackEffectPrefab, at->GetTransform().Position(), kEffectSeconds);
    const engine::EdgeCollider2D* edge = edgeCollider.Get();
    if (!edge || struck_) return;
    const engine::Transform& t = GetTransform();
    const std::vector<engine::Vec2>& points = edge->Points();
    for (size_t i = 1; i < points.size(); ++i) {
        const engine::Vec2 a = t.TransformPoint(points[i - 1] + edge->Offset());
        const engine::Vec2 b = t.TransformPoint(points[i] + edge->Offset());
        const engine::Vec2 along = b - a;
        const float angle = std::atan2(along.y, along.x) * engine::math::Rad2Deg;
        // The box is centred on the segment's midpoint and turned along it: ends at (0, 0) and (3,
        // 4) give a box 5 long at (1.5, 2), turned by about 53 degrees.
        engine::Physics2D::OverlapBoxAll((a + b) * 0.5f, {along.Magnitude(), kLineThickness}, angle, playerLayer, overlap_);
        for (engine::Collider2D* c : overlap_) {
            if (auto* health = c->Object().GetComponent<PlayerHealth>()) {
                health->TakeDamage(damageAmount);
                // Neighbouring boxes meet at a shared point and may both find the hero, so the
                // search ends at the first hit.
                struck_ = true;
                return;
            }
        }
    }
}

}  // namespace game
