#pragma once
// The status effects as data and one component that runs them, for any creature that can
// burn, freeze, slow down or panic: the ground enemy now, the flying enemy and boss phases
// when they come. Each effect is a row of a table (kGroundEnemy: duration, ticks, damage per
// tick, speed factor, layer switch, spreading); the component keeps the flags the game reads
// (StatusFlags, on the wearer's record), creates each effect's visual (the wearer's template
// for that kind) at the wearer's effect point as its child, and reaches the wearer through
// StatusHost for health, speed and facing. Another creature implements StatusHost and may
// point `table` at its own rows.
//
// Rules shared by the damage-over-time rows (burn, small burn, full freeze): the first tick
// comes one tick interval after the start; each tick takes its damage straight off health
// (no hit freeze) and a death ends the course at once; at the normal end the visual goes and
// the flag clears. Burn spreads as a small burn to other wearers on the "Enemy" layer nearby;
// a small burn never spreads; wearers on "FrozenEnemies" are not found.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "game/core/Damageable.h"

namespace engine {
class Collider2D;
}

namespace game {

// The flags and effect instances a wearer shows, under the names the game reads.
struct StatusFlags {
    bool isFullFrozen = false;
    bool isMintFrozen = false;
    bool isHoneySlowed = false;
    bool isBurned = false;
    bool isSmallBurning = false;
    engine::Ref<engine::SceneObject> activeMintFreezeEffect;
    engine::Ref<engine::SceneObject> activePanicEffect;
    engine::Ref<engine::SceneObject> activeHoneySlowEffect;
};

// What the effects need from whoever wears them.
class StatusHost {
public:
    virtual ~StatusHost() = default;
    virtual StatusFlags& Flags() = 0;
    // Straight off health, shown as a damage number, no hit freeze; dies at 0 or less.
    virtual void TickDamage(int amount) = 0;
    virtual bool Alive() const = 0;
    virtual float& Speed() = 0;  // the chase speed, world units per second; honey slow writes it
    virtual engine::SceneObject* Threat() const = 0;       // what a panic flees from; may be none
    virtual engine::SceneObject* EffectPoint() const = 0;  // none: no visuals
    virtual const engine::ObjectTemplate& Visual(StatusKind kind) const = 0;
    virtual void Face(float directionX) = 0;
    virtual void SetRunning(bool running) = 0;
    virtual void DieFromStatus() = 0;
    virtual float SpreadRadius() const = 0;   // world units, the burn-spreading circle
    virtual float SpreadYOffset() const = 0;  // world units, its centre above the wearer
};

// One status effect's numbers.
struct StatusEffectRow {
    StatusKind kind = StatusKind::None;
    float seconds = 0;          // length of a timed effect (mint freeze, panic, honey's hold)
    int ticks = 0;              // damage ticks, one per tickSeconds
    float tickSeconds = 1;      // seconds of game time between ticks
    int damagePerTick = 0;
    float speedFactor = 1;      // on the chase speed while it lasts
    float speedFloor = -1;      // an absolute speed to ramp down to (honey), -1: none
    float rampSeconds = 0;      // the ramp to speedFloor
    bool switchesLayer = false; // onto "FrozenEnemies", still and unanimated, for the course
    float spreadChance = 0;     // chance to small-burn each neighbour at the start
    float tickSpreadChance = 0; // ... and after each tick it survives
    float radius = 0;           // world units: the stench bang's reach
    int areaDamage = 0;         // the stench bang's hit on each neighbour
    float visualSeconds = 0;    // a free-standing visual's lifetime (the stench bang's)
};

class StatusEffects : public engine::Component {
public:
    using Table = std::array<StatusEffectRow, 8>;  // indexed by StatusKind
    // The ground enemy's table.
    static const Table kGroundEnemy;

    const Table* table = &kGroundEnemy;

    // The wearer; a host that owns this component binds itself when it wakes.
    void Bind(StatusHost& host);
    // From the pool: no effect runs (their routines ended with the last life), so the flags
    // clear and a full freeze's layer and stilled animation are undone.
    void OnReuse() override;
    const StatusEffectRow& Row(StatusKind kind) const { return (*table)[static_cast<std::size_t>(kind)]; }

    // Starts the effect unless its rules refuse it (see each row). None does nothing.
    void Apply(StatusKind kind);
    // Chase speed after the effects that scale it (the mint freeze).
    float ScaledSpeed(float speed) const;
    bool HoldsStill() const;  // a full freeze keeps the wearer's velocity at zero

    void Burn();
    void SmallBurn();
    void FullFreeze();
    void MintFreeze();
    void HoneySlow();
    void Panic();
    void StenchBang();

private:
    engine::SceneObject* CreateVisual(StatusKind kind);
    // Every other wearer on the "Enemy" layer within the circle, each once.
    template <typename Fn>
    void ForEachOtherNear(engine::Vec2 centre, float radius, Fn&& fn);
    void TrySmallBurnNeighbours(float chance);
    void SetVelocity(engine::Vec2 velocity);

    engine::Routine DamageOverTime(StatusKind kind);
    engine::Routine TimedRoutine(StatusKind kind);
    engine::Routine HoneySlowRoutine();
    engine::Routine PanicRoutine(engine::Vec2 direction);

    StatusHost* host_ = nullptr;
    int builtLayer_ = 0;
    std::vector<engine::Collider2D*> hits_;
    std::vector<engine::Ref<StatusEffects>> others_;
};

}  // namespace game
