/*
 * Builds the honey pot, its projectiles, splash, arrival puff and line ends as scene objects, and
 * the line's tile as a bare sprite. The builders define the sorting layers, create an object and
 * then hand it to Show for a cached picture, to Glitter for a steady shimmer, or to ParticleBurst.
 * The blob and the drop share one recipe at two sizes. Placing and removing the objects is left to
 * the caller.
 */
#include "game/content/HoneyLook.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/BulletLook.h"
#include "game/content/EnemyEffects.h"
#include "game/content/HeroLook.h"

namespace game::content {
namespace {
using engine::Color;
using engine::Vec2;
using namespace engine::render;

constexpr Color kHoney{1, 0.72f, 0.12f, 1};
constexpr Color kDeepHoney{0.82f, 0.45f, 0.05f, 1};
constexpr Color kHoneyLight{1, 0.93f, 0.55f, 1};
constexpr Color kClay{0.62f, 0.36f, 0.2f, 1};
constexpr Color kDarkClay{0.38f, 0.2f, 0.1f, 1};

// The layer is a parameter because the pot stands among the creatures while the other pictures
// here go on the effects layer.
SpriteRenderer* Show(engine::SceneObject* o, const Sprite& sprite, int layer, int order) {
    auto* sr = o->AddComponent<SpriteRenderer>(sprite);
    sr->SetSortingLayer(layer);
    sr->SetSortingOrder(order);
    return sr;
}

// A steady shimmer of `perSecond` particles (the blob's trail, the line's ends).
ParticleSystem* Glitter(engine::SceneObject* o, Color colour, int perSecond, float speed, float size, float life) {
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->looping = true;
    ps->duration = 1;
    ps->emissionRate = static_cast<float>(perSecond);
    ps->startColor = colour;
    ps->startSpeed = speed;
    ps->speedVariation = 0.6f;
    ps->startSize = size;
    ps->sizeVariation = 0.4f;
    ps->startLifetime = life;
    ps->lifetimeVariation = 0.3f;
    ps->endAlphaFactor = 0;
    ps->endSizeFactor = 0.4f;
    ps->drag = 3;
    // Particles stay where they were emitted, which is what turns the shimmer into a trail behind
    // the flying blob.
    ps->simulationSpace = ParticleSystem::Space::World;
    // Room for one second's emission and four more. That suffices while particles live under a
    // second: the blob's 18 per second at 0.35 s keeps about 6 alive. A much longer life would run
    // into the cap.
    ps->SetMaxParticles(perSecond + 4);
    ps->SetSortingLayer(kEffectSortingLayer);
    return ps;
}

// All measures are fractions of the size, so the drop keeps its shape at any size. The cache goes
// by name, so each size must come with a different name.
Sprite DropSprite(const char* name, int size) {
    const float s = static_cast<float>(size);
    // At 160 pixels per unit the 48-pixel blob has a body radius of about 0.11 units and the
    // 30-pixel drop about 0.07. The size is captured by copy because the recipe may be painted
    // after this function has returned.
    return SpriteCache::Get({name, size, size, {0.5f, 0.5f}, 160, [s](PixelCanvas& c) {
        c.FillCircle({s * 0.5f, s * 0.55f}, s * 0.36f, Paint::Radial({s * 0.4f, s * 0.42f}, s * 0.4f, kHoneyLight, kDeepHoney));
        c.FillCircle({s * 0.38f, s * 0.4f}, s * 0.09f, Color{1, 1, 0.9f, 0.9f});
        c.Outline({0.45f, 0.22f, 0.02f, 0.9f}, 1.5f);
    }});
}
}  // namespace

engine::SceneObject* BuildHoneyPotLook(engine::Engine& e) {
    DefineSortingLayers();
    auto* o = e.CreateObject("HoneyPot");
    // The pivot is 0.3 of the height, about 29 pixels above the bottom edge and inside the belly,
    // so the object's position lies low in the pot.
    Show(o, SpriteCache::Get({"summon.honeyPot", 96, 96, {0.5f, 0.3f}, 110, [](PixelCanvas& c) {
        // A round clay belly, a neck, honey brimming over the rim and running down.
        c.FillEllipse({48, 58}, {34, 30}, Paint::Radial({38, 48}, 40, Color{0.8f, 0.5f, 0.3f, 1}, kClay));
        // The neck covers the top of the belly, the honey covers the neck and the drip covers
        // both; another order would hide the overflow.
        c.FillRoundedRect({28, 22}, {68, 36}, 5, kDarkClay);
        c.FillEllipse({48, 22}, {22, 8}, Paint::Radial({44, 20}, 22, kHoneyLight, kHoney));
        const std::array<Vec2, 4> drip = {Vec2{58, 24}, Vec2{66, 24}, Vec2{64, 52}, Vec2{60, 52}};
        c.FillPolygon(drip, kHoney);
        // Rounds off the drip, whose polygon ends in a flat edge 4 pixels wide at y = 52.
        c.FillCircle({62, 53}, 4.5f, kHoney);
        c.FillEllipse({36, 60}, {6, 10}, Color{1, 0.85f, 0.6f, 0.35f});
        c.Outline(kDarkClay, 2.5f);
    }}), 0, kCreatureOrder);
    o->AddComponent<Animator>(AnimatorController::PoseLoop("HoneyPotWobble", {ProceduralPose::Kind::Squash, 0.05f, 1, 0}, 1.2f));
    return o;
}

engine::SceneObject* BuildHoneyBlobLook(engine::Engine& e) {
    DefineSortingLayers();
    auto* o = e.CreateObject("HoneyBlob");
    Show(o, DropSprite("summon.honeyBlob", 48), kEffectSortingLayer, 1);
    Glitter(o, Color{1, 0.75f, 0.2f, 0.8f}, 18, 0.2f, 0.07f, 0.35f);
    return o;
}

engine::SceneObject* BuildHoneyDropLook(engine::Engine& e) {
    DefineSortingLayers();
    auto* o = e.CreateObject("HoneyDrop");
    // Uses the blob's recipe at a smaller size and without glitter.
    Show(o, DropSprite("summon.honeyDrop", 30), kEffectSortingLayer, 1);
    return o;
}

engine::SceneObject* BuildHoneySplash(engine::Engine& e) {
    DefineSortingLayers();
    auto* o = e.CreateObject("HoneySplash");
    Show(o, SpriteCache::Get({"fx.honeySplash", 96, 96, {0.5f, 0.5f}, 96, [](PixelCanvas& c) {
        for (int i = 0; i < 8; ++i) {
            // Eight droplets 45 degrees apart, turned by 10 so that none lies straight along an
            // axis.
            const Vec2 d = engine::math::Rotate({1, 0}, 45.0f * static_cast<float>(i) + 10);
            c.FillCircle(Vec2{48, 48} + d * 30, 7, Color{1, 0.7f, 0.15f, 0.85f});
        }
        // Painted over the droplets. Its radius of 26 overlaps their inner edge at 23, so they
        // look joined to the puddle.
        c.FillCircle({48, 48}, 26, Paint::Radial({42, 42}, 28, Color{1, 0.88f, 0.45f, 0.9f}, Color{0.9f, 0.55f, 0.08f, 0.6f}));
    }}), kEffectSortingLayer, 0);
    ParticleBurst(o, kHoney, 10, 2.2f, 0.1f, 0.35f);
    return o;
}

engine::SceneObject* BuildHoneyPotPuff(engine::Engine& e) {
    DefineSortingLayers();
    auto* o = e.CreateObject("HoneyPotPuff");
    ParticleBurst(o, Color{1, 0.9f, 0.6f, 0.8f}, 16, 1.6f, 0.16f, 0.45f);
    return o;
}

engine::SceneObject* BuildHoneyLineEnd(engine::Engine& e) {
    DefineSortingLayers();
    auto* o = e.CreateObject("HoneyLineEnd");
    Show(o, SpriteCache::Get({"fx.honeyLineEnd", 40, 40, {0.5f, 0.5f}, 120, [](PixelCanvas& c) {
        // Fades to zero alpha at the circle's edge, so the glow blends into the line it caps.
        c.FillCircle({20, 20}, 16, Paint::Radial({20, 20}, 16, kHoneyLight, Color{1, 0.6f, 0.1f, 0}));
    }}), kEffectSortingLayer, 2);
    Glitter(o, kHoneyLight, 6, 0.3f, 0.06f, 0.6f);
    return o;
}

Sprite HoneyLineSprite() {
    // One tile is 1 unit long and 0.25 high, but the honey band fills only the rows from 3 to 13,
    // about 0.16 units.
    return SpriteCache::Get({"fx.honeyLine", 64, 16, {0.5f, 0.5f}, 64, [](PixelCanvas& c) {
        c.FillRoundedRect({0, 3}, {64, 13}, 4, Paint::Linear({0, 3}, {0, 13}, kHoneyLight, kDeepHoney));
        c.FillCircle({20, 7}, 2.5f, Color{1, 1, 0.9f, 0.8f});
        c.FillCircle({48, 9}, 2, Color{1, 1, 0.9f, 0.6f});
    }});
}

}  // namespace game::content
