/*
 * Paints the level hazards' pictures in code and sets up their sounds, insect styles and the
 * hedgehog's animation. A sprite getter hands a name, a pixel size, a scale and a draw function to
 * Cached, which passes them to SpriteCache as one recipe; the draw functions keep no state and
 * touch only the canvas they are given. Sound getters go through Clip and return null while there
 * is no current audio system. The two styles and the hedgehog's controller are built on first use
 * and then shared by all callers.
 */
#include "game/content/HazardLooks.h"

#include <array>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Math.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteCache.h"

namespace game::content {
namespace {
using engine::Color;
using engine::Vec2;
using namespace engine::render;
constexpr float kPi = engine::math::Pi;

// Used by its r, g and b with a separate alpha: 0.9 for the warning ring and 0.85 for the rim of
// the crack, so both warnings keep one hue when this changes.
constexpr Color kWarn{1, 0.32f, 0.16f, 1};
constexpr Color kInk{0.1f, 0.08f, 0.06f, 1};

// The draw argument is a plain function pointer, so a lambda passed here must capture nothing.
// Pictures that differ only in colour therefore need their own lambda and their own name, as the
// two leaves do.
Sprite Cached(const char* name, int w, int h, float ppu, void (*draw)(PixelCanvas&), Vec2 pivot = {0.5f, 0.5f}) {
    return SpriteCache::Get(SpriteRecipe{name, w, h, pivot, ppu, draw});
}

// The two colours are the ends of a diagonal gradient, so one shape serves both leaves. The veins
// are partly transparent and let the blade's colour show through.
void DrawLeaf(PixelCanvas& c, Color a, Color b) {
    const std::array<Vec2, 8> blade = {Vec2{6, 40}, Vec2{20, 18}, Vec2{44, 8},  Vec2{70, 14},
                                       Vec2{74, 40}, Vec2{70, 66}, Vec2{44, 72}, Vec2{20, 62}};
    c.FillPolygon(blade, Paint::Linear({10, 10}, {70, 70}, a, b));
    c.Line({4, 40}, {74, 40}, 2.5f, Color{0.35f, 0.22f, 0.08f, 0.9f});
    for (float x : {26.0f, 42.0f, 58.0f}) {
        c.Line({x, 40}, {x + 10, 22}, 1.5f, Color{0.35f, 0.22f, 0.08f, 0.6f});
        c.Line({x, 40}, {x + 10, 58}, 1.5f, Color{0.35f, 0.22f, 0.08f, 0.6f});
    }
    // Outline and DropShadow take no shape: they work from what is already on the canvas. They
    // come after the painting so that they follow the whole silhouette, and the shadow comes last
    // so that the outline does not run round it.
    c.Outline({0.25f, 0.14f, 0.05f, 1}, 2.5f);
    c.DropShadow({3, 6}, 4, Color{0, 0, 0, 0.3f});
}

void DrawRock(PixelCanvas& c) {
    c.FillEllipse({32, 30}, {24, 21}, Paint::Radial({24, 22}, 34, Color{0.7f, 0.66f, 0.6f, 1}, Color{0.38f, 0.35f, 0.32f, 1}));
    c.FillEllipse({24, 22}, {7, 4}, Color{0.9f, 0.88f, 0.82f, 0.6f}, -20);
    c.Line({36, 18}, {42, 34}, 2, Color{0.3f, 0.28f, 0.25f, 0.8f});
    c.Outline(kInk, 3);
}

// Painted from back to front: the dark base, the two lower stones, then the top stone, which
// overlaps both.
void DrawRockPile(PixelCanvas& c) {
    c.FillEllipse({40, 56}, {34, 16}, Color{0.36f, 0.33f, 0.3f, 1});
    c.FillEllipse({28, 44}, {18, 15}, Paint::Radial({22, 38}, 24, Color{0.66f, 0.62f, 0.56f, 1}, Color{0.4f, 0.37f, 0.34f, 1}));
    c.FillEllipse({54, 42}, {16, 14}, Paint::Radial({50, 36}, 22, Color{0.62f, 0.58f, 0.52f, 1}, Color{0.38f, 0.35f, 0.32f, 1}));
    c.FillEllipse({41, 28}, {14, 12}, Paint::Radial({37, 23}, 20, Color{0.72f, 0.68f, 0.62f, 1}, Color{0.42f, 0.39f, 0.35f, 1}));
    c.Outline(kInk, 3);
    c.DropShadow({3, 5}, 4, Color{0, 0, 0, 0.35f});
}

void DrawWarningRing(PixelCanvas& c) {
    c.FillCircle({64, 64}, 60, Paint::Radial({64, 64}, 60, Color{1, 0.3f, 0.1f, 0.08f}, Color{1, 0.25f, 0.1f, 0.32f}));
    c.StrokeCircle({64, 64}, 59, 5, Color{kWarn.r, kWarn.g, kWarn.b, 0.9f});
    c.StrokeCircle({64, 64}, 30, 3, Color{1, 0.55f, 0.25f, 0.6f});
    c.Line({54, 64}, {74, 64}, 3, Color{1, 0.6f, 0.3f, 0.7f});
    c.Line({64, 54}, {64, 74}, 3, Color{1, 0.6f, 0.3f, 0.7f});
}

void DrawGroundShadow(PixelCanvas& c) {
    // The gradient's radius equals the ellipse's half-width of 28, so the shadow has faded to
    // nothing at its left and right ends.
    c.FillEllipse({32, 16}, {28, 12}, Paint::Radial({32, 16}, 28, Color{0, 0, 0, 0.45f}, Color{0, 0, 0, 0}));
}

void DrawCrack(PixelCanvas& c) {
    c.FillCircle({100, 100}, 96, Paint::Radial({100, 100}, 96, Color{0.25f, 0.1f, 0.05f, 0.55f}, Color{1, 0.3f, 0.1f, 0.18f}));
    c.StrokeCircle({100, 100}, 94, 5, Color{kWarn.r, kWarn.g, kWarn.b, 0.85f});
    // Seven cracks at equal angles, turned by 0.3 radians so that none lies exactly along an axis.
    // With d pointing outward and n across it, the points sit 12, 45 and 82 pixels out, pushed 8
    // to one side and then 5 to the other, which gives the kink.
    for (int k = 0; k < 7; ++k) {
        const float a = static_cast<float>(k) * 2 * kPi / 7 + 0.3f;
        const Vec2 d{std::cos(a), std::sin(a)};
        const Vec2 n{-d.y, d.x};
        const std::array<Vec2, 3> crack = {Vec2{100, 100} + d * 12, Vec2{100, 100} + d * 45 + n * 8,
                                           Vec2{100, 100} + d * 82 - n * 5};
        c.Polyline(crack, 4, Color{0.12f, 0.05f, 0.03f, 0.9f});
    }
    // Drawn after the cracks: its radius of 16 covers their inner ends at 12, so they seem to come
    // out of one hole.
    c.FillCircle({100, 100}, 16, Color{0.1f, 0.04f, 0.02f, 0.9f});
}

void DrawClaws(PixelCanvas& c) {
    // One set of points makes both pincers, mirrored about x = 64 by the sign of s. The tip, for
    // example, is at x = 46 on the left and 82 on the right.
    for (int side : {-1, 1}) {
        const float s = static_cast<float>(side);
        const std::array<Vec2, 6> claw = {Vec2{64 + s * 10, 120}, Vec2{64 + s * 40, 90}, Vec2{64 + s * 46, 50},
                                          Vec2{64 + s * 18, 12},  Vec2{64 + s * 26, 50}, Vec2{64 + s * 22, 92}};
        c.FillPolygon(claw, Paint::Linear({64, 12}, {64, 120}, Color{0.55f, 0.2f, 0.35f, 1}, Color{0.22f, 0.06f, 0.14f, 1}));
        c.FillCircle({64 + s * 40, 70}, 5, Color{0.85f, 0.5f, 0.6f, 0.7f});
    }
    // The soil goes over the claws' roots at y = 120, so the pincers seem to rise out of the
    // ground.
    c.FillEllipse({64, 118}, {40, 10}, Color{0.18f, 0.08f, 0.04f, 1});
    c.Outline(kInk, 3);
}

void DrawMound(PixelCanvas& c) {
    c.FillEllipse({48, 40}, {42, 26}, Paint::Radial({40, 30}, 48, Color{0.95f, 0.82f, 0.55f, 1}, Color{0.7f, 0.55f, 0.3f, 1}));
    for (int k = 0; k < 5; ++k) {
        // Steps of 1.3 radians spread the five furrows unevenly round the heap. The smaller y
        // factors (5 and 18 against 8 and 30) flatten them to suit the mound's ellipse.
        const float a = static_cast<float>(k) * 1.3f;
        c.Line({48 + std::cos(a) * 8, 40 + std::sin(a) * 5}, {48 + std::cos(a) * 30, 40 + std::sin(a) * 18}, 2.5f,
               Color{0.45f, 0.32f, 0.15f, 0.8f});
    }
    c.Outline({0.35f, 0.25f, 0.1f, 1}, 2.5f);
}

void DrawSandPit(PixelCanvas& c) {
    c.FillCircle({100, 100}, 96, Paint::Radial({100, 100}, 96, Color{0.45f, 0.32f, 0.15f, 1}, Color{0.85f, 0.7f, 0.42f, 0.9f}));
    // Four spiral arms a quarter turn apart. Each winds through 3.2 radians, a little over half a
    // turn, while its radius grows from 14, the edge of the central hole, to 88, just inside the
    // rim at 94.
    for (int k = 0; k < 4; ++k) {
        std::array<Vec2, 12> arm{};
        for (size_t i = 0; i < arm.size(); ++i) {
            // Dividing by 11, one less than the number of points, makes t run from exactly 0 to
            // exactly 1. A change to the array's size must change this too.
            const float t = static_cast<float>(i) / 11;
            const float a = static_cast<float>(k) * kPi / 2 + t * 3.2f;
            const float r = 14 + t * 74;
            arm[i] = Vec2{100 + std::cos(a) * r, 100 + std::sin(a) * r};
        }
        c.Polyline(arm, 5, Color{0.35f, 0.24f, 0.1f, 0.75f});
    }
    c.FillCircle({100, 100}, 14, Color{0.2f, 0.12f, 0.05f, 1});
    c.StrokeCircle({100, 100}, 94, 4, Color{0.55f, 0.4f, 0.2f, 1});
}

void DrawNest(PixelCanvas& c) {
    c.FillEllipse({50, 62}, {44, 20}, Color{0.3f, 0.24f, 0.12f, 1});
    for (int k = 0; k < 9; ++k) {
        const float x = 14 + static_cast<float>(k) * 9;
        // The remainders scatter the stalks without a random source, so the nest is the same
        // whenever it is drawn. The lean stays within -5 to 5 and the top within 10 to 26: for k =
        // 1 they are 37 % 11 - 5 = -1 and 10 + 53 % 17 = 12.
        const float lean = static_cast<float>((k * 37) % 11) - 5;
        c.Line({x, 66}, {x + lean, 10 + static_cast<float>((k * 53) % 17)}, 4, Color{0.42f, 0.62f, 0.26f, 1});
        c.FillEllipse({x + lean, 12 + static_cast<float>((k * 53) % 17)}, {3, 7}, Color{0.5f, 0.36f, 0.18f, 1});
    }
    c.Outline(kInk, 2.5f);
    c.DropShadow({3, 5}, 4, Color{0, 0, 0, 0.35f});
}

void DrawCaterpillar(PixelCanvas& c) {
    // Segments run from tail to head, each overlapping the one before. The last, at x = 79, is the
    // larger head and gets no yellow spot; the eyes below are placed by hand to fit it, so moving
    // the segments means moving them as well.
    for (int k = 0; k < 6; ++k) {
        const float x = 14 + static_cast<float>(k) * 13;
        const float y = 30 + std::sin(static_cast<float>(k) * 1.2f) * 4;
        const float r = k == 5 ? 13.0f : 11.0f;
        c.FillCircle({x, y}, r, Paint::Radial({x - 3, y - 4}, r * 1.4f, Color{0.62f, 0.9f, 0.3f, 1}, Color{0.3f, 0.55f, 0.12f, 1}));
        if (k < 5) c.FillCircle({x, y - 6}, 2.5f, Color{1, 0.85f, 0.2f, 1});
    }
    c.FillCircle({84, 26}, 3.5f, Color::White());
    c.FillCircle({84, 34}, 3.5f, Color::White());
    c.FillCircle({85.5f, 26}, 1.8f, kInk);
    c.FillCircle({85.5f, 34}, 1.8f, kInk);
    c.Outline({0.12f, 0.2f, 0.05f, 1}, 2.5f);
    c.DropShadow({2, 5}, 4, Color{0, 0, 0, 0.35f});
}

void DrawMushroom(PixelCanvas& c) {
    c.FillRoundedRect({40, 46}, {56, 86}, 6, Color{0.92f, 0.88f, 0.8f, 1});
    // The cap is painted after the stem to hide the stem's top.
    c.FillEllipse({48, 42}, {40, 26}, Paint::Radial({40, 32}, 44, Color{0.85f, 0.45f, 0.95f, 1}, Color{0.45f, 0.18f, 0.6f, 1}));
    for (Vec2 p : {Vec2{32, 36}, Vec2{52, 28}, Vec2{66, 42}, Vec2{44, 50}}) c.FillCircle(p, 4.5f, Color{0.85f, 1, 0.6f, 0.95f});
    c.Outline({0.16f, 0.06f, 0.2f, 1}, 3);
    c.DropShadow({3, 5}, 4, Color{0, 0, 0, 0.35f});
}

void DrawSporeGlow(PixelCanvas& c) {
    // Fades to zero alpha at its own edge and has no outline, so overlapping particles blend into
    // a cloud instead of showing as discs.
    c.FillCircle({16, 16}, 15, Paint::Radial({16, 16}, 15, Color{0.9f, 1, 0.7f, 1}, Color{0.55f, 0.9f, 0.3f, 0}));
}

void DrawCrystalRock(PixelCanvas& c) {
    c.FillEllipse({64, 74}, {54, 38}, Paint::Radial({50, 60}, 70, Color{0.62f, 0.6f, 0.58f, 1}, Color{0.32f, 0.3f, 0.3f, 1}));
    // The points of a gem go left, tip, right, root. The loop relies on this order: g[1] to g[3]
    // is the direction of the gradient, and the glint is measured from the tip at g[1].
    const std::array<std::array<Vec2, 4>, 3> gems = {{{Vec2{40, 62}, Vec2{50, 24}, Vec2{60, 62}, Vec2{50, 72}},
                                                      {Vec2{58, 58}, Vec2{70, 10}, Vec2{82, 58}, Vec2{70, 70}},
                                                      {Vec2{80, 66}, Vec2{92, 36}, Vec2{100, 66}, Vec2{90, 74}}}};
    for (const auto& g : gems) {
        c.FillPolygon(g, Paint::Linear(g[1], g[3], Color{0.75f, 1, 1, 1}, Color{0.05f, 0.55f, 0.85f, 1}));
        c.Line(g[1] + Vec2{-2, 10}, g[1] + Vec2{-4, 22}, 2.5f, Color{1, 1, 1, 0.9f});
    }
    c.Outline(kInk, 3.5f);
    c.DropShadow({4, 6}, 5, Color{0, 0, 0, 0.4f});
}

void DrawShard(PixelCanvas& c) {
    const std::array<Vec2, 4> s = {Vec2{4, 12}, Vec2{14, 2}, Vec2{22, 14}, Vec2{10, 22}};
    c.FillPolygon(s, Color{0.55f, 0.53f, 0.5f, 1});
    c.Outline(kInk, 2);
}

// Spreads count spikes from angle from to angle to, both ends included. The count must be at least
// 2, because the step is divided by count - 1. Call it before painting the body: the spikes' bases
// start 4 pixels inside the radius and need covering.
void DrawSpikes(PixelCanvas& c, Vec2 centre, float radius, int count, float from, float to) {
    for (int k = 0; k < count; ++k) {
        const float a = from + (to - from) * static_cast<float>(k) / static_cast<float>(count - 1);
        const Vec2 d{std::cos(a), std::sin(a)};
        const Vec2 n{-d.y, d.x};
        const std::array<Vec2, 3> spike = {centre + d * (radius - 4) + n * 5, centre + d * (radius + 12),
                                           centre + d * (radius - 4) - n * 5};
        c.FillPolygon(spike, Color{0.3f, 0.2f, 0.12f, 1});
    }
}

void DrawHedgehogRest(PixelCanvas& c) {
    // With y pointing down the canvas, these angles run from just past straight down, round the
    // left and over the top, to almost straight right. That covers the back and leaves the lower
    // front free for the face.
    DrawSpikes(c, {44, 48}, 26, 11, kPi * 0.55f, kPi * 1.95f);
    c.FillEllipse({44, 48}, {30, 24}, Paint::Radial({38, 40}, 34, Color{0.62f, 0.45f, 0.3f, 1}, Color{0.42f, 0.28f, 0.17f, 1}));
    c.FillEllipse({68, 54}, {16, 12}, Color{0.92f, 0.8f, 0.62f, 1});  // the face
    c.FillCircle({82, 54}, 4, kInk);                                 // the nose
    c.FillCircle({68, 49}, 3.5f, kInk);
    c.FillCircle({69, 48}, 1.2f, Color::White());
    c.Outline(kInk, 2.5f);
    c.DropShadow({2, 5}, 4, Color{0, 0, 0, 0.4f});
}

void DrawHedgehogBall(PixelCanvas& c) {
    // The end angle stops one step short of a full turn. With 16 spikes the step is 22.5 degrees,
    // and ending at the full 360 would put the last spike on top of the first.
    DrawSpikes(c, {48, 48}, 28, 16, 0, kPi * 2 * 15 / 16);
    c.FillCircle({48, 48}, 30, Paint::Radial({40, 40}, 36, Color{0.6f, 0.42f, 0.26f, 1}, Color{0.36f, 0.23f, 0.13f, 1}));
    for (int k = 0; k < 6; ++k) {
        const float a = static_cast<float>(k) * kPi / 3;
        c.Line({48 + std::cos(a) * 8, 48 + std::sin(a) * 8}, {48 + std::cos(a) * 26, 48 + std::sin(a) * 26}, 2,
               Color{0.25f, 0.15f, 0.08f, 0.8f});
    }
    c.Outline(kInk, 2.5f);
    c.DropShadow({2, 5}, 4, Color{0, 0, 0, 0.4f});
}

// Nothing is kept here between calls, so a null result is not remembered: a call made once an
// audio system exists gets a clip. Callers must be ready for null.
const engine::audio::AudioClip* Clip(const char* name, engine::audio::Waveform wave, float f0, float f1, float duration,
                                     float volume, unsigned seed) {
    auto* audio = engine::audio::AudioSystem::Current();
    if (!audio) return nullptr;
    engine::audio::ClipRecipe r;
    r.wave = wave;
    r.frequency = f0;
    r.frequencyEnd = f1;
    r.duration = duration;
    r.attack = 0.004f;
    // Decay and release scale with the length, so the envelope fits short and long clips. For the
    // 0.18 second snap they take 0.072 and 0.054 seconds; with the 0.004 attack, 0.05 seconds
    // remain for the sustain.
    r.decay = duration * 0.4f;
    r.sustain = 0.35f;
    r.release = duration * 0.3f;
    r.volume = volume;
    r.seed = seed;
    return audio->Synthesize(name, r);
}

}  // namespace

// The style is built on the first call and lives until the program ends, so the reference may be
// kept. Fields not set here stay at InsectStyle's defaults, which includes the run and attack
// timings that the sand bug sets for itself.
const InsectStyle& HopperStyle() {
    static const InsectStyle style = [] {
        InsectStyle s;
        s.name = "Hopper";
        s.length = 0.8f;
        s.width = 0.42f;
        s.shell = {0.55f, 0.78f, 0.25f, 1};
        s.shellShade = {0.28f, 0.48f, 0.1f, 1};
        s.head = {0.3f, 0.45f, 0.12f, 1};
        s.legs = {0.2f, 0.3f, 0.08f, 1};
        s.legLength = 1.0f;
        s.legSwing = 15;
        s.seam = true;
        return s;
    }();
    return style;
}

// Nearly as wide as it is long (0.52 to 0.62), where the hopper is about half as wide as long.
const InsectStyle& SandBugStyle() {
    static const InsectStyle style = [] {
        InsectStyle s;
        s.name = "SandBug";
        s.length = 0.62f;
        s.width = 0.52f;
        s.shell = {0.9f, 0.74f, 0.45f, 1};
        s.shellShade = {0.62f, 0.45f, 0.22f, 1};
        s.head = {0.4f, 0.26f, 0.12f, 1};
        s.legs = {0.35f, 0.22f, 0.1f, 1};
        s.legLength = 0.6f;
        s.spots = 3;
        s.hornLength = 0.3f;
        s.runSeconds = 0.16f;
        s.attackSeconds = 0.6f;
        s.hitTime = 0.4f;
        return s;
    }();
    return style;
}

Sprite LeafSprite(int variant) {
    // Any integer works: even numbers, zero included, give green. A negative odd number leaves -1,
    // which is not 0, so it gives amber like the positive ones.
    if (variant % 2 == 0)
        return Cached("hazard.leafGreen", 80, 80, 100, [](PixelCanvas& c) {
            DrawLeaf(c, {0.62f, 0.85f, 0.3f, 1}, {0.3f, 0.55f, 0.15f, 1});
        });
    return Cached("hazard.leafAmber", 80, 80, 100, [](PixelCanvas& c) {
        DrawLeaf(c, {1, 0.7f, 0.25f, 1}, {0.75f, 0.32f, 0.1f, 1});
    });
}
// Size in the world is pixels divided by pixels per unit. The rock's ellipse is 48 pixels wide, so
// at 85 it measures about 0.56 units, although the canvas spans 0.75.
Sprite RockSprite() { return Cached("hazard.rock", 64, 60, 85, DrawRock); }
Sprite RockPileSprite() { return Cached("hazard.rockPile", 80, 72, 60, DrawRockPile); }
// The canvas is 2 units wide, but the ring's line is at 59 pixels, about 0.92 units from the
// centre. Scale by that when the line must match a landing radius.
Sprite WarningRingSprite() { return Cached("hazard.warningRing", 128, 128, 64, DrawWarningRing); }
Sprite GroundShadowSprite() { return Cached("hazard.groundShadow", 64, 32, 100, DrawGroundShadow); }
Sprite GroundCrackSprite() { return Cached("hazard.crack", 200, 200, 50, DrawCrack); }
// The pivot's y counts from the bottom, so 0.1 lies about 13 pixels up, in the strip of soil. The
// claws therefore stand on the object's position and scale upward from it.
Sprite GrabberClawsSprite() { return Cached("hazard.claws", 128, 128, 64, DrawClaws, {0.5f, 0.1f}); }
Sprite SandMoundSprite() { return Cached("hazard.mound", 96, 72, 100, DrawMound); }
// 200 pixels at 200/3 per unit give exactly 3 units; change the canvas and the scale together.
Sprite SandPitSprite() { return Cached("hazard.sandPit", 200, 200, 200.0f / 3, DrawSandPit); }
Sprite ReedNestSprite() { return Cached("hazard.nest", 100, 80, 80, DrawNest); }
Sprite CaterpillarSprite() { return Cached("hazard.caterpillar", 100, 60, 110, DrawCaterpillar); }
Sprite MushroomSprite() { return Cached("hazard.mushroom", 96, 96, 70, DrawMushroom); }
Sprite SporeGlowSprite() { return Cached("hazard.sporeGlow", 32, 32, 100, DrawSporeGlow); }
Sprite CrystalRockSprite() { return Cached("hazard.crystalRock", 128, 120, 85, DrawCrystalRock); }
Sprite RockShardSprite() { return Cached("hazard.shard", 24, 24, 100, DrawShard); }
Sprite HedgehogRestSprite() { return Cached("hazard.hedgehogRest", 96, 84, 110, DrawHedgehogRest); }
Sprite HedgehogBallSprite() { return Cached("hazard.hedgehogBall", 96, 96, 110, DrawHedgehogBall); }

// One controller serves all hedgehogs. The first call also fetches both hedgehog sprites, because
// the clips hold them as frames.
std::shared_ptr<const AnimatorController> HedgehogAnimator() {
    static const auto controller = [] {
        auto rest = std::make_shared<AnimationClip>();
        rest->name = "Rest";
        rest->length = 1.4f;
        rest->frames = {HedgehogRestSprite()};
        rest->poses = {{ProceduralPose::Kind::Squash, 0.04f, 1, 0}};
        auto roll = std::make_shared<AnimationClip>();
        roll->name = "Roll";
        roll->length = 0.3f;
        roll->frames = {HedgehogBallSprite()};
        roll->poses = {{ProceduralPose::Kind::Swing, 25, 1, 0}};
        auto c = std::make_shared<AnimatorController>();
        c->name = "Hedgehog";
        // Starts false, in agreement with the default state "Rest". The transitions find the
        // parameter and the states by these strings, so a renamed one must be changed everywhere
        // it appears.
        c->parameters = {{"isRolling", AnimatorParameterType::Bool, false}};
        c->states = {{"Rest", rest, 1}, {"Roll", roll, 1}};
        c->defaultState = "Rest";
        c->transitions = {{"Rest", "Roll", {{"isRolling", true}}, std::nullopt, false},
                          {"Roll", "Rest", {{"isRolling", false}}, std::nullopt, false}};
        // The explicit type makes the lambda return a pointer to const, so the static itself
        // cannot be used to alter the shared controller.
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

// The name and the seed differ for each clip in this group; a new clip needs its own name too.
const engine::audio::AudioClip* RockThudClip() {
    return Clip("hazard.rockThud", engine::audio::Waveform::Noise, 420, 90, 0.22f, 0.4f, 41);
}
const engine::audio::AudioClip* GrabberSnapClip() {
    return Clip("hazard.grabberSnap", engine::audio::Waveform::Square, 260, 70, 0.18f, 0.3f, 42);
}
const engine::audio::AudioClip* SandHissClip() {
    return Clip("hazard.sandHiss", engine::audio::Waveform::Noise, 2600, 1200, 0.5f, 0.2f, 43);
}
const engine::audio::AudioClip* SporePuffClip() {
    return Clip("hazard.sporePuff", engine::audio::Waveform::Noise, 900, 300, 0.35f, 0.25f, 44);
}
const engine::audio::AudioClip* RockShatterClip() {
    return Clip("hazard.rockShatter", engine::audio::Waveform::Noise, 3800, 600, 0.4f, 0.45f, 45);
}
// The only hazard clip whose pitch rises, from 300 to 900; the others fall.
const engine::audio::AudioClip* HopperLeapClip() {
    return Clip("hazard.hopperLeap", engine::audio::Waveform::Triangle, 300, 900, 0.2f, 0.25f, 46);
}

}  // namespace game::content
