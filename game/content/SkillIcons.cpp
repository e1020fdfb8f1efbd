/*
 * Paints the skill icons in code and hands them out by key, as world sprites or as interface
 * images. A table ties each key to a pair of background colours and a function that paints the
 * emblem from small shape helpers. The card is painted first, then the emblem on a canvas of its
 * own, where it gets an outline and a shadow before being blended over the card. A key that is not
 * in the table gives a grey card with a question mark, so both lookups yield a picture for an
 * unknown key. Sprites are kept by the sprite cache, interface images in a map here.
 */
#include "game/content/SkillIcons.h"

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/UiSprite.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Vec2;
using engine::render::Paint;
using engine::render::PixelCanvas;

// The card and the middle point follow this size, but the emblems use fixed pixel offsets and
// radii. A different icon size would therefore move the emblems without scaling them.
constexpr float S = kSkillIconPixels;
constexpr Vec2 kMid{S / 2, S / 2};
constexpr Color kInk{0.1f, 0.08f, 0.12f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kCream{1, 0.97f, 0.88f, 1};

// The two ends of the card's vertical gradient. The frame around the card is the bottom colour
// darkened with ink.
struct Family {
    Color top, bottom;
};
constexpr Family kHealth{{0.95f, 0.36f, 0.4f, 1}, {0.6f, 0.1f, 0.18f, 1}};
constexpr Family kGather{{0.4f, 0.92f, 0.98f, 1}, {0.08f, 0.45f, 0.62f, 1}};
constexpr Family kMove{{0.5f, 0.9f, 0.45f, 1}, {0.12f, 0.5f, 0.2f, 1}};
constexpr Family kShot{{1.0f, 0.68f, 0.25f, 1}, {0.75f, 0.25f, 0.05f, 1}};
constexpr Family kDog{{0.82f, 0.6f, 0.4f, 1}, {0.45f, 0.27f, 0.14f, 1}};
constexpr Family kShield{{0.45f, 0.65f, 1.0f, 1}, {0.14f, 0.25f, 0.65f, 1}};
constexpr Family kCloud{{0.75f, 0.5f, 0.95f, 1}, {0.38f, 0.16f, 0.6f, 1}};
constexpr Family kHoney{{1.0f, 0.85f, 0.3f, 1}, {0.8f, 0.5f, 0.05f, 1}};
constexpr Family kMint{{0.55f, 1.0f, 0.82f, 1}, {0.1f, 0.6f, 0.5f, 1}};
constexpr Family kShadow{{0.45f, 0.42f, 0.6f, 1}, {0.12f, 0.1f, 0.2f, 1}};
constexpr Family kBird{{0.55f, 0.85f, 1.0f, 1}, {0.2f, 0.5f, 0.85f, 1}};

// ---- Emblem pieces (pixel coordinates, y down)

Vec2 At(Vec2 c, float dx, float dy) { return {c.x + dx, c.y + dy}; }

void Heart(PixelCanvas& c, Vec2 m, float s, const Paint& p) {
    c.FillCircle(At(m, -s * 0.5f, -s * 0.3f), s * 0.56f, p);
    c.FillCircle(At(m, s * 0.5f, -s * 0.3f), s * 0.56f, p);
    const std::array<Vec2, 4> v = {At(m, -s * 1.03f, -s * 0.12f), At(m, 0, -s * 0.2f), At(m, s * 1.03f, -s * 0.12f),
                                   At(m, 0, s * 1.0f)};
    c.FillPolygon(v, p);
}

// s is half the length of a bar, so the whole sign is 2s wide and each bar 0.6s thick.
void Plus(PixelCanvas& c, Vec2 m, float s, Color col) {
    c.FillRoundedRect(At(m, -s, -s * 0.3f), At(m, s, s * 0.3f), s * 0.15f, col);
    c.FillRoundedRect(At(m, -s * 0.3f, -s), At(m, s * 0.3f, s), s * 0.15f, col);
}

// Points right. s is half its height and also its full width, and w is the stroke.
void Chevron(PixelCanvas& c, Vec2 m, float s, float w, Color col) {
    const std::array<Vec2, 3> v = {At(m, -s * 0.5f, -s), At(m, s * 0.5f, 0), At(m, -s * 0.5f, s)};
    c.Polyline(v, w, col);
}

// The corners are listed in order around the outline; swapping two of them would make the polygon
// cross itself.
void Bolt(PixelCanvas& c, Vec2 m, float s, const Paint& p) {
    const std::array<Vec2, 6> v = {At(m, s * 0.2f, -s),      At(m, -s * 0.55f, s * 0.12f), At(m, -s * 0.02f, s * 0.12f),
                                   At(m, -s * 0.25f, s * 1.0f), At(m, s * 0.58f, -s * 0.2f), At(m, s * 0.04f, -s * 0.2f)};
    c.FillPolygon(v, p);
}

// Corners alternate between the outer and inner radius, 180 / points degrees apart. Five points
// give ten corners 36 degrees apart. The default turn of -90 puts the first tip straight up,
// because y runs down.
void Star(PixelCanvas& c, Vec2 m, float outer, float inner, int points, const Paint& p, float turn = -90) {
    std::vector<Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        v.push_back(m + engine::math::Rotate({r, 0}, turn + 180.0f * static_cast<float>(i) / static_cast<float>(points)));
    }
    c.FillPolygon(v, p);
}

// A fireball flying towards `angle` degrees (0 = right, counter-clockwise on screen).
void Fireball(PixelCanvas& c, Vec2 m, float r, float angle) {
    // The angle is negated because y runs down, where a positive turn looks clockwise. For 35
    // degrees, back comes out near (-0.82, 0.57), down and to the left, so the ball flies up to
    // the right.
    const Vec2 back = engine::math::Rotate({-1, 0}, -angle);
    const Vec2 side = engine::math::Rotate({0, 1}, -angle);
    const std::array<Vec2, 3> tail = {m + side * (r * 0.85f), m + back * (r * 2.3f), m - side * (r * 0.85f)};
    c.FillPolygon(tail, Paint::Linear(m, m + back * (r * 2.3f), {1, 0.55f, 0.1f, 1}, {1, 0.3f, 0.05f, 0.2f}));
    // Painted after the tail to hide its base, which is 0.85 r to each side and so lies within the
    // ball. The bright spot is shifted off centre, to the upper side in level flight.
    c.FillCircle(m, r, Paint::Radial(m - side * (r * 0.2f), r * 1.1f, {1, 1, 0.75f, 1}, {1, 0.45f, 0.08f, 1}));
}

// One pad and four toes placed as a mirror image, the outer toes tilted by 20 degrees and the
// inner ones by 6.
void Paw(PixelCanvas& c, Vec2 m, float s, Color col) {
    c.FillEllipse(At(m, 0, s * 0.35f), {s * 0.62f, s * 0.5f}, col);
    c.FillEllipse(At(m, -s * 0.68f, -s * 0.2f), {s * 0.22f, s * 0.28f}, col, -20);
    c.FillEllipse(At(m, -s * 0.25f, -s * 0.55f), {s * 0.22f, s * 0.3f}, col, -6);
    c.FillEllipse(At(m, s * 0.25f, -s * 0.55f), {s * 0.22f, s * 0.3f}, col, 6);
    c.FillEllipse(At(m, s * 0.68f, -s * 0.2f), {s * 0.22f, s * 0.28f}, col, 20);
}

void ShieldShape(PixelCanvas& c, Vec2 m, float s, const Paint& p) {
    const std::array<Vec2, 7> v = {At(m, 0, -s),          At(m, s * 0.85f, -s * 0.7f), At(m, s * 0.8f, s * 0.15f),
                                   At(m, s * 0.35f, s * 0.75f), At(m, 0, s * 1.0f),  At(m, -s * 0.35f, s * 0.75f),
                                   At(m, -s * 0.8f, s * 0.15f)};
    // The first array goes clockwise from the top and stops before the upper left corner. That
    // corner, the mirror image of the second point, is added as the eighth so the outline closes
    // in order.
    std::array<Vec2, 8> closed{};
    for (size_t i = 0; i < v.size(); ++i) closed[i] = v[i];
    closed[7] = At(m, -s * 0.85f, -s * 0.7f);
    c.FillPolygon(closed, p);
}

// The triangle's base corners, 0.57 s out at 0.08 s down, lie just inside the circle, which is
// about 0.58 s wide to each side at that height. The sides therefore run into the round part
// without a step.
void Drop(PixelCanvas& c, Vec2 m, float s, const Paint& p) {
    c.FillCircle(At(m, 0, s * 0.3f), s * 0.62f, p);
    const std::array<Vec2, 3> v = {At(m, -s * 0.57f, s * 0.08f), At(m, 0, -s * 0.95f), At(m, s * 0.57f, s * 0.08f)};
    c.FillPolygon(v, p);
}

void Bird(PixelCanvas& c, Vec2 m, float s, Color body, bool flip = false) {
    // The factor mirrors the sideways offsets, so a flipped bird faces left. A new part needs it
    // too, or it would stay on the wrong side.
    const float f = flip ? -1.0f : 1.0f;
    c.FillEllipse(m, {s * 0.62f, s * 0.45f}, body);
    c.FillCircle(At(m, f * s * 0.5f, -s * 0.32f), s * 0.3f, body);
    const std::array<Vec2, 3> beak = {At(m, f * s * 0.72f, -s * 0.42f), At(m, f * s * 1.05f, -s * 0.3f),
                                      At(m, f * s * 0.72f, -s * 0.2f)};
    c.FillPolygon(beak, Color{1, 0.7f, 0.15f, 1});
    const std::array<Vec2, 3> wing = {At(m, -f * s * 0.3f, -s * 0.1f), At(m, -f * s * 0.1f, -s * 0.95f),
                                      At(m, f * s * 0.25f, -s * 0.05f)};
    c.FillPolygon(wing, Color::Lerp(body, kWhite, 0.35f));
    const std::array<Vec2, 3> tailFeathers = {At(m, -f * s * 0.5f, -s * 0.1f), At(m, -f * s * 1.0f, -s * 0.35f),
                                              At(m, -f * s * 0.55f, s * 0.2f)};
    c.FillPolygon(tailFeathers, body);
    c.FillCircle(At(m, f * s * 0.56f, -s * 0.38f), s * 0.07f, kInk);
}

// The head ends 0.19 s above the centre and the body starts 0.15 s above it, which leaves a narrow
// neck gap: 1.6 pixels at s = 40.
void Figure(PixelCanvas& c, Vec2 m, float s, const Paint& p) {
    c.FillCircle(At(m, 0, -s * 0.55f), s * 0.36f, p);
    c.FillRoundedRect(At(m, -s * 0.48f, -s * 0.15f), At(m, s * 0.48f, s * 0.95f), s * 0.35f, p);
}

void Cloud(PixelCanvas& c, Vec2 m, float s, Color col) {
    c.FillCircle(At(m, -s * 0.5f, s * 0.1f), s * 0.42f, col);
    c.FillCircle(At(m, 0.05f * s, -s * 0.2f), s * 0.55f, col);
    c.FillCircle(At(m, s * 0.58f, s * 0.12f), s * 0.4f, col);
    // Joins the three puffs and gives them a flat underside.
    c.FillRoundedRect(At(m, -s * 0.9f, s * 0.05f), At(m, s * 0.95f, s * 0.52f), s * 0.22f, col);
}

void Leaf(PixelCanvas& c, Vec2 m, float s, float angle, Color col) {
    c.FillEllipse(m, {s, s * 0.45f}, col, angle);
    // Half of the vein, turned by the leaf's own angle. At 0.85 of the half length it stops short
    // of the tips.
    const Vec2 d = engine::math::Rotate({s * 0.85f, 0}, angle);
    c.Line(m - d, m + d, s * 0.08f, Color::Lerp(col, kInk, 0.45f));
}

void Sun(PixelCanvas& c, Vec2 m, float r, Color col) {
    for (int i = 0; i < 8; ++i) {
        const Vec2 d = engine::math::Rotate({1, 0}, 45.0f * static_cast<float>(i));
        // The rays begin at 1.25 r, clear of the disc: with r = 17 they run from about 21 to 29
        // pixels from the centre.
        c.Line(m + d * (r * 1.25f), m + d * (r * 1.7f), r * 0.22f, col);
    }
    c.FillCircle(m, r, Paint::Radial(At(m, -r * 0.3f, -r * 0.3f), r * 1.2f, kWhite, col));
}

// The tongue's lowest corners, 0.56 s out at 0.2 s down, fall on the edge of the circle, so the
// two shapes meet without a notch.
void Flame(PixelCanvas& c, Vec2 m, float s, const Paint& p) {
    c.FillCircle(At(m, 0, s * 0.35f), s * 0.58f, p);
    const std::array<Vec2, 5> v = {At(m, -s * 0.56f, s * 0.2f), At(m, -s * 0.3f, -s * 0.45f), At(m, s * 0.05f, -s * 1.05f),
                                   At(m, s * 0.35f, -s * 0.35f), At(m, s * 0.56f, s * 0.2f)};
    c.FillPolygon(v, p);
}

void Arrow(PixelCanvas& c, Vec2 from, Vec2 to, float w, Color col) {
    c.Line(from, to, w, col);
    // The head takes its direction from the two ends, so they must not coincide.
    const Vec2 d = (to - from).Normalized();
    const Vec2 n{-d.y, d.x};
    // The tip reaches 1.3 w beyond the given end. The dash icon's arrow ends at 34 with w = 14, so
    // it really reaches about 52 pixels from the middle; allow for that near the card's edge.
    const std::array<Vec2, 3> head = {to + d * (w * 1.3f), to - d * (w * 1.4f) + n * (w * 1.4f), to - d * (w * 1.4f) - n * (w * 1.4f)};
    c.FillPolygon(head, col);
}

void Crystal(PixelCanvas& c, Vec2 m, float s) {
    const std::array<Vec2, 4> v = {At(m, 0, -s), At(m, s * 0.62f, 0), At(m, 0, s), At(m, -s * 0.62f, 0)};
    c.FillPolygon(v, Paint::Linear(At(m, -s, -s), At(m, s, s), {0.75f, 1, 1, 1}, {0.1f, 0.7f, 0.9f, 1}));
    c.Line(At(m, -s * 0.2f, -s * 0.45f), At(m, -s * 0.05f, -s * 0.7f), s * 0.12f, kWhite);
}

void Waves(PixelCanvas& c, Vec2 m, float s, Color col, int rows) {
    for (int r = 0; r < rows; ++r) {
        std::vector<Vec2> pts;
        // Centres the rows on m whatever their number. Three rows at s = 50 lie at -27.5, 0 and
        // 27.5.
        const float y = m.y + (static_cast<float>(r) - (rows - 1) * 0.5f) * s * 0.55f;
        for (int i = 0; i <= 12; ++i) {
            const float x = m.x - s + 2 * s * static_cast<float>(i) / 12;
            // Twelve steps of 1.05 radians make 12.6, almost exactly two full waves across the
            // width.
            pts.push_back({x, y + std::sin(static_cast<float>(i) * 1.05f) * s * 0.14f});
        }
        c.Polyline(pts, s * 0.16f, col);
    }
}

// The lines lie wholly to the left of m, from -s to -0.35 s, which keeps the space at and right of
// m for whatever is moving.
void Speedlines(PixelCanvas& c, Vec2 m, float s, Color col) {
    for (int i = -1; i <= 1; ++i)
        c.Line(At(m, -s, static_cast<float>(i) * s * 0.4f), At(m, -s * 0.35f, static_cast<float>(i) * s * 0.4f), s * 0.14f, col);
}

void QuestionMark(PixelCanvas& c, Vec2 m, float s) {
    std::vector<Vec2> hook;
    for (int i = 0; i <= 10; ++i) {
        // The hook sweeps from the left over the top to the lower right, -200 to 30 degrees in
        // eleven points, around a centre 0.4 s above m. The point added afterwards brings the
        // stroke back to the middle as the stem.
        const float a = -200.0f + 230.0f * static_cast<float>(i) / 10;
        hook.push_back(m + engine::math::Rotate({s * 0.45f, 0}, a) + Vec2{0, -s * 0.4f});
    }
    hook.push_back(At(m, 0, s * 0.25f));
    c.Polyline(hook, s * 0.2f, kWhite);
    c.FillCircle(At(m, 0, s * 0.7f), s * 0.13f, kWhite);
}

// ---- The catalogue

using Draw = void (*)(PixelCanvas&);
// The painter is a plain function pointer, so the lambdas in the table cannot capture anything.
// The key is a view and must refer to text that lasts as long as the table, as string literals do.
struct Icon {
    std::string_view key;
    const Family* family;
    Draw draw;
};

// These gradients are fixed to the canvas around (64, 56), not to the shape that uses them. A
// small shape far from that point shows just the part of the gradient beneath it.
const Paint kRed = Paint::Radial({64, 56}, 70, {1, 0.55f, 0.55f, 1}, {0.85f, 0.08f, 0.15f, 1});
const Paint kGold = Paint::Radial({64, 56}, 70, {1, 0.97f, 0.6f, 1}, {0.95f, 0.62f, 0.05f, 1});

// A painter starts with an empty canvas and draws the emblem alone; card, outline and shadow are
// added around it by DrawIcon. Shapes painted later cover earlier ones. Keys should be unique,
// since the lookup stops at the first match, and a new row reaches the key list without further
// work.
const Icon kIcons[] = {
    {"MaxHpIcon", &kHealth, [](PixelCanvas& c) { Heart(c, At(kMid, 0, -4), 44, kRed); }},
    {"HPBoostIcon", &kHealth, [](PixelCanvas& c) {
         Heart(c, At(kMid, -10, -2), 36, kRed);
         Plus(c, At(kMid, 34, 30), 20, Color{0.6f, 1, 0.5f, 1});
     }},
    {"DodgeIcon", &kHealth, [](PixelCanvas& c) {
         Figure(c, At(kMid, -26, 6), 40, Color{1, 1, 1, 0.35f});
         Figure(c, At(kMid, 14, 2), 40, kCream);
         Arrow(c, At(kMid, -40, 52), At(kMid, 36, 52), 7, Color{1, 0.9f, 0.4f, 1});
     }},
    {"VampirismIcon", &kHealth, [](PixelCanvas& c) {
         Drop(c, At(kMid, 0, 6), 48, kRed);
         const std::array<Vec2, 3> f1 = {At(kMid, -24, -8), At(kMid, -12, -8), At(kMid, -18, 16)};
         const std::array<Vec2, 3> f2 = {At(kMid, 12, -8), At(kMid, 24, -8), At(kMid, 18, 16)};
         c.FillPolygon(f1, kWhite);
         c.FillPolygon(f2, kWhite);
     }},
    {"CollectRadiusIcon", &kGather, [](PixelCanvas& c) {
         c.StrokeCircle(kMid, 56, 6, Color{1, 1, 1, 0.55f});
         c.StrokeCircle(kMid, 38, 6, Color{1, 1, 1, 0.8f});
         Crystal(c, kMid, 26);
     }},
    {"GlutonIcon", &kGather, [](PixelCanvas& c) {
         // A drumstick next to a crystal: crystals feed the hero.
         c.FillEllipse(At(kMid, -8, -8), {34, 28}, Paint::Radial(At(kMid, -18, -18), 40, {1, 0.8f, 0.5f, 1}, {0.75f, 0.38f, 0.12f, 1}), -35);
         c.Line(At(kMid, 14, 14), At(kMid, 36, 36), 12, kCream);
         c.FillCircle(At(kMid, 40, 34), 9, kCream);
         c.FillCircle(At(kMid, 34, 42), 9, kCream);
         Crystal(c, At(kMid, -36, 36), 18);
     }},
    {"RunSpeedIcon", &kMove, [](PixelCanvas& c) {
         Chevron(c, At(kMid, -22, 0), 34, 14, kCream);
         Chevron(c, At(kMid, 10, 0), 34, 14, kCream);
         Chevron(c, At(kMid, 42, 0), 34, 14, Color{1, 1, 1, 0.55f});
     }},
    {"AccelerateIcon", &kMove, [](PixelCanvas& c) {
         Bolt(c, At(kMid, 8, 0), 52, Paint::Linear(At(kMid, 0, -50), At(kMid, 0, 50), {1, 1, 0.7f, 1}, {1, 0.75f, 0.1f, 1}));
         Speedlines(c, At(kMid, -10, 0), 44, kCream);
     }},
    {"DashIcon", &kMove, [](PixelCanvas& c) {
         Arrow(c, At(kMid, -44, 0), At(kMid, 34, 0), 14, kCream);
         Speedlines(c, At(kMid, -14, 0), 44, Color{1, 1, 1, 0.5f});
     }},
    {"HyperDashIcon", &kMove, [](PixelCanvas& c) {
         Flame(c, At(kMid, -26, 4), 34, Paint::Radial(At(kMid, -26, 16), 40, {1, 0.95f, 0.5f, 1}, {1, 0.35f, 0.05f, 1}));
         Arrow(c, At(kMid, -30, 0), At(kMid, 32, -28), 12, kCream);
         Arrow(c, At(kMid, -30, 30), At(kMid, 36, 14), 10, Color{1, 1, 1, 0.7f});
     }},
    {"DamageIcon", &kShot, [](PixelCanvas& c) { Fireball(c, At(kMid, 14, -10), 32, 35); }},
    {"CriticalDamageIcon", &kShot, [](PixelCanvas& c) {
         Star(c, kMid, 56, 24, 8, kGold);
         c.FillRoundedRect(At(kMid, -7, -28), At(kMid, 7, 10), 6, Color{0.75f, 0.15f, 0.05f, 1});
         c.FillCircle(At(kMid, 0, 24), 8, Color{0.75f, 0.15f, 0.05f, 1});
     }},
    {"AttackSpeedIcon", &kShot, [](PixelCanvas& c) {
         c.StrokeCircle(At(kMid, -8, 4), 44, 8, kCream);
         c.Line(At(kMid, -8, 4), At(kMid, -8, -24), 8, kCream);
         c.Line(At(kMid, -8, 4), At(kMid, 12, 14), 8, kCream);
         Fireball(c, At(kMid, 34, -34), 16, 30);
     }},
    {"AoeAttackIcon", &kShot, [](PixelCanvas& c) {
         c.StrokeCircle(kMid, 58, 6, Color{1, 0.95f, 0.7f, 0.6f});
         c.StrokeCircle(kMid, 42, 7, Color{1, 0.95f, 0.7f, 0.85f});
         Star(c, kMid, 30, 14, 6, kGold);
     }},
    {"DoubleShotIcon", &kShot, [](PixelCanvas& c) {
         Fireball(c, At(kMid, 26, -22), 19, 15);
         Fireball(c, At(kMid, 26, 24), 19, -15);
     }},
    {"QuadroShotIcon", &kShot, [](PixelCanvas& c) {
         // The four angles, 30, 10, -10 and -30, open into an even fan with 20 degrees between
         // neighbours.
         Fireball(c, At(kMid, 34, -48), 12, 30);
         Fireball(c, At(kMid, 40, -16), 12, 10);
         Fireball(c, At(kMid, 40, 16), 12, -10);
         Fireball(c, At(kMid, 34, 48), 12, -30);
     }},
    {"RicochetIcon", &kShot, [](PixelCanvas& c) {
         // The two inner corners are repeated below as dots and the last point as the fireball, so
         // move them together. The ball's -55 degrees points down and right, close to the slope of
         // the last leg.
         const std::array<Vec2, 4> path = {At(kMid, -52, -30), At(kMid, -10, 30), At(kMid, 20, -24), At(kMid, 44, 20)};
         c.Polyline(path, 7, Color{1, 1, 1, 0.75f});
         c.FillCircle(At(kMid, -10, 30), 10, kCream);
         c.FillCircle(At(kMid, 20, -24), 10, kCream);
         Fireball(c, At(kMid, 44, 20), 15, -55);
     }},
    {"PuppySummonIcon", &kDog, [](PixelCanvas& c) { Paw(c, At(kMid, 0, 4), 30, kCream); }},
    {"TeenDogSummonIcon", &kDog, [](PixelCanvas& c) {
         // The paw grows with the dog: 30 for the puppy, 40 here, 54 for the grown dog.
         Paw(c, At(kMid, -6, 8), 40, kCream);
         Plus(c, At(kMid, 40, -38), 14, Color{1, 0.9f, 0.4f, 1});
     }},
    {"DogSummonIcon", &kDog, [](PixelCanvas& c) {
         Paw(c, At(kMid, 0, 6), 54, kCream);
         Star(c, At(kMid, 40, -42), 16, 7, 5, kGold);
     }},
    {"GeminiIcon", &kDog, [](PixelCanvas& c) {
         Paw(c, At(kMid, -28, 20), 28, kCream);
         Paw(c, At(kMid, 28, -16), 28, Color{1, 0.85f, 0.6f, 1});
     }},
    {"ShieldIcon", &kShield, [](PixelCanvas& c) {
         // The four shield icons share this outline and its size of 56; the gradient and the
         // emblem on top tell them apart.
         ShieldShape(c, kMid, 56, Paint::Linear(At(kMid, 0, -56), At(kMid, 0, 56), {0.95f, 0.97f, 1, 1}, {0.6f, 0.7f, 0.85f, 1}));
     }},
    {"MintShieldIcon", &kShield, [](PixelCanvas& c) {
         ShieldShape(c, kMid, 56, Paint::Linear(At(kMid, 0, -56), At(kMid, 0, 56), {0.8f, 1, 0.92f, 1}, {0.35f, 0.85f, 0.65f, 1}));
         Leaf(c, At(kMid, 0, -2), 28, -40, Color{0.1f, 0.6f, 0.4f, 1});
     }},
    {"FireShieldIcon", &kShield, [](PixelCanvas& c) {
         ShieldShape(c, kMid, 56, Paint::Linear(At(kMid, 0, -56), At(kMid, 0, 56), {1, 0.85f, 0.6f, 1}, {0.95f, 0.45f, 0.2f, 1}));
         Flame(c, At(kMid, 0, 4), 26, Paint::Radial(At(kMid, 0, 14), 30, {1, 1, 0.6f, 1}, {0.9f, 0.2f, 0.05f, 1}));
     }},
    {"SunShieldIcon", &kShield, [](PixelCanvas& c) {
         ShieldShape(c, kMid, 56, Paint::Linear(At(kMid, 0, -56), At(kMid, 0, 56), {1, 0.98f, 0.8f, 1}, {0.95f, 0.8f, 0.35f, 1}));
         Sun(c, At(kMid, 0, -2), 17, Color{1, 0.7f, 0.05f, 1});
     }},
    {"LactoseIntoleranceIcon", &kCloud, [](PixelCanvas& c) {
         const std::array<Vec2, 5> carton = {At(kMid, -34, -20), At(kMid, -20, -46), At(kMid, 6, -46), At(kMid, 20, -20), At(kMid, 20, 46)};
         // The polygon's closing edge cuts straight from the lower right corner to the left
         // shoulder. The rectangle painted next fills in the lower left half.
         c.FillPolygon(carton, kWhite);
         c.FillRoundedRect(At(kMid, -34, -20), At(kMid, 20, 46), 4, kWhite);
         c.FillRoundedRect(At(kMid, -28, 0), At(kMid, 14, 26), 4, Color{0.3f, 0.55f, 0.95f, 1});
         Cloud(c, At(kMid, 34, 28), 24, Color{0.6f, 0.9f, 0.3f, 0.95f});
     }},
    {"GarlicStenchIcon", &kCloud, [](PixelCanvas& c) {
         c.FillEllipse(At(kMid, 0, 14), {38, 34}, Paint::Radial(At(kMid, -10, 4), 44, kWhite, {0.88f, 0.82f, 0.75f, 1}));
         const std::array<Vec2, 3> tip = {At(kMid, -12, -16), At(kMid, 0, -46), At(kMid, 12, -16)};
         c.FillPolygon(tip, kCream);
         c.Line(At(kMid, -12, 0), At(kMid, -8, 40), 3, Color{0.7f, 0.62f, 0.55f, 1});
         c.Line(At(kMid, 12, 0), At(kMid, 8, 40), 3, Color{0.7f, 0.62f, 0.55f, 1});
         for (int i = 0; i < 3; ++i) {
             const float x = -40.0f + 40.0f * static_cast<float>(i);
             const std::array<Vec2, 4> wisp = {At(kMid, x - 6, -30), At(kMid, x + 4, -40), At(kMid, x - 4, -52), At(kMid, x + 6, -62)};
             c.Polyline(wisp, 5, Color{0.65f, 0.95f, 0.3f, 1});
         }
     }},
    {"ChiliCreatureIcon", &kCloud, [](PixelCanvas& c) {
         c.FillEllipse(At(kMid, 4, 10), {24, 48}, Paint::Linear(At(kMid, -20, -30), At(kMid, 20, 50), {1, 0.4f, 0.3f, 1}, {0.75f, 0.05f, 0.05f, 1}), 30);
         c.FillRoundedRect(At(kMid, -26, -48), At(kMid, -8, -34), 5, Color{0.3f, 0.75f, 0.25f, 1});
         c.Eyes(At(kMid, 0, 0), 22, 8, {0.3f, 0.2f});
     }},
    {"TwisterIcon", &kCloud, [](PixelCanvas& c) {
         for (int i = 0; i < 5; ++i) {
             const float y = -44.0f + 20.0f * static_cast<float>(i);
             // Half widths shrink from 48 at the top to 14 at the bottom. Odd bars shift 8 pixels
             // to the right for the wobble, and each bar is a little fainter than the one above.
             const float w = 48.0f - 8.5f * static_cast<float>(i);
             c.FillRoundedRect(At(kMid, -w + static_cast<float>(i % 2) * 8, y - 7), At(kMid, w + static_cast<float>(i % 2) * 8, y + 7), 7,
                               Color{0.92f, 0.9f, 1, 1.0f - 0.08f * static_cast<float>(i)});
         }
     }},
    {"HoneyShotIcon", &kHoney, [](PixelCanvas& c) {
         Drop(c, At(kMid, 18, 0), 36, kGold);
         Speedlines(c, At(kMid, -8, 8), 40, kCream);
     }},
    {"HoneyPotIcon", &kHoney, [](PixelCanvas& c) {
         c.FillEllipse(At(kMid, 0, 14), {46, 40}, Paint::Radial(At(kMid, -14, 0), 56, {0.85f, 0.55f, 0.3f, 1}, {0.5f, 0.25f, 0.1f, 1}));
         c.FillRoundedRect(At(kMid, -30, -36), At(kMid, 30, -20), 6, Color{0.55f, 0.3f, 0.12f, 1});
         c.FillEllipse(At(kMid, 0, -30), {26, 8}, Color{1, 0.8f, 0.15f, 1});
         // Painted after the rim and the honey's surface, so the drip runs over both.
         c.FillRoundedRect(At(kMid, 10, -30), At(kMid, 20, 0), 5, Color{1, 0.8f, 0.15f, 1});
     }},
    {"HoneyFlowIcon", &kHoney, [](PixelCanvas& c) {
         c.FillRoundedRect(At(kMid, -52, -46), At(kMid, 52, -22), 12, kGold);
         // The drops stand at x -32, 0 and 32, and the middle one hangs 14 pixels lower.
         for (int i = 0; i < 3; ++i) Drop(c, At(kMid, -32.0f + 32.0f * static_cast<float>(i), 4.0f + 14.0f * static_cast<float>(i % 2)), 18, kGold);
         c.FillEllipse(At(kMid, 0, 46), {46, 10}, kGold);
     }},
    {"HoneyTurretIcon", &kHoney, [](PixelCanvas& c) {
         c.FillRoundedRect(At(kMid, -40, 14), At(kMid, 40, 50), 10, Color{0.5f, 0.3f, 0.15f, 1});
         c.FillCircle(At(kMid, 0, 8), 30, Paint::Radial(At(kMid, -10, -2), 36, {1, 0.92f, 0.5f, 1}, {0.85f, 0.55f, 0.05f, 1}));
         c.FillRoundedRect(At(kMid, 8, -6), At(kMid, 56, 10), 6, Color{0.45f, 0.28f, 0.12f, 1});
         Drop(c, At(kMid, -30, -36), 14, kGold);
     }},
    {"MintWaveIcon", &kMint, [](PixelCanvas& c) { Waves(c, kMid, 50, kWhite, 3); }},
    {"MintIcon", &kMint, [](PixelCanvas& c) {
         Leaf(c, At(kMid, -16, 6), 36, -55, Color{0.2f, 0.75f, 0.45f, 1});
         Leaf(c, At(kMid, 18, -4), 34, -125, Color{0.35f, 0.9f, 0.55f, 1});
         c.FillCircle(At(kMid, 32, 36), 10, kWhite);
         c.FillCircle(At(kMid, 44, 24), 6, Color{0.8f, 1, 1, 1});
     }},
    {"ShadowCloneIcon", &kShadow, [](PixelCanvas& c) {
         // The dark figure goes first so the light one covers it. The bodies overlap by about 16
         // pixels, which makes it read as a shadow close behind.
         Figure(c, At(kMid, 16, 4), 48, Color{0.05f, 0.03f, 0.1f, 0.9f});
         Figure(c, At(kMid, -14, 4), 48, Paint::Linear(At(kMid, 0, -40), At(kMid, 0, 50), {0.85f, 0.8f, 1, 1}, {0.5f, 0.45f, 0.75f, 1}));
     }},
    {"ShadowCloneXIcon", &kShadow, [](PixelCanvas& c) {
         Figure(c, At(kMid, -26, 8), 38, Color{0.05f, 0.03f, 0.1f, 0.9f});
         Figure(c, At(kMid, 26, 8), 38, Color{0.05f, 0.03f, 0.1f, 0.9f});
         Figure(c, At(kMid, 0, 0), 42, Paint::Linear(At(kMid, 0, -40), At(kMid, 0, 50), {0.85f, 0.8f, 1, 1}, {0.5f, 0.45f, 0.75f, 1}));
         c.Line(At(kMid, 30, -56), At(kMid, 54, -32), 8, Color{1, 0.4f, 0.8f, 1});
         c.Line(At(kMid, 54, -56), At(kMid, 30, -32), 8, Color{1, 0.4f, 0.8f, 1});
     }},
    {"BirdSummonIcon", &kBird, [](PixelCanvas& c) { Bird(c, At(kMid, -4, 10), 52, Color{0.95f, 0.4f, 0.3f, 1}); }},
    {"BirdMineIcon", &kBird, [](PixelCanvas& c) {
         c.FillCircle(At(kMid, 0, 14), 34, Paint::Radial(At(kMid, -12, 2), 40, {0.45f, 0.45f, 0.5f, 1}, {0.12f, 0.12f, 0.15f, 1}));
         c.Line(At(kMid, 14, -16), At(kMid, 26, -36), 6, Color{0.7f, 0.55f, 0.35f, 1});
         // Sits over the end of the fuse, so the line must be painted first.
         Star(c, At(kMid, 30, -42), 14, 6, 6, kGold);
         const std::array<Vec2, 3> wl = {At(kMid, -30, 0), At(kMid, -62, -22), At(kMid, -40, 20)};
         const std::array<Vec2, 3> wr = {At(kMid, 30, 6), At(kMid, 60, -8), At(kMid, 36, 26)};
         c.FillPolygon(wl, kWhite);
         c.FillPolygon(wr, kWhite);
     }},
    {"BirdScreamIcon", &kBird, [](PixelCanvas& c) {
         Bird(c, At(kMid, -18, 10), 40, Color{0.95f, 0.4f, 0.3f, 1});
         for (int i = 0; i < 3; ++i) {
             std::vector<Vec2> arc;
             // Three arcs with radii 18, 32 and 46 share one centre near the beak, each spanning
             // 40 degrees above and below level.
             const float r = 18.0f + 14.0f * static_cast<float>(i);
             for (int k = 0; k <= 8; ++k)
                 arc.push_back(At(kMid, 14, -6) + engine::math::Rotate({r, 0}, -40.0f + 80.0f * static_cast<float>(k) / 8));
             c.Polyline(arc, 6, kWhite);
         }
     }},
    {"BirdCoupleIcon", &kBird, [](PixelCanvas& c) {
         Bird(c, At(kMid, -26, 14), 34, Color{0.95f, 0.4f, 0.3f, 1});
         // Flipped, so that the two birds face each other under the heart.
         Bird(c, At(kMid, 26, -6), 34, Color{1, 0.8f, 0.2f, 1}, true);
         Heart(c, At(kMid, 0, -42), 10, kRed);
     }},
};

// Copies `src` over `dst` with straight-alpha blending.
void Composite(PixelCanvas& dst, const PixelCanvas& src) {
    auto& d = dst.MutablePixels();
    const auto& s = src.Pixels();
    // Bytes are paired by index, so both canvases must have the same width or the picture would
    // shear. The double bound stops at the shorter buffer.
    for (size_t i = 0; i + 3 < d.size() && i + 3 < s.size(); i += 4) {
        const float sa = s[i + 3] / 255.0f;
        // A fully transparent source pixel leaves the card untouched. It also means the combined
        // alpha is above zero from here on.
        if (sa <= 0) continue;
        const float da = d[i + 3] / 255.0f;
        const float oa = sa + da * (1 - sa);
        for (int k = 0; k < 3; ++k) {
            // Colours are stored unmultiplied, so the weighted sum is divided by the combined
            // alpha. A source of 200 at alpha 0.2 over an opaque 100 gives 200 x 0.2 + 100 x 0.8 =
            // 120; over an empty pixel the source colour comes through unchanged.
            const float v = (s[i + k] * sa + d[i + k] * da * (1 - sa)) / (oa > 0 ? oa : 1);
            // The cap keeps a rounding error from passing 255, which would wrap round to a dark
            // value in a byte.
            d[i + k] = static_cast<std::uint8_t>(std::lround(std::fmin(255.0f, v)));
        }
        d[i + 3] = static_cast<std::uint8_t>(std::lround(oa * 255));
    }
}

void DrawIcon(PixelCanvas& c, const Family& family, Draw emblemDraw) {
    c.FillRoundedRect({5, 5}, {S - 5, S - 5}, 30, Paint::Linear({0, 0}, {0, S}, family.top, family.bottom));
    // A soft light from the upper left, like every picture in the game.
    c.FillEllipse({S * 0.4f, S * 0.27f}, {S * 0.27f, S * 0.12f}, Color{1, 1, 1, 0.16f}, -20);
    c.StrokeRoundedRect({5, 5}, {S - 5, S - 5}, 30, 6, Color::Lerp(family.bottom, kInk, 0.55f));
    // The emblem gets a canvas of its own so that the outline and shadow follow its silhouette.
    // Painted straight onto the card, they would have the card's shape to follow instead.
    PixelCanvas emblem(c.Width(), c.Height());
    emblemDraw(emblem);
    // Must come before the shadow: the shadow is then cast by the outlined shape, and the ink does
    // not trace the shadow as well.
    emblem.Outline(kInk, 4);
    emblem.DropShadow({0, 5}, 4, Color{0, 0, 0, 0.35f});
    Composite(c, emblem);
}

// Matches the exact key, case included, by walking the table. The pointer leads into that constant
// table, so it stays valid for the whole run; null means there is no such icon.
const Icon* FindIcon(std::string_view key) {
    for (const Icon& icon : kIcons)
        if (icon.key == key) return &icon;
    return nullptr;
}

// The array takes its length from the table, so the two cannot differ in size.
std::array<std::string_view, std::size(kIcons)> MakeKeys() {
    std::array<std::string_view, std::size(kIcons)> keys{};
    for (size_t i = 0; i < std::size(kIcons); ++i) keys[i] = kIcons[i].key;
    return keys;
}
// Must stay below the table, since objects in one source file are set up in the order they are
// defined. Start-up code in other source files should not count on it being filled yet.
const auto kKeys = MakeKeys();

// The transparent comparison lets a string_view be looked up without building a string. Entries
// are not removed here, so an image lives on even when no card shows it. There is no lock, so
// calls that use the map must not overlap.
std::map<std::string, std::shared_ptr<engine::ui::UiSprite>, std::less<>> gUiIcons;

}  // namespace

// A view into the key array in table order; the caller owns nothing and may keep it.
std::span<const std::string_view> SkillIconKeys() { return kKeys; }

// The way to tell a real icon from the question mark, since the two functions that return pictures
// do not report an unknown key.
bool HasSkillIcon(std::string_view key) { return FindIcon(key) != nullptr; }

namespace {
// A null icon is allowed and selects the grey card with the question mark.
void DrawSkillIcon(PixelCanvas& c, const Icon* icon) {
    static constexpr Family kUnknown{{0.55f, 0.58f, 0.65f, 1}, {0.25f, 0.27f, 0.32f, 1}};
    if (icon)
        DrawIcon(c, *icon->family, icon->draw);
    else
        DrawIcon(c, kUnknown, [](PixelCanvas& e) { QuestionMark(e, kMid, 44); });
}
}  // namespace

engine::render::Sprite SkillIconSprite(std::string_view key) {
    const Icon* icon = FindIcon(key);
    // Unknown keys all share the name "icon.unknown", so they share one sprite, while "DashIcon"
    // becomes "icon.DashIcon".
    const std::string name = "icon." + std::string(icon ? key : std::string_view("unknown"));
    engine::render::SpriteRecipe recipe{name, kSkillIconPixels, kSkillIconPixels, {0.5f, 0.5f}, 100, nullptr};
    // Captures the table pointer by value, which stays valid however long the recipe is kept.
    // Capturing the key would be risky, because its text belongs to the caller.
    recipe.draw = [icon](PixelCanvas& c) { DrawSkillIcon(c, icon); };
    return engine::render::SpriteCache::Get(recipe);
}

std::shared_ptr<engine::ui::UiSprite> SkillIconUi(std::string_view key) {
    if (auto it = gUiIcons.find(key); it != gUiIcons.end()) return it->second;
    // Drawn straight into the card's image: the world never shows an icon, so no world sprite
    // of it is kept beside the image (the level-up menu draws every icon when it starts).
    PixelCanvas canvas(kSkillIconPixels, kSkillIconPixels);
    DrawSkillIcon(canvas, FindIcon(key));
    auto sprite = engine::ui::UiSprite::FromRgbaBytes(canvas.Width(), canvas.Height(), canvas.Pixels().data());
    // Stored under the key as asked for, so each unknown key gets its own question mark image,
    // unlike the sprites. The key is copied into a string because the caller's text may not last.
    gUiIcons.emplace(std::string(key), sprite);
    return sprite;
}

}  // namespace game::content
