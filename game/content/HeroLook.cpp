/*
 * Paints the hero, the shadow and the effect sprites in code, names the sorting layers, and builds
 * the hero's animation and two of its sounds. Sprite getters pass a draw function through Cached
 * to SpriteCache. The hero is one flame shape painted twice, large and then small, with the face
 * on top and a single outline at the end. The animation controller is built once and shared, while
 * the sound getters ask the current audio system on each call and return null if there is none.
 */
#include "game/content/HeroLook.h"

#include <array>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteCache.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Vec2;
using engine::render::Paint;
using engine::render::PixelCanvas;
using engine::render::Sprite;
using engine::render::SpriteCache;
using engine::render::SpriteRecipe;

constexpr Color kOutline{0.35f, 0.1f, 0.04f, 1};
constexpr Color kFlameRed{0.93f, 0.27f, 0.08f, 1};
constexpr Color kFlameCore{1.0f, 0.97f, 0.7f, 1};

// The body and its crown of flame tongues, as one closed outline around (cx, cy).
void DrawFlameBody(PixelCanvas& c, Vec2 centre, float radius, const Paint& paint) {
    // The paint's coordinates belong to the canvas, not to the shape, so the circle and the
    // tongues share one continuous gradient and no seam shows where they overlap.
    c.FillCircle(centre, radius, paint);
    // Three tongues rising from the crown, the middle one tallest and leaning a little, so
    // the spirit looks like it is flickering forward.
    const float r = radius;
    // These seven points make two of the tongues: the tall tip at 1.62 radii, a notch at 1.2, then
    // a lower tip at 1.3. The first and last points lie inside the circle, which leaves no gap at
    // the base.
    const std::array<Vec2, 7> middle = {Vec2{centre.x - r * 0.62f, centre.y - r * 0.55f},
                                        Vec2{centre.x - r * 0.35f, centre.y - r * 1.15f},
                                        Vec2{centre.x + r * 0.05f, centre.y - r * 1.62f},
                                        Vec2{centre.x + r * 0.1f, centre.y - r * 1.2f},
                                        Vec2{centre.x + r * 0.42f, centre.y - r * 1.3f},
                                        Vec2{centre.x + r * 0.5f, centre.y - r * 0.95f},
                                        Vec2{centre.x + r * 0.72f, centre.y - r * 0.45f}};
    c.FillPolygon(middle, paint);
    const std::array<Vec2, 3> left = {Vec2{centre.x - r * 0.95f, centre.y - r * 0.2f},
                                      Vec2{centre.x - r * 0.92f, centre.y - r * 0.95f},
                                      Vec2{centre.x - r * 0.45f, centre.y - r * 0.7f}};
    c.FillPolygon(left, paint);
}

void DrawHero(PixelCanvas& c) {
    // HeroBodySprite repeats this y of 104 in its pivot, so change both together. The height
    // leaves room for the crown: the tallest tip is at 104 - 42 * 1.62, about y = 36, and the
    // smaller inner flame reaches about y = 77.
    const Vec2 centre{64, 104};
    const float radius = 42;
    // Warm gradient from a bright yellow heart to a red-orange rim; the light comes from the
    // upper left, like every creature's.
    DrawFlameBody(c, centre, radius,
                  Paint::Radial({centre.x - 10, centre.y - 14}, radius * 1.6f, kEmberYellow, kFlameRed));
    // The hot inner flame.
    DrawFlameBody(c, {centre.x + 2, centre.y + 8}, radius * 0.52f,
                  Paint::Radial({centre.x, centre.y}, radius * 0.8f, kFlameCore, Color{1, 0.78f, 0.3f, 1}));
    // Big eyes looking slightly forward, then rosy cheeks and a small smile.
    c.Eyes({centre.x + 4, centre.y - 6}, 34, 13, {0.35f, 0.1f}, Color{0.16f, 0.06f, 0.04f, 1});
    // The face is centred 3 to 4 pixels to the right of the body, which turns the hero to the
    // right: the cheeks are at -24 and +30, and the smile runs from -4 to +12.
    c.FillEllipse({centre.x - 24, centre.y + 14}, {8, 5}, Color{1, 0.45f, 0.4f, 0.75f});
    c.FillEllipse({centre.x + 30, centre.y + 14}, {8, 5}, Color{1, 0.45f, 0.4f, 0.75f});
    const std::array<Vec2, 3> smile = {Vec2{centre.x - 4, centre.y + 16}, Vec2{centre.x + 4, centre.y + 21},
                                       Vec2{centre.x + 12, centre.y + 16}};
    c.Polyline(smile, 3.2f, Color{0.35f, 0.08f, 0.04f, 1});
    // A highlight on the upper left of the body.
    c.FillEllipse({centre.x - 22, centre.y - 24}, {7, 11}, Color{1, 1, 0.9f, 0.55f}, -30);
    // DrawFlameBody leaves the outline to its caller. One call here, after both flames, gives a
    // single line round the whole silhouette instead of lines between the tongues.
    c.Outline(kOutline, 4);
}

// Here the pivot comes before the scale and has no default, so arguments cannot be copied
// unchanged from the helper of the same name used for the hazards.
Sprite Cached(const char* name, int w, int h, Vec2 pivot, float ppu, void (*draw)(PixelCanvas&)) {
    return SpriteCache::Get(SpriteRecipe{name, w, h, pivot, ppu, draw});
}

}  // namespace

void DefineSortingLayers() {
    engine::render::SortingLayers::Define("Ground", kGroundSortingLayer);
    engine::render::SortingLayers::Define("Shadows", kShadowSortingLayer);
    engine::render::SortingLayers::Define("Effects", kEffectSortingLayer);
}

// The canvas counts y from the top and the pivot from the bottom, hence 160 - 104 = 56 pixels, or
// 0.35 of the height.
Sprite HeroBodySprite() {
    // 128 x 160 pixels at 128 per unit: 1 x 1.25 units; the pivot is the body's centre.
    return Cached("hero.ember.body", 128, 160, {0.5f, (160.0f - 104.0f) / 160.0f}, 128, DrawHero);
}

Sprite HeroShadowSprite() {
    // The gradient's radius of 42 is just over the half-width of 40, so the shadow is almost clear
    // at its left and right ends.
    return Cached("hero.shadow", 96, 40, {0.5f, 0.5f}, 128, [](PixelCanvas& c) {
        c.FillEllipse({48, 20}, {40, 13}, Paint::Radial({48, 20}, 42, Color{0, 0, 0, 0.45f}, Color{0, 0, 0, 0}));
    });
}

std::shared_ptr<const engine::render::AnimatorController> HeroAnimatorController() {
    using namespace engine::render;
    // Built on the first call and shared by all later callers, so it holds only the description of
    // the states. It is kept as a pointer to const because a change would reach everyone who uses
    // it.
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "Hero";
        c->parameters.push_back({"IsRunning", AnimatorParameterType::Bool, false});
        // Idle: a slow breath, up and down with a gentle squash.
        auto idle = std::make_shared<AnimationClip>();
        idle->name = "Idle";
        idle->length = 1.2f;
        idle->loop = true;
        idle->poses = {{ProceduralPose::Kind::Bob, 0.035f, 1, 0}, {ProceduralPose::Kind::Squash, 0.05f, 1, 0.25f}};
        // Run: a quick hop per step with a stretch on the way up, a lean into the run and a
        // footstep at each landing.
        auto run = std::make_shared<AnimationClip>();
        run->name = "Run";
        run->length = 0.44f;
        run->loop = true;
        // One loop covers two steps: bob and squash use 2 where the swing uses 1, so the body hops
        // twice while it sways once.
        run->poses = {{ProceduralPose::Kind::Bob, 0.08f, 2, 0},
                      {ProceduralPose::Kind::Squash, 0.09f, 2, 0.25f},
                      {ProceduralPose::Kind::Swing, 5, 1, 0}};
        // The second footstep is at half of the 0.44 second loop, in time with the second hop. If
        // the length changes, move it as well.
        run->events = {{0.0f, "PlayFootstepSound"}, {0.22f, "PlayFootstepSound"}};
        c->states = {{"Idle", idle, 1}, {"Run", run, 1}};
        c->defaultState = "Idle";
        // The two transitions test opposite values of the same bool, so either value leads to one
        // settled state and the controller cannot flip back and forth.
        c->transitions.push_back({"Idle", "Run", {{"IsRunning", true}}, std::nullopt, false});
        c->transitions.push_back({"Run", "Idle", {{"IsRunning", false}}, std::nullopt, false});
        return c;
    }();
    return controller;
}

Sprite SparkSprite() {
    return Cached("fx.spark", 32, 32, {0.5f, 0.5f}, 128, [](PixelCanvas& c) {
        // Points alternate between 15 pixels from the centre and about 4, which gives a thin
        // four-pointed star.
        const std::array<Vec2, 8> star = {Vec2{16, 1},  Vec2{19, 13}, Vec2{31, 16}, Vec2{19, 19},
                                          Vec2{16, 31}, Vec2{13, 19}, Vec2{1, 16},  Vec2{13, 13}};
        c.FillPolygon(star, Paint::Radial({16, 16}, 15, Color::White(), kElectricColor));
    });
}

Sprite LightningSprite() {
    // One tile of a jagged bolt, repeated along the line; bright core, blue glow.
    return Cached("fx.lightning", 64, 32, {0.5f, 0.5f}, 64, [](PixelCanvas& c) {
        // The bolt enters at x = 0 and leaves at x = 64, both at y = 16, so neighbouring tiles
        // join without a step. Keep the two heights equal when changing the zigzag. At 64 pixels
        // per unit, one tile is 1 unit long.
        const std::array<Vec2, 6> bolt = {Vec2{0, 16}, Vec2{14, 8}, Vec2{26, 22}, Vec2{40, 6}, Vec2{52, 20}, Vec2{64, 16}};
        // Three strokes over the same points, from widest to narrowest; in the reverse order the
        // glow would cover the core.
        c.Polyline(bolt, 9, Color{0.45f, 0.75f, 1, 0.55f});
        c.Polyline(bolt, 4, Color{0.85f, 0.95f, 1, 1});
        c.Polyline(bolt, 1.6f, Color::White());
    });
}

Sprite HitBurstSprite() {
    return Cached("fx.hitburst", 96, 96, {0.5f, 0.5f}, 128, [](PixelCanvas& c) {
        std::array<Vec2, 16> star{};
        for (int i = 0; i < 16; ++i) {
            // Sixteen corners, 22.5 degrees apart, alternate between radius 46 and 20 and make
            // eight points. Corner 0 is at (94, 48), just inside the 96 pixel canvas; corner 1 is
            // at about (66, 56).
            const float a = static_cast<float>(i) * engine::math::Pi / 8;
            const float r = (i % 2 == 0) ? 46.0f : 20.0f;
            star[static_cast<size_t>(i)] = {48 + std::cos(a) * r, 48 + std::sin(a) * r};
        }
        c.FillPolygon(star, Paint::Radial({48, 48}, 46, Color{1, 1, 0.85f, 1}, Color{1, 0.5f, 0.1f, 0.6f}));
        c.FillCircle({48, 48}, 12, Color::White());
    });
}

Sprite AccelerationAuraSprite() {
    return Cached("fx.acceleration", 96, 96, {0.5f, 0.5f}, 128, [](PixelCanvas& c) {
        c.StrokeCircle({48, 48}, 36, 5, Color{0.6f, 0.9f, 1, 0.85f});
        for (int i = 0; i < 6; ++i) {
            const float a = static_cast<float>(i) * engine::math::Pi / 3 + 0.3f;
            const Vec2 dir{std::cos(a), std::sin(a)};
            const Vec2 side{-dir.y, dir.x};
            // Each spark crosses the ring at radius 36, starting inside it at 30 and ending
            // outside at 46, with a bend to one side and then the other. A longer spark would be
            // cut off by the canvas edge at 48.
            const std::array<Vec2, 3> zig = {Vec2{48, 48} + dir * 30.0f, Vec2{48, 48} + dir * 40.0f + side * 5.0f,
                                             Vec2{48, 48} + dir * 46.0f - side * 3.0f};
            c.Polyline(zig, 3, Color::White());
        }
    });
}

Sprite DashStreakSprite() {
    return Cached("fx.dashstreak", 64, 32, {0.5f, 0.5f}, 128, [](PixelCanvas& c) {
        // Clear at the left end and brightest at the right, so the unrotated streak is a trail for
        // movement to the right.
        c.FillEllipse({32, 16}, {30, 9}, Paint::Linear({2, 16}, {62, 16}, Color{1, 0.5f, 0.1f, 0}, Color{1, 0.92f, 0.5f, 1}));
    });
}

// Attack, decay and release take 0.052 of the 0.06 seconds, so the sound is a short tick with
// hardly any sustain. The end frequency stays at the recipe's default.
const engine::audio::AudioClip* FootstepClip() {
    auto* audio = engine::audio::AudioSystem::Current();
    if (!audio) return nullptr;
    engine::audio::ClipRecipe r;
    r.wave = engine::audio::Waveform::Noise;
    r.frequency = 2200;
    r.duration = 0.06f;
    r.attack = 0.002f;
    r.decay = 0.03f;
    r.sustain = 0.2f;
    r.release = 0.02f;
    r.volume = 0.25f;
    r.seed = 7;
    return audio->Synthesize("hero.footstep", r);
}

// Noise sweeping down from 5000 to 900 makes a whoosh. The attack is ten times the footstep's, so
// it swells instead of clicking.
const engine::audio::AudioClip* DashClip() {
    auto* audio = engine::audio::AudioSystem::Current();
    if (!audio) return nullptr;
    engine::audio::ClipRecipe r;
    r.wave = engine::audio::Waveform::Noise;
    r.frequency = 5000;
    r.frequencyEnd = 900;
    r.duration = 0.22f;
    r.attack = 0.02f;
    r.decay = 0.08f;
    r.sustain = 0.5f;
    r.release = 0.1f;
    r.volume = 0.45f;
    r.seed = 11;
    return audio->Synthesize("hero.dash", r);
}

}  // namespace game::content
