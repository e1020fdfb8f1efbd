/*
 * Paints top-view insects from a style and builds the animator that plays them. InsectAnimator
 * asks for named frames, InsectFrame wraps each in a sprite that is painted later by Draw, and
 * SpriteCache keeps them for reuse. Finished controllers are also kept by style name in the
 * running engine, so styles with different looks must have different names.
 */
#include "game/content/InsectLook.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "engine/core/Engine.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteCache.h"

namespace game::content {
namespace {
using engine::Color;
using engine::Vec2;
using engine::render::Paint;
using engine::render::PixelCanvas;

constexpr float kPixelsPerUnit = 100;

Color Darker(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// The insect faces +x. Leg phase runs through one gait cycle from 0 to 1, bite closes the jaws
// from 0 to 1, and lunge pushes the body and, a little further, the head forward. Legs and horns
// come first so that the body covers their roots.
void Draw(PixelCanvas& c, const InsectStyle& s, float legPhase, float bite, float lunge) {
    const float L = s.length * kPixelsPerUnit, W = s.width * kPixelsPerUnit;
    const Vec2 centre{c.Width() * 0.5f - L * 0.05f + lunge * L * 0.08f, c.Height() * 0.5f};
    const Vec2 abdomen{centre.x - L * 0.12f, centre.y};
    const Vec2 thorax{centre.x + L * 0.2f, centre.y};
    const Vec2 headAt{centre.x + L * 0.36f + lunge * L * 0.05f, centre.y};
    const float legW = std::max(2.0f, W * 0.07f);

    // Legs: tripod gait, the front and back of one side with the middle of the other.
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 3; ++i) {
            const float baseX = centre.x + L * (0.18f - 0.16f * static_cast<float>(i));
            const Vec2 root{baseX, centre.y + side * W * 0.25f};
            const int group = (i + (side > 0 ? 1 : 0)) % 2;
            // The two groups are half a cycle apart: at phase 0.25 one swings by +legSwing and the
            // other by -legSwing, while at phase 0 both stand at rest, as the idle and attack
            // frames need.
            const float swing = std::sin((legPhase + group * 0.5f) * 2 * engine::math::Pi) * s.legSwing;
            // Without swing, the front, middle and rear legs stand at 60, 90 and 120 degrees from
            // the facing direction.
            const float spreadAngle = side * (90 + (1 - static_cast<float>(i)) * -30) + swing * side;
            const Vec2 dir = engine::math::Rotate({1, 0}, -spreadAngle);
            const float len = W * s.legLength;
            const Vec2 knee = root + Vec2{dir.x, dir.y * 1.0f} * len * 0.55f;
            const Vec2 foot = knee + engine::math::Rotate(dir, side * (i == 2 ? 25.0f : -25.0f)) * len * 0.55f;
            const Vec2 pts[3] = {root, knee, foot};
            c.Polyline(pts, legW, s.legs);
        }
    }

    // Horns or mandibles at the head, open before the bite.
    const float jaw = (1 - bite) * 28 + 6;
    // Horn length is a fraction of the body length; zero gives short mandibles of a tenth of it
    // instead.
    const float hornLen = (s.hornLength > 0 ? s.hornLength * L : L * 0.1f);
    for (int side = -1; side <= 1; side += 2) {
        const Vec2 root{headAt.x + W * 0.1f, headAt.y + side * W * 0.08f};
        // The jaw opens to 34 degrees at bite 0 and closes to 6 at bite 1.
        const Vec2 dir = engine::math::Rotate({1, 0}, static_cast<float>(side) * jaw);
        const Vec2 mid = root + dir * hornLen * 0.6f;
        const Vec2 tip = mid + engine::math::Rotate(dir, -side * (20 + 35 * bite)) * hornLen * 0.5f;
        const Vec2 pts[3] = {root, mid, tip};
        c.Polyline(pts, s.hornLength > 0 ? std::max(3.0f, W * 0.09f) : legW, Darker(s.head, 0.8f));
        if (s.hornLength > 0) c.FillCircle(mid, W * 0.04f, Darker(s.head, 0.8f));
    }

    // Body.
    c.FillEllipse(abdomen, {L * 0.3f, W * 0.5f},
                  Paint::Radial({abdomen.x + L * 0.06f, abdomen.y - W * 0.18f}, W * 0.6f, s.shell, s.shellShade));
    c.FillEllipse(thorax, {L * 0.12f, W * 0.33f}, Paint::Radial({thorax.x, thorax.y - W * 0.1f}, W * 0.4f, s.shell, s.shellShade));
    c.FillCircle(headAt, W * 0.2f, Paint::Radial({headAt.x + 2, headAt.y - W * 0.06f}, W * 0.25f, s.head, Darker(s.head, 0.7f)));
    if (s.seam) c.Line({abdomen.x - L * 0.27f, abdomen.y}, {thorax.x - L * 0.08f, thorax.y}, std::max(1.5f, W * 0.03f), Darker(s.shellShade, 0.6f));
    for (int i = 0; i < s.spots; ++i) {
        // Spots come in pairs, one on each side, spread evenly along the abdomen. Three spots make
        // two columns, at 0.25, 0.25 and 0.75; with none the loop doesn't run, so the zero divisor
        // is never reached.
        const float t = (static_cast<float>(i / 2) + 0.5f) / static_cast<float>((s.spots + 1) / 2);
        const float side = (i % 2 == 0) ? -1.0f : 1.0f;
        c.FillCircle({abdomen.x - L * 0.2f + t * L * 0.35f, abdomen.y + side * W * 0.22f}, W * 0.07f, Darker(s.shellShade, 0.45f));
    }
    // A highlight: the light comes from the top left.
    c.FillEllipse({abdomen.x - L * 0.05f, abdomen.y - W * 0.26f}, {L * 0.12f, W * 0.06f}, Color{1, 1, 1, 0.35f}, -10);
    c.Eyes({headAt.x + W * 0.07f, headAt.y}, W * 0.2f, std::max(2.0f, W * 0.055f), {0.6f, 0}, {0.05f, 0.05f, 0.06f, 1}, s.eyes);

    // The outline traces what is already painted, so it follows the last shape, and the shadow
    // follows the outline.
    c.Outline(s.outline, std::max(2.0f, W * 0.04f));
    c.DropShadow({3, 6}, 5, {0, 0, 0, 0.35f});
}

// Gives keys such as "IceMite.run2".
std::string FrameName(const InsectStyle& s, const char* kind, int index) {
    char buf[64];
    std::snprintf(buf, sizeof buf, ".%s%d", kind, index);
    return s.name + buf;
}
}  // namespace

engine::render::Sprite InsectFrame(const InsectStyle& style, float legPhase, float bite, float lunge) {
    // The caller names the frame; this makes an uncached picture, painted when first read.
    const float L = style.length * kPixelsPerUnit, W = style.width * kPixelsPerUnit;
    // Takes the larger of body with horns and width with legs, plus 16 pixels for outline and
    // shadow. A length of 46, width of 38, leg length of 0.7 and no horns give 59.8 and 80.56,
    // hence 97 pixels.
    const int size = static_cast<int>(std::ceil(std::max(L * (1 + style.hornLength) * 1.3f, W * (1 + style.legLength * 1.6f)) + 16));
    // The style is captured by copy because painting happens later, when the caller's reference
    // may be gone.
    return engine::render::Sprite::Painted(
        style.name, size, size, [style, legPhase, bite, lunge](PixelCanvas& c) { Draw(c, style, legPhase, bite, lunge); },
        {0.5f, 0.5f}, kPixelsPerUnit);
}

std::shared_ptr<const engine::render::AnimatorController> InsectAnimator(const InsectStyle& style) {
    using namespace engine::render;
    // Looks are shared by every enemy of a kind: the engine keeps one machine per kind, next to
    // the frames it draws.
    struct Machines {
        std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> byKind;
    };
    engine::Engine* e = engine::Engine::Instance();
    // Without an engine there is nowhere to keep controllers, so each call builds a new one.
    auto* built = e ? &e->Owned<Machines>().byKind : nullptr;
    if (built)
        if (auto it = built->find(style.name); it != built->end()) return it->second;

    auto frame = [&](const char* kind, int index, float leg, float bite, float lunge) {
        const std::string name = FrameName(style, kind, index);
        // Looks before building, so frames already in the cache are reused.
        if (Sprite cached = SpriteCache::Find(name)) return cached;
        Sprite s = InsectFrame(style, leg, bite, lunge);
        SpriteCache::Add(name, s);
        return s;
    };

    auto idle = std::make_shared<AnimationClip>();
    idle->name = "Idle";
    idle->length = 1.2f;
    idle->frames = {frame("idle", 0, 0, 0.4f, 0)};
    idle->poses = {{ProceduralPose::Kind::Squash, 0.03f, 1, 0}};

    auto run = std::make_shared<AnimationClip>();
    run->name = "Run";
    run->length = style.runSeconds;
    // Four quarter phases, 0 to 0.75; phase 1 would repeat the first frame and make the loop
    // stutter.
    for (int i = 0; i < 4; ++i) run->frames.push_back(frame("run", i, static_cast<float>(i) / 4, 0.4f, 0));
    run->poses = {{ProceduralPose::Kind::Bob, style.length * 0.03f, 2, 0}};

    auto attack = std::make_shared<AnimationClip>();
    attack->name = "Attack";
    attack->length = style.attackSeconds;
    attack->loop = false;
    // Jaws open, lean in, snap shut at full lunge, then draw back halfway.
    attack->frames = {frame("attack", 0, 0, 0, 0), frame("attack", 1, 0, 0, 0.4f), frame("attack", 2, 0, 1, 1),
                      frame("attack", 3, 0, 0.6f, 0.3f)};
    attack->poses = {{ProceduralPose::Kind::Squash, 0.08f, 1, 0}};
    // The hit time should lie within attackSeconds, since this clip plays once and ends there.
    attack->events = {{style.hitTime, "OnAttack"}};

    auto controller = std::make_shared<AnimatorController>();
    controller->name = style.name;
    controller->parameters = {{"IsRunning", AnimatorParameterType::Bool, false},
                              {"AttackTrigger", AnimatorParameterType::Trigger, false}};
    controller->states = {{"Idle", idle, 1}, {"Run", run, 1}, {"Attack", attack, 1}};
    controller->defaultState = "Idle";
    // The trigger starts an attack from any state. An attack ends by playing to its end, not by a
    // condition, and goes to Idle, from where a set IsRunning leads on to Run.
    controller->transitions = {
        {AnimatorTransition::kAnyState, "Attack", {{"AttackTrigger", true}}, std::nullopt, false},
        {"Idle", "Run", {{"IsRunning", true}}, std::nullopt, false},
        {"Run", "Idle", {{"IsRunning", false}}, std::nullopt, false},
        {"Attack", "Idle", {}, 1.0f, false},
    };
    if (built) (*built)[style.name] = controller;
    return controller;
}

}  // namespace game::content
