/*
 * Runs status effects on the creature it is bound to, taking the numbers from table rows and
 * reaching the wearer through StatusHost and the object's own body, animator and layer. Apply
 * picks one method per kind. Burns, freezes and the honey slow set a flag and start a routine that
 * clears it at the normal end, so the flag both informs the game and keeps the effect from
 * stacking; panic has no flag and can start again while it runs. Bind has to come first, as the
 * effects do nothing without a host. Burn and the stench bang reach other wearers through one
 * shared circle search.
 */
#include "game/enemies/StatusEffects.h"

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Animator.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

namespace {

// Fields not named in a row keep the StatusEffectRow defaults, so the damage rows tick once a
// second: a whole burn takes 5 x 3 = 15 health, a small burn 3 x 2 = 6 and a full freeze 3 x 3 =
// 9.
constexpr StatusEffects::Table MakeGroundEnemyTable() {
    StatusEffects::Table t{};
    auto& burn = t[static_cast<std::size_t>(StatusKind::Burn)];
    burn = {.kind = StatusKind::Burn, .ticks = 5, .damagePerTick = 3, .spreadChance = 0.6f, .tickSpreadChance = 0.3f};
    auto& small = t[static_cast<std::size_t>(StatusKind::SmallBurn)];
    small = {.kind = StatusKind::SmallBurn, .ticks = 3, .damagePerTick = 2};
    auto& full = t[static_cast<std::size_t>(StatusKind::FullFreeze)];
    full = {.kind = StatusKind::FullFreeze, .ticks = 3, .damagePerTick = 3, .speedFactor = 0, .switchesLayer = true};
    auto& mint = t[static_cast<std::size_t>(StatusKind::MintFreeze)];
    mint = {.kind = StatusKind::MintFreeze, .seconds = 5, .speedFactor = 0.5f};
    auto& honey = t[static_cast<std::size_t>(StatusKind::HoneySlow)];
    honey = {.kind = StatusKind::HoneySlow, .seconds = 3, .speedFloor = 0.5f, .rampSeconds = 3};
    auto& panic = t[static_cast<std::size_t>(StatusKind::Panic)];
    panic = {.kind = StatusKind::Panic, .seconds = 3};
    auto& stench = t[static_cast<std::size_t>(StatusKind::StenchBang)];
    stench = {.kind = StatusKind::StenchBang, .radius = 1, .areaDamage = 3, .visualSeconds = 0.5f};
    return t;
}

// Null for kinds without a flag. DamageOverTime and TimedRoutine dereference the result unchecked,
// so start them only with a kind listed here.
bool* FlagOf(StatusFlags& f, StatusKind kind) {
    switch (kind) {
        case StatusKind::Burn: return &f.isBurned;
        case StatusKind::SmallBurn: return &f.isSmallBurning;
        case StatusKind::FullFreeze: return &f.isFullFrozen;
        case StatusKind::MintFreeze: return &f.isMintFrozen;
        case StatusKind::HoneySlow: return &f.isHoneySlowed;
        default: return nullptr;
    }
}

}  // namespace

const StatusEffects::Table StatusEffects::kGroundEnemy = MakeGroundEnemyTable();

void StatusEffects::Bind(StatusHost& host) {
    host_ = &host;
    // OnReuse puts the object back on this layer, so bind while it is on its normal one, not while
    // frozen.
    builtLayer_ = Object().Layer();
}

void StatusEffects::OnReuse() {
    if (!host_) return;
    // Tested before the flags are wiped below: isFullFrozen is what tells that the animator was
    // left disabled, as when a wearer dies frozen and DamageOverTime returns without thawing it.
    if (host_->Flags().isFullFrozen && Row(StatusKind::FullFreeze).switchesLayer)
        if (auto* a = GetComponent<engine::render::Animator>()) a->SetEnabled(true);
    host_->Flags() = StatusFlags{};
    Object().SetLayer(builtLayer_);
}

void StatusEffects::Apply(StatusKind kind) {
    switch (kind) {
        case StatusKind::None: return;
        case StatusKind::Burn: return Burn();
        case StatusKind::SmallBurn: return SmallBurn();
        case StatusKind::FullFreeze: return FullFreeze();
        case StatusKind::MintFreeze: return MintFreeze();
        case StatusKind::HoneySlow: return HoneySlow();
        case StatusKind::Panic: return Panic();
        case StatusKind::StenchBang: return StenchBang();
    }
}

float StatusEffects::ScaledSpeed(float speed) const {
    // With the ground enemy's factor of 0.5, a speed of 4 comes out as 2. The host's stored speed
    // is not touched, so the mint freeze has nothing to restore when it ends.
    return host_ && host_->Flags().isMintFrozen ? speed * Row(StatusKind::MintFreeze).speedFactor : speed;
}

bool StatusEffects::HoldsStill() const { return host_ && host_->Flags().isFullFrozen; }

engine::SceneObject* StatusEffects::CreateVisual(StatusKind kind) {
    engine::SceneObject* point = host_->EffectPoint();
    const engine::ObjectTemplate& prefab = host_->Visual(kind);
    // No visual is a normal outcome: the effect runs the same, and the routines check their
    // reference before destroying it.
    if (!prefab || !point) return nullptr;
    return engine::Instantiate(prefab, point->GetTransform().Position(), 0, &GetTransform());
}

void StatusEffects::SetVelocity(Vec2 velocity) {
    if (auto* body = GetComponent<engine::Body2D>()) body->SetVelocity(velocity);
}

template <typename Fn>
void StatusEffects::ForEachOtherNear(Vec2 centre, float radius, Fn&& fn) {
    engine::Physics2D::OverlapCircleAll(centre, radius, engine::Layers::GetMask({"Enemy"}), hits_);
    // Both lists are members so their storage is reused between searches. A callback must not
    // search again from this same component, as that would refill others_ while it is being
    // walked.
    others_.clear();
    for (engine::Collider2D* c : hits_) {
        StatusEffects* other = c->Object().GetComponentInParent<StatusEffects>();
        if (!other || other == this) continue;
        bool seen = false;
        // One creature may have several colliders in the circle. Without this check, two colliders
        // would mean two rolls, turning a 0.3 chance into 1 - 0.7 x 0.7 = 0.51, or a stench hit of
        // 3 into 6.
        for (const auto& o : others_) seen = seen || o == other;
        if (!seen) others_.emplace_back(other);
    }
    // Refs: a callback may remove a wearer, never mid-walk though (removal is at frame end).
    for (const auto& o : others_)
        if (StatusEffects* other = o.Get()) fn(*other);
}

void StatusEffects::TrySmallBurnNeighbours(float chance) {
    const Vec3 p = GetTransform().Position();
    ForEachOtherNear({p.x, p.y + host_->SpreadYOffset()}, host_->SpreadRadius(), [chance](StatusEffects& other) {
        // Each neighbour gets its own roll; one that already burns in either way is turned down
        // inside SmallBurn.
        if (engine::Random::Value() <= chance) other.SmallBurn();
    });
}

// ---- Damage over time

void StatusEffects::Burn() {
    // A burn may join a running small burn, but SmallBurn refuses while either flag is set. When
    // the two overlap, each keeps its own course, together taking 3 + 2 = 5 health a second.
    if (!host_ || host_->Flags().isBurned) return;
    host_->Flags().isBurned = true;
    StartRoutine(DamageOverTime(StatusKind::Burn));
    TrySmallBurnNeighbours(Row(StatusKind::Burn).spreadChance);
}

void StatusEffects::SmallBurn() {
    if (!host_ || host_->Flags().isBurned || host_->Flags().isSmallBurning) return;
    host_->Flags().isSmallBurning = true;
    StartRoutine(DamageOverTime(StatusKind::SmallBurn));
}

void StatusEffects::FullFreeze() {
    if (!host_ || host_->Flags().isFullFrozen) return;
    host_->Flags().isFullFrozen = true;
    Object().SetLayer(engine::Layers::NameToLayer("FrozenEnemies"));
    // Stops the body once; whatever moves the wearer has to ask HoldsStill to keep it stopped.
    SetVelocity({});
    if (auto* a = GetComponent<engine::render::Animator>()) a->SetEnabled(false);
    StartRoutine(DamageOverTime(StatusKind::FullFreeze));
}

engine::Routine StatusEffects::DamageOverTime(StatusKind kind) {
    // A copy, so the course keeps its numbers across the waits even if table is pointed at other
    // rows meanwhile.
    const StatusEffectRow row = Row(kind);
    engine::Ref<engine::SceneObject> visual = CreateVisual(kind);
    for (int tick = 0; tick < row.ticks && host_->Alive(); ++tick) {
        co_await engine::Wait(row.tickSeconds);
        host_->TickDamage(row.damagePerTick);
        // This exit skips the clean-up below, so the flag, the layer and the disabled animator
        // stay as they are until OnReuse resets them.
        if (!host_->Alive()) co_return;  // the removal takes the visual along
        // Runs after the last tick too. A neighbour in range for a whole burn faces the opening
        // roll and five of these, and escapes with a chance of 0.4 x 0.7^5, about 7%.
        if (row.tickSpreadChance > 0) TrySmallBurnNeighbours(row.tickSpreadChance);
    }
    if (row.switchesLayer) {
        if (auto* a = GetComponent<engine::render::Animator>()) a->SetEnabled(true);
        Object().SetLayer(engine::Layers::NameToLayer("Enemy"));
    }
    if (visual) engine::Destroy(visual.Get());
    *FlagOf(host_->Flags(), kind) = false;
}

// ---- Slows

void StatusEffects::MintFreeze() {
    if (!host_ || host_->Flags().isMintFrozen) return;  // no refresh
    host_->Flags().isMintFrozen = true;
    StartRoutine(TimedRoutine(StatusKind::MintFreeze));
}

engine::Routine StatusEffects::TimedRoutine(StatusKind kind) {
    // Held across the wait, so Flags() must return storage that stays in place for as long as the
    // routine runs. The same goes for the references in the honey and panic routines.
    StatusFlags& flags = host_->Flags();
    // Uses the mint freeze's slot whatever the kind, so another timed effect would need a slot of
    // its own.
    flags.activeMintFreezeEffect = CreateVisual(kind);
    co_await engine::Wait(Row(kind).seconds);
    if (auto* fx = flags.activeMintFreezeEffect.Get()) engine::Destroy(fx);
    flags.activeMintFreezeEffect.Reset();
    *FlagOf(flags, kind) = false;
}

void StatusEffects::HoneySlow() {
    if (!host_) return;
    // Refusing a second honey slow also protects the speed: a second routine would save the
    // already lowered value and restore that at its end.
    if (host_->Flags().isHoneySlowed) {
        engine::Log::Info("HoneySlow already active on this enemy.");
        return;
    }
    engine::Log::Info("HoneySlow invoked");
    host_->Flags().isHoneySlowed = true;
    StartRoutine(HoneySlowRoutine());
}

engine::Routine StatusEffects::HoneySlowRoutine() {
    const StatusEffectRow row = Row(StatusKind::HoneySlow);
    StatusFlags& flags = host_->Flags();
    float& speed = host_->Speed();
    const float savedSpeed = speed;
    if (host_->Visual(StatusKind::HoneySlow)) {
        flags.activeHoneySlowEffect = CreateVisual(StatusKind::HoneySlow);
        engine::Log::Info("HoneySlow effect applied");
    }
    // Down to an absolute crawl, whatever the wearer's own speed.
    for (float elapsed = 0; elapsed < row.rampSeconds;) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
        // From a speed of 4 to a floor of 0.5, halfway through the ramp gives 2.25.
        speed = engine::math::Lerp(savedSpeed, row.speedFloor, elapsed / row.rampSeconds);
    }
    // The last frame usually carries elapsed past rampSeconds, so the floor is set exactly here.
    // With the ground enemy's row the slow lasts 3 s of ramp plus 3 s of hold.
    speed = row.speedFloor;
    co_await engine::Wait(row.seconds);
    speed = savedSpeed;
    if (auto* fx = flags.activeHoneySlowEffect.Get()) engine::Destroy(fx);
    flags.activeHoneySlowEffect.Reset();
    flags.isHoneySlowed = false;
}

// ---- Panic and stench bang

void StatusEffects::Panic() {
    if (!host_) return;
    const Vec2 here = GetTransform().Position().xy();
    Vec2 direction;
    // Points from the threat to the wearer: a threat at (0, 0) and a wearer at (3, 4) give (0.6,
    // 0.8). It is worked out once, so the flight stays straight even if the threat moves.
    if (engine::SceneObject* from = host_->Threat())
        direction = (here - from->GetTransform().Position().xy()).Normalized();
    else
        direction = engine::Random::InsideUnitCircle().Normalized();  // nobody to flee from: scatter
    StatusFlags& flags = host_->Flags();
    if (auto* old = flags.activePanicEffect.Get()) engine::Destroy(old);
    flags.activePanicEffect = CreateVisual(StatusKind::Panic);
    StartRoutine(PanicRoutine(direction));
}

engine::Routine StatusEffects::PanicRoutine(Vec2 direction) {
    const float seconds = Row(StatusKind::Panic).seconds;
    StatusFlags& flags = host_->Flags();
    // Its own reference to the visual, because a later panic puts a different one in the shared
    // slot; the end of the routine compares the two.
    engine::Ref<engine::SceneObject> visual = flags.activePanicEffect;
    engine::Ref<engine::Body2D> body = GetComponent<engine::Body2D>();
    host_->SetRunning(true);
    // The flight is set as the body's velocity every frame after the chase has set its own,
    // so each physics step carries the wearer its speed x its time along the flight.
    for (float elapsed = 0; elapsed < seconds;) {
        // Looked up each frame, as the body may go during the flight. Without one the transform is
        // moved directly: speed 4 over a 0.02 s frame is 0.08 units.
        if (auto* b = body.Get())
            b->SetVelocity(direction * host_->Speed());
        else
            GetTransform().SetPosition(GetTransform().Position() + Vec3(direction * (host_->Speed() * engine::Time::deltaTime())));
        host_->Face(direction.x);
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    SetVelocity({});
    host_->SetRunning(false);
    // A later panic replaced the visual: leave that one to its own routine.
    if (auto* fx = visual.Get()) engine::Destroy(fx);
    if (flags.activePanicEffect == visual.Get()) flags.activePanicEffect.Reset();
}

void StatusEffects::StenchBang() {
    if (!host_) return;
    const StatusEffectRow& row = Row(StatusKind::StenchBang);
    const Vec3 p = GetTransform().Position();
    const Hit hit{.amount = row.areaDamage, .source = &Object()};
    ForEachOtherNear(p.xy(), row.radius, [&hit](StatusEffects& other) { DealHit(other.Object(), hit); });
    // Created without a parent, unlike the other visuals, so it can outlast the wearer, and it is
    // given its own timed removal.
    if (const engine::ObjectTemplate& prefab = host_->Visual(StatusKind::StenchBang))
        if (auto* fx = engine::Instantiate(prefab, p)) engine::Destroy(fx, row.visualSeconds);
    // Comes last, because the hits name this object as their source and the blast is placed from
    // its position.
    host_->DieFromStatus();
}

}  // namespace game
