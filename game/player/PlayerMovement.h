#pragma once
// The hero's movement: turns the on-screen joystick, the keyboard or a gamepad stick into the
// velocity of the hero's body each physics step; faces the hero left or right; drives the run
// animation and the ground particles; ramps the speed up while the accelerate skill is on
// (with a lightning strike every second at full speed); dashes on the "Dash" action or the
// dash button (a hyper dash also hurts what it passes); and takes the movement effects of
// hazards: knockback, inverted controls, web slowdown and ice.
//
// Input: the on-screen joystick wins while it is pushed (h^2 + v^2 > 0.01); otherwise the
// "Move/Input" action of PlayerControls (arrows, W/A/S/D, a gamepad stick).
//
// Ice: entering the first zone raises the speed by 1.3 and the boost lasts for the whole
// slide (the speed is recomputed each frame, the boost on top of it), so ice is fast as well
// as slippery; leaving the last zone ends it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Body2D;
class Collider2D;
namespace audio {
class AudioSource;
}
namespace input {
class InputActions;
class InputAction;
}
namespace render {
class Animator;
class ParticleSystem;
class SpriteRenderer;
}
namespace ui {
class Button;
class Image;
}
}  // namespace engine

namespace game {

class KestroJoystick;
class PlayerStatsSingleton;

class PlayerMovement : public engine::Component {
public:
    PlayerMovement();

    static constexpr const char* kControlsAsset = "input/PlayerControls.json";
    // Whether the controls give the hero a way to move: a "Move" map whose "Input" action has
    // a binding. When not, an error naming the file and what is missing is logged.
    static bool ControlsCanMove(const engine::input::InputActions* controls);
    ~PlayerMovement() override;

    // ---- Fields (set by the hero template where the game's editor would)
    engine::Ref<engine::render::Animator> animator;      // own; "IsRunning"
    engine::Ref<engine::Body2D> rb;                      // own; interpolated, continuous
    engine::Vec2 moveDirection{};                        // unit input direction of this frame, or zero
    bool isDashing = false;
    float currentSpeed = 0;                              // world units per second
    float accelerateTimer = 0;                           // seconds accelerating since standing still
    bool isAccelerating = false;
    engine::ObjectTemplate accelerationEffect;           // shown at full accelerated speed
    engine::Ref<engine::SceneObject> activeAccelerationEffect;  // a child of the hero
    engine::ObjectTemplate hitEffect;                    // on each target of a hyper dash
    engine::Ref<engine::render::ParticleSystem> dustParticles, waterParticles, dashParticles, electricParticles,
        snowParticles;
    engine::Ref<engine::ui::Button> dashButton;
    engine::Ref<engine::ui::Image> dashCooldownImage;    // fill 0..1
    engine::Ref<KestroJoystick> joystick;
    engine::ObjectTemplate lightningHitEffect;
    std::unique_ptr<engine::input::InputActions> controls;  // PlayerControls, made on creation
    bool canDash = true;
    bool electricParticlesActive = false;
    engine::Vec2 accelerationEffectOffset{0, 1};         // world units from the hero
    engine::Vec2 electricParticlesOffset{0, 0.5f};       // local position of the electric particles
    float knockbackDuration = 0.3f;                      // seconds
    float knockbackTimer = 0;                            // seconds left
    engine::Vec2 knockbackForce{};                       // N·s
    bool isKnockedBack = false;
    engine::Ref<engine::audio::AudioSource> footstepAudioSource;
    engine::ObjectTemplate lightningLine;                // a two-point line from the hero to its target
    float lightningRadius = 5;                           // world units
    int lightningDamage = 5;
    float lightningCooldown = 1;                         // seconds between strikes
    float lightningTimer = 0;                            // seconds since the last strike
    bool isControlInverted = false;
    float invertedControlDuration = 5;                   // seconds per spore hit
    float invertedControlTimer = 0;                      // seconds left
    float iceFriction = 0.97f;                           // velocity factor per physics step on ice without input
    bool isSliding = false;
    float defaultSpeed = 0;                              // speed when the slide began
    bool isSlowedByWeb = false;
    float webSlowMultiplier = 1;                         // 0.3 in a web
    std::vector<engine::Ref<engine::render::SpriteRenderer>> allSpriteRenderers;
    engine::Color originalColor = engine::Color::White();
    bool isColorModified = false;
    std::uint32_t enemyLayer = 0, bossLayer = 0;         // masks of "Enemy" and "Boss"
    engine::Vec2 lastMoveDirection{};                    // smoothed direction on ice
    std::vector<std::uint64_t> activeIceZones;           // ids of the ice zones the hero stands in
    std::vector<std::uint64_t> activeWebs;               // ids of the webs the hero stands in

    // Seconds a lightning line and hit effect stay, and a dash-hit effect.
    static constexpr float kLightningLineLifetime = 0.25f;
    static constexpr float kLightningHitLifetime = 0.3f;
    static constexpr float kDashHitLifetime = 0.41f;
    static constexpr float kElectricParticlesStopDelay = 0.22f;
    static constexpr float kDashDuration = 0.2f, kHyperDashDuration = 0.35f;  // seconds
    static constexpr float kHyperDashRadius = 1.5f;   // world units
    static constexpr int kHyperDashDamage = 10;
    static constexpr float kHyperDashImpulse = 20;    // N·s
    static constexpr float kHyperDashCooldownCut = 2;  // seconds off the dash cooldown
    static constexpr float kWebSlowMultiplier = 0.3f;
    static constexpr float kIceSpeedBoost = 1.3f;
    static constexpr float kIceSteering = 0.03f;      // share of the turn toward the input per step
    static constexpr float kIceInputSpeed = 1.2f;
    static constexpr float kSlideStopSpeed = 0.1f;    // world units per second
    static constexpr float kJoystickThreshold = 0.01f;  // squared deflection that counts as pushed
    static constexpr engine::Color kWebTint{253.0f / 255, 1.0f, 146.0f / 255, 1};

    // ---- Operations
    void OnDashButtonClick();
    void Dash();  // starts the dash routine; it checks canDash itself
    void UpdateDashButtonState();
    void ApplyKnockback(engine::Vec2 force, float duration);
    void ApplyInvertedControl();
    // Ice zones pass themselves; the zone is remembered by identity only.
    void StartSliding(const engine::Component& zone);
    void StopSliding(const engine::Component& zone);
    void ApplyWebSlow();
    void RemoveWebSlow();
    // Webs pass themselves: the slow holds while the hero stands in any of them.
    void ApplyWebSlow(const engine::Component& web);
    void RemoveWebSlow(const engine::Component& web);
    void SetWebColor(bool apply);
    bool IsSliding() const { return isSliding; }
    bool IsElectricParticlesActive() const { return electricParticlesActive; }
    bool IsLevelWithWater() const;
    bool IsLevelWithSnow() const;
    void PlayFootstepSound();
    // Damages the first Damageable on the collider or its parents.
    void ApplyLightningDamage(engine::Collider2D& target, int damage);
    // One strike on a random enemy or boss within lightningRadius (done by itself every
    // lightningCooldown seconds while the acceleration effect is live).
    void CastLightning();

    bool IsDashRoutineRunning() const { return dashRoutine_.IsRunning(); }

    // ---- Lifecycle
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;

    bool Call(std::string_view op) override;

private:
    engine::Routine DashRoutine();
    engine::Routine StopElectricParticlesLater();
    void ComputeSpeed(bool running);
    void UpdateGroundParticles(bool running);
    void HyperDashDamage();
    void ConnectStore();
    PlayerStatsSingleton* Store() const;
    float RunSpeed() const;
    std::uint32_t QueryMask() const;
    bool IsEnemy(const engine::Collider2D& c) const;
    bool IsBoss(const engine::Collider2D& c) const;
    void SpawnTimedEffect(const engine::ObjectTemplate& effect, engine::Vec2 position, float lifetime);

    engine::input::InputAction* inputAction_ = nullptr;
    engine::input::InputAction* dashAction_ = nullptr;
    engine::Connection onInputPerformed_, onInputCancelled_, onDashPerformed_, onDashChanged_;
    engine::RoutineHandle dashRoutine_;
    engine::RoutineHandle electricStop_;
    std::vector<std::uint64_t> dashHits_;         // colliders hit in the current hyper dash
    std::vector<engine::Collider2D*> scratch_;    // query results, reused
    std::vector<engine::Collider2D*> targets_;    // lightning candidates, reused
};

}  // namespace game
