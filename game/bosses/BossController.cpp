/*
 * Carries the part of a boss fight that is the same for each boss, from dormancy to removal. Awake
 * subscribes to the phase machine on the same object, and Start hands it the health and bands,
 * then waits to arm the trigger zone. The hero's first contact with the armed zone begins the
 * machine and the boss's own appearance routine. From then on hits return as machine events, which
 * the derived class answers with the shared steps below: bar, phase swap, effects, fade and
 * removal.
 */
#include "game/bosses/BossController.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Slider.h"
#include "game/bosses/BossPhaseMachine.h"

namespace game {

void BossController::Awake() {
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::render::SpriteRenderer>();
    if (!bossTriggerCollider) bossTriggerCollider = GetComponent<engine::Collider2D>();
    currentHealth = maxHealth;
    machine_ = GetComponent<BossPhaseMachine>();
    if (!machine_) machine_ = Object().AddComponent<BossPhaseMachine>();
    BossPhaseMachine* machine = machine_.Get();
    // The health is copied before OnDamaged runs, so the derived boss and IsBossDefeated already
    // see the lowered value.
    damaged_ = machine->onDamaged.Connect([this](int damage) {
        if (BossPhaseMachine* m = machine_.Get()) currentHealth = m->currentHealth;
        OnDamaged(damage);
    });
    defeated_ = machine->onDefeated.Connect([this] { Die(); });
}

void BossController::OnDestroy() {
    damaged_.Disconnect();
    defeated_.Disconnect();
}

// dead_ is set before OnDefeated, so a phase change requested during or after the death creates
// nothing.
void BossController::Die() {
    if (dead_) return;
    dead_ = true;
    OnDefeated();
}

// currentHealth is not touched here; it changes only when the machine reports the hit back through
// onDamaged.
void BossController::TakeDamage(int damage) {
    if (BossPhaseMachine* machine = machine_.Get()) machine->TakeHit(Hit{.amount = damage, .source = {}});
}

int BossController::BandFor(int health) const {
    const BossPhaseMachine* machine = machine_.Get();
    return machine ? machine->BandOf(health) : 0;
}

void BossController::Start() {
    // Copied again because maxHealth may have been changed since Awake.
    currentHealth = maxHealth;
    if (BossPhaseMachine* machine = machine_.Get()) {
        // The phases are objects the controller makes and removes, so the bands carry no routine.
        machine->maxHealth = machine->currentHealth = maxHealth;
        machine->phases = {{bands.phase1From, {}}, {bands.phase2From, {}}, {0, {}}};
    }
    if (engine::ui::Slider* bar = healthBar.Get()) {
        // The bar is filled while hidden and without notifying listeners, so ShowHealthBar only
        // has to switch it on.
        bar->Object().SetActive(false);
        bar->SetMaxValue(static_cast<float>(maxHealth));
        bar->SetValueWithoutNotify(static_cast<float>(currentHealth));
    }
    currentPhasePosition = GetTransform().Position();
    if (HandlesOwnSprite())
        if (auto* sr = spriteRenderer.Get()) sr->SetEnabled(true);
    if (auto* zone = bossTriggerCollider.Get()) zone->SetEnabled(false);
    StartRoutine(ActivateTriggerAfterDelay());
}

// The flag is raised before the bodies are woken, because OnTriggerEnter2D ignores contacts while
// it is false. Without a zone the flag stays false, yet OnArmed still runs.
engine::Routine BossController::ActivateTriggerAfterDelay() {
    OnArming();
    co_await engine::Wait(triggerActivationDelay);
    if (auto* zone = bossTriggerCollider.Get()) {
        zone->SetEnabled(true);
        isTriggerActive = true;
        WakeWhatItCovers(*zone, covered_);
    }
    OnArmed();
}

void BossController::WakeWhatItCovers(const engine::Collider2D& zone, std::vector<engine::Collider2D*>& scratch) {
    const engine::Bounds2D b = zone.Bounds();
    // The search covers the zone's bounding box, so bodies just outside a round zone may be woken
    // too.
    engine::Physics2D::OverlapBoxAll(b.Center(), b.Size(), 0, engine::Physics2D::kAllLayers, scratch);
    for (engine::Collider2D* c : scratch)
        if (engine::Body2D* body = c->AttachedRigidbody()) body->WakeUp();
}

void BossController::OnTriggerEnter2D(engine::Collider2D& other) {
    // isActivated is never cleared here, so leaving the zone and entering it again does not
    // restart the fight.
    if (!isTriggerActive || isActivated || !other.CompareTag("Player")) return;
    isActivated = true;
    if (BossPhaseMachine* machine = machine_.Get()) machine->Begin();
    engine::Log::Info(std::string(BossName()) + " wakes up at " + std::to_string(engine::Time::time()) + " s.");
    StartRoutine(DelayedBossAppearance());
}

void BossController::ActivatePhase(int phaseIndex) {
    // Removal comes first because it updates currentPhasePosition, where the next phase appears by
    // default. It also happens when the index is out of range, which leaves the boss without a
    // live phase.
    RemoveActivePhase();
    if (dead_ || phaseIndex < 0 || phaseIndex >= static_cast<int>(phases.size())) return;
    engine::SceneObject* phase = engine::Instantiate(phases[static_cast<size_t>(phaseIndex)],
                                                     PhaseSpawnPosition(phaseIndex), 0, &GetTransform());
    if (!phase) return;
    activePhase = phase;
    currentPhaseIndex = phaseIndex;
    engine::Log::Info(std::string(BossName()) + " fights in phase " + std::to_string(phaseIndex) + " from " +
                      std::to_string(engine::Time::time()) + " s.");
    OnPhaseCreated(phaseIndex, *phase);
}

void BossController::SetBarValue() {
    if (engine::ui::Slider* bar = healthBar.Get()) bar->SetValue(static_cast<float>(currentHealth));
}

void BossController::ShowHealthBar() {
    if (engine::ui::Slider* bar = healthBar.Get()) bar->Object().SetActive(true);
}

void BossController::NotifyPhaseDamaged() {
    engine::SceneObject* phase = activePhase.Get();
    if (!phase) return;
    if (auto* p = phase->GetComponent<Phase>()) p->OnBossDamaged();
}

void BossController::RemoveActivePhase() {
    engine::SceneObject* phase = activePhase.Get();
    if (!phase) return;
    // Read before the object is destroyed; with no live phase the last stored position stays, at
    // first the boss's own from Start.
    currentPhasePosition = phase->GetTransform().Position();
    engine::Destroy(phase);
    activePhase.Reset();
}

const engine::ObjectTemplate& BossController::ChangeEffectFor(int phaseIndex) const {
    // Static because a reference to it is returned. SpawnEffect creates nothing from this empty
    // template.
    static const engine::ObjectTemplate none;
    return phaseIndex == 1 ? phase01ChangeEffect : phaseIndex == 2 ? phase02ChangeEffect : none;
}

engine::SceneObject* BossController::SpawnEffect(const engine::ObjectTemplate& effect, engine::Vec3 at, float lifetime) {
    if (!effect) return nullptr;
    engine::SceneObject* o = engine::Instantiate(effect, at);
    // The returned object is already scheduled for removal, so callers should not keep a plain
    // pointer to it beyond its lifetime.
    if (o) engine::Destroy(o, lifetime);
    return o;
}

engine::Routine BossController::FadeOutSpriteRenderer(float duration) {
    engine::render::SpriteRenderer* sr = spriteRenderer.Get();
    if (!sr) co_return;
    const engine::Color start = sr->GetColor();
    for (float elapsed = 0; elapsed < duration; elapsed += engine::Time::deltaTime()) {
        // Fetched again after each wait, since the renderer may be gone by the next frame.
        if (!(sr = spriteRenderer.Get())) co_return;
        engine::Color c = start;
        // From alpha 0.8 with a duration of 1, a quarter of a second in gives 0.6.
        c.a = engine::math::Lerp(start.a, 0, elapsed / duration);
        sr->SetColor(c);
        co_await engine::NextFrame();
    }
    // The loop's last step usually stops a little above 0, so the end value is set outright. A
    // duration of 0 skips the loop, and its division, and lands here at once.
    if ((sr = spriteRenderer.Get())) {
        engine::Color c = start;
        c.a = 0;
        sr->SetColor(c);
    }
}

void BossController::RemoveBossAfter(float delay) {
    engine::Log::Info(std::string(BossName()) + " is defeated at " + std::to_string(engine::Time::time()) + " s.");
    engine::Destroy(&Object(), delay);
}

}  // namespace game
