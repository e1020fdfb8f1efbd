// Renders the menus' background clip: the comic's peaceful meadow, alive. Grass and flowers
// sway in a breeze that rolls across the field, pollen floats and twinkles, two bees trace
// lazy loops and the sun's light breathes. Everything moves on whole cycles of the clip's
// length, so its last frame runs into its first without a seam.
//
//   swarm_menu_clip assets/streaming/MainScene001.mp4
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/render/PixelCanvas.h"
#include "tools/ClipEncoder.h"

namespace {

using engine::Color;
using engine::Vec2;
using engine::render::Paint;
using engine::render::PixelCanvas;

constexpr int kWidth = 960, kHeight = 540;
// 540 / 360 = 1.5, so a length of 80 * U is 120 pixels. Fractions of kWidth and kHeight are
// already in pixels and take no U.
constexpr float U = kHeight / 360.0f;  // the scene is laid out at 640 x 360
constexpr int kFramesPerSecond = 24;
constexpr int kSeconds = 8;  // one loop
constexpr int kFrames = kFramesPerSecond * kSeconds;
constexpr float kTau = 6.2831853f;

// The same pseudo-random values on every run, so the clip is the same each time it is made.
struct Dice {
    // Seed and state in one. The drawing functions start again from a fixed seed on every frame,
    // which keeps each flower or blade in its place. An added or reordered Next call changes all
    // the values drawn after it.
    unsigned s;
    float Next() {
        s = s * 1664525u + 1013904223u;
        // The lowest bits of such a generator repeat after short periods, so bits 8 to 23 are
        // used. Both 0 and 1 can come out.
        return static_cast<float>((s >> 8) & 0xFFFF) / 65535.0f;
    }
};

// A wave of wind rolling left to right across the field: the sway at x, -1 ... 1.
float Breeze(float phase, float x, float cycles = 1) { return std::sin(phase * cycles - x / U * 0.011f); }

// Paints back to front: gradient, beams, glow, disc, clouds. Motion comes from sines of phase plus
// a constant, which return to their start after one loop.
void Sky(PixelCanvas& c, float phase) {
    const float w = kWidth, h = kHeight;
    c.FillRoundedRect({0, 0}, {w, h}, 0, Paint::Linear({0, 0}, {0, h * 0.6f}, {0.45f, 0.72f, 0.95f, 1}, {0.85f, 0.93f, 0.98f, 1}));
    const Vec2 sun{w * 0.82f, h * 0.2f};
    const float breath = 1 + 0.1f * std::sin(phase);
    // Soft beams fanning down from the sun, each brightening in its own turn.
    for (int i = 0; i < 5; ++i) {
        // The y axis points down, so the five angles, about 112 to 162 degrees, run from steeply
        // down to nearly level on the left.
        const float a = 1.95f + 0.22f * static_cast<float>(i);  // radians, pointing down-left
        const float spread = 0.05f + 0.012f * static_cast<float>(i % 2);
        const float len = w * 1.1f;
        const Vec2 beam[] = {sun,
                             {sun.x + std::cos(a - spread) * len, sun.y + std::sin(a - spread) * len},
                             {sun.x + std::cos(a + spread) * len, sun.y + std::sin(a + spread) * len}};
        // Stays between 0.05 and 0.19, so a beam never vanishes entirely.
        const float alpha = 0.12f + 0.07f * std::sin(phase + static_cast<float>(i) * 1.3f);
        c.FillPolygon(beam, Paint::Radial(sun, len, {1, 0.97f, 0.75f, alpha}, {1, 0.95f, 0.7f, 0}));
    }
    // The gradient's radius grows with the circle, 108 to 132 pixels, so the glow still fades out
    // exactly at its edge.
    c.FillCircle(sun, 80 * U * breath, Paint::Radial(sun, 80 * U * breath, {1, 0.97f, 0.7f, 0.9f}, {1, 0.9f, 0.5f, 0}));
    c.FillCircle(sun, 30 * U, Color{1, 0.95f, 0.6f, 1});
    // Two clouds leaning with the breeze.
    const float drift = 14 * U * std::sin(phase);
    for (int k = 0; k < 2; ++k) {
        // The second cloud drifts against the first, each by up to 21 pixels.
        const Vec2 at{w * (0.22f + 0.34f * k) + drift * (k ? -1.0f : 1.0f), h * (0.13f + 0.07f * k)};
        const float s = (k ? 0.8f : 1.0f) * U;
        const Color white{1, 1, 1, 0.85f};
        c.FillEllipse({at.x, at.y + 6 * s}, {58 * s, 14 * s}, white);
        c.FillCircle({at.x - 22 * s, at.y}, 18 * s, white);
        c.FillCircle({at.x + 6 * s, at.y - 8 * s}, 24 * s, white);
        c.FillCircle({at.x + 30 * s, at.y + 2 * s}, 15 * s, white);
    }
}

// Takes no phase because the ground stands still. The meadow starts at 0.64 of the height, about
// 346 pixels down, and covers the lower part of the hills.
void Field(PixelCanvas& c) {
    const float w = kWidth, h = kHeight;
    const float horizon = h * 0.5f;
    c.FillEllipse({w * 0.2f, horizon + h * 0.12f}, {w * 0.55f, h * 0.22f}, Color{0.55f, 0.78f, 0.4f, 1});
    c.FillEllipse({w * 0.85f, horizon + h * 0.16f}, {w * 0.5f, h * 0.24f}, Color{0.55f, 0.78f, 0.4f, 1});
    c.FillRoundedRect({0, horizon + h * 0.14f}, {w, h}, 0,
                      Paint::Linear({0, horizon + h * 0.14f}, {0, h}, {0.46f, 0.72f, 0.32f, 1}, {0.34f, 0.58f, 0.24f, 1}));
}

void Flowers(PixelCanvas& c, float phase) {
    const Color petals[] = {{1, 0.85f, 0.3f, 1}, {0.95f, 0.5f, 0.6f, 1}, {0.95f, 0.95f, 1, 1}, {0.6f, 0.6f, 1, 1}};
    Dice d{12345};
    for (int i = 0; i < 36; ++i) {
        const float x = kWidth * (0.03f + 0.94f * d.Next());
        const float y = kHeight * (0.7f + 0.25f * d.Next());
        // Radii run from about 7.9 to 14.6 pixels.
        const float r = (3 + 4.5f * (0.5f + d.Next())) * U;
        // Flowers lower in the picture seem nearer and lean further, up to about 4.3 pixels. Only
        // the head moves; the stem's foot stays at x.
        const float lean = 3 * U * Breeze(phase, x) * (y / kHeight);
        const Vec2 head{x + lean, y};
        c.Line({x, y + r * 3}, head, 1.6f * U, Color{0.25f, 0.5f, 0.2f, 1});
        c.FillCircle(head, r, petals[i % 4]);
        c.FillCircle(head, r * 0.4f, Color{1, 0.95f, 0.5f, 1});
    }
}

void Grass(PixelCanvas& c, float phase) {
    Dice d{777};
    for (int i = 0; i < 150; ++i) {
        // One blade to each slot of 960 / 150 = 6.4 pixels, placed at random within it: an even
        // cover that does not look like a row.
        const float x = kWidth * (static_cast<float>(i) + d.Next()) / 150.0f;
        const float len = (26 + 34 * d.Next()) * U;
        // Just below the picture's edge, so the cut ends of the blades stay out of sight.
        const float base = kHeight + 2;
        // The shared breeze bends neighbours together, while a smaller flutter, twice per loop and
        // offset by i, sets them apart. Together they reach at most 22.5 pixels.
        const float sway = ((7 + 5 * d.Next()) * Breeze(phase, x) + 3 * std::sin(phase * 2 + static_cast<float>(i))) * U;
        const float g = 0.45f + 0.25f * d.Next();
        const float half = 3.5f * U, mid = 1.5f * U;
        // Half the sway at 55 percent of the height and all of it at the tip makes the blade bend
        // instead of tilting stiffly.
        const Vec2 blade[] = {{x - half, base}, {x + sway * 0.5f - mid, base - len * 0.55f}, {x + sway, base - len},
                              {x + sway * 0.5f + mid, base - len * 0.55f}, {x + half, base}};
        c.FillPolygon(blade, Color{0.2f * g, g, 0.18f * g + 0.05f, 1});
    }
}

void Pollen(PixelCanvas& c, float phase) {
    Dice d{4242};
    for (int i = 0; i < 46; ++i) {
        // Braces evaluate left to right, so x surely takes the first draw. As arguments in
        // parentheses the two draws could come in either order.
        const Vec2 home{kWidth * d.Next(), kHeight * (0.25f + 0.65f * d.Next())};
        const float rx = (18 + 30 * d.Next()) * U, ry = (10 + 18 * d.Next()) * U;
        // A fraction would break the loop: with 1.5 turns a grain would end half a turn from where
        // it began.
        const float turns = d.Next() < 0.5f ? 1.0f : 2.0f;  // whole turns per loop
        const float offset = kTau * d.Next();
        const float a = phase * turns + offset;
        // The height runs at twice the angle, which makes a figure of eight around home; the last
        // term skews it.
        const Vec2 at{home.x + rx * std::cos(a), home.y + ry * std::sin(a * 2) * 0.5f - 6 * U * std::sin(a)};
        // Ranges from 0.1 to 1, three times per loop.
        const float twinkle = 0.55f + 0.45f * std::sin(phase * 3 + offset);
        const float r = (2.0f + 1.6f * d.Next()) * U;
        c.FillCircle(at, r * 3.5f, Paint::Radial(at, r * 3.5f, {1, 0.97f, 0.7f, 0.5f * twinkle}, {1, 0.95f, 0.6f, 0}));
        c.FillCircle(at, r, Color{1, 0.96f, 0.72f, 0.75f + 0.25f * twinkle});
    }
}

// The comic's little bee: wings, a striped body.
void Bee(PixelCanvas& c, Vec2 at, float size, float flap) {
    const Color wing{0.92f, 0.95f, 1, 0.45f + 0.3f * flap};
    // The wings come before the body, so it covers their inner ends. A flap of 1 makes them wider
    // and less transparent than 0.
    c.FillEllipse({at.x - size * 0.45f, at.y - size * 0.55f}, {size * 0.65f, size * (0.25f + 0.12f * flap)}, wing, -30);
    c.FillEllipse({at.x + size * 0.45f, at.y - size * 0.55f}, {size * 0.65f, size * (0.25f + 0.12f * flap)}, wing, 30);
    c.FillEllipse(at, {size * 0.75f, size * 0.55f}, Color{0.95f, 0.75f, 0.2f, 1});
    c.FillEllipse({at.x - size * 0.12f, at.y}, {size * 0.12f, size * 0.5f}, Color{0.2f, 0.12f, 0.1f, 1});
    c.FillEllipse({at.x + size * 0.3f, at.y}, {size * 0.1f, size * 0.42f}, Color{0.2f, 0.12f, 0.1f, 1});
}

void Bees(PixelCanvas& c, float phase, int frame) {
    for (int k = 0; k < 2; ++k) {
        // The offset keeps the two bees from flying in step.
        const float a = phase + static_cast<float>(k) * 2.4f;
        const Vec2 centre{kWidth * (0.14f + 0.72f * k), kHeight * (0.5f - 0.08f * k)};
        const Vec2 at{centre.x + 55 * U * std::sin(a), centre.y + 26 * U * std::sin(a * 2)};
        // The wings change on every frame. That needs an even kFrames: frame 191 has them at 0 and
        // frame 0, which follows it in the loop, at 1.
        Bee(c, at, 9 * U, frame % 2 == 0 ? 1.0f : 0.0f);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.mp4\n", argv[0]);
        return 2;
    }
    tools::ClipEncoder encoder;
    tools::ClipEncoder::Settings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    settings.framesPerSecond = kFramesPerSecond;
    std::string error;
    if (!encoder.Open(argv[1], settings, error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    for (int f = 0; f < kFrames; ++f) {
        // Stops one step short of a full turn, at 191/192, because a frame at kTau would repeat
        // frame 0 and make the loop hesitate.
        const float phase = kTau * static_cast<float>(f) / kFrames;
        PixelCanvas c(kWidth, kHeight);
        // Later calls paint over earlier ones, so the grass ends up in front of the flowers,
        // pollen and bees.
        Sky(c, phase);
        Field(c);
        Flowers(c, phase);
        Pollen(c, phase);
        Bees(c, phase, f);
        Grass(c, phase);
        if (!encoder.Add(c.Pixels().data(), error)) {
            std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
            return 1;
        }
    }
    // Copied now, since CodecName is empty once Finish has succeeded.
    const std::string codec = encoder.CodecName();
    if (!encoder.Finish(error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    std::printf("%s: %d frames, %d x %d, %s\n", argv[1], kFrames, kWidth, kHeight, codec.c_str());
    return 0;
}
