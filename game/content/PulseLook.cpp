/*
 * Builds the pulse effects as ready scene objects: a sprite painted by a lambda, a sorting order,
 * and a synthesized sound where there is one. The ring and the wave each get their clip from a
 * helper that returns null without an audio system, and PlayOnAppear then adds no source, so the
 * looks also work silently. The two hit effects are particle bursts alone.
 */
#include "game/content/PulseLook.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/EnemyEffects.h"

namespace game::content {
namespace {
using engine::Color;
using engine::Vec2;
using engine::render::Paint;
using engine::render::PixelCanvas;

// 256 pixels across two world units: radius 1 at scale 1.
constexpr int kRingPixels = 256;
constexpr float kRingPixelsPerUnit = kRingPixels / 2.0f;
constexpr int kCrescentSteps = 12;

void PlayOnAppear(engine::SceneObject* o, const engine::audio::AudioClip* clip, float volume) {
    if (!clip) return;
    auto* source = o->AddComponent<engine::audio::AudioSource>();
    source->clip = clip;
    source->volume = volume;
}

// Noise swept upwards from 700 to 2600, a rushing sound, where the mint clip is a pure rising
// tone.
const engine::audio::AudioClip* RingClip() {
    auto* audio = engine::audio::AudioSystem::Current();
    if (!audio) return nullptr;
    engine::audio::ClipRecipe r;
    r.wave = engine::audio::Waveform::Noise;
    r.frequency = 700;
    r.frequencyEnd = 2600;
    r.duration = 0.5f;
    r.attack = 0.02f;
    r.decay = 0.2f;
    r.sustain = 0.4f;
    r.release = 0.25f;
    r.volume = 0.35f;
    r.seed = 41;
    return audio->Synthesize("pulse.ring", r);
}

const engine::audio::AudioClip* MintClip() {
    auto* audio = engine::audio::AudioSystem::Current();
    if (!audio) return nullptr;
    engine::audio::ClipRecipe r;
    r.wave = engine::audio::Waveform::Sine;
    r.frequency = 1320;
    r.frequencyEnd = 1980;
    r.duration = 0.28f;
    r.attack = 0.005f;
    r.decay = 0.1f;
    r.sustain = 0.35f;
    r.release = 0.15f;
    r.volume = 0.3f;
    r.seed = 43;
    return audio->Synthesize("pulse.mint", r);
}
}  // namespace

engine::SceneObject* BuildAoeRingLook(engine::Engine& e) {
    auto* o = e.CreateObject("AoeRing");
    auto* sr = o->AddComponent<engine::render::SpriteRenderer>(engine::render::SpriteCache::Get(
        {"fx.aoeRing", kRingPixels, kRingPixels, {0.5f, 0.5f}, kRingPixelsPerUnit, [](PixelCanvas& c) {
             const Vec2 mid{kRingPixels * 0.5f, kRingPixels * 0.5f};
             // 128 - 3 = 125 pixels leaves a small margin, so the smooth edge is not cut off by
             // the picture's border. Both strokes are centred on radius 121, the thin pale one
             // over the wide amber one, which gives the ring a bright core.
             const float r = kRingPixels * 0.5f - 3;
             c.FillCircle(mid, r, Paint::Radial(mid, r, {1, 0.75f, 0.3f, 0.0f}, {1, 0.6f, 0.15f, 0.28f}));
             c.StrokeCircle(mid, r - 4, 7, Color{1, 0.72f, 0.22f, 0.95f});
             c.StrokeCircle(mid, r - 4, 2.5f, Color{1, 0.97f, 0.8f, 1});
         }}));
    sr->SetSortingOrder(kGroundEffectOrder);
    PlayOnAppear(o, RingClip(), 0.6f);
    return o;
}

engine::SceneObject* BuildMintWaveLook(engine::Engine& e) {
    auto* o = e.CreateObject("MintWave");
    auto* sr = o->AddComponent<engine::render::SpriteRenderer>(engine::render::SpriteCache::Get(
        {"fx.mintWave", 100, 100, {0.5f, 0.5f}, 100, [](PixelCanvas& c) {
             // A crescent: the outer arc bows forward (+x), the inner one comes back hollow.
             Vec2 pts[2 * kCrescentSteps];
             // The outer arc runs from -80 to 80 degrees and the inner one back from 80 to -80, so
             // the 24 points go once round the crescent without crossing. Dividing by
             // kCrescentSteps - 1 includes both ends: i = 0 gives -80 and i = 11 gives 80. Using t
             // for both arcs would twist the outline.
             for (int i = 0; i < kCrescentSteps; ++i) {
                 const float t = -80 + 160 * static_cast<float>(i) / (kCrescentSteps - 1);
                 const Vec2 outer = engine::math::Rotate({1, 0}, t);
                 const Vec2 inner = engine::math::Rotate({1, 0}, -t);
                 pts[i] = {30 + outer.x * 62, 50 + outer.y * 48};
                 pts[kCrescentSteps + i] = {30 + inner.x * 40, 50 + inner.y * 40};
             }
             c.FillPolygon(pts, Paint::Linear({40, 50}, {92, 50}, {0.4f, 1, 0.75f, 0.35f}, {0.8f, 1, 0.92f, 0.95f}));
             c.StrokePolygon(pts, 2.5f, Color{0.3f, 0.75f, 0.55f, 0.9f});
         }}));
    sr->SetSortingOrder(kOverlayEffectOrder);
    // In world space the sparks stay where they were emitted while the wave flies on, and so trail
    // behind it.
    AddParticleBurst(o, {0.6f, 1, 0.85f, 0.8f}, 10, 1.2f, 0.1f, 0.4f)->simulationSpace =
        engine::render::ParticleSystem::Space::World;
    PlayOnAppear(o, MintClip(), 0.5f);
    return o;
}

engine::SceneObject* BuildRingHitEffect(engine::Engine& e) {
    auto* o = e.CreateObject("RingHit");
    AddParticleBurst(o, {1, 0.8f, 0.35f, 1}, 8, 2.5f, 0.12f, 0.3f);
    return o;
}

engine::SceneObject* BuildMintHitEffect(engine::Engine& e) {
    auto* o = e.CreateObject("MintHit");
    AddParticleBurst(o, {0.6f, 1, 0.85f, 1}, 10, 2.2f, 0.12f, 0.35f);
    return o;
}

}  // namespace game::content
