/*
 * Builds the experience crystal's visible object from sprites painted in code, and makes the sound
 * for picking it up. BuildCrystalLook puts the gem, its bobbing animator and a sparse particle
 * twinkle on one object and hangs the shadow on a child. It adds no game behaviour and returns the
 * root for the caller to place.
 */
#include "game/content/CrystalLook.h"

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

Sprite CrystalSprite() {
    return SpriteCache::Get({"crystal.diamond", 48, 64, {0.5f, 0.4f}, 125, [](PixelCanvas& c) {
        const std::array<Vec2, 4> gem = {Vec2{24, 4}, Vec2{42, 30}, Vec2{24, 60}, Vec2{6, 30}};
        c.FillPolygon(gem, Paint::Linear({8, 6}, {40, 58}, {0.7f, 1, 1, 1}, {0.05f, 0.55f, 0.85f, 1}));
        // Facets: a lighter left half and a darker lower right.
        const std::array<Vec2, 3> left = {Vec2{24, 4}, Vec2{24, 60}, Vec2{6, 30}};
        // The facets are translucent, so the gradient beneath still shows through and each half
        // keeps its own range of blue.
        c.FillPolygon(left, Color{1, 1, 1, 0.22f});
        const std::array<Vec2, 3> low = {Vec2{42, 30}, Vec2{24, 60}, Vec2{24, 30}};
        c.FillPolygon(low, Color{0, 0.2f, 0.45f, 0.25f});
        c.Line({15, 22}, {21, 12}, 3.5f, Color{1, 1, 1, 0.95f});  // the glint
        c.Outline({0.02f, 0.2f, 0.32f, 1}, 2.5f);
    }});
}

Sprite CrystalShadowSprite() {
    return SpriteCache::Get({"crystal.shadow", 40, 16, {0.5f, 0.5f}, 125, [](PixelCanvas& c) {
        c.FillEllipse({20, 8}, {17, 6}, Paint::Radial({20, 8}, 17, {0, 0, 0, 0.35f}, {0, 0, 0, 0}));
    }});
}

Sprite TwinkleSprite() {
    return SpriteCache::Get({"crystal.twinkle", 24, 24, {0.5f, 0.5f}, 160, [](PixelCanvas& c) {
        const std::array<Vec2, 8> star = {Vec2{12, 0}, Vec2{14, 10}, Vec2{24, 12}, Vec2{14, 14},
                                          Vec2{12, 24}, Vec2{10, 14}, Vec2{0, 12},  Vec2{10, 10}};
        c.FillPolygon(star, Color::White());
    }});
}

std::shared_ptr<const AnimatorController> CrystalBob() {
    // One controller is made on the first call and shared by the crystals built after it.
    static const auto controller =
        AnimatorController::PoseLoop("CrystalBob", {ProceduralPose::Kind::Bob, 0.05f, 1, 0}, 1.4f);
    return controller;
}
}  // namespace

engine::SceneObject* BuildCrystalLook(engine::Engine& e) {
    // The layers are defined before the shadow's renderer asks for one of them by name.
    DefineSortingLayers();
    auto* o = e.CreateObject("Crystal");
    auto* shadow = e.CreateObject("Shadow");
    // As a child, the shadow travels with the crystal when the root is moved; its own position is
    // only the small drop below it.
    shadow->GetTransform().SetParent(&o->GetTransform(), false);
    shadow->GetTransform().SetLocalPosition({0, -0.1f, 0});
    shadow->AddComponent<SpriteRenderer>(CrystalShadowSprite())->SetSortingLayer(kShadowSortingLayer);

    auto* gem = o->AddComponent<SpriteRenderer>(CrystalSprite());
    gem->SetSortingOrder(kGroundEffectOrder + 2);  // under the creatures walking over it
    o->AddComponent<Animator>(CrystalBob());

    // A slow twinkle, so crystals catch the eye among the insects.
    auto* sparkle = o->AddComponent<ParticleSystem>();
    sparkle->SetSprite(TwinkleSprite());
    // At 1.2 a second and 0.45 seconds of life, about half a twinkle is alive on average, so the
    // crystal glints now and then instead of glittering steadily. The limit of 3 leaves room to
    // spare.
    sparkle->emissionRate = 1.2f;
    sparkle->startLifetime = 0.45f;
    // Without speed a twinkle shrinks where it was born, within 0.12 of the gem's middle.
    sparkle->startSpeed = 0;
    sparkle->startSize = 0.16f;
    sparkle->sizeVariation = 0.5f;
    sparkle->endSizeFactor = 0.1f;
    sparkle->startColor = {0.85f, 1, 1, 1};
    sparkle->shapeRadius = 0.12f;
    sparkle->SetMaxParticles(3);
    sparkle->SetSortingOrder(kGroundEffectOrder + 3);
    return o;
}

const engine::audio::AudioClip* CrystalPickClip() {
    auto* audio = engine::audio::AudioSystem::Current();
    if (!audio) return nullptr;
    engine::audio::ClipRecipe r;
    r.wave = engine::audio::Waveform::Triangle;
    r.frequency = 1320;
    // The pitch climbs by half, from 1320 to 1980, which is a musical fifth.
    r.frequencyEnd = 1980;
    // Attack, decay and release add up to 0.073 seconds, so they fit in this length and leave a
    // brief hold at the sustain level.
    r.duration = 0.09f;
    r.attack = 0.003f;
    r.decay = 0.04f;
    r.sustain = 0.4f;
    r.release = 0.03f;
    r.volume = 0.45f;
    return audio->Synthesize("crystal.pick", r);
}

}  // namespace game::content
