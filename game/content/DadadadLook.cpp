/*
 * Paints a grub-like boss and its tentacles in code, joins the frames into animation machines, and
 * builds the water effects and sounds that go with them. A Pose describes one body frame, DrawGrub
 * paints it, BodyFrame fetches it by name, and the machine builders string such frames into clips.
 * Each state is entered by a trigger, so the code that drives the boss decides what plays, while
 * named events inside the clips mark moments such as the damage. The effect builders return a new
 * object and leave its placing to the caller.
 */
#include "game/content/DadadadLook.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/BossLookKit.h"
#include "game/content/EnemyEffects.h"

namespace game::content {
namespace {
using engine::Color;
using engine::Vec2;
using namespace engine::render;

// Body, tentacles, hole and streak share this scale, so their sizes agree: the 280 by 400 body
// canvas covers 2.8 by 4 units.
constexpr float kPixelsPerUnit = 100;
constexpr Color kOutline{0.2f, 0.12f, 0.15f, 1};
constexpr Color kSkinLight{0.99f, 0.95f, 0.88f, 1};
constexpr Color kSkinShade{0.83f, 0.7f, 0.7f, 1};
constexpr Color kCrease{0.66f, 0.5f, 0.5f, 0.8f};
constexpr Color kMaw{0.32f, 0.04f, 0.08f, 1};
constexpr Color kWater{0.55f, 0.88f, 1, 1};
constexpr Color kFoam{0.92f, 0.98f, 1, 1};

// The body canvas: the hole's middle sits kBase pixels above the bottom edge.
constexpr int kBodyW = 280, kBodyH = 400;
// It also sets the sprite's pivot, so the object's position is the middle of the hole. The 52
// pixels below leave room for the lowest segment, the foam ring and the underside of the bubble.
constexpr float kBase = 52;

// The defaults are the resting pose at full height, so a frame names only what differs. Those
// lists name the fields in the order declared here, which the language demands; moving a field can
// stop them from compiling.
struct Pose {
    float rise = 1;       // 0..1 of the full height out of the hole
    float lean = 0;       // pixels the head sways sideways (+ right)
    float mouth = 0;      // 0 shut .. 1 wide open
    bool puffed = false;  // cheeks full of water before a spray
    bool shield = false;  // curled up behind its bubble
    bool eyesShut = false;
};

// Paints from back to front in canvas pixels, where y grows downwards: body segments, head, face,
// outline, then water and bubble.
void DrawGrub(PixelCanvas& c, const Pose& p) {
    const Vec2 base{kBodyW * 0.5f, kBodyH - kBase};
    const float headR = p.puffed ? 62.0f : 54.0f;
    // The head's radius is taken off the height, so at full rise the top of the head, not its
    // centre, reaches kDadadadHeight. Puffing the cheeks thus lowers the centre by 8 pixels and
    // leaves the top where it was. The maximum keeps a tiny rise from putting the head below the
    // water.
    const float reach = std::max(p.rise * (kDadadadHeight * kPixelsPerUnit - headR), 0.0f);
    const Vec2 head{base.x + p.lean, base.y - reach};
    // Segments from the water up, each overlapping the one below: only their lower creases show.
    constexpr int kSegments = 8;
    for (int i = 0; i < kSegments; ++i) {
        const float t = static_cast<float>(i) / (kSegments - 1);
        // Squaring t bends the body like a stalk: the foot stays in the hole, and with a lean of
        // 12 the point half way up moves only 3 pixels. The last segment, at t = 1, ends up behind
        // the head.
        const Vec2 at{base.x + p.lean * t * t, base.y - reach * t};
        const Vec2 radii{58 - 10 * t, 26};
        const Paint skin = Paint::Linear({at.x - radii.x, at.y}, {at.x + radii.x, at.y}, kSkinShade, kSkinLight);
        c.FillEllipse(at, radii, skin);
        c.StrokeEllipse(at, radii, 4, kCrease);
    }
    // Head, lit from the upper right.
    c.FillCircle(head, headR, Paint::Radial(head + Vec2{16, -18}, headR * 1.5f, kSkinLight, kSkinShade));
    if (p.puffed) {
        // The cheeks reach about 3 pixels beyond the enlarged head, which makes them show in the
        // silhouette.
        c.FillCircle(head + Vec2{-40, 10}, 24, Paint::Radial(head + Vec2{-36, 4}, 26, kSkinLight, kSkinShade));
        c.FillCircle(head + Vec2{40, 10}, 24, Paint::Radial(head + Vec2{44, 4}, 26, kSkinLight, kSkinShade));
    }
    // Pink feelers.
    const Color feeler{0.96f, 0.58f, 0.66f, 1};
    // The feelers start inside the head's edge, so no gap opens between them when the radius
    // changes.
    c.Line(head + Vec2{-20, -headR + 8}, head + Vec2{-38, -headR - 26}, 7, feeler);
    c.Line(head + Vec2{20, -headR + 8}, head + Vec2{38, -headR - 26}, 7, feeler);
    c.FillCircle(head + Vec2{-38, -headR - 26}, 8, feeler);
    c.FillCircle(head + Vec2{38, -headR - 26}, 8, feeler);
    // Eyes: small and beady, or shut tight behind the shield.
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 eye = head + Vec2{side * 24, -20};
        if (p.eyesShut) {
            c.Line(eye + Vec2{-9, 0}, eye + Vec2{9, 2}, 5, kOutline);
        } else {
            c.FillCircle(eye, 11, Color{0.08f, 0.05f, 0.08f, 1});
            c.FillCircle(eye + Vec2{3, -4}, 4, Color::White());
        }
    }
    // The round maw with its ring of teeth.
    if (p.mouth > 0.05f) {
        const Vec2 m = head + Vec2{0, 16};
        // Fully open, the maw measures 40 by 29 pixels from its centre; at 0.1 it is 13 by 7.4.
        const Vec2 r{10 + 30 * p.mouth, 5 + 24 * p.mouth};
        c.FillEllipse(m, r, Paint::Radial(m, r.x, Color{0.75f, 0.12f, 0.16f, 1}, kMaw));
        // A maw that is barely open has no room for teeth 10 pixels wide, so they appear only
        // above this value.
        if (p.mouth > 0.3f) {
            constexpr int kTeeth = 10;
            for (int i = 0; i < kTeeth; ++i) {
                const float a = 6.2832f * static_cast<float>(i) / kTeeth;
                const Vec2 rim{m.x + std::cos(a) * r.x, m.y + std::sin(a) * r.y};
                const Vec2 tip{m.x + std::cos(a) * r.x * 0.62f, m.y + std::sin(a) * r.y * 0.62f};
                // This vector runs along the rim at a right angle to the tooth's direction. It
                // gives the tooth a base 10 pixels wide, while the tip points inwards to 62
                // percent of the radius.
                const Vec2 side{-std::sin(a) * 5, std::cos(a) * 5};
                const Vec2 tooth[3] = {rim + side, rim - side, tip};
                c.FillPolygon(tooth, Color{1, 0.98f, 0.92f, 1});
            }
        }
    } else {
        c.Line(head + Vec2{-16, 18}, head + Vec2{16, 18}, 5, kMaw);
    }
    if (p.puffed) {
        for (int i = 0; i < 3; ++i)
            c.FillCircle(head + Vec2{-14.0f + 14.0f * static_cast<float>(i), 40.0f + 6.0f * static_cast<float>(i % 2)}, 6,
                         kWater);
    }
    // The outline goes on before the foam and the bubble, so the grub gets a dark edge and the
    // water does not.
    c.Outline(kOutline, 5);
    // The water closing round it.
    c.StrokeEllipse(base, {78, 24}, 7, Color{kFoam.r, kFoam.g, kFoam.b, 0.85f});
    if (p.shield) {
        // The bubble reaches 42 pixels below the water line, or 45 with its stroke, which fits in
        // the 52 under the base. At the sides it keeps 25 pixels clear of the canvas.
        const Vec2 centre{base.x, base.y - 70};
        c.FillCircle(centre, 112, Paint::Radial(centre + Vec2{-30, -30}, 130, Color{0.8f, 0.97f, 1, 0.25f},
                                                Color{0.35f, 0.75f, 1, 0.45f}));
        c.StrokeCircle(centre, 112, 6, Color{0.85f, 0.98f, 1, 0.95f});
        c.FillEllipse(centre + Vec2{-52, -58}, {26, 12}, Color{1, 1, 1, 0.8f}, -40);
    }
}

// The name identifies the frame, so a new pose needs a new name; the same name is used again only
// with the same pose. The lambda holds its own copy of the pose, as the parameter is gone once
// this function returns.
Sprite BodyFrame(const std::string& name, Pose pose) {
    return SpriteCache::Get({"dadadad." + name, kBodyW, kBodyH, {0.5f, kBase / kBodyH}, kPixelsPerUnit,
                             [pose](PixelCanvas& c) { DrawGrub(c, pose); }});
}

// These four frames are shared by several clips. The first stays low with its eyes shut, and the
// second serves on the way up, on the way down and after a block.
Sprite Rise1() { return BodyFrame("rise1", {.rise = 0.25f, .eyesShut = true}); }
Sprite Rise2() { return BodyFrame("rise2", {.rise = 0.62f}); }
Sprite Idle0() { return BodyFrame("idle0", {}); }
Sprite Idle1() { return BodyFrame("idle1", {.lean = 12}); }

// A tentacle canvas: the root sits kRoot pixels above the bottom edge; it grows upwards.
constexpr int kTentacleW = 150, kTentacleH = 380;
constexpr float kRoot = 40;

// Builds the tentacle from 29 overlapping discs that shrink to 22 percent of the thickness at the
// tip. All three measures are in pixels, and the length must fit in the 340 above the root.
void DrawTentacle(PixelCanvas& c, float length, float curl, float thickness) {
    const Vec2 root{kTentacleW * 0.5f, kTentacleH - kRoot};
    const Color flesh{0.82f, 0.52f, 0.76f, 1};
    const Color fleshLight{0.95f, 0.72f, 0.88f, 1};
    constexpr int kSteps = 28;
    Vec2 last = root;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        // The tip curls to one side.
        const Vec2 at{root.x + curl * t * t * t, root.y - length * t};
        const float r = thickness * (1 - 0.78f * t);
        c.FillCircle(at, r, Paint::Linear({at.x - r, at.y}, {at.x + r, at.y}, flesh, fleshLight));
        last = at;
    }
    // Suckers along its inner side.
    for (int i = 2; i < kSteps - 2; i += 3) {
        const float t = static_cast<float>(i) / kSteps;
        // The offset is to the left whichever way the tip curls, at 0.45 of the local radius, so
        // the suckers stay on the flesh as it narrows.
        const Vec2 at{root.x + curl * t * t * t - thickness * (1 - 0.78f * t) * 0.45f, root.y - length * t};
        c.FillCircle(at, std::max(2.5f, 6 * (1 - t)), Color{1, 0.88f, 0.92f, 1});
    }
    (void)last;
    c.Outline(kOutline, 4);
    c.StrokeEllipse(root, {thickness * 1.5f, thickness * 0.5f}, 5, Color{kFoam.r, kFoam.g, kFoam.b, 0.85f});
}

// The length comes in world units and is converted here, while curl and thickness are already
// pixels. As with the body, each name must stand for one shape.
Sprite TentacleFrame(const char* name, float lengthUnits, float curl, float thickness) {
    return SpriteCache::Get({std::string("dadadad.tentacle.") + name, kTentacleW, kTentacleH, {0.5f, kRoot / kTentacleH},
                             kPixelsPerUnit, [=](PixelCanvas& c) { DrawTentacle(c, lengthUnits * kPixelsPerUnit, curl, thickness); }});
}

// Every state is entered by the trigger of its name, from any state: the phase controllers
// drive the animation step by step.
std::shared_ptr<AnimatorController> TriggerMachine(const char* name, std::vector<AnimatorState> states) {
    auto c = std::make_shared<AnimatorController>();
    c->name = name;
    for (const AnimatorState& s : states) {
        // The trigger takes the state's own name, so adding a state to the list is enough to make
        // it reachable, and renaming one changes what callers must fire.
        c->parameters.push_back({s.name, AnimatorParameterType::Trigger, false});
        c->transitions.push_back({AnimatorTransition::kAnyState, s.name, {{s.name, true}}, std::nullopt, true});
    }
    // The first state in the list is the one the machine starts in, so the list must not be empty.
    // The name has to be read before the next line moves the states away.
    c->defaultState = states.front().name;
    c->states = std::move(states);
    return c;
}

// The sway passes through the upright frame on both sides, left and right, so the loop closes
// without a jump.
std::shared_ptr<AnimationClip> IdleClip() {
    return MakeClip("Idle", 1.6f, true, {Idle0(), Idle1(), Idle0(), BodyFrame("idle2", {.lean = -12})},
                {{ProceduralPose::Kind::Squash, 0.025f, 1, 0}});
}

// Ends on the first idle frame, so a change to Idle continues from the same picture. Length and
// events are left to the caller because the machines rise at different speeds.
std::shared_ptr<AnimationClip> AppearClip(float length, std::vector<AnimationEvent> events = {}) {
    return MakeClip("Appear", length, false, {Rise1(), Rise2(), Idle0()}, {}, std::move(events));
}

// Plays the rise backwards and finishes at 5 percent of the height, almost under water.
std::shared_ptr<AnimationClip> DisappearClip(float length, std::vector<AnimationEvent> events = {}) {
    return MakeClip("Disappear", length, false, {Rise2(), Rise1(), BodyFrame("sunk", {.rise = 0.05f, .eyesShut = true})}, {},
                std::move(events));
}

engine::SceneObject* Effect(engine::Engine& e, const char* name) { return e.CreateObject(name); }

ParticleSystem* Splash(engine::SceneObject* o, Color colour, int count, float speed, float size, float life) {
    ParticleSystem* ps = AddParticleBurst(o, colour, count, speed, size, life);
    // Half a unit is close to the body's half-width of 58 pixels, so drops start from all round it
    // and not from one point.
    ps->shapeRadius = 0.5f;
    return ps;
}

}  // namespace

// The dark water is 86 by 40 pixels from its centre, wide enough to hold the 78 by 24 foam ring
// that the body frames draw round their foot.
Sprite DadadadHoleSprite() {
    return SpriteCache::Get({"dadadad.hole", 220, 120, {0.5f, 0.5f}, kPixelsPerUnit, [](PixelCanvas& c) {
        c.FillEllipse({110, 60}, {104, 52}, Color{0.3f, 0.24f, 0.18f, 1});  // the muddy rim
        c.FillEllipse({110, 64}, {86, 40}, Paint::Radial({110, 70}, 86, Color{0.03f, 0.1f, 0.14f, 1},
                                                         Color{0.08f, 0.22f, 0.28f, 1}));
        c.StrokeEllipse({110, 64}, {70, 30}, 3, Color{0.4f, 0.7f, 0.8f, 0.5f});
        c.Outline({0.12f, 0.09f, 0.07f, 1}, 3);
    }});
}

// This is also the frame that Idle begins with, so a renderer given it matches the animator's
// first picture.
Sprite DadadadBodySprite() { return Idle0(); }

// The biting machine has the longest list of states, since it alone can block. In the attack the
// rearing frame is listed twice to hold the threat longer, and the lunge goes to 1.04 of the
// height for a slight stretch. The event names must match what the receiving code listens for.
BossMachine DadadadBiteAnimator() {
    return CachedMachine("DadadadBite", []() -> BossMachine {
        // It rears back with its maw opening, then lunges: the sound as it starts forward, the
        // bite as the jaws close.
        auto attack = MakeClip("Attack", 0.8f, false,
                           {BodyFrame("rear", {.lean = -24, .mouth = 0.55f}), BodyFrame("rear", {.lean = -24, .mouth = 0.55f}),
                            BodyFrame("lunge", {.rise = 1.04f, .lean = 30, .mouth = 1}),
                            BodyFrame("snap", {.lean = 14, .mouth = 0.1f})},
                           {}, {{0.3f, "PlayAttackSound"}, {0.45f, "DealDamage"}});
        const Sprite curled = BodyFrame("block", {.rise = 0.34f, .shield = true, .eyesShut = true});
        // This clip loops, so the boss stays curled up until another trigger arrives.
        auto block = MakeClip("Block", 1.2f, true, {curled}, {{ProceduralPose::Kind::Squash, 0.04f, 1, 0}});
        // A single frame at 0.62 of the height bridges the step from the curled pose at 0.34 to
        // the full one.
        auto after = MakeClip("AfterBlock", 0.08f, false, {Rise2()});
        return TriggerMachine("DadadadBite", {{"Idle", IdleClip(), 1},
                                              {"Appear", AppearClip(0.5f), 1},
                                              {"Attack", attack, 1},
                                              {"Block", block, 1},
                                              {"AfterBlock", after, 1},
                                              {"Disappear", DisappearClip(0.4f), 1}});
    });
}

// The precast fills the cheeks as a warning, and the attack then loops until a trigger ends it, so
// the length of the spray is not fixed here. The attack clip carries no damage event, unlike the
// bite's.
BossMachine DadadadSprayAnimator() {
    return CachedMachine("DadadadSpray", []() -> BossMachine {
        auto precast = MakeClip("Precast", 0.5f, false,
                            {BodyFrame("puff0", {.lean = -8, .mouth = 0.15f}), BodyFrame("puff1", {.lean = -14, .puffed = true})},
                            {{ProceduralPose::Kind::Squash, 0.06f, 2, 0}}, {{0.05f, "SfxPrecast"}});
        auto attack = MakeClip("Attack", 0.5f, true, {BodyFrame("spray", {.mouth = 0.9f})}, {{ProceduralPose::Kind::Swing, 3, 2, 0}});
        return TriggerMachine("DadadadSpray", {{"Idle", IdleClip(), 1},
                                               {"Appear", AppearClip(0.45f), 1},
                                               {"Precast", precast, 1},
                                               {"Attack", attack, 1},
                                               {"Disappear", DisappearClip(0.22f), 1}});
    });
}

// This machine has no attack. It sinks and rises in 0.33 seconds each, and both clips raise their
// sound event at time 0, so the sound starts with the movement.
BossMachine DadadadHopAnimator() {
    return CachedMachine("DadadadHop", []() -> BossMachine {
        return TriggerMachine("DadadadHop", {{"Idle", IdleClip(), 1},
                                             {"Appear", AppearClip(0.33f, {{0, "SfxAppear"}}), 1},
                                             {"Disappear", DisappearClip(0.33f, {{0, "SfxDisappear"}}), 1}});
    });
}

// The tentacle only idles and strikes, so it has no triggers for appearing or disappearing. In the
// strike, the rear and slam frames are doubled to hold them, and the slam is drawn at
// kTentacleReach, so the picture follows that constant.
BossMachine TentacleAnimator() {
    return CachedMachine("Tentacle", []() -> BossMachine {
        auto idle = MakeClip("Idle", 1.2f, true,
                         {TentacleFrame("idle0", 0.8f, 22, 22), TentacleFrame("idle1", 0.9f, -18, 22)},
                         {{ProceduralPose::Kind::Swing, 6, 1, 0}});
        // It rears up tall, slams down along its streak, and draws back.
        auto attack = MakeClip("Attack", 0.83f, false,
                           {TentacleFrame("rear", 1.5f, -30, 30), TentacleFrame("rear", 1.5f, -30, 30),
                            TentacleFrame("slam", kTentacleReach, 12, 30), TentacleFrame("slam", kTentacleReach, 12, 30),
                            TentacleFrame("back", 2.0f, 26, 26)},
                           {}, {{0.38f, "DealDamage"}});
        return TriggerMachine("Tentacle", {{"Idle", idle, 1}, {"Attack", attack, 1}});
    });
}

// The pivot is 20 pixels above the lower end, so the mark stretches about 3.3 units forward from
// the object's position and turns about its root. The 20.0f matters: whole-number division would
// give 0.
Sprite TentacleStreakSprite() {
    return SpriteCache::Get({"dadadad.tentacleStreak", 90, 360, {0.5f, 20.0f / 360}, kPixelsPerUnit, [](PixelCanvas& c) {
        c.FillRoundedRect({15, 12}, {75, 345}, 28, Color{0.04f, 0.14f, 0.2f, 0.4f});
        c.StrokeRoundedRect({15, 12}, {75, 345}, 28, 3, Color{0.6f, 0.2f, 0.5f, 0.5f});
    }});
}

// The tile covers 2 by 1 units and is meant to repeat sideways. The bands run the full width and
// the streaks stop short of both ends, so no shape is cut at the join.
Sprite WaterBeamTile() {
    return SpriteCache::Get({"dadadad.beam", 128, 64, {0.5f, 0.5f}, 64, [](PixelCanvas& c) {
        c.FillRoundedRect({0, 4}, {128, 60}, 0, Paint::Linear({0, 4}, {0, 60}, Color{0.15f, 0.45f, 0.95f, 0.95f},
                                                             Color{0.15f, 0.45f, 0.95f, 0.95f}));
        c.FillRoundedRect({0, 14}, {128, 50}, 0, kWater);
        c.FillRoundedRect({0, 24}, {128, 40}, 0, kFoam);
        // Streaks that show the water rushing outwards as the tile scrolls.
        c.Line({8, 18}, {48, 18}, 4, kFoam);
        c.Line({70, 46}, {118, 46}, 4, kFoam);
        c.Line({40, 32}, {90, 32}, 3, Color{0.7f, 0.93f, 1, 1});
        // The dark edges are strips along the top and bottom; an outline round the whole tile
        // could also draw lines where two tiles meet.
        c.FillRoundedRect({0, 0}, {128, 4}, 0, Color{0.05f, 0.15f, 0.45f, 1});
        c.FillRoundedRect({0, 60}, {128, 64}, 0, Color{0.05f, 0.15f, 0.45f, 1});
    }});
}

engine::SceneObject* BuildDadadadBubbles(engine::Engine& e) {
    auto* o = Effect(e, "DadadadBubbles");
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->looping = true;
    // With a life of 0.9 seconds, this rate keeps 4 or 5 bubbles alive, well under the limit of
    // 12.
    ps->emissionRate = 5;
    ps->startColor = {0.85f, 0.97f, 1, 0.8f};
    ps->startSpeed = 0.25f;
    ps->startSize = 0.16f;
    ps->sizeVariation = 0.5f;
    ps->startLifetime = 0.9f;
    ps->endSizeFactor = 1.6f;
    ps->endAlphaFactor = 0;
    ps->shapeRadius = 0.45f;
    // In world space, bubbles already born stay behind when the object moves, so a moving source
    // leaves a trail.
    ps->simulationSpace = ParticleSystem::Space::World;
    ps->SetMaxParticles(12);
    ps->SetSortingOrder(kGroundEffectOrder + 1);
    return o;
}

engine::SceneObject* BuildDadadadBeamEffect(engine::Engine& e) {
    auto* o = Effect(e, "DadadadBeamEffect");
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->looping = true;
    // About 14 drops are alive at once at this rate and life, so the limit of 24 is not what thins
    // the spray.
    ps->emissionRate = 40;
    ps->startColor = kFoam;
    ps->startSpeed = 2.5f;
    ps->speedVariation = 0.6f;
    ps->startSize = 0.3f;
    ps->sizeVariation = 0.5f;
    ps->startLifetime = 0.35f;
    ps->endSizeFactor = 0.3f;
    ps->endAlphaFactor = 0;
    ps->shapeRadius = 0.35f;
    ps->simulationSpace = ParticleSystem::Space::World;
    ps->SetMaxParticles(24);
    ps->SetSortingOrder(kOverlayEffectOrder + 2);
    return o;
}

// Two bursts overlap: small, fast foam that flies about 4 units, and larger, slower water that
// stays nearer.
engine::SceneObject* BuildDadadadPhaseChange(engine::Engine& e) {
    auto* o = Effect(e, "DadadadPhaseChange");
    AddVoice(o, DadadadSoundClips().roar, 1.15f);
    Splash(o, kFoam, 40, 6, 0.35f, 0.7f);
    Splash(o, kWater, 30, 3.5f, 0.5f, 0.8f);
    return o;
}

engine::SceneObject* BuildDadadadFinalPhase(engine::Engine& e) {
    auto* o = Effect(e, "DadadadFinalPhase");
    AddVoice(o, DadadadSoundClips().roar, 1.35f);
    Splash(o, kFoam, 50, 8, 0.35f, 0.7f);
    Splash(o, {0.95f, 0.55f, 0.8f, 1}, 30, 4, 0.5f, 0.8f);
    // The glow covers about 4 by 2.6 units and fades out towards its left and right ends. It is
    // sorted with the ground effects, below the spray of the beam.
    AddSprite(o, {"fx.dadadadRage", 400, 260, {0.5f, 0.5f}, 100, [](PixelCanvas& c) {
                  c.FillEllipse({200, 130}, {195, 125}, Paint::Radial({200, 130}, 195, {0.95f, 0.5f, 0.8f, 0.55f},
                                                                      {0.3f, 0.6f, 1, 0}));
              }},
              kGroundEffectOrder);
    return o;
}

// The largest of the bursts, with 130 particles in three layers. The foam flies furthest, the
// pieces in the skin's colour about half as far, and the water stays closest.
engine::SceneObject* BuildDadadadDeath(engine::Engine& e) {
    auto* o = Effect(e, "DadadadDeath");
    AddVoice(o, DadadadSoundClips().roar, 0.7f);
    Splash(o, kFoam, 60, 9, 0.45f, 0.9f);
    Splash(o, kSkinShade, 30, 5, 0.5f, 0.9f);
    Splash(o, kWater, 40, 3, 0.6f, 1.0f);
    return o;
}

// Small and short, with 18 drops that live 0.4 seconds, since a strike is a lesser event than a
// change of phase.
engine::SceneObject* BuildTentacleSplash(engine::Engine& e) {
    auto* o = Effect(e, "TentacleSplash");
    AddVoice(o, DadadadSoundClips().slap);
    Splash(o, kFoam, 18, 4, 0.28f, 0.4f);
    return o;
}

// The effect builders call this each time they need a sound, so the names below must stay fixed
// and distinct for a clip to be found again.
DadadadSounds DadadadSoundClips() {
    using engine::audio::Waveform;
    // Without an audio system the set comes back empty, and the effects are still built with their
    // particles.
    if (!engine::audio::AudioSystem::Current()) return {};
    DadadadSounds s;
    s.roar = BossSound("dadadad.roar", Waveform::Square, 95, 60, 1.0f, 0.55f);  // a wet, bubbling bellow
    s.bite = BossSound("dadadad.bite", Waveform::Noise, 2600, 500, 0.2f, 0.6f, 0.3f);
    s.precast = BossSound("dadadad.precast", Waveform::Sine, 180, 620, 0.45f, 0.6f);
    s.beamLoop = BossSound("dadadad.beamLoop", Waveform::Noise, 5000, 0, 0.6f, 0.35f, 1.0f);
    s.appear = BossSound("dadadad.appear", Waveform::Noise, 1200, 300, 0.3f, 0.5f, 0.4f);
    s.disappear = BossSound("dadadad.disappear", Waveform::Sine, 500, 120, 0.25f, 0.55f, 0.3f);
    s.slap = BossSound("dadadad.slap", Waveform::Noise, 1800, 200, 0.22f, 0.6f, 0.3f);
    return s;
}

}  // namespace game::content
