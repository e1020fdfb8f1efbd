/*
 * Paints four shield pictures in code and registers, by name, a builder for each that joins the
 * picture to a looping pose. The builders differ in drawing, motion and timing and share
 * BuildShield for the rest; the sun shield also gets a component of its own. AddHeroHealth
 * registers the templates first, then finds them by the same names to fill the hero's health
 * component, and gives it a sound source and three synthesized clips.
 */
#include "game/abilities/HeroAbilityTemplates.h"
#include "game/abilities/SunShield.h"
#include "game/player/ShieldTemplates.h"

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/PlayerHealth.h"

namespace game {
namespace {
using engine::Color;
using engine::Vec2;
using namespace engine::render;

// The drawings use fixed pixel radii while their middle follows this size, so a new size needs the
// radii changed as well.
constexpr int kSize = 180;      // pixels: 1.8 world units across, around a 1-unit hero
constexpr int kShieldOrder = 15;  // over the hero, under hit effects
// The point (90, 90). Shapes must stay within 90 pixels of it or the picture's edge cuts them; the
// flame tips, at 89, come close.
const Vec2 kMid{kSize / 2.0f, kSize / 2.0f};


// The name serves both the object and its pose loop. No parent or position is set here, so placing
// the shield round the hero is up to the code that makes it.
engine::SceneObject* BuildShield(engine::Engine& e, const char* name, const SpriteRecipe& look, ProceduralPose motion,
                                 float seconds) {
    auto* o = e.CreateObject(name);
    auto* sr = o->AddComponent<SpriteRenderer>(SpriteCache::Get(look));
    sr->SetSortingOrder(kShieldOrder);
    o->AddComponent<Animator>(AnimatorController::PoseLoop(name, motion, seconds));
    return o;
}

void DrawBubble(PixelCanvas& c) {
    // The gradient starts off the middle, at (70, 62), so the bubble is clearest on that side. The
    // far rim lies about 118 pixels from there, past the gradient's 95, and takes the full outer
    // colour. The highlight sits on the clear side and is drawn last, over fill and rim.
    c.FillCircle(kMid, 84, Paint::Radial({70, 62}, 95, {0.8f, 0.92f, 1, 0.08f}, {0.45f, 0.7f, 1, 0.35f}));
    c.StrokeCircle(kMid, 84, 5, Color{0.6f, 0.85f, 1, 0.85f});
    c.FillEllipse({62, 50}, {22, 10}, Color{1, 1, 1, 0.55f}, -35);
}

void DrawMint(PixelCanvas& c) {
    c.FillCircle(kMid, 82, Color{0.5f, 1, 0.75f, 0.12f});
    c.StrokeCircle(kMid, 80, 4, Color{0.45f, 0.95f, 0.7f, 0.8f});
    // Eight leaves 45 degrees apart, centred on the ring's own radius of 80. Each is turned 60
    // degrees from its spoke, and the vein uses the same angle to stay on the leaf's axis. The
    // gradient is not turned, so all leaves are shaded along the same canvas direction.
    for (int i = 0; i < 8; ++i) {
        const float a = 45.0f * static_cast<float>(i);
        const Vec2 p = kMid + engine::math::Rotate({80, 0}, a);
        c.FillEllipse(p, {14, 7}, Paint::Linear(p - Vec2{10, 0}, p + Vec2{10, 0}, {0.3f, 0.8f, 0.45f, 0.95f}, {0.7f, 1, 0.8f, 0.95f}), a + 60);
        c.Line(p - engine::math::Rotate({10, 0}, a + 60), p + engine::math::Rotate({10, 0}, a + 60), 1.5f, Color{0.2f, 0.55f, 0.3f, 0.9f});
    }
}

void DrawFire(PixelCanvas& c) {
    c.FillCircle(kMid, 80, Paint::Radial(kMid, 84, {1, 0.6f, 0.1f, 0.05f}, {1, 0.35f, 0.05f, 0.4f}));
    // Each tongue spans 18 of its 30 degrees, which leaves gaps of 12. The tip is 10 degrees
    // ahead, just past the leading corner at 9, so the flames lean one way round: for i = 1 the
    // corners are at 21 and 39 degrees and the tip at 40.
    for (int i = 0; i < 12; ++i) {
        const float a = 30.0f * static_cast<float>(i);
        const Vec2 base = kMid + engine::math::Rotate({74, 0}, a);
        const Vec2 tip = kMid + engine::math::Rotate({89, 0}, a + 10);
        const Vec2 l = kMid + engine::math::Rotate({72, 0}, a - 9), r = kMid + engine::math::Rotate({72, 0}, a + 9);
        const Vec2 tongue[3] = {l, tip, r};
        c.FillPolygon(tongue, Paint::Linear(base, tip, {1, 0.5f, 0.05f, 0.95f}, {1, 0.9f, 0.3f, 0.95f}));
    }
    // Drawn last so that it runs across the roots of the tongues, which start at 72.
    c.StrokeCircle(kMid, 74, 3, Color{1, 0.75f, 0.2f, 0.9f});
}

void DrawSun(PixelCanvas& c) {
    // The rays start at 62, inside the disc's radius of 66, so no gap shows between them and the
    // rim drawn later. Their number must stay even, or two long rays would meet where the circle
    // closes.
    for (int i = 0; i < 16; ++i) {
        const float a = 22.5f * static_cast<float>(i);
        const float len = (i % 2 == 0) ? 88.0f : 78.0f;
        c.Line(kMid + engine::math::Rotate({62, 0}, a), kMid + engine::math::Rotate({len, 0}, a), 5, Color{1, 0.85f, 0.25f, 0.85f});
    }
    c.FillCircle(kMid, 66, Paint::Radial(kMid, 70, {1, 0.98f, 0.7f, 0.12f}, {1, 0.8f, 0.2f, 0.4f}));
    c.StrokeCircle(kMid, 66, 4, Color{1, 0.9f, 0.4f, 0.95f});
}

engine::SceneObject* BuildRegular(engine::Engine& e) {
    return BuildShield(e, "Shield", {"shield.regular", kSize, kSize, {0.5f, 0.5f}, 100, DrawBubble},
                       {ProceduralPose::Kind::Squash, 0.04f, 1, 0}, 1.6f);
}
engine::SceneObject* BuildMint(engine::Engine& e) {
    return BuildShield(e, "MintShield", {"shield.mint", kSize, kSize, {0.5f, 0.5f}, 100, DrawMint},
                       {ProceduralPose::Kind::Swing, 12, 1, 0}, 3);
}
engine::SceneObject* BuildFire(engine::Engine& e) {
    return BuildShield(e, "FireShield", {"shield.fire", kSize, kSize, {0.5f, 0.5f}, 100, DrawFire},
                       {ProceduralPose::Kind::Squash, 0.07f, 3, 0}, 1);
}
engine::SceneObject* BuildSun(engine::Engine& e) {
    engine::SceneObject* o = BuildShield(e, "SunShield", {"shield.sun", kSize, kSize, {0.5f, 0.5f}, 100, DrawSun},
                                         {ProceduralPose::Kind::Swing, 20, 1, 0}, 4);
    // Has to run before the two lookups below, which find the effects by name. It runs for every
    // sun shield built, so it must stay repeatable.
    RegisterHeroAbilityTemplates();  // the light's effects
    auto* light = o->AddComponent<SunShield>();
    light->damageEffect = engine::ObjectTemplate::Find("SunBurnEffect");
    light->sunHitEffect = engine::ObjectTemplate::Find("SunHitEffect");
    return o;
}

}  // namespace

void RegisterShieldTemplates() {
    engine::ObjectTemplate::Register("Shield", BuildRegular);
    engine::ObjectTemplate::Register("MintShield", BuildMint);
    engine::ObjectTemplate::Register("FireShield", BuildFire);
    engine::ObjectTemplate::Register("SunShield", BuildSun);
}

// Adds its components without looking for existing ones, so call it once per hero. The returned
// health lets the caller adjust it further.
PlayerHealth* AddHeroHealth(engine::SceneObject& hero) {
    RegisterShieldTemplates();
    auto* health = hero.AddComponent<PlayerHealth>();
    health->shieldPrefab = engine::ObjectTemplate::Find("Shield");
    health->mintShieldPrefab = engine::ObjectTemplate::Find("MintShield");
    health->fireShieldPrefab = engine::ObjectTemplate::Find("FireShield");
    health->sunShieldPrefab = engine::ObjectTemplate::Find("SunShield");

    using engine::audio::ClipRecipe;
    using engine::audio::Waveform;
    auto& audio = hero.GetEngine().GetOrCreateSystem<engine::audio::AudioSystem>();
    auto* sfx = hero.AddComponent<engine::audio::AudioSource>();
    // The source is there for clips played on demand, so it must not start by itself when the hero
    // wakes.
    sfx->playOnAwake = false;
    health->sfxSource = sfx;
    // All three sounds fall in pitch but differ in wave, range and length, which keeps them apart
    // by ear: the death sound drops three octaves, 440 to 55, over 0.9 seconds.
    health->damageClip = audio.Synthesize("HeroHurt", {.wave = Waveform::Square, .frequency = 320, .frequencyEnd = 140,
                                                       .duration = 0.18f, .volume = 0.5f, .dutyCycle = 0.3f});
    health->shieldHitClip = audio.Synthesize("ShieldHit", {.wave = Waveform::Triangle, .frequency = 1200, .frequencyEnd = 700,
                                                           .duration = 0.12f, .volume = 0.5f});
    health->deathClip = audio.Synthesize("HeroDeath", {.wave = Waveform::Saw, .frequency = 440, .frequencyEnd = 55,
                                                       .duration = 0.9f, .sustain = 0.5f, .release = 0.3f, .volume = 0.55f});
    return health;
}

}  // namespace game
