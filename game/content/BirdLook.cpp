/*
 * Builds the visible objects for a summoned bird and a mine, with their hit, explosion and fizzle
 * bursts, and synthesizes the bird's cry. The object builders follow one path: define the sorting
 * layers, create an object in the given engine, attach a sprite or a particle burst, and return
 * it. Sprites are drawn by small functions passed to the sprite cache, and movement comes from
 * looping poses instead of drawn frames. Nothing here adds gameplay behaviour.
 */
#include "game/content/BirdLook.h"

#include <array>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/BulletLook.h"
#include "game/content/DamageNumbers.h"
#include "game/content/HeroLook.h"

namespace game::content {
namespace {
using engine::Color;
using engine::Vec2;
using namespace engine::render;

// These colours are shared: the belly colour also tints the bird's hit puff, and the ink outlines
// both the bird and the mine.
constexpr Color kFeather{0.36f, 0.55f, 0.82f, 1};
constexpr Color kBelly{0.85f, 0.9f, 0.98f, 1};
constexpr Color kInk{0.1f, 0.14f, 0.25f, 1};
// Birds fly above every creature and effect.
constexpr int kSkyOrder = 40;

// Returns the new renderer so that a caller can tint it in the same statement, as the shadow and
// the countdown do.
SpriteRenderer* Show(engine::SceneObject* o, const Sprite& sprite, int layer, int order) {
    auto* sr = o->AddComponent<SpriteRenderer>(sprite);
    sr->SetSortingLayer(layer);
    sr->SetSortingOrder(order);
    return sr;
}

}  // namespace

engine::SceneObject* BuildBirdLook(engine::Engine& e) {
    DefineSortingLayers();
    auto* o = e.CreateObject("Bird");
    auto* shadow = e.CreateObject("BirdShadow");
    // As a child the shadow moves with the bird. With false, its local position counts from the
    // bird: 0.2 to the right and 0.9 below.
    shadow->GetTransform().SetParent(&o->GetTransform(), false);
    shadow->GetTransform().SetLocalPosition({0.2f, -0.9f, 0});
    Show(shadow, HeroShadowSprite(), kShadowSortingLayer, 0)->SetColor({1, 1, 1, 0.45f});
    Show(o, SpriteCache::Get({"summon.bird", 112, 80, {0.5f, 0.5f}, 110, [](PixelCanvas& c) {
        // Side view, beak to the right: tail, body, a raised wing, the head with its eye.
        const std::array<Vec2, 3> tail = {Vec2{30, 40}, Vec2{4, 30}, Vec2{8, 52}};
        // Later shapes cover earlier ones, so the body hides the root of the tail and the head
        // overlaps the body. The outline comes last, to run around the whole figure and not around
        // each part.
        c.FillPolygon(tail, kFeather);
        c.FillEllipse({52, 44}, {28, 17}, Paint::Linear({52, 28}, {52, 62}, kFeather, kBelly));
        const std::array<Vec2, 4> wing = {Vec2{40, 38}, Vec2{58, 36}, Vec2{50, 6}, Vec2{30, 14}};
        c.FillPolygon(wing, Paint::Linear({44, 38}, {40, 6}, kFeather, Color{0.25f, 0.4f, 0.7f, 1}));
        c.FillCircle({80, 34}, 14, kFeather);
        const std::array<Vec2, 3> beak = {Vec2{92, 30}, Vec2{108, 36}, Vec2{92, 40}};
        c.FillPolygon(beak, Color{1, 0.75f, 0.2f, 1});
        c.FillCircle({84, 31}, 4, Color::White());
        c.FillCircle({85, 31}, 2.2f, kInk);
        c.Outline(kInk, 2);
    }}), kEffectSortingLayer, kSkyOrder);
    // The single sprite is squashed in a loop to suggest flapping; no second wing picture exists.
    o->AddComponent<Animator>(AnimatorController::PoseLoop("BirdFlap", {ProceduralPose::Kind::Squash, 0.18f, 1, 0}, 0.25f));
    return o;
}

engine::SceneObject* BuildBirdHitPuff(engine::Engine& e) {
    DefineSortingLayers();
    auto* o = e.CreateObject("BirdHit");
    ParticleBurst(o, kBelly, 10, 2.4f, 0.1f, 0.35f);
    return o;
}

engine::SceneObject* BuildMineLook(engine::Engine& e) {
    DefineSortingLayers();
    auto* o = e.CreateObject("Mine");
    Show(o, SpriteCache::Get({"summon.mine", 64, 64, {0.5f, 0.45f}, 150, [](PixelCanvas& c) {
        c.FillCircle({32, 36}, 20, Paint::Radial({26, 30}, 24, Color{0.45f, 0.45f, 0.5f, 1}, Color{0.15f, 0.15f, 0.18f, 1}));
        c.FillRoundedRect({26, 10}, {38, 18}, 3, Color{0.3f, 0.3f, 0.33f, 1});
        c.FillCircle({32, 9}, 5, Color{0.95f, 0.2f, 0.15f, 1});
        // Order 5 on layer 0 keeps the mine off the effect layer, where its pellets and countdown
        // are drawn.
        c.Outline(kInk, 2);
    }}), 0, 5);
    o->AddComponent<Animator>(AnimatorController::PoseLoop("MinePulse", {ProceduralPose::Kind::Squash, 0.08f, 1, 0}, 0.6f));
    return o;
}

engine::SceneObject* BuildMineCountdownText(engine::Engine& e) {
    DefineSortingLayers();
    auto* o = e.CreateObject("MineCountdown");
    // One order above the bird on the same layer (40 + 1 = 41), so a bird passing over doesn't
    // hide the number. It shows 1 as built, tinted red.
    Show(o, DamageNumberSprite(1), kEffectSortingLayer, kSkyOrder + 1)->SetColor({1, 0.35f, 0.25f, 1});
    return o;
}

engine::SceneObject* BuildMinePelletLook(engine::Engine& e) {
    DefineSortingLayers();
    auto* o = e.CreateObject("MinePellet");
    Show(o, SpriteCache::Get({"shot.minePellet", 24, 24, {0.5f, 0.5f}, 90, [](PixelCanvas& c) {
        c.FillCircle({12, 12}, 8, Paint::Radial({10, 10}, 9, Color{1, 0.95f, 0.7f, 1}, Color{1, 0.45f, 0.1f, 1}));
    }}), kEffectSortingLayer, 1);
    return o;
}

engine::SceneObject* BuildMineExplosion(engine::Engine& e) {
    DefineSortingLayers();
    auto* o = e.CreateObject("MineExplosion");
    ParticleBurst(o, Color{1, 0.6f, 0.15f, 1}, 24, 5, 0.2f, 0.4f);
    return o;
}

engine::SceneObject* BuildMineFizzle(engine::Engine& e) {
    DefineSortingLayers();
    auto* o = e.CreateObject("MineFizzle");
    // The same helper makes the explosion; here it gets lower values and a translucent grey, for a
    // weaker puff.
    ParticleBurst(o, Color{0.6f, 0.6f, 0.65f, 0.8f}, 8, 1, 0.12f, 0.4f);
    return o;
}

const engine::audio::AudioClip* BirdScreamClip() {
    auto* audio = engine::audio::AudioSystem::Current();
    // Without an audio system there is no clip, so callers have to accept null.
    if (!audio) return nullptr;
    engine::audio::ClipRecipe r;
    r.wave = engine::audio::Waveform::Square;
    // The pitch climbs from 2400 to 3400 within 0.16 seconds, which makes a short rising shriek.
    r.frequency = 2400;
    r.frequencyEnd = 3400;
    r.duration = 0.16f;
    r.attack = 0.005f;
    r.decay = 0.06f;
    r.sustain = 0.4f;
    r.release = 0.05f;
    r.volume = 0.18f;
    r.seed = 37;
    return audio->Synthesize("summon.birdScream", r);
}

}  // namespace game::content
