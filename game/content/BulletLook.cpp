/*
 * Draws the shots and their impact effects in code and assembles them into scene objects. Each
 * builder first defines the sorting layers, then adds a cached sprite on the effect layer and,
 * where the look needs it, a looping squash animation and particles. ParticleBurst supplies the
 * spray for both impact effects, while the fireball sets up its own continuous trail. Nothing here
 * moves or removes the objects; that is left to whoever asked for them.
 */
#include "game/content/BulletLook.h"

#include <array>
#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/EnemyEffects.h"
#include "game/content/HeroLook.h"

namespace game::content {
namespace {
using engine::Color;
using engine::Vec2;
using namespace engine::render;

constexpr Color kCore{1, 0.98f, 0.82f, 1};
constexpr Color kFlame{1, 0.55f, 0.1f, 1};
constexpr Color kDeepFlame{0.92f, 0.25f, 0.05f, 1};
constexpr Color kCritYellow{1, 0.92f, 0.2f, 1};

// A single squash pose looped over the given seconds; a larger amount deforms the sprite more. The
// callers range from 0.12 for the fireball's flicker to 0.3 for the crit.
std::shared_ptr<const AnimatorController> Pulse(const char* name, float amount, float seconds) {
    return AnimatorController::PoseLoop(name, {ProceduralPose::Kind::Squash, amount, 1, 0}, seconds);
}

}  // namespace

// Adds a non-looping particle system and returns it, so the caller can still adjust the settings.
// The count must be positive for anything to be emitted.
ParticleSystem* ParticleBurst(engine::SceneObject* o, Color colour, int count, float speed, float size, float life) {
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->looping = false;
    ps->duration = 0.05f;
    // The rate is worked back from the count: 8 particles in 0.05 s need 160 per second. Changing
    // the duration alone therefore keeps the number of particles.
    ps->emissionRate = static_cast<float>(count) / ps->duration;
    ps->startColor = colour;
    ps->startSpeed = speed;
    ps->speedVariation = 0.6f;
    ps->startSize = size;
    ps->sizeVariation = 0.4f;
    ps->startLifetime = life;
    ps->lifetimeVariation = 0.3f;
    ps->endAlphaFactor = 0;
    ps->endSizeFactor = 0.2f;
    ps->drag = 4;
    ps->simulationSpace = ParticleSystem::Space::World;
    // Two places above the count, so that rounding in the emission does not cost the burst a
    // particle.
    ps->SetMaxParticles(count + 2);
    ps->SetSortingLayer(kEffectSortingLayer);
    return ps;
}

Sprite FireballSprite() {
    // The pivot lies at 0.68 of 96, about pixel 65, almost on the ball's centre at 66. Turning the
    // sprite to its flight direction thus swings the tail around the ball. At 140 pixels per unit
    // the whole picture is about 0.69 units long.
    return SpriteCache::Get({"shot.fireball", 96, 48, {0.68f, 0.5f}, 140, [](PixelCanvas& c) {
        // The tail first, thinning away to the left, then the ball and its white-hot core.
        const std::array<Vec2, 5> tail = {Vec2{66, 8}, Vec2{30, 14}, Vec2{4, 24}, Vec2{30, 34}, Vec2{66, 40}};
        c.FillPolygon(tail, Paint::Linear({66, 24}, {4, 24}, kFlame, Color{1, 0.35f, 0.05f, 0}));
        const std::array<Vec2, 3> lick = {Vec2{60, 14}, Vec2{20, 10}, Vec2{46, 24}};
        c.FillPolygon(lick, Paint::Linear({60, 14}, {20, 10}, Color{1, 0.8f, 0.3f, 0.9f}, Color{1, 0.5f, 0.1f, 0}));
        c.FillCircle({66, 24}, 17, Paint::Radial({70, 20}, 20, Color{1, 0.85f, 0.35f, 1}, kDeepFlame));
        c.FillCircle({69, 22}, 8.5f, Paint::Radial({70, 21}, 9, Color::White(), kCore));
        // The rim comes after the tail, ball and core, since it has to follow the finished
        // silhouette.
        c.Outline({0.45f, 0.12f, 0.02f, 0.9f}, 2);
    }});
}

Sprite RicochetSprite() {
    // As with the fireball, the pivot falls on the ball: 0.66 of 48 is about 31.7, against a
    // centre at 32.
    return SpriteCache::Get({"shot.ricochet", 48, 28, {0.66f, 0.5f}, 150, [](PixelCanvas& c) {
        const std::array<Vec2, 3> tail = {Vec2{32, 6}, Vec2{2, 14}, Vec2{32, 22}};
        c.FillPolygon(tail, Paint::Linear({32, 14}, {2, 14}, Color{1, 0.8f, 0.3f, 1}, Color{1, 0.6f, 0.1f, 0}));
        c.FillCircle({32, 14}, 9, Paint::Radial({33, 13}, 10, kCore, Color{1, 0.62f, 0.12f, 1}));
        c.Outline({0.45f, 0.15f, 0.02f, 0.9f}, 1.5f);
    }});
}

engine::SceneObject* BuildFireballLook(engine::Engine& e) {
    DefineSortingLayers();
    auto* o = e.CreateObject("Fireball");
    auto* sr = o->AddComponent<SpriteRenderer>(FireballSprite());
    sr->SetSortingLayer(kEffectSortingLayer);
    o->AddComponent<Animator>(Pulse("FireballFlicker", 0.12f, 0.18f));
    // Sparks shed behind the ball as it flies.
    auto* trail = o->AddComponent<ParticleSystem>();
    // World space leaves the shed sparks where they were born; in the object's own space they
    // would travel along with the ball and form no trail.
    trail->simulationSpace = ParticleSystem::Space::World;
    trail->emissionRate = 30;
    trail->startLifetime = 0.22f;
    trail->lifetimeVariation = 0.4f;
    trail->startSpeed = 0.3f;
    trail->startSize = 0.09f;
    trail->sizeVariation = 0.5f;
    trail->endSizeFactor = 0.2f;
    trail->startColor = Color{1, 0.7f, 0.2f, 0.9f};
    trail->endAlphaFactor = 0;
    trail->shapeRadius = 0.05f;
    // At 30 sparks per second living 0.22 s, about 6.6 are alive at once, so 10 leaves room for
    // the longer-lived ones.
    trail->SetMaxParticles(10);
    trail->SetSortingLayer(kEffectSortingLayer);
    trail->SetSortingOrder(-1);
    return o;
}

engine::SceneObject* BuildRicochetLook(engine::Engine& e) {
    DefineSortingLayers();
    auto* o = e.CreateObject("Ricochet");
    auto* sr = o->AddComponent<SpriteRenderer>(RicochetSprite());
    sr->SetSortingLayer(kEffectSortingLayer);
    return o;
}

engine::SceneObject* BuildBulletHitEffect(engine::Engine& e) {
    DefineSortingLayers();
    auto* o = e.CreateObject("BulletHit");
    auto* sr = o->AddComponent<SpriteRenderer>(SpriteCache::Get({"fx.bulletHit", 72, 72, {0.5f, 0.5f}, 160, [](PixelCanvas& c) {
        for (int i = 0; i < 7; ++i) {
            // Seven rays about 51.4 degrees apart. They start 14 pixels out, just inside the disc
            // of radius 15 painted next, so no gap shows between disc and rays.
            const Vec2 d = engine::math::Rotate({1, 0}, 360.0f / 7 * static_cast<float>(i));
            c.Line(Vec2{36, 36} + d * 14, Vec2{36, 36} + d * 32, 5, Color{1, 0.7f, 0.25f, 0.9f});
        }
        c.FillCircle({36, 36}, 15, Paint::Radial({36, 36}, 15, kCore, Color{1, 0.5f, 0.1f, 0.2f}));
    }}));
    sr->SetSortingLayer(kEffectSortingLayer);
    o->AddComponent<Animator>(Pulse("HitPop", 0.25f, 0.41f));
    ParticleBurst(o, kFlame, 8, 2.6f, 0.08f, 0.3f);
    return o;
}

engine::SceneObject* BuildBulletCritEffect(engine::Engine& e) {
    DefineSortingLayers();
    auto* o = e.CreateObject("BulletCrit");
    auto* sr = o->AddComponent<SpriteRenderer>(SpriteCache::Get({"fx.bulletCrit", 128, 128, {0.5f, 0.5f}, 160, [](PixelCanvas& c) {
        std::array<Vec2, 16> star{};
        for (size_t i = 0; i < star.size(); ++i) {
            // Even corners reach 60 pixels and odd ones 26, giving eight spikes from 16 points
            // spaced 22.5 degrees. The turn of -90 aims the first spike straight up, and the 4
            // pixels left to the canvas edge hold the 3 pixel outline.
            const float r = i % 2 == 0 ? 60.0f : 26.0f;
            star[i] = Vec2{64, 64} + engine::math::Rotate({r, 0}, 22.5f * static_cast<float>(i) - 90);
        }
        c.FillPolygon(star, Paint::Radial({64, 64}, 60, Color::White(), kCritYellow));
        c.FillCircle({64, 64}, 18, Color{1, 1, 0.85f, 1});
        c.Outline({0.55f, 0.3f, 0.0f, 1}, 3);
    }}));
    sr->SetSortingLayer(kEffectSortingLayer);
    // Raised within the effect layer, so the star is not hidden by effects of a lower order.
    sr->SetSortingOrder(2);
    o->AddComponent<Animator>(Pulse("CritPop", 0.3f, 0.3f));
    ParticleBurst(o, kCritYellow, 14, 4, 0.12f, 0.3f);
    return o;
}

// Noise sweeping down from 5200 to 1400 for a short whoosh. Attack, decay and release take 0.093 s
// of the 0.11 s, leaving hardly any held part. Null without an audio system, so callers must
// check.
const engine::audio::AudioClip* FireballShotClip() {
    auto* audio = engine::audio::AudioSystem::Current();
    if (!audio) return nullptr;
    engine::audio::ClipRecipe r;
    r.wave = engine::audio::Waveform::Noise;
    r.frequency = 5200;
    r.frequencyEnd = 1400;
    r.duration = 0.11f;
    r.attack = 0.003f;
    r.decay = 0.05f;
    r.sustain = 0.3f;
    r.release = 0.04f;
    r.volume = 0.3f;
    r.seed = 21;
    return audio->Synthesize("shot.fireball", r);
}

}  // namespace game::content
