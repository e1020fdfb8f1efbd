/*
 * Turns joystick or action input into the hero's velocity, and runs the dash, the lightning cast
 * at full acceleration and the hazards that disturb movement: knockback, inverted control, ice and
 * webs. Update settles direction, speed and timers per frame; FixedUpdate then turns moveDirection
 * and currentSpeed into the body's velocity. The dash is a routine that takes the body over, so
 * both return at once while isDashing is set, and a knockback holds back FixedUpdate alone.
 * Speeds, the dash level and the current wave come from the stats store, which may appear after
 * the hero, so its users check for null and Start tries the connection again.
 */
#include "game/abilities/LightningLineController.h"
#include "game/player/PlayerMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputActions.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/core/Damageable.h"
#include "game/player/KestroJoystick.h"
#include "game/skills/AbilitySkill.h"

namespace game {
namespace {

constexpr int kWaterWave = 7;   // build index of "Level2"
constexpr int kSnowWave = 12;   // build index of "Level7"

// Acts only when the state has to change, so the call made every frame neither restarts a running
// effect nor stops an idle one.
void SetPlaying(engine::render::ParticleSystem* p, bool play) {
    if (!p) return;
    if (play && !p->IsPlaying()) p->Play();
    if (!play && p->IsPlaying()) p->Stop();
}

// The range test must come before the shift: shifting a 32-bit value by a negative count, or by 32
// or more, is undefined. Layer 3 is in mask 8, since 1 << 3 is 8.
bool InMask(std::uint32_t mask, int layer) { return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0; }

}  // namespace

PlayerMovement::PlayerMovement() {
    // Created with the component, so the dash button and tests find the actions at once.
    controls = engine::input::InputActions::Load(kControlsAsset);
    // Called for the error it logs; the result is dropped, and the component goes on with whatever
    // was found.
    ControlsCanMove(controls.get());
    if (controls) {
        inputAction_ = controls->FindAction("Move/Input");
        dashAction_ = controls->FindAction("Move/Dash");
    }
}

PlayerMovement::~PlayerMovement() = default;

// True when the move action exists and has at least one binding. Otherwise it logs the outermost
// missing piece, testing map, then action, then binding, because each can exist only inside the
// one before.
bool PlayerMovement::ControlsCanMove(const engine::input::InputActions* controls) {
    if (!controls) return false;  // the loader has said why
    const engine::input::InputAction* move = controls->FindAction("Move/Input");
    if (move && !move->Bindings().empty()) return true;
    engine::Log::Error(std::string(kControlsAsset) + ": " +
                       (!controls->FindMap("Move")  ? "\"maps\" has no \"Move\" map"
                        : !move                     ? "the \"Move\" map has no \"Input\" action"
                                                    : "the \"Move/Input\" action has no usable binding") +
                       "; the hero cannot move");
    return false;
}

PlayerStatsSingleton* PlayerMovement::Store() const { return PlayerStatsSingleton::Instance(); }

float PlayerMovement::RunSpeed() const {
    const PlayerStatsSingleton* s = Store();
    return s ? s->runSpeed : 5.0f;  // the store's own default when a scene has none
}

void PlayerMovement::Awake() {
    // Update works moveDirection out again on each frame outside a dash, so what these callbacks
    // write lasts only until then. During a dash Update is idle and they alone change it.
    if (inputAction_) {
        onInputPerformed_ = inputAction_->performed.Connect(
            [this](engine::input::InputAction& a) { moveDirection = a.ReadValue<engine::Vec2>(); });
        onInputCancelled_ = inputAction_->cancelled.Connect([this](engine::input::InputAction&) { moveDirection = {}; });
    }
    if (dashAction_)
        onDashPerformed_ = dashAction_->performed.Connect([this](engine::input::InputAction&) { OnDashButtonClick(); });
    // Start makes the same attempt again, so the check keeps a click from calling the handler
    // twice. Passing this as the owner is what lets OnDestroy find and remove the listener.
    if (auto* b = dashButton.Get(); b && !b->onClick.HasListenersOf(this))
        b->onClick.AddListener([this] { OnDashButtonClick(); }, this);

    if (!rb) rb = GetComponent<engine::Body2D>();
    // Discrete collision is enough for the hero: at run speed, even dashing, one step moves it
    // far less than its own size or a wall's depth, and a swept hero in the middle of a crowd
    // would make Box2D sweep every insect against the walls too.
    if (auto* body = rb.Get()) body->SetInterpolation(engine::Interpolation2D::Interpolate);
    if (!animator) animator = GetComponent<engine::render::Animator>();
    if (!footstepAudioSource) footstepAudioSource = GetComponent<engine::audio::AudioSource>();
    // Both masks may end up zero when the layers are not defined; QueryMask and the tag tests in
    // IsEnemy and IsBoss cover that case.
    enemyLayer = engine::Layers::GetMask({"Enemy"});
    bossLayer = engine::Layers::GetMask({"Boss"});
}

// May be called repeatedly: an existing connection is kept, and without a store nothing happens,
// so a later call can still succeed.
void PlayerMovement::ConnectStore() {
    if (onDashChanged_.Connected()) return;
    if (PlayerStatsSingleton* s = Store())
        onDashChanged_ = s->OnDashChanged.Connect([this] { UpdateDashButtonState(); });
}

void PlayerMovement::OnEnable() {
    if (controls) {
        if (auto* map = controls->FindMap("Move")) map->Enable();
        if (dashAction_) dashAction_->Enable();
    }
    // The connection is cut while the component is disabled, so the dash state is also read afresh
    // here to catch changes made in the meantime.
    ConnectStore();
    UpdateDashButtonState();
}

void PlayerMovement::Start() {
    // The dash button and the store may have been made after the hero.
    if (auto* b = dashButton.Get(); b && !b->onClick.HasListenersOf(this))
        b->onClick.AddListener([this] { OnDashButtonClick(); }, this);
    // Still unconnected means OnEnable ran without a store and left the dash off, so the state has
    // to be worked out again once the store is there.
    if (!onDashChanged_.Connected()) {
        ConnectStore();
        UpdateDashButtonState();
    }
}

void PlayerMovement::OnDisable() {
    if (controls) {
        if (auto* map = controls->FindMap("Move")) map->Disable();
        if (dashAction_) dashAction_->Disable();
    }
    // The button's listener stays through a disable and goes only in OnDestroy; the store
    // connection is made again by OnEnable.
    onDashChanged_.Disconnect();
}

void PlayerMovement::OnDestroy() {
    // The listener captures this, so a button that outlives the hero would otherwise call into a
    // destroyed component.
    if (auto* b = dashButton.Get()) b->onClick.RemoveListenersOf(this);
}

// Runs an operation by its name. ApplyWebSlow and RemoveWebSlow are overloaded; the entries here
// are the forms that take no web.
bool PlayerMovement::Call(std::string_view op) {
    return CallByName(this, op,
                      {{"PlayFootstepSound", &PlayerMovement::PlayFootstepSound},
                       {"OnDashButtonClick", &PlayerMovement::OnDashButtonClick},
                       {"Dash", &PlayerMovement::Dash},
                       {"UpdateDashButtonState", &PlayerMovement::UpdateDashButtonState},
                       {"ApplyInvertedControl", &PlayerMovement::ApplyInvertedControl},
                       {"ApplyWebSlow", &PlayerMovement::ApplyWebSlow},
                       {"RemoveWebSlow", &PlayerMovement::RemoveWebSlow}});
}

// ---------------------------------------------------------------- per frame

void PlayerMovement::Update() {
    // The whole frame is skipped during a dash, so the inverted control, lightning and knockback
    // timers stand still too, and the facing stays as it was.
    if (isDashing) return;
    const float dt = engine::Time::deltaTime();

    if (isControlInverted) {
        invertedControlTimer -= dt;
        if (invertedControlTimer <= 0) isControlInverted = false;
    }

    engine::Vec2 input{};
    KestroJoystick* stick = joystick.Get();
    const float h = stick ? stick->Horizontal() : 0.0f;
    const float v = stick ? stick->Vertical() : 0.0f;
    // The threshold is compared with the squared length, so it is in squared units: a stick at
    // (0.3, 0.4) counts as 0.25, not 0.5. A stick past it wins over the action; otherwise the
    // action is read.
    if (h * h + v * v > kJoystickThreshold) input = {h, v};
    else if (inputAction_) input = inputAction_->ReadValue<engine::Vec2>();
    // Only the direction is kept, so a half-tilted stick runs at full speed and a diagonal is no
    // faster: (1, 1) becomes about (0.71, 0.71). Inversion follows, so it applies to both input
    // sources.
    moveDirection = input.Normalized();
    if (isControlInverted) moveDirection = -moveDirection;

    const bool running = moveDirection.SqrMagnitude() > 0;
    if (auto* a = animator.Get()) a->SetBool("IsRunning", running);
    ComputeSpeed(running);

    engine::Transform& t = GetTransform();
    engine::Vec3 scale = t.LocalScale();
    // Only the sign of x changes, so a size set elsewhere survives the turn. Moving straight up or
    // down keeps the last facing.
    if ((moveDirection.x > 0 && scale.x < 0) || (moveDirection.x < 0 && scale.x > 0)) {
        scale.x = -scale.x;
        t.SetLocalScale(scale);
    }

    UpdateGroundParticles(running);

    // The effect object doubles as the sign of full acceleration: ComputeSpeed creates it when the
    // ramp is complete and destroys it when the hero stops. The timer restarts even when the cast
    // finds no target.
    if (activeAccelerationEffect) {
        lightningTimer += dt;
        if (lightningTimer >= lightningCooldown) {
            CastLightning();
            lightningTimer = 0;
        }
    }

    // FixedUpdate leaves the velocity alone until this clears the flag; the body is then stopped
    // so that none of the push is left over.
    if (isKnockedBack) {
        knockbackTimer -= dt;
        if (knockbackTimer <= 0) {
            isKnockedBack = false;
            if (auto* body = rb.Get()) body->SetVelocity({});
        }
    }
}

// Rebuilds currentSpeed from the store's run speed on each call, so the web and ice factors never
// pile up from frame to frame. With a run speed of 5, an increment of 2 and a ramp of 4 s, one
// second of running gives 5 + 2 * 1 / 4 = 5.5, and from 4 s on it is 7.
void PlayerMovement::ComputeSpeed(bool running) {
    const PlayerStatsSingleton* store = Store();
    const float runSpeed = RunSpeed();
    if (!running) {
        // Any stop throws the ramp away, so the next run starts again from the plain run speed.
        accelerateTimer = 0;
        isAccelerating = false;
        currentSpeed = runSpeed * webSlowMultiplier;
        if (auto* fx = activeAccelerationEffect.Get()) {
            engine::Destroy(fx);
            activeAccelerationEffect.Reset();
        }
        // The running check keeps a single delayed stop pending; without it each idle frame would
        // start another.
        if (auto* p = electricParticles.Get(); p && p->IsPlaying() && !electricStop_.IsRunning())
            electricStop_ = StartRoutine(StopElectricParticlesLater());
    } else if (!store || !store->accelerateSkillActive) {
        currentSpeed = runSpeed * webSlowMultiplier;
    } else {
        const float increment = store->accelerateSpeedIncrement;
        const float rampTime = store->accelerateTime;
        float added;
        // A ramp time of 0 fails this test at once and goes straight to the full increment, so the
        // division below never sees zero. The min trims the last step when a frame overshoots the
        // ramp.
        if (accelerateTimer < rampTime) {
            accelerateTimer += engine::Time::deltaTime();
            added = increment * std::min(accelerateTimer, rampTime) / rampTime;
            isAccelerating = true;
        } else {
            added = increment;
            // Reached on every frame at full speed, so the test for a live effect keeps it to one
            // instance.
            if (!activeAccelerationEffect && accelerationEffect) {
                engine::Transform& t = GetTransform();
                const engine::Vec3 at = t.Position() + engine::Vec3(accelerationEffectOffset);
                activeAccelerationEffect = engine::Instantiate(accelerationEffect, at, 0, &t);
            }
        }
        // Running again before the delayed stop: the particles go on.
        if (electricStop_.IsRunning()) StopRoutine(electricStop_);
        if (auto* p = electricParticles.Get()) {
            if (!p->IsPlaying()) {
                p->Play();
                electricParticlesActive = true;
            }
            p->GetTransform().SetLocalPosition(engine::Vec3(electricParticlesOffset));
        }
        currentSpeed = (runSpeed + added) * webSlowMultiplier;
    }
    // Applied to the value just rebuilt, so the boost counts once. It also replaces the one
    // StartSliding put into currentSpeed for the time until this runs.
    if (isSliding) currentSpeed *= kIceSpeedBoost;
}

// The delay lets the particles last through a short halt. The reference is read after the wait
// because the particle object may have gone by then.
engine::Routine PlayerMovement::StopElectricParticlesLater() {
    co_await engine::Wait(kElectricParticlesStopDelay);
    if (auto* p = electricParticles.Get()) p->Stop();
    electricParticlesActive = false;
}

// At most one of the three effects plays: currentWave can match only one of the two special
// levels, and dust takes the rest. Standing still stops them all.
void PlayerMovement::UpdateGroundParticles(bool running) {
    const bool water = IsLevelWithWater(), snow = IsLevelWithSnow();
    SetPlaying(waterParticles.Get(), running && water);
    SetPlaying(snowParticles.Get(), running && snow);
    SetPlaying(dustParticles.Get(), running && !water && !snow);
}

void PlayerMovement::FixedUpdate() {
    if (isDashing || isKnockedBack) return;
    engine::Body2D* body = rb.Get();
    if (!body) return;
    const bool hasInput = moveDirection.SqrMagnitude() > 0;
    if (!isSliding) {
        body->SetVelocity(moveDirection * currentSpeed);
    } else if (hasInput) {
        // Moves the old direction a fixed share of the way to the input, then restores unit
        // length, so the hero turns gradually on ice. With a share of 0.1, going from (1, 0)
        // towards (0, 1) gives (0.9, 0.1), or about (0.99, 0.11) after normalizing.
        lastMoveDirection = (lastMoveDirection + (moveDirection - lastMoveDirection) * kIceSteering).Normalized();
        body->SetVelocity(lastMoveDirection * currentSpeed * kIceInputSpeed);
    } else {
        // Without input the hero coasts, losing a fixed share of speed per physics step: a factor
        // of 0.9 takes 5 to 4.5, then 4.05. Multiplying alone would never reach zero, so the
        // cut-off ends the slide, even inside an ice zone.
        engine::Vec2 v = body->Velocity() * iceFriction;
        if (v.Magnitude() < kSlideStopSpeed) {
            v = {};
            isSliding = false;
        }
        body->SetVelocity(v);
    }
}

// ---------------------------------------------------------------- dash

void PlayerMovement::OnDashButtonClick() {
    if (canDash) Dash();
}

void PlayerMovement::Dash() {
    if (!canDash || isDashing) return;
    dashRoutine_ = StartRoutine(DashRoutine());
}

// Runs the dash and then its cooldown. isDashing covers only the movement, while canDash stays
// down from the start until the cooldown is over.
engine::Routine PlayerMovement::DashRoutine() {
    PlayerStatsSingleton* store = Store();
    // Tested before any flag changes, so a refused dash leaves nothing to undo.
    if (!canDash || !store || store->dashSpeed <= 0) co_return;
    canDash = false;
    isDashing = true;
    float cooldown = store->dashCooldown;
    float duration = kDashDuration;
    const HyperDashSkill* hyper = store->hyperDashSkill();
    const bool isHyper = hyper && hyper->IsActive();
    if (isHyper) {
        // The clamp keeps a cut larger than the cooldown from going negative. At 0 the fill loop
        // below does not run at all, so it never divides by zero.
        cooldown = std::max(0.0f, cooldown - kHyperDashCooldownCut);
        duration = kHyperDashDuration;
    }
    // Set once: with Update and FixedUpdate standing aside, nothing there steers or overwrites it,
    // and later input does not bend the dash.
    if (auto* body = rb.Get()) body->SetVelocity(moveDirection * store->dashSpeed);

    if (!isHyper) {
        co_await engine::Wait(duration);
    } else {
        if (auto* p = dashParticles.Get()) {
            p->Clear();
            p->Play();
        }
        // Emptied per dash, so a collider is struck once in each dash however many frames it stays
        // within reach.
        dashHits_.clear();
        for (float elapsed = 0; elapsed < duration; elapsed += engine::Time::deltaTime()) {
            HyperDashDamage();
            co_await engine::NextFrame();
        }
        if (auto* p = dashParticles.Get()) p->Stop();
    }

    if (auto* body = rb.Get()) body->SetVelocity({});
    isDashing = false;

    engine::ui::Image* image = dashCooldownImage.Get();
    if (!image) {
        canDash = true;
        co_return;
    }
    image->SetFillAmount(0);
    // The fill follows the elapsed share: 1 s into a 4 s cooldown shows 0.25. The image is looked
    // up on each pass because it may be destroyed between frames.
    for (float elapsed = 0; elapsed < cooldown; elapsed += engine::Time::deltaTime()) {
        if (auto* img = dashCooldownImage.Get()) img->SetFillAmount(elapsed / cooldown);
        co_await engine::NextFrame();
    }
    if (auto* img = dashCooldownImage.Get()) img->SetFillAmount(1);
    canDash = true;
}

// Availability follows the store's dash level. Level 0, or no store, empties the cooldown image
// and makes the button unresponsive.
void PlayerMovement::UpdateDashButtonState() {
    const PlayerStatsSingleton* store = Store();
    canDash = store && store->dashLevel > 0;
    if (auto* img = dashCooldownImage.Get()) img->SetFillAmount(canDash ? 1.0f : 0.0f);
    if (auto* b = dashButton.Get()) b->SetInteractable(canDash);
}

// An empty mask would find nothing, so the query then takes every layer and leaves the sorting to
// IsEnemy and IsBoss, which also accept a tag.
std::uint32_t PlayerMovement::QueryMask() const {
    const std::uint32_t mask = enemyLayer | bossLayer;
    return mask ? mask : engine::Physics2D::kAllLayers;
}

bool PlayerMovement::IsEnemy(const engine::Collider2D& c) const {
    return c.CompareTag("Enemy") || InMask(enemyLayer, c.Layer());
}

bool PlayerMovement::IsBoss(const engine::Collider2D& c) const {
    return c.CompareTag("Boss") || InMask(bossLayer, c.Layer());
}

// Strikes what is around the hero now; DashRoutine repeats it per frame, so the blows follow the
// hero's path.
void PlayerMovement::HyperDashDamage() {
    engine::Body2D* body = rb.Get();
    const engine::Vec2 centre = body ? body->Position() : GetTransform().Position().xy();
    engine::Physics2D::OverlapCircleAll(centre, kHyperDashRadius, QueryMask(), scratch_);
    for (engine::Collider2D* c : scratch_) {
        if (std::find(dashHits_.begin(), dashHits_.end(), c->InstanceId()) != dashHits_.end()) continue;
        const bool enemy = IsEnemy(*c), boss = IsBoss(*c);
        if (!enemy && !boss) continue;
        // Noted only after the enemy or boss test, so the list holds struck colliders and no
        // scenery.
        dashHits_.push_back(c->InstanceId());
        // Copied before the blow, so the effect needs nothing from a target the hit may remove.
        // The push points away from the hero: a target at (3, 4) from the centre is pushed along
        // (0.6, 0.8).
        const engine::Vec2 at = c->GetTransform().Position().xy();
        const Hit hit{.amount = kHyperDashDamage, .source = &Object(), .knockback = (at - centre).Normalized() * kHyperDashImpulse};
        // A boss feels it through every controller it carries.
        if (boss)
            DealHitToEvery(*c, hit);
        else
            DealHit(*c, hit);
        SpawnTimedEffect(hitEffect, at, kDashHitLifetime);
    }
}

// Places an effect at a random angle, so repeated hits look different, and schedules its removal.
// An empty template spawns nothing.
void PlayerMovement::SpawnTimedEffect(const engine::ObjectTemplate& effect, engine::Vec2 position, float lifetime) {
    if (!effect) return;
    if (engine::SceneObject* fx = engine::Instantiate(effect, engine::Vec3(position), engine::Random::Range(0.0f, 360.0f)))
        engine::Destroy(fx, lifetime);
}

// ---------------------------------------------------------------- lightning

void PlayerMovement::CastLightning() {
    // Picks one random enemy or boss within the radius, draws the bolt and deals the damage. With
    // nobody in reach there is neither bolt nor effect.
    const engine::Vec2 hero = GetTransform().Position().xy();
    engine::Physics2D::OverlapCircleAll(hero, lightningRadius, QueryMask(), scratch_);
    targets_.clear();
    for (engine::Collider2D* c : scratch_)
        if (IsEnemy(*c) || IsBoss(*c)) targets_.push_back(c);
    if (targets_.empty()) return;
    engine::Collider2D* target = targets_[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(targets_.size())))];
    const engine::Vec2 at = target->GetTransform().Position().xy();

    // The line is only the visible part: damage and hit effect follow without it. It is set up
    // before the damage, while the target is still certain to exist.
    if (lightningLine) {
        if (engine::SceneObject* line = engine::Instantiate(lightningLine, GetTransform().Position())) {
            // From just above the hero to the target, following both for as long as it lasts.
            if (auto* bolt = line->GetComponent<LightningLineController>()) bolt->AssignTarget(&Object(), &target->Object());
            engine::Destroy(line, kLightningLineLifetime);
        }
    }
    ApplyLightningDamage(*target, lightningDamage);
    SpawnTimedEffect(lightningHitEffect, at, kLightningHitLifetime);
}

// Deals the damage with the hero as its source and sets no knockback, unlike the hyper dash.
void PlayerMovement::ApplyLightningDamage(engine::Collider2D& target, int damage) {
    DealHit(target, {.amount = damage, .source = &Object()});
}

// ---------------------------------------------------------------- hazards

void PlayerMovement::ApplyKnockback(engine::Vec2 force, float duration) {
    knockbackForce = force;
    knockbackDuration = duration;
    knockbackTimer = duration;
    // Needed for the push to show: without the flag the next FixedUpdate would overwrite the
    // velocity. A second knock during the first restarts the timer, while its impulse adds to the
    // motion already there.
    isKnockedBack = true;
    if (auto* body = rb.Get()) body->AddImpulse(force);
}

void PlayerMovement::ApplyInvertedControl() {
    isControlInverted = true;
    // A repeated call starts the full time again and does not add to what is left.
    invertedControlTimer = invertedControlDuration;
}

// Zones are remembered by id, so entering one twice counts once, and overlapping zones keep the
// slide going until the last is left.
void PlayerMovement::StartSliding(const engine::Component& zone) {
    const std::uint64_t id = zone.InstanceId();
    if (std::find(activeIceZones.begin(), activeIceZones.end(), id) == activeIceZones.end())
        activeIceZones.push_back(id);
    // Leaving here while already sliding protects defaultSpeed: a second zone would otherwise
    // store the boosted speed as the normal one and boost it again.
    if (isSliding) return;
    engine::Body2D* body = rb.Get();
    defaultSpeed = currentSpeed;
    isSliding = true;
    currentSpeed *= kIceSpeedBoost;
    if (moveDirection.SqrMagnitude() > 0) lastMoveDirection = moveDirection.Normalized();
    // The hero slides in at its walking speed, along its last direction.
    if (body) body->SetVelocity(lastMoveDirection * defaultSpeed);
}

void PlayerMovement::StopSliding(const engine::Component& zone) {
    std::erase(activeIceZones, zone.InstanceId());
    // Another zone still holds the hero, so speed and direction stay as they are.
    if (!activeIceZones.empty()) return;
    isSliding = false;
    currentSpeed = defaultSpeed;
    if (moveDirection.SqrMagnitude() > 0) lastMoveDirection = moveDirection.Normalized();
    if (engine::Body2D* body = rb.Get()) {
        const bool slow = body->Velocity().Magnitude() < kSlideStopSpeed;
        body->SetVelocity((slow ? lastMoveDirection : moveDirection) * defaultSpeed);
    }
}

// Works without a web to track. The slower speed takes hold at the next ComputeSpeed, which
// multiplies by webSlowMultiplier.
void PlayerMovement::ApplyWebSlow() {
    isSlowedByWeb = true;
    webSlowMultiplier = kWebSlowMultiplier;
    SetWebColor(true);
}

void PlayerMovement::RemoveWebSlow() {
    // Forgets every web at once, so this form ends the slow even while the hero touches several.
    activeWebs.clear();
    isSlowedByWeb = false;
    webSlowMultiplier = 1;
    SetWebColor(false);
}

// The web is recorded even when the hero is already slowed. The slow itself is applied once and
// does not stack with more webs.
void PlayerMovement::ApplyWebSlow(const engine::Component& web) {
    const std::uint64_t id = web.InstanceId();
    if (std::find(activeWebs.begin(), activeWebs.end(), id) == activeWebs.end()) activeWebs.push_back(id);
    if (!isSlowedByWeb) ApplyWebSlow();
}

// Leaving one of two webs changes nothing; the slow ends with the last. Removing a web that was
// never recorded does no harm.
void PlayerMovement::RemoveWebSlow(const engine::Component& web) {
    std::erase(activeWebs, web.InstanceId());
    if (activeWebs.empty() && isSlowedByWeb) RemoveWebSlow();
}

// All the renderers go back to the same originalColor, whatever each had before the tint; those
// already destroyed are skipped.
void PlayerMovement::SetWebColor(bool apply) {
    for (const auto& r : allSpriteRenderers)
        if (auto* sr = r.Get()) sr->SetColor(apply ? kWebTint : originalColor);
    isColorModified = apply;
}

bool PlayerMovement::IsLevelWithWater() const {
    const PlayerStatsSingleton* s = Store();
    return s && s->currentWave == kWaterWave;
}

bool PlayerMovement::IsLevelWithSnow() const {
    const PlayerStatsSingleton* s = Store();
    return s && s->currentWave == kSnowWave;
}

void PlayerMovement::PlayFootstepSound() {
    auto* source = footstepAudioSource.Get();
    // Played as a one-shot, so a new step does not cut off the one before it.
    if (source && source->clip) source->PlayOneShot(source->clip);
}

}  // namespace game
