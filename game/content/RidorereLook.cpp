/*
 * Draws the queen and her shots, and builds her animators, effects and sounds, all from code.
 * DrawQueen paints one pose from three numbers; Frame turns a pose into a named sprite, Clip
 * strings frames, poses and events together, and three animators combine the clips, each held in
 * its own slot of an engine-owned cache. The effects add bursts, sprites and a voice to a new
 * object, taking their clips from RidorereSoundClips. Event and parameter names are plain strings
 * that the receiving code must match exactly.
 */
#include "game/content/RidorereLook.h"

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
#include "game/content/EnemyEffects.h"

namespace game::content {
namespace {
using engine::Color;
using engine::Vec2;
using namespace engine::render;

// The palette is shared beyond the body: kViolet and kGold also colour bursts, kSilk the webs and
// kEyeRed the swarm's eyes, so a change here shows in those too.
constexpr Color kViolet{0.62f, 0.3f, 0.86f, 1};
constexpr Color kVioletShade{0.27f, 0.08f, 0.42f, 1};
constexpr Color kLegs{0.16f, 0.07f, 0.22f, 1};
constexpr Color kGold{1, 0.8f, 0.25f, 1};
constexpr Color kMagenta{0.95f, 0.35f, 0.72f, 1};
constexpr Color kEyeRed{1, 0.15f, 0.2f, 1};
constexpr Color kOutline{0.09f, 0.03f, 0.11f, 1};
constexpr Color kSilk{0.96f, 0.95f, 1, 1};

// Canvas of one body frame: 4.3 × 4 world units, legs included.
constexpr int kFrameW = 430, kFrameH = 400;

// The queen from above, facing +x: legPhase 0..1 of a stride, fangs 0 (closed) .. 1 (spread),
// rear 0..1 (thrown forward to strike).
void DrawQueen(PixelCanvas& c, float legPhase, float fangs, float rear) {
    const float cy = kFrameH * 0.5f;
    // Rearing stretches the body along x: at rear 1 the abdomen slides back to 132 while the
    // thorax moves to 258 and the head to 312. The other parts are placed relative to these three
    // points and follow by themselves.
    const Vec2 abdomen{140 - rear * 8, cy};
    const Vec2 thorax{250 + rear * 8, cy};
    const Vec2 head{298 + rear * 14, cy};

    // Eight banded legs, four a side, in the alternating gait of a spider: the front pairs
    // reach forward, the back pairs back, each bent at a high knee. Rearing, she lifts the
    // front pair toward the hero.
    const float baseAngle[4] = {35, 72, 110, 150};
    // Degrees added at the knee. The front two pairs bend further forward and the back two further
    // back, since angles are measured from +x.
    const float lowerTurn[4] = {-24, -16, 16, 22};
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 4; ++i) {
            const Vec2 root{thorax.x + 30 - 18 * static_cast<float>(i), cy + side * 28.0f};
            // Neighbouring legs, and the two legs of a pair, fall into opposite groups half a
            // stride apart. At legPhase 0.25 group 0 swings by +11 degrees and group 1 by -11; at
            // 0 both stand at their base angles.
            const int group = (i + (side > 0 ? 1 : 0)) % 2;
            const float swing = std::sin((legPhase + group * 0.5f) * 2 * engine::math::Pi) * 11;
            // Only the front pair answers to rear: at 1 its angle drops from 35 to 17 degrees, so
            // it points almost straight ahead.
            const float lift = i == 0 ? -rear * 18 : 0;
            const float a = (baseAngle[i] + swing + lift) * engine::math::Deg2Rad;
            const float a2 = (baseAngle[i] + swing + lift + lowerTurn[i]) * engine::math::Deg2Rad;
            // Multiplying only the sine by side mirrors the leg across the body's axis, so one
            // table of angles serves both sides.
            const Vec2 knee = root + Vec2{std::cos(a), side * std::sin(a)} * 70;
            const Vec2 foot = knee + Vec2{std::cos(a2), side * std::sin(a2)} * 70;
            const Vec2 pts[3] = {root, knee, foot};
            c.Polyline(pts, 13, kLegs);
            c.Line(root, knee, 4, Color{0.5f, 0.25f, 0.62f, 1});
            c.FillCircle(knee, 8, Color{0.45f, 0.2f, 0.55f, 1});
            c.FillCircle(foot, 4, Color{0.3f, 0.12f, 0.38f, 1});
        }
    }
    // Pedipalps and fangs, spread before a strike.
    for (int side = -1; side <= 1; side += 2) {
        const Vec2 palp[3] = {{head.x + 6, cy + side * 14.0f}, {head.x + 26, cy + side * 24.0f}, {head.x + 38, cy + side * 18.0f}};
        c.Polyline(palp, 8, kLegs);
        const Vec2 root{head.x + 20, cy + side * 8.0f};
        // Closed, the fang bows out by 4 and its tip comes back by 12, so from a root 8 off the
        // axis both tips meet in the middle (8 + 4 - 12 = 0). Fully spread, it bows out by 20 and
        // returns by 6, which leaves each tip 22 pixels off the axis.
        const Vec2 mid{root.x + 18, root.y + side * (4 + fangs * 16)};
        const Vec2 tip{mid.x + 14, mid.y - side * (6 + (1 - fangs) * 6)};
        const Vec2 fang[3] = {root, mid, tip};
        c.Polyline(fang, 9, Color{0.35f, 0.04f, 0.08f, 1});
        c.FillCircle(tip, 3, Color{1, 0.85f, 0.9f, 1});
    }

    // The swollen abdomen with its golden crest.
    c.FillEllipse(abdomen, {100, 88}, Paint::Radial({abdomen.x + 18, abdomen.y - 30}, 120, kViolet, kVioletShade));
    // Paint order is depth here: legs and mouthparts came first so that the body hides their
    // roots, and the crest and markings go over the finished abdomen.
    const Vec2 crest[4] = {{abdomen.x + 58, cy}, {abdomen.x + 8, cy - 26}, {abdomen.x - 52, cy}, {abdomen.x + 8, cy + 26}};
    c.FillPolygon(crest, kGold);
    const Vec2 inner[4] = {{abdomen.x + 36, cy}, {abdomen.x + 8, cy - 12}, {abdomen.x - 26, cy}, {abdomen.x + 8, cy + 12}};
    c.FillPolygon(inner, Color{0.55f, 0.12f, 0.3f, 1});
    for (int k = 0; k < 3; ++k) {
        const float x = abdomen.x - 62 - 12.0f * static_cast<float>(k);
        // Each chevron is narrower than the one before, with half widths of 22, 18 and 14,
        // following the abdomen as it tapers towards the tail.
        const Vec2 chevron[3] = {{x + 10, cy - 22.0f + 4 * k}, {x, cy}, {x + 10, cy + 22.0f - 4 * k}};
        c.Polyline(chevron, 6, kMagenta);
    }
    for (int side = -1; side <= 1; side += 2) c.FillCircle({abdomen.x + 40, cy + side * 50.0f}, 9, kMagenta);
    // The light comes from the top left.
    c.FillEllipse({abdomen.x + 10, abdomen.y - 52}, {40, 12}, Color{1, 1, 1, 0.3f}, -8);

    // Thorax, the tiara and the head with its cluster of red eyes.
    c.FillEllipse(thorax, {58, 50}, Paint::Radial({thorax.x + 8, thorax.y - 16}, 70, {0.5f, 0.22f, 0.7f, 1}, kVioletShade));
    const Vec2 crown[7] = {{thorax.x + 4, cy - 24}, {thorax.x - 30, cy - 20}, {thorax.x - 12, cy - 9}, {thorax.x - 34, cy},
                           {thorax.x - 12, cy + 9}, {thorax.x - 30, cy + 20}, {thorax.x + 4, cy + 24}};
    c.FillPolygon(crown, kGold);
    for (float y : {-20.0f, 0.0f, 20.0f}) c.FillCircle({thorax.x - 31, cy + y}, 5, kEyeRed);
    c.FillCircle(head, 28, Paint::Radial({head.x + 4, head.y - 10}, 34, {0.42f, 0.16f, 0.58f, 1}, {0.2f, 0.05f, 0.3f, 1}));
    for (int side = -1; side <= 1; side += 2) {
        c.FillCircle({head.x + 10, cy + side * 9.0f}, 8, kEyeRed);
        // The glint is moved up by 3 on both eyes and not mirrored, because the light falls on
        // both from the same direction.
        c.FillCircle({head.x + 12, cy + side * 9.0f - 3}, 2.5f, Color{1, 1, 1, 0.9f});
        c.FillCircle({head.x - 2, cy + side * 19.0f}, 5, kEyeRed);
        c.FillCircle({head.x + 20, cy + side * 3.0f}, 4, kEyeRed);
    }

    // These two work on the finished picture, so they come last and in this order: anything
    // painted later would have no outline, and a shadow added first would be outlined as part of
    // the body.
    c.Outline(kOutline, 4);
    c.DropShadow({4, 8}, 6, {0, 0, 0, 0.38f});
}

// The name identifies the picture in the cache, so each distinct pose needs a name of its own. The
// lambda captures by value because it may outlive this call's arguments.
Sprite Frame(const std::string& name, float legPhase, float fangs, float rear) {
    return SpriteCache::Get({"Ridorere." + name, kFrameW, kFrameH, {0.5f, 0.5f}, 100,
                             [=](PixelCanvas& c) { DrawQueen(c, legPhase, fangs, rear); }});
}

std::vector<Sprite> WalkFrames() {
    // Phases 0, 0.25, 0.5 and 0.75 swing a leg by 0, 11, 0 and -11 degrees. Phase 1 is left out,
    // as it would repeat the first frame and make the loop stutter.
    std::vector<Sprite> f;
    for (int i = 0; i < 4; ++i) f.push_back(Frame("walk" + std::to_string(i), static_cast<float>(i) / 4, 0.2f, 0));
    return f;
}

// Frames, poses and events are each optional in effect: an empty list simply leaves that part out,
// as the phase change effect does with a clip that carries an event alone.
std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop, std::vector<Sprite> frames,
                                    std::vector<ProceduralPose> poses = {}, std::vector<AnimationEvent> events = {}) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = length;
    c->loop = loop;
    c->frames = std::move(frames);
    c->poses = std::move(poses);
    c->events = std::move(events);
    return c;
}

std::shared_ptr<AnimationClip> IdleClip() {
    // The two leg phases differ by only about 2.5 degrees of swing, so she seems to breathe and
    // work her fangs while standing still.
    return Clip("Idle", 1.6f, true, {Frame("idle0", 0.1f, 0.2f, 0), Frame("idle1", 0.15f, 0.35f, 0)},
                {{ProceduralPose::Kind::Squash, 0.03f, 1, 0}});
}

// She rears up with fangs spread, then throws the web: the warning lasts most of the clip.
std::shared_ptr<AnimationClip> AttackClip(float length) {
    // Event times are fractions of the length, so a shorter clip keeps its proportions: at 0.95
    // seconds the sound comes at 0.475 and the shot at 0.57, at 0.75 seconds they come at 0.375
    // and 0.45. The leg phase stays 0 so that her feet hold still.
    return Clip("Attack", length, false,
                {Frame("attack0", 0, 0.5f, 0), Frame("attack1", 0, 1, 0.3f), Frame("attack2", 0, 1, 1),
                 Frame("attack3", 0, 0.4f, 0.5f)},
                {{ProceduralPose::Kind::Squash, -0.08f, 1, 0}},
                {{length * 0.5f, "PlayAttackSound"}, {length * 0.6f, "ShootAtPlayer"}});
}

using MachinePtr = std::shared_ptr<const AnimatorController>;
// The engine keeps the three machines next to the frames they show, built on first use.
MachinePtr Cached(int which, MachinePtr (*build)()) {
    struct RidorereMachines {
        MachinePtr slot[3];
    };
    engine::Engine* e = engine::Engine::Instance();
    if (!e) return build();
    MachinePtr& m = e->Owned<RidorereMachines>().slot[which];
    if (!m) m = build();
    return m;
}

engine::SceneObject* Effect(engine::Engine& e, const char* name) { return e.CreateObject(name); }

// A null clip adds no source and leaves the effect silent. The pitch lets one roar serve several
// moments, from 0.6 for the death to 1.4 for the final phase.
void AddVoice(engine::SceneObject* o, const engine::audio::AudioClip* clip, float pitch = 1) {
    if (!clip) return;
    auto* src = o->AddComponent<engine::audio::AudioSource>();
    src->clip = clip;
    src->pitch = pitch;
}

// A burst that starts from a shape of radius 0.5, so the particles do not all leave from a single
// point.
ParticleSystem* Ring(engine::SceneObject* o, Color colour, int count, float speed, float size, float life) {
    ParticleSystem* ps = AddParticleBurst(o, colour, count, speed, size, life);
    ps->shapeRadius = 0.5f;
    return ps;
}

}  // namespace

// Asks for the same name and pose as the first idle frame, so the body does not change when the
// idle clip starts.
Sprite RidorereBodySprite() { return Frame("idle0", 0.1f, 0.2f, 0); }

std::shared_ptr<const AnimatorController> RidorereScuttleAnimator() {
    // The lambda states its return type because Cached takes a plain function pointer returning a
    // pointer to const; deduced from the body, the type would not match. For the same reason it
    // cannot capture anything.
    return Cached(0, []() -> MachinePtr {
        auto c = std::make_shared<AnimatorController>();
        c->name = "RidorereScuttle";
        c->parameters = {{"Idle", AnimatorParameterType::Trigger, false},
                         {"Attack", AnimatorParameterType::Trigger, false},
                         {"Run", AnimatorParameterType::Trigger, false}};
        // Four footfalls a stride.
        auto run = Clip("Run", 0.28f, true, WalkFrames(), {{ProceduralPose::Kind::Bob, 0.06f, 2, 0}},
                        {{0.0f, "PlayFootstep"}, {0.07f, "PlayFootstep"}, {0.14f, "PlayFootstep"}, {0.21f, "PlayFootstep"}});
        c->states = {{"Idle", IdleClip(), 1}, {"Attack", AttackClip(0.95f), 1}, {"Run", run, 1}};
        c->defaultState = "Idle";
        // The three triggers work from any state. The last entry has no condition and an exit time
        // of 1, so an attack plays to its end and falls back to Idle without being told to.
        c->transitions = {{AnimatorTransition::kAnyState, "Idle", {{"Idle", true}}, std::nullopt, true},
                          {AnimatorTransition::kAnyState, "Attack", {{"Attack", true}}, std::nullopt, true},
                          {AnimatorTransition::kAnyState, "Run", {{"Run", true}}, std::nullopt, true},
                          {"Attack", "Idle", {}, 1.0f, false}};
        return c;
    });
}

std::shared_ptr<const AnimatorController> RidorereFanAnimator() {
    return Cached(1, []() -> MachinePtr {
        auto c = std::make_shared<AnimatorController>();
        c->name = "RidorereFan";
        c->parameters = {{"Idle", AnimatorParameterType::Trigger, false},
                         {"Attack", AnimatorParameterType::Trigger, false},
                         {"isWalking", AnimatorParameterType::Bool, false}};
        auto walk = Clip("Walk", 0.5f, true, WalkFrames(), {{ProceduralPose::Kind::Bob, 0.05f, 2, 0}});
        c->states = {{"Idle", IdleClip(), 1}, {"Walk", walk, 1}, {"Attack", AttackClip(0.75f), 1}};
        c->defaultState = "Idle";
        // Walking is a held flag and attacking a trigger. An attack ends in Idle, from where a
        // flag that is still set leads straight back to Walk; so to keep her standing, isWalking
        // must be cleared, as the Idle trigger alone does not last.
        c->transitions = {{AnimatorTransition::kAnyState, "Attack", {{"Attack", true}}, std::nullopt, true},
                          {AnimatorTransition::kAnyState, "Idle", {{"Idle", true}}, std::nullopt, true},
                          {"Idle", "Walk", {{"isWalking", true}}, std::nullopt, false},
                          {"Walk", "Idle", {{"isWalking", false}}, std::nullopt, false},
                          {"Attack", "Idle", {}, 1.0f, false}};
        return c;
    });
}

std::shared_ptr<const AnimatorController> RidorereRampageAnimator() {
    return Cached(2, []() -> MachinePtr {
        auto c = std::make_shared<AnimatorController>();
        c->name = "RidorereRampage";
        c->parameters = {{"IsAttacking", AnimatorParameterType::Bool, false}};
        // The same four walk frames in 0.22 seconds, against 0.28 for the run and 0.5 for the
        // walk. This clip has no events, so a rampage makes no footsteps and fires no shots by
        // itself.
        auto rampage = Clip("Rampage", 0.22f, true, WalkFrames(), {{ProceduralPose::Kind::Squash, 0.07f, 2, 0}});
        c->states = {{"Idle", IdleClip(), 1}, {"Rampage", rampage, 1}};
        c->defaultState = "Idle";
        c->transitions = {{"Idle", "Rampage", {{"IsAttacking", true}}, std::nullopt, false},
                          {"Rampage", "Idle", {{"IsAttacking", false}}, std::nullopt, false}};
        return c;
    });
}

Sprite RidorereWebBallSprite() {
    // A wad of silk with an angry red-orange glow, so it reads as the enemy's shot.
    return SpriteCache::Get({"fx.ridorereWebBall", 70, 70, {0.5f, 0.5f}, 100, [](PixelCanvas& c) {
        // The glow fades to zero alpha at its rim, 2 pixels inside the picture's edge, so no hard
        // border shows. The silk's gradient is centred up and to the left of the ball to suggest
        // the light.
        c.FillCircle({35, 35}, 33, Paint::Radial({35, 35}, 33, {1, 0.5f, 0.25f, 0.8f}, {1, 0.2f, 0.1f, 0}));
        c.FillCircle({35, 35}, 20, Paint::Radial({31, 30}, 22, kSilk, {0.82f, 0.75f, 0.95f, 1}));
        c.Line({20, 28}, {50, 40}, 2, Color{0.7f, 0.6f, 0.85f, 1});
        c.Line({24, 46}, {46, 22}, 2, Color{0.7f, 0.6f, 0.85f, 1});
    }});
}

Sprite RidorereWebSprite() {
    // A round web lying on the ground: spokes and rings of pale silk with dew on them, dense
    // enough to read on any ground.
    return SpriteCache::Get({"fx.ridorereWeb", 240, 240, {0.5f, 0.5f}, 100, [](PixelCanvas& c) {
        const Vec2 o{120, 120};
        c.FillCircle(o, 112, Paint::Radial(o, 112, {0.85f, 0.8f, 1, 0.35f}, {0.7f, 0.6f, 0.95f, 0.12f}));
        constexpr int kSpokes = 12;
        for (int i = 0; i < kSpokes; ++i) {
            const Vec2 d = engine::math::Rotate({1, 0}, 360.0f * static_cast<float>(i) / kSpokes + 7);
            c.Line(o, o + d * 112, 3, Color{kSilk.r, kSilk.g, kSilk.b, 0.9f});
        }
        // Ring corners use the same angles as the spokes, 30 degrees apart and turned by 7, so the
        // threads meet on the spokes and run straight between them. The two formulas must change
        // together.
        for (float r : {28.0f, 52.0f, 76.0f, 100.0f}) {
            Vec2 ring[kSpokes];
            for (int i = 0; i < kSpokes; ++i)
                ring[i] = o + engine::math::Rotate({1, 0}, 360.0f * static_cast<float>(i) / kSpokes + 7) * r;
            c.StrokePolygon(ring, 2.5f, Color{kSilk.r, kSilk.g, kSilk.b, 0.85f});
        }
        // Dew sits on every third spoke, at radius 64, midway between the rings at 52 and 76.
        for (int i = 0; i < kSpokes; i += 3)
            c.FillCircle(o + engine::math::Rotate({1, 0}, 360.0f * static_cast<float>(i) / kSpokes + 7) * 64, 4, Color{1, 1, 1, 0.95f});
    }});
}

Sprite RidorereThornSprite() {
    // Points along +x; red-orange with a white core like every enemy shot.
    return SpriteCache::Get({"fx.ridorereThorn", 80, 36, {0.5f, 0.5f}, 100, [](PixelCanvas& c) {
        const Vec2 spike[4] = {{76, 18}, {22, 4}, {4, 18}, {22, 32}};
        c.FillPolygon(spike, Paint::Radial({40, 18}, 40, {1, 0.55f, 0.15f, 1}, {0.8f, 0.1f, 0.05f, 1}));
        c.FillEllipse({40, 18}, {18, 5}, Color{1, 1, 0.95f, 1});
        c.Outline({0.25f, 0.03f, 0.02f, 1}, 3);
    }});
}

Sprite RidorereSwarmSprite() {
    // A dark cloud of hive bugs with red eyes.
    return SpriteCache::Get({"fx.ridorereSwarm", 170, 170, {0.5f, 0.5f}, 100, [](PixelCanvas& c) {
        c.FillCircle({85, 85}, 80, Paint::Radial({85, 85}, 80, {0.3f, 0.12f, 0.05f, 0.45f}, {0.3f, 0.1f, 0.05f, 0}));
        for (int i = 0; i < 26; ++i) {
            // A fixed scatter (a golden-angle spiral), the same picture every time.
            const float r = 12 + 58 * std::sqrt(static_cast<float>(i) / 26);
            // The square root spreads the bugs evenly over the area; with a linear radius they
            // would crowd in the middle. The radius grows from 12 at the first bug to about 69 at
            // the last, which keeps the bodies inside the 85 pixels available.
            const Vec2 p = Vec2{85, 85} + engine::math::Rotate({1, 0}, 137.5f * static_cast<float>(i)) * r;
            c.FillEllipse(p, {7, 4.5f}, Color{0.12f, 0.07f, 0.04f, 1}, 25.0f * static_cast<float>(i));
            c.FillEllipse(p + Vec2{-2, -3}, {5, 2}, Color{1, 0.85f, 0.35f, 0.6f}, 25.0f * static_cast<float>(i));
            c.FillCircle(p + Vec2{4, 0}, 1.8f, kEyeRed);
        }
        c.Outline({0.05f, 0.02f, 0.01f, 0.8f}, 2);
    }});
}

void DressRidorereSwarm(engine::SceneObject* o) {
    // Dresses an object the caller already has, which must not be null, and creates none.
    o->AddComponent<SpriteRenderer>(RidorereSwarmSprite())->SetSortingOrder(kCreatureOrder + 4);
    auto* specks = o->AddComponent<ParticleSystem>();
    specks->looping = true;
    specks->emissionRate = 30;
    specks->startColor = {0.15f, 0.08f, 0.04f, 0.9f};
    specks->startSpeed = 1.2f;
    specks->speedVariation = 0.6f;
    specks->startSize = 0.09f;
    specks->startLifetime = 0.45f;
    specks->endAlphaFactor = 0;
    specks->shapeRadius = 0.7f;
    // Specks stay where they were shed and trail behind a moving swarm. At 30 a second and 0.45
    // seconds of life about 14 are alive at once, below the limit of 24.
    specks->simulationSpace = ParticleSystem::Space::World;
    specks->SetMaxParticles(24);
    specks->SetSortingOrder(kCreatureOrder + 5);
    o->AddComponent<Animator>(AnimatorController::PoseLoop("SwarmBuzz", {ProceduralPose::Kind::Squash, 0.12f, 6, 0}, 0.6f));
}

engine::SceneObject* BuildRidorereOrbit(engine::Engine& e) {
    auto* o = Effect(e, "RidorereOrbit");
    AddSprite(o, {"fx.ridorereOrbit", 380, 300, {0.5f, 0.5f}, 100, [](PixelCanvas& c) {
                  // Six strands of 35 degrees start every 60, leaving gaps of 25, on an ellipse of
                  // 170 by 130 pixels. Each ends in a glowing knot, painted after its line so that
                  // it covers the end.
                  for (int i = 0; i < 6; ++i) {
                      const float a = 60.0f * static_cast<float>(i);
                      const Vec2 p = Vec2{190, 150} + Vec2{std::cos(a * engine::math::Deg2Rad) * 170, std::sin(a * engine::math::Deg2Rad) * 130};
                      const Vec2 q = Vec2{190, 150} + Vec2{std::cos((a + 35) * engine::math::Deg2Rad) * 170, std::sin((a + 35) * engine::math::Deg2Rad) * 130};
                      c.Line(p, q, 10, Color{kSilk.r, kSilk.g, kSilk.b, 0.9f});
                      c.FillCircle(q, 11, Color{1, 0.45f, 0.2f, 1});
                  }
              }},
              kCreatureOrder + 3);
    o->AddComponent<Animator>(AnimatorController::PoseLoop("OrbitSwing", {ProceduralPose::Kind::Swing, 25, 1, 0}, 0.8f));
    return o;
}

engine::SceneObject* BuildRidorereDust(engine::Engine& e) {
    auto* o = Effect(e, "RidorereDust");
    auto* dust = AddParticleBurst(o, {0.45f, 0.32f, 0.5f, 0.7f}, 20, 1.5f, 0.35f, 0.6f);
    // Looping turns the one-off burst into a steady cloud that does not end by itself; it lasts
    // until its object is stopped or removed.
    dust->looping = true;
    dust->emissionRate = 26;
    dust->shapeRadius = 1.3f;
    dust->SetSortingOrder(kGroundEffectOrder + 1);
    return o;
}

engine::SceneObject* BuildRidorereAppearEffect(engine::Engine& e) {
    auto* o = Effect(e, "RidorereAppear");
    AddVoice(o, RidorereSoundClips().roar);
    // Two bursts of equal life but different speed: the violet one runs ahead at 5 while the silk
    // follows at 3, so the cloud opens in layers.
    Ring(o, kViolet, 44, 5, 0.45f, 0.9f);
    Ring(o, kSilk, 24, 3, 0.3f, 0.9f);
    AddSprite(o, {"fx.ridorereAppear", 460, 460, {0.5f, 0.5f}, 100, [](PixelCanvas& c) {
                  c.StrokeCircle({230, 230}, 210, 14, Color{0.75f, 0.4f, 1, 0.8f});
                  c.FillCircle({230, 230}, 200, Paint::Radial({230, 230}, 200, {0.7f, 0.35f, 1, 0.35f}, {0.5f, 0.1f, 0.7f, 0}));
              }},
              kGroundEffectOrder);
    return o;
}

engine::SceneObject* BuildRidorerePhaseChangeEffect(engine::Engine& e) {
    auto* o = Effect(e, "RidorerePhaseChange");
    AddVoice(o, RidorereSoundClips().roar, 1.2f);
    Ring(o, kMagenta, 36, 6, 0.35f, 0.6f);
    Ring(o, {0.2f, 0.1f, 0.05f, 0.95f}, 30, 4, 0.25f, 0.6f);  // the swarms bursting out
    // Its clip calls SpawnBugFlows part-way through.
    auto clip = Clip("Release", 0.6f, false, {}, {}, {{0.25f, "SpawnBugFlows"}});
    // A controller with one state, no transitions and no frames: the animator serves only as a
    // timer for the event. The clip does not loop, so one effect releases the bugs once.
    auto c = std::make_shared<AnimatorController>();
    c->name = "RidorereRelease";
    c->states = {{"Release", clip, 1}};
    o->AddComponent<Animator>(std::shared_ptr<const AnimatorController>(c));
    return o;
}

engine::SceneObject* BuildRidorereFinalPhaseEffect(engine::Engine& e) {
    auto* o = Effect(e, "RidorereFinalPhase");
    AddVoice(o, RidorereSoundClips().roar, 1.4f);
    Ring(o, {1, 0.45f, 0.2f, 1}, 50, 8, 0.35f, 0.6f);
    Ring(o, kViolet, 30, 4, 0.5f, 0.6f);
    // Drawn at the overlay order, over the fight, where the appear effect's circle lies at the
    // ground order.
    AddSprite(o, {"fx.ridorereRage", 380, 380, {0.5f, 0.5f}, 100, [](PixelCanvas& c) {
                  c.FillCircle({190, 190}, 180, Paint::Radial({190, 190}, 180, {1, 0.4f, 0.6f, 0.6f}, {0.6f, 0.1f, 0.8f, 0}));
              }},
              kOverlayEffectOrder);
    return o;
}

engine::SceneObject* BuildRidorereDeathEffect(engine::Engine& e) {
    auto* o = Effect(e, "RidorereDeath");
    AddVoice(o, RidorereSoundClips().roar, 0.6f);
    // The faster a burst, the shorter it lives: white at 9 for 1.2 seconds, violet at 5 for 1.5
    // and gold at 3 for 1.8. The flash clears first and the gold lingers near the body.
    Ring(o, {1, 0.9f, 1, 1}, 70, 9, 0.4f, 1.2f);
    Ring(o, kViolet, 50, 5, 0.6f, 1.5f);
    Ring(o, kGold, 30, 3, 0.4f, 1.8f);
    AddSprite(o, {"fx.ridorereDeath", 460, 460, {0.5f, 0.5f}, 100, [](PixelCanvas& c) {
                  c.FillCircle({230, 230}, 220, Paint::Radial({230, 230}, 220, {1, 0.9f, 1, 0.55f}, {0.6f, 0.2f, 0.9f, 0}));
              }},
              kOverlayEffectOrder);
    return o;
}

engine::SceneObject* BuildRidorereWebSplash(engine::Engine& e) {
    auto* o = Effect(e, "RidorereWebSplash");
    AddVoice(o, RidorereSoundClips().spit, 0.8f);
    AddParticleBurst(o, kSilk, 16, 3, 0.18f, 0.35f);
    return o;
}

// Asks for all six clips on every call, even when the caller wants one. Without an audio system
// the result is empty, and AddVoice then skips its source.
RidorereSounds RidorereSoundClips() {
    using engine::audio::ClipRecipe;
    using engine::audio::Waveform;
    auto* audio = engine::audio::AudioSystem::Current();
    if (!audio) return {};
    auto make = [audio](const char* name, Waveform wave, float f0, float f1, float duration, float volume, float sustain = 0.6f) {
        ClipRecipe r;
        r.wave = wave;
        r.frequency = f0;
        r.frequencyEnd = f1;
        r.duration = duration;
        r.attack = 0.01f;
        // Decay and release are each 30 percent of the duration, so one recipe fits long and short
        // sounds: 0.3 seconds for the roar, 0.015 for the 0.05 second step. The attack is fixed at
        // 0.01, so a much shorter clip would have no room left for its sustain.
        r.decay = duration * 0.3f;
        r.sustain = sustain;
        r.release = duration * 0.3f;
        r.volume = volume;
        return audio->Synthesize(name, r);
    };
    RidorereSounds s;
    s.roar = make("ridorere.roar", Waveform::Saw, 260, 70, 1.0f, 0.7f);
    s.hiss = make("ridorere.hiss", Waveform::Noise, 5000, 2500, 0.4f, 0.5f, 0.5f);
    s.footstep = make("ridorere.step", Waveform::Noise, 1800, 900, 0.05f, 0.3f, 0.2f);
    // A sustain of 1 leaves the decay nothing to lower, so this clip and the rage hold an even
    // level until the release.
    s.chitter = make("ridorere.chitter", Waveform::Square, 95, 80, 0.5f, 0.18f, 1.0f);
    s.rage = make("ridorere.rage", Waveform::Noise, 600, 300, 0.5f, 0.35f, 1.0f);
    s.spit = make("ridorere.spit", Waveform::Noise, 2600, 600, 0.2f, 0.45f, 0.3f);
    return s;
}

}  // namespace game::content
