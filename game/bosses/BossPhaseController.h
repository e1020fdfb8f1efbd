#pragma once
// What the phase controllers of every boss share: the boss they belong to (looked up among
// the parents when not set), the damage flash (a tint for flashDuration, extended by every hit
// in a row, then the colour read on creation), passing damage on to the boss, aiming at the
// hero, the radius hit on the hero with a cooldown, and one-shot sounds with a random pitch.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider2D;
namespace audio {
class AudioClip;
class AudioSource;
}  // namespace audio
namespace render {
class Animator;
class SpriteRenderer;
}  // namespace render
}  // namespace engine

namespace game {

class BossController;
class PlayerHealth;

class BossPhaseController : public engine::Component {
public:
    struct PitchRange {
        float min = 0.97f, max = 1.03f;
    };

    engine::Ref<BossController> bossController;  // the parents' when not set
    float flashDuration = 0.2f;                  // seconds of game time
    engine::Color damageFlashColor{1, 0.5f, 0.5f, 1};
    std::uint32_t playerLayer = 0;               // layers searched for the hero; "Player" when 0
    float lastDamageTime = -std::numeric_limits<float>::infinity();  // game time
    bool isFlashing = false;
    float flashEndTime = 0;  // game time

    // Passes the damage to the boss, when there is one.
    void TakeDamage(int damage);
    // The damage flash.
    void OnBossDamaged();

    void Awake() override;

protected:
    // Restores the colour once the flash is over; call each frame after the state handling.
    void UpdateFlash();
    // The unit vector from the phase to the hero: zero when closer than 0.00001, +x without one.
    engine::Vec2 AimAtPlayer() const;
    // Mirrors the sprite when the direction points to the left.
    void FaceAlong(engine::Vec2 direction);
    // One collider on playerLayer inside the circle; its PlayerHealth takes `damage`. With a
    // cooldown, a hit within `cooldown` seconds of the last does nothing. Returns the struck
    // hero's health when it hit.
    PlayerHealth* RadiusHit(engine::Vec2 centre, float radius, int damage, float cooldown);
    // Plays a one-shot when both exist; a random pitch in the range (when both ends are above 0)
    // for this shot only; the volume clamped to 0..1.
    static void PlayOneShot(engine::audio::AudioSource* source, const engine::audio::AudioClip* clip, float volume,
                            PitchRange pitch = {0, 0});
    // A looping sound's fade: linear in real seconds (game seconds when `realTime` is false)
    // from the source's volume to `target` (both clamped to 0..1), at once for a duration of 0
    // or less. Fading up starts a source that is not playing; a fade that ends at 0 stops it.
    // Start a new fade only after stopping the old.
    static engine::Routine FadeLoop(engine::Ref<engine::audio::AudioSource> source, float target, float duration,
                                    bool realTime = true);
    // The same as this phase's routine: a new fade on the handle stops the old one first.
    void StartLoopFade(engine::RoutineHandle& fade, engine::audio::AudioSource* source, float target, float duration,
                       bool realTime);
    // Stops the fade and silences the source at once.
    void SilenceLoop(engine::RoutineHandle& fade, engine::audio::AudioSource* source);

    engine::Ref<engine::render::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::render::Animator> animator;
    engine::Color originalColor_ = engine::Color::White();

private:
    std::vector<engine::Collider2D*> overlap_;
};

}  // namespace game
