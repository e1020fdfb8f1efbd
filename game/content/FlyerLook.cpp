/*
 * Paints the wasp and the gnat from the numbers in a FlyerStyle and builds their animation
 * controllers, the look of their shots and the stinger's sound. FlyerAnimator asks Frame for
 * pictures by name; Frame looks in the sprite cache first and lets Draw paint what is missing, so
 * clips that name the same picture share it. Styles and controllers are built on first use and
 * kept in function-local statics. The style's name is part of the key in both caches, so two
 * different styles must not share a name.
 */
#include "game/content/FlyerLook.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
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

// Sizes the drawing and also sets the sprite's scale, so world units survive the round trip: a
// length of 0.78 is laid out over 78 pixels and shows as 0.78 units.
constexpr float kPixelsPerUnit = 100;
// How far below the body its shadow falls, in body lengths: the height it flies at.
constexpr float kShadowDrop = 0.45f;

// Alpha is left alone, so the rim of a wing stays as see-through as the wing itself.
Color Darker(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// flap 0 (wings raised, narrow from above) .. 1 (spread flat); lunge 0..1 at the shot.
void Draw(PixelCanvas& c, const FlyerStyle& s, float flap, float lunge) {
    const float L = s.length * kPixelsPerUnit, W = s.width * kPixelsPerUnit;
    // The body sits at 0.4 of the height to leave room for the shadow below. Frame's pivot of 0.6
    // is the same point measured from the bottom, so change the two together. A full lunge slides
    // the body forward by 6% of its length, about 4.7 pixels for the wasp, while the pivot stays
    // put.
    const Vec2 centre{c.Width() * 0.5f + lunge * L * 0.06f, c.Height() * 0.4f};
    const Vec2 abdomen{centre.x - L * 0.2f, centre.y};
    const Vec2 thorax{centre.x + L * 0.1f, centre.y};
    const Vec2 headAt{centre.x + L * 0.32f, centre.y};

    // Wings first, so the body covers their roots.
    const float span = s.wingSpan * L;
    for (int side = -1; side <= 1; side += 2) {
        for (int pair = 0; pair < 2; ++pair) {
            // Spreading the wings swings the front pair from 60 to 40 degrees and the rear pair
            // from 110 to 90. The sign of `side` mirrors them across the body.
            const float sweep = (pair == 0 ? 60.0f : 110.0f) - flap * 20.0f;
            const Vec2 dir = engine::math::Rotate({1, 0}, static_cast<float>(side) * sweep);
            // Raised wings are foreshortened: the last factor grows from 0.55 at flap 0 to 1 at
            // flap 1. The wasp's front wing is 78 * 0.9 * 0.62, about 43.5 pixels, when flat and
            // about 26 at flap 0.1.
            const float len = span * (pair == 0 ? 0.62f : 0.48f) * (0.55f + 0.45f * flap);
            const Vec2 mid = thorax + dir * (len * 0.5f);
            const float angle = std::atan2(dir.y, dir.x) * engine::math::Rad2Deg;
            c.FillEllipse(mid, {len * 0.5f, W * (pair == 0 ? 0.28f : 0.22f)}, s.wings, angle);
            c.StrokeEllipse(mid, {len * 0.5f, W * (pair == 0 ? 0.28f : 0.22f)}, 1.5f, Darker(s.wings, 0.6f), angle);
        }
    }

    if (s.stinger) {
        // The abdomen, painted next, reaches 0.27 L back from its centre, so it hides the
        // stinger's base at 0.25 L and leaves the tip at 0.42 L showing.
        const Vec2 tip{abdomen.x - L * 0.42f, abdomen.y};
        const Vec2 pts[3] = {{abdomen.x - L * 0.25f, abdomen.y - W * 0.08f}, tip, {abdomen.x - L * 0.25f, abdomen.y + W * 0.08f}};
        c.FillPolygon(pts, Darker(s.bands, 0.9f));
    }
    c.FillEllipse(abdomen, {L * 0.27f, W * 0.42f},
                  Paint::Radial({abdomen.x + L * 0.05f, abdomen.y - W * 0.15f}, W * 0.6f, s.body, s.bodyShade));
    for (int i = 0; i < s.bandCount; ++i) {
        const float x = abdomen.x - L * 0.16f + static_cast<float>(i) * L * 0.12f;
        // Half the height of an ellipse at this x, so a stripe ends just inside the abdomen. The
        // first stripe lies 0.16 L behind the centre and gets about 0.32 W. A fifth would lie
        // beyond the 0.27 L end; the max then keeps the square root from a negative number.
        const float h = W * 0.4f * std::sqrt(std::max(0.0f, 1 - std::pow((x - abdomen.x) / (L * 0.27f), 2.0f)));
        c.Line({x, abdomen.y - h}, {x, abdomen.y + h}, std::max(3.0f, L * 0.05f), s.bands);
    }
    c.FillEllipse(thorax, {L * 0.12f, W * 0.3f}, Paint::Radial({thorax.x, thorax.y - W * 0.1f}, W * 0.35f, s.body, s.bodyShade));
    c.FillCircle(headAt, W * 0.26f, Paint::Radial({headAt.x, headAt.y - W * 0.08f}, W * 0.3f, s.head, Darker(s.head, 0.65f)));
    c.Eyes({headAt.x + W * 0.08f, headAt.y}, W * 0.26f, std::max(2.5f, W * 0.1f), {0.7f, 0}, {0.05f, 0.05f, 0.06f, 1}, s.eyes);
    c.FillEllipse({abdomen.x, abdomen.y - W * 0.22f}, {L * 0.1f, W * 0.06f}, Color{1, 1, 1, 0.35f});

    // The outline comes before the shadow, so that the insect gets a rim and its shadow does not.
    c.Outline({0.07f, 0.05f, 0.04f, 1}, std::max(2.0f, W * 0.05f));
    c.DropShadow({4, L * kShadowDrop}, 7, {0, 0, 0, 0.28f});
}

engine::render::Sprite Frame(const FlyerStyle& s, const char* kind, int index, float flap, float lunge) {
    char buf[64];
    std::snprintf(buf, sizeof buf, ".%s%d", kind, index);
    // The key, such as "Wasp.flap0", leaves out flap and lunge. A given kind and index must
    // therefore come with the same two values at every call, or the first picture painted wins.
    const std::string name = s.name + buf;
    if (engine::render::Sprite cached = engine::render::SpriteCache::Find(name)) return cached;
    const float L = s.length * kPixelsPerUnit;
    // Room for both wings at full spread plus a fixed border: the wasp gets ceil(78 * 2.37) + 16 =
    // 201 pixels, and 35 more in height for the shadow. Longer wings or a bigger kShadowDrop
    // enlarge the canvas by themselves.
    const int size = static_cast<int>(std::ceil(L * (1.2f + s.wingSpan * 1.3f))) + 16;
    // The pivot sits on the body, above the shadow.
    const float pivotY = 0.6f;
    engine::render::Sprite sprite = engine::render::Sprite::Painted(
        name, size, size + static_cast<int>(L * kShadowDrop), [s, flap, lunge](PixelCanvas& c) { Draw(c, s, flap, lunge); },
        {0.5f, pivotY}, kPixelsPerUnit);
    engine::render::SpriteCache::Add(name, sprite);
    return sprite;
}

// Makes an object that has the recipe's name and a single sprite renderer, sorted at
// kOverlayEffectOrder so that shots pass over the creatures.
engine::SceneObject* BuildShotLook(engine::Engine& e, const engine::render::SpriteRecipe& recipe) {
    auto* o = e.CreateObject(recipe.name);
    auto* sr = o->AddComponent<engine::render::SpriteRenderer>(engine::render::SpriteCache::Get(recipe));
    sr->SetSortingOrder(kOverlayEffectOrder);
    return o;
}
}  // namespace

const FlyerStyle& WaspStyle() {
    // Built once, on the first call; the returned reference stays valid for the rest of the run.
    static const FlyerStyle style = [] {
        FlyerStyle s;
        s.name = "Wasp";
        s.length = 0.78f;
        s.width = 0.42f;
        s.wingSpan = 0.9f;
        s.body = {1, 0.84f, 0.12f, 1};
        s.bodyShade = {0.85f, 0.55f, 0.05f, 1};
        s.bands = {0.1f, 0.08f, 0.06f, 1};
        s.head = {0.95f, 0.75f, 0.1f, 1};
        s.eyes = {0.25f, 0.2f, 0.15f, 1};
        s.wings = {0.85f, 0.93f, 1, 0.45f};
        s.bandCount = 3;
        s.stinger = true;
        s.flapSeconds = 0.09f;
        s.hoverLift = 0.1f;
        s.hoverSeconds = 1.1f;
        s.attackSeconds = 0.5f;
        s.shotTime = 0.3f;
        return s;
    }();
    return style;
}

const FlyerStyle& GnatStyle() {
    static const FlyerStyle style = [] {
        FlyerStyle s;
        s.name = "Gnat";
        s.length = 0.42f;
        s.width = 0.26f;
        s.wingSpan = 1.25f;
        s.body = {0.45f, 0.5f, 0.3f, 1};
        s.bodyShade = {0.2f, 0.24f, 0.14f, 1};
        s.bands = {0.15f, 0.17f, 0.1f, 1};
        s.head = {0.3f, 0.32f, 0.22f, 1};
        s.eyes = {1, 0.25f, 0.2f, 1};
        s.wings = {0.9f, 0.95f, 0.9f, 0.4f};
        s.bandCount = 0;
        s.flapSeconds = 0.05f;
        s.hoverLift = 0.05f;
        s.hoverSeconds = 0.35f;
        s.attackSeconds = 0.3f;
        s.shotTime = 0.15f;
        return s;
    }();
    return style;
}

std::shared_ptr<const engine::render::AnimatorController> FlyerAnimator(const FlyerStyle& style) {
    using namespace engine::render;
    // Keyed by name alone: a later call with the same name gets the first controller back, even if
    // its other numbers differ.
    static std::map<std::string, std::shared_ptr<const AnimatorController>> built;
    if (auto it = built.find(style.name); it != built.end()) return it->second;

    // Wing beats and the hover bob run in every state: a flyer never lands.
    auto beating = [&](const char* name, float length, float bobCycles) {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = name;
        clip->length = length;
        // One picture per flapSeconds, and at least one so the clip is never empty. The wasp's
        // hover of 1.1 seconds at 0.09 gives 12 pictures, alternating raised and flat.
        const int beats = std::max(1, static_cast<int>(std::lround(length / style.flapSeconds)));
        for (int i = 0; i < beats; ++i) clip->frames.push_back(Frame(style, "flap", i % 2, i % 2 == 0 ? 0.1f : 1.0f, 0));
        clip->poses = {{ProceduralPose::Kind::Bob, style.hoverLift, bobCycles, 0}};
        return clip;
    };
    auto idle = beating("Idle", style.hoverSeconds, 1);
    auto run = beating("Run", style.hoverSeconds, 1);
    // Each call of `beating` makes a new clip, so this extra pose does not reach Idle.
    run->poses.push_back({ProceduralPose::Kind::Swing, 6, 1, 0.25f});  // banking as it flies

    auto attack = std::make_shared<AnimationClip>();
    attack->name = "Attack";
    attack->length = style.attackSeconds;
    attack->loop = false;
    // The event should fall on the "shot" picture. With four pictures spread evenly, the wasp's
    // 0.3 of 0.5 seconds lands at 2.4 and the gnat's 0.15 of 0.3 at 2.0, both in the third. Check
    // this when changing either time.
    attack->frames = {Frame(style, "flap", 0, 0.1f, 0), Frame(style, "aim", 0, 0.6f, 0.3f), Frame(style, "shot", 0, 1, 1),
                      Frame(style, "flap", 1, 1, 0)};
    attack->poses = {{ProceduralPose::Kind::Squash, 0.1f, 1, 0}};
    attack->events = {{style.shotTime, "Shoot"}};

    auto controller = std::make_shared<AnimatorController>();
    controller->name = style.name;
    controller->parameters = {{"IsRunning", AnimatorParameterType::Bool, false},
                              {"AttackTrigger", AnimatorParameterType::Trigger, false}};
    controller->states = {{"Idle", idle, 1}, {"Run", run, 1}, {"Attack", attack, 1}};
    controller->defaultState = "Idle";
    // The trigger interrupts whichever state is playing. Attack leaves on its exit time with no
    // condition and goes to Idle, from where a flyer that is still running moves on to Run.
    controller->transitions = {
        {AnimatorTransition::kAnyState, "Attack", {{"AttackTrigger", true}}, std::nullopt, false},
        {"Idle", "Run", {{"IsRunning", true}}, std::nullopt, false},
        {"Run", "Idle", {{"IsRunning", false}}, std::nullopt, false},
        {"Attack", "Idle", {}, 1.0f, false},
    };
    built[style.name] = controller;
    return controller;
}

engine::SceneObject* BuildStingerLook(engine::Engine& e) {
    // The dart is 48 pixels long with its point at x = 52, so it faces +x like the flyers. At 100
    // pixels per unit the whole picture is 0.56 by 0.22 units.
    return BuildShotLook(e, {"WaspStinger", 56, 22, {0.5f, 0.5f}, 100, [](PixelCanvas& c) {
                                 const Vec2 dart[4] = {{52, 11}, {20, 4}, {4, 11}, {20, 18}};
                                 c.FillPolygon(dart, Paint::Linear({4, 11}, {52, 11}, {0.9f, 0.25f, 0.1f, 0.9f}, {1, 0.55f, 0.2f, 1}));
                                 c.FillEllipse({34, 11}, {12, 3}, Color{1, 1, 0.92f, 1});
                                 c.Outline({0.35f, 0.05f, 0.02f, 1}, 2);
                             }});
}

engine::SceneObject* BuildPelletLook(engine::Engine& e) {
    return BuildShotLook(e, {"GnatPellet", 26, 26, {0.5f, 0.5f}, 100, [](PixelCanvas& c) {
                                 c.FillCircle({13, 13}, 9, Paint::Radial({13, 13}, 9, {1, 0.97f, 0.9f, 1}, {1, 0.35f, 0.12f, 1}));
                                 c.Outline({0.35f, 0.05f, 0.02f, 1}, 2);
                             }});
}

const engine::audio::AudioClip* StingerShotClip() {
    auto* audio = engine::audio::AudioSystem::Current();
    // Without an audio system the result is null, so callers have to allow for a missing clip.
    if (!audio) return nullptr;
    engine::audio::ClipRecipe r;
    r.wave = engine::audio::Waveform::Square;
    r.frequency = 900;
    r.frequencyEnd = 420;
    r.duration = 0.09f;
    r.attack = 0.004f;
    r.decay = 0.04f;
    r.sustain = 0.25f;
    r.release = 0.03f;
    r.volume = 0.16f;
    r.seed = 31;
    return audio->Synthesize("shot.stinger", r);
}

}  // namespace game::content
