/*
 * Stretches a line between two target objects and hurts what lies across it. SetTargets stores the
 * ends and makes their effects, then Update moves the line to the current ends, lays an overlap
 * box over the same segment and hands the colliders it finds to Strike. Strike keeps the hit times
 * that space out the damage. Nothing is struck while either target is unset.
 */
#include "game/abilities/HoneyLineController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "game/abilities/HoneyBullet.h"
#include "game/core/Damageable.h"
#include "game/enemies/EnemyController.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

void HoneyLineController::Awake() {
    line_ = GetComponent<engine::render::LineRenderer>();
    if (!line_) line_ = Object().AddComponent<engine::render::LineRenderer>();
    // The ends are world positions, so the renderer must not apply this object's own transform to
    // them; both points must exist before UpdateLine sets indices 0 and 1.
    line_->useWorldSpace = true;
    line_->SetPositionCount(2);
}

Vec2 HoneyLineController::StartPoint() const {
    const engine::SceneObject* s = startTarget.Get();
    return s ? s->GetTransform().Position().xy() + Vec2{0, offsetY} : Vec2{};
}

Vec2 HoneyLineController::EndPoint() const {
    const engine::SceneObject* e = endTarget.Get();
    return e ? e->GetTransform().Position().xy() + Vec2{0, offsetY} : Vec2{};
}

void HoneyLineController::SetTargets(engine::SceneObject* start, engine::SceneObject* end) {
    startTarget = start;
    endTarget = end;
    UpdateLine();
    // Old effects go first, so a second call with new targets leaves no duplicates behind.
    for (engine::Ref<engine::SceneObject>* fx : {&startEffect_, &endEffect_}) {
        if (*fx) engine::Destroy(fx->Get());
        fx->Reset();
        if (endPointEffect) *fx = engine::Instantiate(endPointEffect, {}, 0, &GetTransform());
    }
    if (endPointEffect) engine::Log::Info("🎯 Created end point effects at both ends");
    // The new effects were made at a zero position; this second pass moves them to the ends.
    UpdateLine();
}

void HoneyLineController::UpdateLine() {
    const Vec2 a = StartPoint(), b = EndPoint();
    if (auto* l = line_.Get()) {
        l->SetPosition(0, a);
        l->SetPosition(1, b);
    }
    if (auto* fx = startEffect_.Get()) fx->GetTransform().SetPosition(Vec3(a));
    if (auto* fx = endEffect_.Get()) fx->GetTransform().SetPosition(Vec3(b));
}

void HoneyLineController::Update() {
    // A missing target makes its end fall back to the world origin, and the box would reach there,
    // so the frame is skipped.
    if (!startTarget || !endTarget) return;
    UpdateLine();
    const Vec2 a = StartPoint(), b = EndPoint();
    const Vec2 along = b - a;
    const float length = along.Magnitude();
    if (length <= 1e-4f) return;
    const float angle = std::atan2(along.y, along.x) * engine::math::Rad2Deg;
    // With pots at (0, 0) and (3, 4) and offsetY 0.8, the box is centred on (1.5, 2.8), 5 long and
    // turned about 53 degrees.
    engine::Physics2D::OverlapBoxAll((a + b) * 0.5f, {length, colliderThickness}, angle, HoneyTargetLayers(), crossing_);
    for (engine::Collider2D* c : crossing_) Strike(*c);
}

void HoneyLineController::Strike(engine::Collider2D& c) {
    const float now = engine::Time::time();
    LastHit* last = nullptr;
    for (LastHit& h : lastHitTimes_)
        if (h.collider == &c) {
            last = &h;
            break;
        }
    if (last && now - last->time < damageCooldown) return;
    const Hit hit{.amount = damage, .source = &Object()};
    bool struck = false;
    if (c.CompareTag("Enemy")) {
        // Only what walks on the ground sticks to the honey.
        if (!c.Object().GetComponent<EnemyController>()) return;
        struck = DealHit(c, hit);
    } else if (c.CompareTag("Boss")) {
        struck = DealHitToEvery(c, hit);
    }
    // A hit that did not land records no time, so the collider is tried again on the next frame.
    if (!struck) return;
    if (last)
        last->time = now;
    else
        lastHitTimes_.push_back({&c, now});
    // Colliders of the fallen stay behind as keys; sweep the stale ones now and then.
    if (lastHitTimes_.size() > pruneAt_) {
        // An entry past its cooldown blocks nothing, so dropping it changes no later hit. With 50
        // entries left the next sweep waits for more than 100.
        std::erase_if(lastHitTimes_, [&](const LastHit& e) { return now - e.time >= damageCooldown; });
        pruneAt_ = std::max<std::size_t>(64, lastHitTimes_.size() * 2);
    }
    SpawnTimedEffect(hitEffect, c.GetTransform().Position(), hitEffectDuration);
}

void HoneyLineController::OnDestroy() {
    for (engine::Ref<engine::SceneObject>* fx : {&startEffect_, &endEffect_})
        if (*fx) engine::Destroy(fx->Get());
    lastHitTimes_.clear();
}

}  // namespace game
