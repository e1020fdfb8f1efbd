/*
 * Assembles ready-made scene objects for weapon strikes, hits, clouds and the clone, and supplies
 * lightning tiles and two synthesized sounds. A builder defines the sorting layers, creates a
 * named object, then attaches a picture from SpriteCache, a looping pose or particles as the look
 * needs. The picture recipes are keyed by name, so a new recipe needs a key of its own. No builder
 * positions the object it returns or gives it a lifetime; both are left to the caller. The sound
 * functions need a running audio system and return null without one.
 */
#include "game/content/HeroWeaponLooks.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/HeroLook.h"

namespace game::content {
namespace {
using engine::Color;
using engine::Vec2;
using namespace engine::render;

constexpr Color kIce{0.72f, 0.9f, 1, 1};
constexpr Color kDeepIce{0.25f, 0.55f, 0.95f, 1};
constexpr Color kClawWhite{1, 0.97f, 0.9f, 1};
constexpr Color kClawRed{0.95f, 0.3f, 0.25f, 1};

// The amount goes into the squash pose and the seconds set how long one loop takes, so the claws
// use 0.2 over 0.32 s for a sharp snap while the clouds use 0.05 or 0.06 over more than 1.5 s.
std::shared_ptr<const AnimatorController> Pulse(const char* name, float amount, float seconds) {
    return AnimatorController::PoseLoop(name, {ProceduralPose::Kind::Squash, amount, 1, 0}, seconds);
}

// Places the picture on the effects layer, where a negative order puts it behind other effects:
// clouds use -2 and -1, hits 4 and 5. The renderer is returned so that a caller can still change
// its layer, as the clone's aura does.
SpriteRenderer* Face(engine::SceneObject* o, Sprite sprite, int order = 0) {
    auto* sr = o->AddComponent<SpriteRenderer>(std::move(sprite));
    sr->SetSortingLayer(kEffectSortingLayer);
    sr->SetSortingOrder(order);
    return sr;
}

// Works in two modes: a steady shimmer of slow particles that goes on while the object lives, or,
// with burst set, a single fast puff that stops emitting after a twentieth of a second.
ParticleSystem* Sparkle(engine::SceneObject* o, Color colour, float rate, float size, float radius, bool burst = false) {
    auto* ps = o->AddComponent<ParticleSystem>();
    // In world space the particles already emitted stay where they are when the object moves, so a
    // travelling spear or cloud leaves a trail.
    ps->simulationSpace = ParticleSystem::Space::World;
    if (burst) {
        ps->looping = false;
        // The rate is per second, so a burst needs a high one: 200 for 0.05 s gives about 10
        // particles and 280 gives 14.
        ps->duration = 0.05f;
    }
    ps->emissionRate = rate;
    ps->startColor = colour;
    ps->startSpeed = burst ? 2.5f : 0.4f;
    ps->speedVariation = 0.6f;
    ps->startSize = size;
    ps->sizeVariation = 0.4f;
    ps->startLifetime = burst ? 0.3f : 0.6f;
    ps->lifetimeVariation = 0.3f;
    ps->endAlphaFactor = 0;
    ps->endSizeFactor = 0.3f;
    ps->drag = 3;
    ps->shapeRadius = radius;
    // The caps fit the callers' rates. The spear's 40 per second living about 0.6 s makes 24, and
    // the largest burst makes 14; a higher rate would be cut off here unless the cap grows too.
    ps->SetMaxParticles(burst ? 14 : 24);
    ps->SetSortingLayer(kEffectSortingLayer);
    return ps;
}

// A soft blob of overlapping puffs: the body of every cloud.
void Puffs(PixelCanvas& c, Vec2 centre, float radius, Color inner, Color outer) {
    // Offsets are fractions of the blob's radius. The side puffs sit 0.5 out and are 0.55 in
    // radius, so a blob of radius 100 centred at x = 128 runs from 23 to 233 and stays inside a
    // 256-pixel picture.
    static constexpr std::array<Vec2, 7> kOffsets = {Vec2{0, 0}, Vec2{-0.5f, 0.15f}, Vec2{0.5f, 0.1f}, Vec2{-0.2f, 0.45f},
                                                      Vec2{0.25f, 0.42f}, Vec2{-0.35f, -0.3f}, Vec2{0.35f, -0.32f}};
    for (Vec2 o : kOffsets) {
        const Vec2 p = centre + o * radius;
        c.FillCircle(p, radius * 0.55f, Paint::Radial(p + Vec2{-radius * 0.1f, radius * 0.15f}, radius * 0.6f, inner, outer));
    }
}
}  // namespace

// ---------------------------------------------------------------- claws and spear

engine::SceneObject* BuildClawSlashLook(engine::Engine& e) {
    // Repeated in each builder, so the layers are defined whichever look is built first.
    DefineSortingLayers();
    auto* o = e.CreateObject("ClawSlash");
    // Three curved rakes across the arc in front (+x), 2 x 2 units.
    Face(o, SpriteCache::Get({"fx.clawSlash", 256, 256, {0.25f, 0.5f}, 128, [](PixelCanvas& c) {
        // The arcs are centred on (64, 128), which is also the pivot, so they curve round the
        // object's origin. With the 0.75 factor their radii are 93, 112.5 and 132 pixels, or about
        // 0.73, 0.88 and 1.03 units.
        for (int k = -1; k <= 1; ++k) {
            std::array<Vec2, 9> arc{};
            for (size_t i = 0; i < arc.size(); ++i) {
                const float t = static_cast<float>(i) / (arc.size() - 1);
                // Nine points spread from -50 to +50 degrees, 12.5 degrees apart; fewer points
                // would make the curve look angular.
                const float a = (-50 + 100 * t) * engine::math::Deg2Rad;
                const float r = 150 + 26.0f * static_cast<float>(k);
                arc[i] = Vec2{64 + std::cos(a) * r * 0.75f, 128 + std::sin(a) * r * 0.75f};
            }
            // The wide translucent stroke goes down first so that the narrow white one leaves a
            // reddish glow on both sides.
            c.Polyline(arc, 16, Color{1, 0.45f, 0.35f, 0.45f});
            c.Polyline(arc, 8, kClawWhite);
        }
    }}), 3);
    o->AddComponent<Animator>(Pulse("ClawRake", 0.2f, 0.32f));
    return o;
}

engine::SceneObject* BuildIceSpearLook(engine::Engine& e) {
    DefineSortingLayers();
    auto* o = e.CreateObject("IceSpear");
    // Gives 5 * 128 = 640 pixels. The polygons below use fixed pixel positions up to x = 640, so a
    // change of kSpearLength needs new points there as well.
    constexpr int kW = static_cast<int>(kSpearLength * 128), kH = 72;
    // The pivot is (5 - 1.5) / 5 = 0.7 of the way along, 448 pixels from the tail, which leaves
    // 192 pixels or 1.5 units from the origin to the tip.
    Face(o, SpriteCache::Get({"fx.iceSpear", kW, kH, {(kSpearLength - kSpearAhead) / kSpearLength, 0.5f}, 128, [](PixelCanvas& c) {
        // The shaft is 12 pixels thick at the tail, swells to 52 at x = 540 and closes to the
        // point at (640, 36); the gradient makes the tail nearly transparent.
        const std::array<Vec2, 5> icicle = {Vec2{0, 30}, Vec2{540, 10}, Vec2{640, 36}, Vec2{540, 62}, Vec2{0, 42}};
        c.FillPolygon(icicle, Paint::Linear({0, 36}, {640, 36}, Color{0.6f, 0.85f, 1, 0.15f}, kIce));
        const std::array<Vec2, 3> edge = {Vec2{200, 33}, Vec2{610, 34}, Vec2{540, 24}};
        c.FillPolygon(edge, Color{1, 1, 1, 0.85f});
        c.Outline({0.1f, 0.3f, 0.65f, 0.9f}, 2.5f);
    }}), 2);
    Sparkle(o, Color{0.85f, 0.95f, 1, 0.9f}, 40, 0.09f, 0.6f);
    return o;
}

engine::SceneObject* BuildIceZoneLook(engine::Engine& e, float width, float height) {
    DefineSortingLayers();
    auto* o = e.CreateObject("IceZone");
    // The picture is 128 pixels at 128 per unit, exactly one unit square, so the scale set below
    // equals the zone's size in world units. The painted slab is inset by 4 pixels a side and
    // covers about 94 percent of that size.
    auto* sr = o->AddComponent<SpriteRenderer>(SpriteCache::Get({"ground.iceZone", 128, 128, {0.5f, 0.5f}, 128, [](PixelCanvas& c) {
        c.FillRoundedRect({4, 4}, {124, 124}, 30, Paint::Linear({0, 128}, {128, 0}, Color{0.8f, 0.95f, 1, 0.75f}, Color{0.55f, 0.8f, 1, 0.75f}));
        c.Line({30, 40}, {70, 90}, 3, Color{1, 1, 1, 0.7f});
        c.Line({70, 30}, {100, 70}, 2, Color{1, 1, 1, 0.6f});
        c.StrokeRoundedRect({4, 4}, {124, 124}, 30, 3, Color{0.4f, 0.7f, 0.95f, 0.9f});
    }}));
    // Ground decoration has to lie under shadows and creatures, which is why this look sets its
    // own layer instead of going through Face.
    sr->SetSortingLayer(kGroundSortingLayer);
    sr->SetSortingOrder(5);
    o->GetTransform().SetLocalScale({width, height, 1});
    return o;
}

engine::SceneObject* BuildClawHitEffect(engine::Engine& e) {
    DefineSortingLayers();
    auto* o = e.CreateObject("ClawHit");
    Face(o, SpriteCache::Get({"fx.clawHit", 64, 64, {0.5f, 0.5f}, 128, [](PixelCanvas& c) {
        c.Line({12, 14}, {52, 50}, 7, kClawRed);
        c.Line({8, 30}, {40, 58}, 5, Color{1, 0.6f, 0.5f, 0.9f});
        c.Line({24, 8}, {58, 36}, 5, Color{1, 0.6f, 0.5f, 0.9f});
    }}), 4);
    Sparkle(o, kClawRed, 200, 0.07f, 0.1f, true);
    return o;
}

engine::SceneObject* BuildIceHitEffect(engine::Engine& e) {
    DefineSortingLayers();
    auto* o = e.CreateObject("IceHit");
    Face(o, SpriteCache::Get({"fx.iceHit", 72, 72, {0.5f, 0.5f}, 128, [](PixelCanvas& c) {
        for (int i = 0; i < 6; ++i) {
            // Six arms, 60 degrees apart, make a snowflake. An arm ends 32 pixels from the centre
            // at 36, so with its stroke it just fits the 72-pixel picture.
            const Vec2 d = engine::math::Rotate({1, 0}, 60.0f * static_cast<float>(i));
            c.Line(Vec2{36, 36}, Vec2{36, 36} + d * 32, 5, kIce);
            // Both ends of the twig are measured from the centre, not from the arm: it starts 18
            // pixels out along the arm and ends about 22.5 along and 13 beside it, giving one twig
            // per arm.
            c.Line(Vec2{36, 36} + d * 18, Vec2{36, 36} + engine::math::Rotate(d, 30) * 26, 3, kIce);
        }
        c.FillCircle({36, 36}, 8, Color::White());
    }}), 4);
    Sparkle(o, kIce, 220, 0.08f, 0.1f, true);
    return o;
}

// ---------------------------------------------------------------- clouds and sun

engine::SceneObject* BuildLactoseCloudLook(engine::Engine& e) {
    DefineSortingLayers();
    auto* o = e.CreateObject("LactoseCloud");
    Face(o, SpriteCache::Get({"cloud.lactose", 256, 256, {0.5f, 0.5f}, 128, [](PixelCanvas& c) {
        Puffs(c, {128, 120}, 100, Color{1, 0.98f, 0.88f, 0.8f}, Color{0.92f, 0.85f, 0.62f, 0.45f});
    }}), -2);
    o->AddComponent<Animator>(Pulse("CloudBreathe", 0.05f, 1.6f));
    return o;
}

engine::SceneObject* BuildGarlicCloudLook(engine::Engine& e) {
    DefineSortingLayers();
    auto* o = e.CreateObject("GarlicCloud");
    Face(o, SpriteCache::Get({"cloud.garlic", 384, 384, {0.5f, 0.5f}, 128, [](PixelCanvas& c) {
        // A radius of 150 pixels is about 1.17 units, which the particle radius of 1.2 further
        // down matches so that the green specks rise from the whole haze.
        Puffs(c, {192, 184}, 150, Color{0.85f, 0.95f, 0.55f, 0.75f}, Color{0.45f, 0.7f, 0.2f, 0.4f});
        // Cloves tumbling inside the haze.
        c.FillEllipse({150, 200}, {18, 24}, Color{1, 0.98f, 0.9f, 0.9f}, 20);
        c.FillEllipse({232, 170}, {16, 22}, Color{1, 0.98f, 0.9f, 0.9f}, -25);
    }}), -2);
    o->AddComponent<Animator>(Pulse("CloudBreathe", 0.06f, 1.8f));
    Sparkle(o, Color{0.7f, 0.9f, 0.3f, 0.6f}, 10, 0.18f, 1.2f);
    return o;
}

engine::SceneObject* BuildChiliCreatureLook(engine::Engine& e) {
    DefineSortingLayers();
    auto* o = e.CreateObject("ChiliCreature");
    Face(o, SpriteCache::Get({"cloud.chili", 384, 384, {0.5f, 0.5f}, 128, [](PixelCanvas& c) {
        // The puffs have to be painted before the eyes, grin and stalk, or they would cover them.
        Puffs(c, {192, 176}, 140, Color{1, 0.55f, 0.3f, 0.8f}, Color{0.8f, 0.1f, 0.05f, 0.5f});
        // A face, so the monster reads as a creature walking its beat.
        c.Eyes({210, 150}, 50, 20, {1, 0}, Color{0.2f, 0.02f, 0.02f, 1});
        // Canvas y grows downwards, so the corners at 222 and 218 lie above the middle at 242 and
        // the line curves into a smile.
        const std::array<Vec2, 5> grin = {Vec2{160, 222}, Vec2{190, 238}, Vec2{220, 242}, Vec2{250, 235}, Vec2{270, 218}};
        c.Polyline(grin, 8, Color{0.35f, 0.02f, 0.02f, 1});
        const std::array<Vec2, 3> stalk = {Vec2{180, 52}, Vec2{210, 10}, Vec2{225, 60}};
        c.FillPolygon(stalk, Color{0.2f, 0.65f, 0.2f, 1});
    }}), -1);
    o->AddComponent<Animator>(Pulse("ChiliStomp", 0.1f, 0.5f));
    Sparkle(o, Color{1, 0.5f, 0.1f, 0.7f}, 14, 0.14f, 1);
    return o;
}

engine::SceneObject* BuildTwisterLook(engine::Engine& e) {
    DefineSortingLayers();
    auto* o = e.CreateObject("Twister");
    // The pivot lies 0.12 * 320, about 38 pixels above the bottom edge, close to the lowest ring
    // at y = 280, so the object's position marks the funnel's foot.
    Face(o, SpriteCache::Get({"cloud.twister", 256, 320, {0.5f, 0.12f}, 128, [](PixelCanvas& c) {
        // A funnel of stacked rings, wide at the top, thin at the foot.
        for (int i = 0; i < 7; ++i) {
            // Runs from the foot to the top: at 0 the ring is at y = 280 with a half-width of 18,
            // at 1 it is at y = 30 with 113. The sine shifts the rings sideways by up to 10 pixels
            // to bend the funnel.
            const float t = static_cast<float>(i) / 6;
            const float y = 280 - 250 * t;
            const float rx = 18 + 95 * t;
            c.FillEllipse({128 + std::sin(t * 5) * 10, y}, {rx, 14 + 10 * t}, Color{0.6f + 0.2f * t, 0.35f, 0.85f, 0.55f});
            c.StrokeEllipse({128 + std::sin(t * 5) * 10, y}, {rx, 14 + 10 * t}, 3, Color{0.35f, 0.1f, 0.5f, 0.8f});
        }
    }}), -1);
    o->AddComponent<Animator>(AnimatorController::PoseLoop("TwisterSway", {ProceduralPose::Kind::Swing, 8, 1, 0}, 0.6f));
    Sparkle(o, Color{0.75f, 0.4f, 1, 0.7f}, 18, 0.12f, 1.2f);
    return o;
}

engine::SceneObject* BuildSunBurnEffect(engine::Engine& e) {
    DefineSortingLayers();
    auto* o = e.CreateObject("SunBurn");
    Face(o, SpriteCache::Get({"fx.sunBurn", 64, 64, {0.5f, 0.5f}, 128, [](PixelCanvas& c) {
        // The gradient reaches zero alpha at the circle's own radius, so the glow has no hard rim.
        c.FillCircle({32, 32}, 26, Paint::Radial({32, 32}, 26, Color{1, 1, 0.7f, 0.95f}, Color{1, 0.6f, 0.1f, 0}));
    }}), 3);
    return o;
}

engine::SceneObject* BuildSunHitEffect(engine::Engine& e) {
    DefineSortingLayers();
    auto* o = e.CreateObject("SunHit");
    // A shaft of light striking down on the enemy.
    Face(o, SpriteCache::Get({"fx.sunHit", 64, 192, {0.5f, 0.1f}, 128, [](PixelCanvas& c) {
        // The shaft narrows from 56 pixels at the top to 24 where it lands, and fades to nothing
        // at y = 0 so that the picture's upper edge doesn't show. The landing point is 20 pixels
        // above the bottom, almost exactly at the pivot, so the object belongs on the struck spot.
        const std::array<Vec2, 4> ray = {Vec2{20, 172}, Vec2{44, 172}, Vec2{60, 0}, Vec2{4, 0}};
        c.FillPolygon(ray, Paint::Linear({32, 172}, {32, 0}, Color{1, 1, 0.75f, 0.95f}, Color{1, 0.85f, 0.2f, 0}));
        c.FillCircle({32, 172}, 16, Color{1, 1, 0.85f, 1});
    }}), 5);
    Sparkle(o, Color{1, 0.9f, 0.3f, 1}, 200, 0.08f, 0.1f, true);
    return o;
}

// ---------------------------------------------------------------- the clone

engine::SceneObject* BuildShadowCloneLook(engine::Engine& e) {
    DefineSortingLayers();
    auto* o = e.CreateObject("ShadowClone");
    auto* sr = o->AddComponent<SpriteRenderer>(HeroBodySprite());
    // The tint sits on this renderer, not in the shared body picture, so the hero's own look is
    // unaffected.
    sr->SetColor({0.95f, 0.95f, 1, 0.72f});  // milky and see-through: a decoy, not the hero
    sr->SetSortingOrder(9);
    auto* shadow = e.CreateObject("Shadow");
    shadow->GetTransform().SetParent(&o->GetTransform(), false);
    // Set after parenting, so the offset counts from the clone's centre and the shadow travels
    // with it.
    shadow->GetTransform().SetLocalPosition({0, -kHeroFeet, 0});
    shadow->AddComponent<SpriteRenderer>(HeroShadowSprite())->SetSortingLayer(kShadowSortingLayer);
    o->AddComponent<Animator>(AnimatorController::PoseLoop("CloneWobble", {ProceduralPose::Kind::Squash, 0.06f, 1, 0}, 0.9f));
    return o;
}

engine::SceneObject* BuildCloneAppearEffect(engine::Engine& e) {
    DefineSortingLayers();
    auto* o = e.CreateObject("CloneAppear");
    Face(o, SpriteCache::Get({"fx.cloneAppear", 128, 128, {0.5f, 0.5f}, 128, [](PixelCanvas& c) {
        c.StrokeCircle({64, 64}, 48, 6, Color{1, 1, 1, 0.8f});
        c.StrokeCircle({64, 64}, 30, 4, Color{0.85f, 0.9f, 1, 0.6f});
        c.FillCircle({64, 64}, 14, Color{1, 1, 1, 0.7f});
    }}), 2);
    // The pulse and the sparkle both loop, so unlike the burst effects this one keeps playing
    // until the object goes away.
    o->AddComponent<Animator>(Pulse("CloneCall", 0.25f, 0.7f));
    Sparkle(o, Color{1, 1, 1, 0.8f}, 20, 0.1f, 0.5f);
    return o;
}

engine::SceneObject* BuildCloneAuraLook(engine::Engine& e, float radius) {
    DefineSortingLayers();
    auto* o = e.CreateObject("ShadowAttack");
    auto* sr = Face(o, SpriteCache::Get({"fx.cloneAura", 128, 128, {0.5f, 0.5f}, 64, [](PixelCanvas& c) {
        c.FillCircle({64, 64}, 60, Paint::Radial({64, 64}, 60, Color{0.9f, 0.9f, 1, 0.05f}, Color{0.75f, 0.8f, 1, 0.35f}));
        c.StrokeCircle({64, 64}, 58, 4, Color{1, 1, 1, 0.6f});
    }}), -3);
    // The picture is 128 pixels at 64 per unit, so its half-width is one unit and the scale equals
    // the radius. The ring's outer edge is at 60 of 64 pixels: a radius of 3 shows a rim at about
    // 2.8 units.
    o->GetTransform().SetLocalScale({radius, radius, 1});
    // Overrides the effects layer chosen by Face, so that creatures standing in the aura are drawn
    // over it.
    sr->SetSortingLayer(kShadowSortingLayer);
    o->AddComponent<Animator>(Pulse("AuraPulse", 0.08f, 1.5f));
    return o;
}

engine::SceneObject* BuildCloneBurstEffect(engine::Engine& e) {
    DefineSortingLayers();
    auto* o = e.CreateObject("CloneBurst");
    // Particles alone make this effect; no picture is attached.
    Sparkle(o, Color{1, 1, 1, 0.9f}, 280, 0.14f, 0.3f, true);
    return o;
}

std::vector<Sprite> LightningFrames() {
    // Each row holds the heights of the four inner kinks. The two ends stay at y = 16 in both
    // tiles, so neighbouring tiles join up.
    static constexpr std::array<std::array<float, 4>, 2> kJags = {{{24, 6, 26, 10}, {14, 26, 4, 18}}};
    std::vector<Sprite> frames{LightningSprite()};
    for (size_t f = 0; f < kJags.size(); ++f) {
        const auto j = kJags[f];
        // The jags are captured by copy, which keeps the recipe independent of the loop variable
        // whenever it is painted. The added 1 names these tiles 1 and 2, after the base tile at
        // the front of the list.
        frames.push_back(SpriteCache::Get({"fx.lightning." + std::to_string(f + 1), 64, 32, {0.5f, 0.5f}, 64, [j](PixelCanvas& c) {
            const std::array<Vec2, 6> bolt = {Vec2{0, 16}, Vec2{13, j[0]}, Vec2{27, j[1]}, Vec2{39, j[2]}, Vec2{52, j[3]}, Vec2{64, 16}};
            c.Polyline(bolt, 9, Color{0.45f, 0.75f, 1, 0.55f});
            c.Polyline(bolt, 4, Color{0.85f, 0.95f, 1, 1});
            c.Polyline(bolt, 1.6f, Color::White());
        }}));
    }
    return frames;
}

// ---------------------------------------------------------------- sounds

const engine::audio::AudioClip* ClawsSlashClip() {
    auto* audio = engine::audio::AudioSystem::Current();
    // Callers have to allow for a null clip when the game runs without audio.
    if (!audio) return nullptr;
    engine::audio::ClipRecipe r;
    // Noise falling from 9000 to 2500 within 0.14 s makes a short swish, and the fixed seed keeps
    // it repeatable.
    r.wave = engine::audio::Waveform::Noise;
    r.frequency = 9000;
    r.frequencyEnd = 2500;
    r.duration = 0.14f;
    r.attack = 0.002f;
    r.decay = 0.06f;
    r.sustain = 0.25f;
    r.release = 0.05f;
    r.volume = 0.35f;
    r.seed = 37;
    return audio->Synthesize("weapon.claws", r);
}

const engine::audio::AudioClip* IceSpearClip() {
    auto* audio = engine::audio::AudioSystem::Current();
    if (!audio) return nullptr;
    engine::audio::ClipRecipe r;
    // A falling triangle tone gives the spear a pitched ring, in contrast to the claws' noise.
    r.wave = engine::audio::Waveform::Triangle;
    r.frequency = 2100;
    r.frequencyEnd = 1300;
    r.duration = 0.18f;
    r.attack = 0.002f;
    r.decay = 0.08f;
    r.sustain = 0.35f;
    r.release = 0.06f;
    r.volume = 0.3f;
    return audio->Synthesize("weapon.iceSpear", r);
}

}  // namespace game::content
