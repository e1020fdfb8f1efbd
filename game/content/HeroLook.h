#pragma once
// The look of the hero "Ember", a small round fire spirit with big eyes, and of the effects
// its movement makes (dust, splashes, snow, dash streaks, sparks, lightning). Every picture is
// a procedural recipe drawn once and cached; the hero keeps the warmest, brightest colours on
// the screen so it reads at a glance among the insects.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Sprite.h"

namespace engine::audio {
class AudioClip;
}

namespace game::content {

// Sorting layers of the world, lowest first. Creatures use "Default" and sort by y.
inline constexpr int kGroundSortingLayer = -100;
inline constexpr int kShadowSortingLayer = -50;
inline constexpr int kEffectSortingLayer = 50;
void DefineSortingLayers();

// About one world unit tall; the object's origin sits at the centre of the round body.
engine::render::Sprite HeroBodySprite();
// A soft dark ellipse drawn under the hero's feet.
engine::render::Sprite HeroShadowSprite();
// Half-height of the body below the origin, for placing the shadow and the ground particles.
inline constexpr float kHeroFeet = 0.36f;
// The hero's "Idle" and "Run" clips (bob and squash poses; Run calls PlayFootstepSound twice
// per cycle) and the bool parameter "IsRunning".
std::shared_ptr<const engine::render::AnimatorController> HeroAnimatorController();

// Effects.
engine::render::Sprite SparkSprite();         // a small four-pointed spark (electric particles)
engine::render::Sprite LightningSprite();     // a jagged bolt tile for the lightning line
engine::render::Sprite HitBurstSprite();      // a star-shaped burst (dash and lightning hits)
engine::render::Sprite AccelerationAuraSprite();  // a crackling ring shown above the hero at full speed
engine::render::Sprite DashStreakSprite();    // a stretched flame streak left by a dash

inline constexpr engine::Color kEmberOrange{1.0f, 0.55f, 0.12f, 1};
inline constexpr engine::Color kEmberYellow{1.0f, 0.9f, 0.35f, 1};
inline constexpr engine::Color kDustColor{0.78f, 0.7f, 0.55f, 0.7f};
inline constexpr engine::Color kWaterColor{0.55f, 0.8f, 1.0f, 0.8f};
inline constexpr engine::Color kSnowColor{0.95f, 0.97f, 1.0f, 0.9f};
inline constexpr engine::Color kElectricColor{0.6f, 0.9f, 1.0f, 1};

// Short synthesized sounds of the hero's movement.
const engine::audio::AudioClip* FootstepClip();
const engine::audio::AudioClip* DashClip();

}  // namespace game::content
