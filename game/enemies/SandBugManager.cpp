/*
 * Runs an ambush as a chain of three components: the zone trigger instantiates a mound, the mound
 * instantiates the bug after a delay, and the bug chases, stops, bites and removes itself. Each
 * link hands the next nothing but a position. The delayed steps are invoked by name, so a method
 * passed to Invoke also has to be listed in its class's Call.
 */
#include "game/enemies/SandBugManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/Animator.h"
#include "game/enemies/HazardSupport.h"

namespace game {

void SandBugManager::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!canSpawn || !hazards::IsHero(other) || !sandBugAppearPrefab || spawnPoints.size() < 2) return;
    // Relies on the integer Range leaving out its upper bound: with 3 points the index is 0, 1 or
    // 2.
    engine::SceneObject* at = spawnPoints[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(spawnPoints.size())))].Get();
    // An empty point gives up before canSpawn is cleared, so the next entry can try again without
    // a cooldown.
    if (!at) return;
    engine::Instantiate(sandBugAppearPrefab, at->GetTransform().Position());
    canSpawn = false;
    StartRoutine(CoolDown());
}

engine::Routine SandBugManager::CoolDown() {
    co_await engine::Wait(spawnCooldown);
    canSpawn = true;
}

void SandBugAppear::Start() {
    Invoke("SpawnSandBug", emergeTime);
    // Slightly later than the spawn, because SpawnSandBug still reads the mound's position: by
    // default the bug comes at 0.7 s and the mound goes at 0.75 s.
    Invoke("SelfDestruct", emergeTime + 0.05f);
}

void SandBugAppear::SpawnSandBug() {
    if (sandBugPrefab) engine::Instantiate(sandBugPrefab, GetTransform().Position());
}

void SandBugAppear::SelfDestruct() { engine::Destroy(&Object()); }

void SandBug::Update() {
    if (isAttacking_) return;
    engine::SceneObject* hero = hazards::FindHero();
    if (!hero) return;  // nothing to run at: wait where it is
    const engine::Vec3 p = GetTransform().Position();
    const engine::Vec2 to = hero->GetTransform().Position().xy() - p.xy();
    const engine::Vec2 dir = to.Normalized();
    if (auto* body = GetComponent<engine::Body2D>()) {
        body->SetVelocity(dir * speed);
    } else {
        const engine::Vec2 next = p.xy() + dir * (speed * engine::Time::deltaTime());
        GetTransform().SetPosition({next.x, next.y, p.z});
    }
    engine::Vec3 s = GetTransform().LocalScale();
    const float face = dir.x < 0 ? -1.0f : 1.0f;
    // Mirrors only when the scale's sign disagrees with the heading, and keeps its size: x = -2
    // while running right gives -2 * 1 < 0, so it becomes 2.
    if (s.x * face < 0) GetTransform().SetLocalScale({-s.x, s.y, s.z});
    if (auto* animator = GetComponent<engine::render::Animator>()) animator->SetBool("IsRunning", true);
    // Comes after the velocity is set, so that the stop in Attack has the last word this frame.
    if (to.Magnitude() <= attackRadius) Attack();
}

void SandBug::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.Object().CompareTag("Obstacle")) Attack();
}

void SandBug::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag("Obstacle") || other.Object().CompareTag("Obstacle")) Attack();
}

void SandBug::Attack() {
    // The chase, a collision and a trigger can all lead here; the first one wins, so one bite and
    // one removal are scheduled.
    if (isAttacking_) return;
    isAttacking_ = true;
    if (auto* body = GetComponent<engine::Body2D>()) body->SetVelocity({});
    if (auto* animator = GetComponent<engine::render::Animator>()) {
        animator->SetBool("IsRunning", false);
        animator->SetTrigger("AttackTrigger");  // the insect looks' attack clip
    }
    Invoke("DealDamage", biteDelay);
    Invoke("SelfDestruct", biteDelay + burrowDelay);
}

void SandBug::DealDamage() {
    const engine::Vec3 p = GetTransform().Position();
    hazards::HurtHeroesInCircle({p.x + attackRadiusOffsetX, p.y + attackRadiusOffsetY}, attackRadius, damage,
                                &Object());
}

void SandBug::SelfDestruct() { engine::Destroy(&Object()); }

}  // namespace game
