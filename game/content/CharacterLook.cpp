/*
 * Draws a character from a skin's body kind, colours and accessory, and wraps the picture as a
 * level sprite, a user interface sprite or an animation clip. All character pictures pass through
 * Drawn, which sizes the canvas and hands it to DrawCharacter; there the body is painted first,
 * then the accessory, then the outline. The Pen carries the canvas and scale through every step,
 * so the coordinates are written once. The clip functions borrow timing and motion from the
 * default hero's animator and swap in the new body.
 */
#include "game/content/CharacterLook.h"

#include <array>
#include <cmath>

#include "engine/render/AnimatorController.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/UiSprite.h"
#include "game/content/HeroLook.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Vec2;
using engine::render::Paint;
using engine::render::PixelCanvas;
using engine::render::Sprite;
using engine::render::SpriteCache;
using engine::render::SpriteRecipe;

// Blends all four channels, alpha included: t of 0 gives a, 1 gives b. Nothing is clamped, so t
// should stay between 0 and 1.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Alpha is kept. A factor above 1 brightens instead, which Face uses for the smile: 0.16 red times
// 1.6 becomes about 0.26.
Color Darker(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Every recipe is written on the level sprite's 128 x 160 grid and drawn at scale `s`, so the
// big picture is the same drawing with more pixels.
struct Pen {
    // A reference, so a Pen must not outlive the canvas it draws on; DrawCharacter makes one for
    // each drawing.
    PixelCanvas& c;
    float s;
    // Positions go through P and lengths through R. A raw number would keep its size while the
    // rest grows: at scale 3, P(64, 104) is (192, 312). Y grows downwards.
    Vec2 P(float x, float y) const { return {x * s, y * s}; }
    float R(float r) const { return r * s; }
};

// The middle of the body on the 128 x 160 grid. The sprite's pivot in Drawn is computed from the
// same height of 104, so the two must change together.
constexpr Vec2 kCentre{64, 104};
constexpr float kRadius = 42;

// The features sit slightly right of the given centre: eyes and smile by 4, and the cheeks at -24
// and +30, so the character seems to look towards +x. It is painted after the body, which would
// otherwise cover it.
void Face(const Pen& p, Vec2 centre, Color pupil, Color cheek) {
    p.c.Eyes(p.P(centre.x + 4, centre.y - 6), p.R(34), p.R(13), {0.35f, 0.1f}, pupil);
    p.c.FillEllipse(p.P(centre.x - 24, centre.y + 14), {p.R(8), p.R(5)}, cheek);
    p.c.FillEllipse(p.P(centre.x + 30, centre.y + 14), {p.R(8), p.R(5)}, cheek);
    const std::array<Vec2, 3> smile = {p.P(centre.x - 4, centre.y + 16), p.P(centre.x + 4, centre.y + 21),
                                       p.P(centre.x + 12, centre.y + 16)};
    p.c.Polyline(smile, p.R(3.2f), Darker(pupil, 1.6f));
}

// A translucent gleam at the upper left, placed by the shared centre and not by the body's own
// shape, so a new body has to cover that spot.
void Highlight(const Pen& p) {
    p.c.FillEllipse(p.P(kCentre.x - 22, kCentre.y - 24), {p.R(7), p.R(11)}, Color{1, 1, 1, 0.5f}, -30);
}

// A disc with two tongue polygons overlapping its upper edge. All corners are multiples of the
// radius, so the shape can be reused at any size; the highest tip stands 1.62 radii above the
// centre, which for 42 is about 68. The same paint fills all three pieces, so the gradient runs on
// without seams. Its coordinates must already be scaled by the pen.
void FlameShape(const Pen& p, Vec2 centre, float radius, const Paint& paint) {
    p.c.FillCircle(p.P(centre.x, centre.y), p.R(radius), paint);
    const float r = radius;
    const std::array<Vec2, 7> middle = {p.P(centre.x - r * 0.62f, centre.y - r * 0.55f), p.P(centre.x - r * 0.35f, centre.y - r * 1.15f),
                                        p.P(centre.x + r * 0.05f, centre.y - r * 1.62f), p.P(centre.x + r * 0.1f, centre.y - r * 1.2f),
                                        p.P(centre.x + r * 0.42f, centre.y - r * 1.3f),  p.P(centre.x + r * 0.5f, centre.y - r * 0.95f),
                                        p.P(centre.x + r * 0.72f, centre.y - r * 0.45f)};
    p.c.FillPolygon(middle, paint);
    const std::array<Vec2, 3> left = {p.P(centre.x - r * 0.95f, centre.y - r * 0.2f), p.P(centre.x - r * 0.92f, centre.y - r * 0.95f),
                                      p.P(centre.x - r * 0.45f, centre.y - r * 0.7f)};
    p.c.FillPolygon(left, paint);
}

// Two nested flames: the outer one at full radius, then a heart of 0.52 times that, about 22, set
// 8 lower so that it sits in the belly. The heart is mixed 60% towards white to look hotter than
// the rim.
void DrawEmberBody(const Pen& p, const SkinLook& look) {
    FlameShape(p, kCentre, kRadius,
               Paint::Radial(p.P(kCentre.x - 10, kCentre.y - 14), p.R(kRadius * 1.6f), look.secondary, look.accent));
    FlameShape(p, {kCentre.x + 2, kCentre.y + 8}, kRadius * 0.52f,
               Paint::Radial(p.P(kCentre.x, kCentre.y), p.R(kRadius * 0.8f), Mix(look.secondary, Color::White(), 0.6f), look.primary));
    Face(p, kCentre, Color{0.16f, 0.06f, 0.04f, 1}, Color{1, 0.45f, 0.4f, 0.75f});
    Highlight(p);
}

void DrawFrostBody(const Pen& p, const SkinLook& look) {
    // The crystal crest: three facetted spikes rising from the crown.
    const Color crest = look.secondary;
    // In each spike the first corner is at the base and the third is the tip, an order the
    // gradient below relies on. The bases lie inside the body ellipse painted afterwards, so their
    // cut edges are hidden.
    const std::array<std::array<Vec2, 4>, 3> spikes = {{
        {p.P(44, 76), p.P(40, 44), p.P(52, 30), p.P(58, 70)},
        {p.P(56, 68), p.P(62, 22), p.P(72, 8), p.P(78, 66)},
        {p.P(76, 70), p.P(86, 36), p.P(96, 42), p.P(88, 78)},
    }};
    // White at the tip, fading to the skin's secondary colour at the base.
    for (const auto& spike : spikes) p.c.FillPolygon(spike, Paint::Linear(spike[2], spike[0], Color::White(), crest));
    // A rounded body, narrower at the top like a drop of frost.
    p.c.FillEllipse(p.P(kCentre.x, kCentre.y + 2), {p.R(40), p.R(44)},
                    Paint::Radial(p.P(kCentre.x - 12, kCentre.y - 16), p.R(70), Mix(look.primary, Color::White(), 0.55f), look.primary));
    // Frosted facets on the belly.
    const std::array<Vec2, 3> facet = {p.P(50, 118), p.P(64, 136), p.P(78, 118)};
    p.c.FillPolygon(facet, Color{1, 1, 1, 0.35f});
    Face(p, kCentre, Darker(look.accent, 0.45f), Color{0.85f, 0.6f, 0.95f, 0.6f});
    Highlight(p);
}

// Painted from back to front: the body disc hides the near end of the tail and the lower edges of
// the ears, and the belly and face go on top of it.
void DrawScratchBody(const Pen& p, const SkinLook& look) {
    // A tail curling behind, then ears, then the round body with a pale belly.
    const std::array<Vec2, 4> tail = {p.P(98, 128), p.P(118, 112), p.P(120, 86), p.P(110, 74)};
    p.c.Polyline(tail, p.R(9), look.primary);
    const std::array<Vec2, 3> leftEar = {p.P(28, 86), p.P(30, 46), p.P(58, 70)};
    const std::array<Vec2, 3> rightEar = {p.P(72, 68), p.P(100, 44), p.P(102, 86)};
    p.c.FillPolygon(leftEar, look.primary);
    p.c.FillPolygon(rightEar, look.primary);
    const std::array<Vec2, 3> leftInner = {p.P(35, 78), p.P(37, 56), p.P(52, 70)};
    const std::array<Vec2, 3> rightInner = {p.P(78, 70), p.P(94, 56), p.P(95, 78)};
    p.c.FillPolygon(leftInner, Color{1, 0.7f, 0.72f, 1});
    p.c.FillPolygon(rightInner, Color{1, 0.7f, 0.72f, 1});
    p.c.FillCircle(p.P(kCentre.x, kCentre.y), p.R(kRadius),
                   Paint::Radial(p.P(kCentre.x - 12, kCentre.y - 14), p.R(66), Mix(look.primary, Color::White(), 0.25f), look.primary));
    p.c.FillEllipse(p.P(kCentre.x + 2, kCentre.y + 18), {p.R(24), p.R(18)}, look.secondary);
    Face(p, kCentre, Color{0.1f, 0.1f, 0.08f, 1}, Color{1, 0.5f, 0.55f, 0.6f});
    // Whiskers.
    for (float dy : {-2.0f, 4.0f}) {
        // The outer ends spread more than the inner ones: offsets of -2 and 4 give inner heights
        // 114 and 120 but outer heights 108.8 and 118.4, so the whiskers fan out.
        const std::array<Vec2, 2> l = {p.P(40, 116 + dy), p.P(18, 112 + dy * 1.6f)};
        const std::array<Vec2, 2> r = {p.P(90, 116 + dy), p.P(112, 112 + dy * 1.6f)};
        p.c.Polyline(l, p.R(1.6f), Color{0.15f, 0.15f, 0.15f, 0.8f});
        p.c.Polyline(r, p.R(1.6f), Color{0.15f, 0.15f, 0.15f, 0.8f});
    }
    Highlight(p);
}

// Works over the finished body and face, at fixed grid positions shared by all three bodies.
// "none" and any unknown name match no branch and draw nothing. The accent colours every
// accessory, though the crown takes it just for its jewel and stays gold.
void DrawAccessory(const Pen& p, const SkinLook& look) {
    const Color a = look.accent;
    if (look.accessory == "bow") {
        const std::array<Vec2, 3> l = {p.P(80, 64), p.P(64, 52), p.P(66, 76)};
        const std::array<Vec2, 3> r = {p.P(80, 64), p.P(98, 52), p.P(96, 76)};
        p.c.FillPolygon(l, a);
        p.c.FillPolygon(r, a);
        p.c.FillCircle(p.P(80, 64), p.R(6), Darker(a, 0.8f));
    } else if (look.accessory == "crown") {
        const std::array<Vec2, 7> crown = {p.P(44, 66), p.P(44, 44), p.P(54, 56), p.P(64, 38),
                                           p.P(74, 56), p.P(84, 44), p.P(84, 66)};
        p.c.FillPolygon(crown, Paint::Linear(p.P(64, 38), p.P(64, 66), Color{1, 0.96f, 0.6f, 1}, Color{0.9f, 0.62f, 0.1f, 1}));
        p.c.FillCircle(p.P(64, 58), p.R(4.5f), a);
    } else if (look.accessory == "scarf") {
        p.c.FillRoundedRect(p.P(26, 128), p.P(102, 142), p.R(6), a);
        const std::array<Vec2, 4> tail = {p.P(86, 136), p.P(104, 136), p.P(110, 158), p.P(94, 158)};
        p.c.FillPolygon(tail, Darker(a, 0.85f));
    } else if (look.accessory == "horns") {
        const std::array<Vec2, 3> l = {p.P(34, 74), p.P(18, 40), p.P(48, 66)};
        const std::array<Vec2, 3> r = {p.P(94, 74), p.P(110, 40), p.P(80, 66)};
        p.c.FillPolygon(l, a);
        p.c.FillPolygon(r, a);
    } else if (look.accessory == "stripes") {
        for (float x : {40.0f, 58.0f, 76.0f, 92.0f}) {
            const std::array<Vec2, 2> stripe = {p.P(x, 72), p.P(x + 6, 90)};
            p.c.Polyline(stripe, p.R(5), a);
        }
    } else if (look.accessory == "mask") {
        p.c.FillRoundedRect(p.P(30, 86), p.P(104, 106), p.R(9), Color{a.r, a.g, a.b, 0.85f});
        // The mask band spans heights 86 to 106 and covers the eyes at 98, so they are drawn again
        // at the same place, smaller and with a violet pupil.
        p.c.Eyes(p.P(kCentre.x + 4, kCentre.y - 6), p.R(34), p.R(9), {0.35f, 0.1f}, Color{0.9f, 0.3f, 1, 1});
    }
}

// Any body name other than "frost" or "scratch" falls back to the ember body. The outline comes
// last so that it also encloses the accessory, and its width grows with the scale to keep the same
// proportion.
void DrawCharacter(PixelCanvas& c, float scale, const SkinLook& look) {
    const Pen p{c, scale};
    if (look.body == "frost") DrawFrostBody(p, look);
    else if (look.body == "scratch") DrawScratchBody(p, look);
    else DrawEmberBody(p, look);
    DrawAccessory(p, look);
    c.Outline(Darker(look.accent, 0.35f), 4 * scale);
}

// Canvas size and pixels per unit grow together, so the picture stays 1 unit wide and 1.25 high:
// scale 3 gives 384 x 480 at 384 per unit. The pivot, 56/160 = 0.35 up from the bottom, is the
// body's centre. The look is captured by value, so the recipe does not depend on the caller's
// object. Each scale needs its own key.
Sprite Drawn(const std::string& key, float scale, const SkinLook& look) {
    const int w = static_cast<int>(128 * scale), h = static_cast<int>(160 * scale);
    return SpriteCache::Get(SpriteRecipe{key, w, h, {0.5f, (160.0f - 104.0f) / 160.0f}, 128 * scale,
                                         [scale, look](PixelCanvas& c) { DrawCharacter(c, scale, look); }});
}

// Works on a copy, because the base clip is shared with the default hero, whose frames must not
// change. Length, looping, poses and events carry over; all frames give way to the one body
// picture.
engine::render::ClipPtr WithBody(const engine::render::ClipPtr& base, Sprite body) {
    auto clip = std::make_shared<engine::render::AnimationClip>(*base);
    clip->frames = {std::move(body)};
    return clip;
}

// Matches the clip's own name, not the state's, and returns the first hit. States without a clip
// are skipped, and null means no match.
engine::render::ClipPtr HeroClip(const char* name) {
    for (const auto& state : HeroAnimatorController()->states)
        if (state.clip && state.clip->name == name) return state.clip;
    return nullptr;
}

}  // namespace

// Exact, case-sensitive names. A body added to DrawCharacter has to be listed here too, or it will
// be reported as unknown.
bool IsKnownBody(const std::string& body) { return body == "ember" || body == "frost" || body == "scratch"; }

// "none" counts as known although it draws nothing. Keep the list in step with the branches of
// DrawAccessory.
bool IsKnownAccessory(const std::string& a) {
    return a == "none" || a == "bow" || a == "crown" || a == "scarf" || a == "horns" || a == "stripes" || a == "mask";
}

Sprite CharacterBodySprite(const std::string& skinName, const SkinLook& look) {
    return Drawn("hero.skin." + skinName, 1, look);
}

std::shared_ptr<engine::ui::UiSprite> CharacterPreviewUi(const std::string& skinName, const SkinLook& look) {
    return engine::ui::UiSprite::FromRenderSprite(Drawn("hero.preview." + skinName, 3, look));
}

std::shared_ptr<engine::ui::UiSprite> CharacterIconUi(const std::string& skinName, const SkinLook& look) {
    return engine::ui::UiSprite::FromRenderSprite(Drawn("hero.icon." + skinName, 1.25f, look));
}

std::shared_ptr<engine::ui::UiSprite> CharacterBackdropUi(const std::string& characterId, Color top, Color bottom) {
    const Sprite s = SpriteCache::Get(SpriteRecipe{"hero.backdrop." + characterId, 320, 320, {0.5f, 0.5f}, 100,
                                                   [top, bottom](PixelCanvas& c) {
                                                       // Radius 156 in a half width of 160 leaves a 4 pixel
                                                       // margin. The gradient starts 40 pixels above the
                                                       // middle, so the light seems to fall from above.
                                                       c.FillCircle({160, 160}, 156, Paint::Radial({160, 120}, 190, top, bottom));
                                                       c.StrokeCircle({160, 160}, 150, 6, Color{1, 1, 1, 0.25f});
                                                   }});
    return engine::ui::UiSprite::FromRenderSprite(s);
}

// Null when the hero's animator has no clip of that name, so callers must be ready for it; the run
// clip follows the same rule.
engine::render::ClipPtr CharacterIdleClip(const std::string& skinName, const SkinLook& look) {
    const auto base = HeroClip("Idle");
    return base ? WithBody(base, CharacterBodySprite(skinName, look)) : nullptr;
}

engine::render::ClipPtr CharacterRunClip(const std::string& skinName, const SkinLook& look) {
    const auto base = HeroClip("Run");
    return base ? WithBody(base, CharacterBodySprite(skinName, look)) : nullptr;
}

}  // namespace game::content
