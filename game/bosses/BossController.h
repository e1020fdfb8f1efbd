#pragma once
// What every boss has in common: it lies dormant with its own sprite showing, arms its trigger
// zone after a delay, comes out when the hero walks into the zone, fights in three phases
// chosen by fixed health bands, and is removed a moment after its health reaches 0. The level
// controller polls IsBossDefeated.
//
// A phase is an object template with its own phase controller; the boss creates it as a child
// of the boss object when the phase begins and destroys it when the phase ends. Weapons strike
// the phase's colliders (tag "Boss", layer "Boss") and find the boss among their parents. The
// boss object's own trigger zone carries neither, so a dormant boss cannot be shot.
//
// Health, bands, invulnerability and the intake of hits are the boss's BossPhaseMachine (its
// Damageable, on the same object): weapons reach it through the one damage path. The
// controller answers the machine's events: every hit moves the bar and flashes the live phase
// and may start a transition; the fatal one kills. Each boss derives from this and writes only
// what it does differently (its answer to a hit, its appearance, its transition and its
// death), from the shared steps below.
//
// A boss dies once: the fatal hit runs its death, and later hits, a second call of Die and a
// transition still waiting change nothing (a dead boss brings in no phase).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/bosses/BossPhaseMachine.h"
#include "game/levels/LevelManager.h"

namespace engine {
class Collider2D;
namespace render {
class SpriteRenderer;
}
namespace ui {
class Slider;
}
}  // namespace engine

namespace game {

class BossController : public engine::Component, public LevelManager::Boss {
public:
    // What a boss asks of its live phase on every hit (the damage flash). Each boss names its
    // own as the nested IBossPhase.
    class Phase {
    public:
        virtual ~Phase() = default;
        virtual void OnBossDamaged() = 0;
    };

    // The fixed limits of the three bands: health above phase1From is phase 0, above
    // phase2From phase 1, the rest phase 2. Numbers, not fractions of maxHealth.
    struct Bands {
        int phase1From = 400;
        int phase2From = 200;
    };

    static constexpr float kFadeOutSeconds = 1;  // the own sprite's fade at the appearance

    // ---- Fields
    int maxHealth = 600;
    std::vector<engine::ObjectTemplate> phases;  // one per phase, index 0, 1, 2
    engine::Ref<engine::ui::Slider> healthBar;   // in the HUD; shown at the appearance
    float phaseTransitionDelay = 0.66f;          // seconds of game time
    float triggerActivationDelay = 30;           // seconds of game time before the zone is armed
    engine::ObjectTemplate bossAppearEffect, phase01ChangeEffect, phase02ChangeEffect, bossDieEffect;
    int currentHealth = 0;          // the machine's, copied after every hit
    int currentPhaseIndex = 0;      // the phase live or being brought in
    engine::Ref<engine::SceneObject> activePhase;
    engine::Vec3 currentPhasePosition{};  // where the next phase or effect appears
    engine::Ref<engine::render::SpriteRenderer> spriteRenderer;  // own; visible while dormant
    bool isActivated = false;      // the hero has entered the armed zone
    bool isTriggerActive = false;  // the zone is armed
    engine::Ref<engine::Collider2D> bossTriggerCollider;  // own trigger zone
    Bands bands;

    // A hit of `damage` through the boss's Damageable, for callers that hold the boss itself.
    void TakeDamage(int damage);
    bool IsBossDefeated() const override { return currentHealth <= 0; }
    BossPhaseMachine* Machine() const { return machine_.Get(); }
    // Runs the boss's death the first time only.
    void Die();
    bool IsDead() const { return dead_; }

    // Destroys the live phase (keeping its position) and creates phase `phaseIndex` as a
    // child; beyond the templates, or once the boss is dead, it creates nothing and keeps
    // currentPhaseIndex.
    void ActivatePhase(int phaseIndex);
    // Creates an effect at a point and removes it after `lifetime` seconds (nothing when unset).
    static engine::SceneObject* SpawnEffect(const engine::ObjectTemplate& effect, engine::Vec3 at, float lifetime);
    // A hero standing still inside a zone that has just appeared may be asleep to the physics,
    // which then never reports the contact: wakes every body the zone's bounds cover.
    static void WakeWhatItCovers(const engine::Collider2D& zone, std::vector<engine::Collider2D*>& scratch);
    // The display name on the health bar.
    virtual const char* BossName() const = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    // The boss's answer to a hit the machine took (health already lowered), and its death
    // (run once, by Die).
    virtual void OnDamaged(int damage) = 0;
    virtual void OnDefeated() = 0;
    // The band of a health.
    int BandFor(int health) const;
    // Creation steps that differ: whether the own sprite is shown (Rividi, Ridorere: yes).
    virtual bool HandlesOwnSprite() const { return true; }
    // The appearance, started on the first contact after arming.
    virtual engine::Routine DelayedBossAppearance() = 0;
    // Where phase `index` is created.
    virtual engine::Vec3 PhaseSpawnPosition(int /*index*/) const { return currentPhasePosition; }
    // Called right after a phase object is created.
    virtual void OnPhaseCreated(int /*index*/, engine::SceneObject& /*phase*/) {}
    // Log lines around the arming wait (none unless a boss has them).
    virtual void OnArming() {}
    virtual void OnArmed() {}

    // Shared steps of damage intake, transitions and death.
    void SetBarValue();
    void ShowHealthBar();
    void NotifyPhaseDamaged();
    // Destroys the live phase object, remembering where it stood.
    void RemoveActivePhase();
    const engine::ObjectTemplate& ChangeEffectFor(int phaseIndex) const;
    // Over `duration` seconds of game time the own sprite's alpha goes linearly to exactly 0.
    engine::Routine FadeOutSpriteRenderer(float duration);
    // Removes the boss object after `delay`; its routines end with it.
    void RemoveBossAfter(float delay);

private:
    engine::Routine ActivateTriggerAfterDelay();

    engine::Ref<BossPhaseMachine> machine_;
    engine::Connection damaged_, defeated_;
    std::vector<engine::Collider2D*> covered_;
    bool dead_ = false;
};

}  // namespace game
