/*
 * Draws the beetle boss, animates it and builds its effects and sounds in code. One style record
 * feeds the shared insect drawing, which leaves named body frames in the sprite cache; the three
 * phase machines pick frames by name and add their own timing, poses and animation events. Each
 * effect is a scene object put together from a mix of particle bursts, painted sprites, pulsing
 * poses and, in four cases, the roar. A painted sprite pairs a name with the callback that draws
 * it, so a new picture needs a name of its own. The sounds are null while no audio system is
 * running.
 */
#include "game/content/RividiLook.h"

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

constexpr Color kEmber{1, 0.45f, 0.1f, 1};
// Shared by the exclamation mark and by bursts of the final phase and death effects, so a change
// here shifts all three.
constexpr Color kWarningRed{1, 0.18f, 0.12f, 1};

// The insect machine draws and caches every body frame once; the phases reuse them by name.
Sprite BodyFrame(const char* name) {
    // Called for its side effect, and the returned machine is dropped. It has to come before the
    // lookup, because Find gets a bare name and no recipe to draw a missing frame from.
    InsectAnimator(RividiStyle());
    // The key is the style's name, a dot and the frame, such as "Rividi.idle0", so the frame names
    // used below must match those the insect machine registers.
    return SpriteCache::Find(RividiStyle().name + "." + name);
}

// With a single picture in the clip, the slow breathing comes entirely from the squash pose.
std::shared_ptr<AnimationClip> IdleClip() {
    return MakeClip("Idle", 1.4f, true, {BodyFrame("idle0")}, {{ProceduralPose::Kind::Squash, 0.03f, 1, 0}});
}

// Shared by the Run, Air and Dash clips. Run spends 0.36 s on the cycle and Dash 0.2 s, so the
// legs go 1.8 times as fast in a dash.
std::vector<Sprite> RunFrames() { return {BodyFrame("run0"), BodyFrame("run1"), BodyFrame("run2"), BodyFrame("run3")}; }

engine::SceneObject* Effect(engine::Engine& e, const char* name) { return e.CreateObject(name); }

// Starts the particles spread over a radius of 0.4 instead of the helper's own default, which
// suits effects as large as the body. The small hit effects call AddParticleBurst directly and
// keep that default.
ParticleSystem* Ring(engine::SceneObject* o, Color colour, int count, float speed, float size, float life) {
    ParticleSystem* ps = AddParticleBurst(o, colour, count, speed, size, life);
    ps->shapeRadius = 0.4f;
    return ps;
}

}  // namespace

const InsectStyle& RividiStyle() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid and later calls cost nothing.
    static const InsectStyle style = [] {
        InsectStyle s;
        s.name = "Rividi";
        s.length = 3.4f;
        s.width = 2.5f;
        s.shell = {0.86f, 0.12f, 0.1f, 1};
        s.shellShade = {0.42f, 0.03f, 0.04f, 1};
        s.head = {0.13f, 0.1f, 0.1f, 1};
        s.legs = {0.09f, 0.07f, 0.07f, 1};
        s.eyes = {1, 0.85f, 0.2f, 1};
        s.legLength = 0.42f;
        s.legSwing = 18;
        s.seam = true;
        s.spots = 6;
        s.hornLength = 0.4f;
        // The phase machines below write their clip lengths as plain numbers. Changing runSeconds
        // or attackSeconds here leaves their 0.36 s Run and 0.9 s Attack as they are, so keep the
        // two places in step.
        s.runSeconds = 0.36f;
        s.attackSeconds = 0.9f;
        s.hitTime = 0.5f;
        return s;
    }();
    return style;
}

// The same picture the Idle clips show, so the body does not change when the boss wakes into Idle.
Sprite RividiBodySprite() { return BodyFrame("idle0"); }

std::shared_ptr<const AnimatorController> RividiChargeAnimator() {
    return CachedMachine("RividiCharge", []() -> BossMachine {
        auto c = std::make_shared<AnimatorController>();
        c->name = "RividiCharge";
        c->parameters = {{"isMoving", AnimatorParameterType::Bool, false}};
        c->states = {{"Idle", IdleClip(), 1},
                     {"Run", MakeClip("Run", 0.36f, true, RunFrames(), {{ProceduralPose::Kind::Bob, 0.08f, 2, 0}}), 1}};
        c->defaultState = "Idle";
        // Neither transition has an exit time, so Run starts or stops when isMoving changes,
        // without waiting for the clip to finish.
        c->transitions = {{"Idle", "Run", {{"isMoving", true}}, std::nullopt, false},
                          {"Run", "Idle", {{"isMoving", false}}, std::nullopt, false}};
        return c;
    });
}

// A jump runs Idle, Jump, Air, Land, Idle. isJumping starts it, Jump gives way to Air when its
// clip ends, isLanding ends the flight, and clearing isJumping releases Land back to Idle. The
// phase controller therefore has to drive both bools in that order and answer the animation
// events.
std::shared_ptr<const AnimatorController> RividiJumpAnimator() {
    return CachedMachine("RividiJump", []() -> BossMachine {
        auto c = std::make_shared<AnimatorController>();
        c->name = "RividiJump";
        // No transition clears isLanding. If it is still true at the next jump, Air gives way to
        // Land at once, so it must be reset between jumps.
        c->parameters = {{"isJumping", AnimatorParameterType::Bool, false},
                         {"isLanding", AnimatorParameterType::Bool, false},
                         {"Attack", AnimatorParameterType::Trigger, false}};
        // The crouch before take-off is the jump's warning; the dust and sound come first.
        auto jump = MakeClip("Jump", 0.45f, false, {BodyFrame("attack0"), BodyFrame("attack1")},
                         {{ProceduralPose::Kind::Squash, -0.12f, 0.5f, 0}},
                         {{0.1f, "SpawnJumpEffect"}, {0.35f, "PerformJump"}});
        // Loops because the length of the flight is not known here: Air lasts until isLanding is
        // set.
        auto air = MakeClip("Air", 0.3f, true, RunFrames(), {{ProceduralPose::Kind::Squash, 0.06f, 1, 0}});
        // The event sits at 0.49 s of a 0.5 s clip, just inside the end, so the touchdown pose has
        // been seen by the time it fires. The attack does the same with OnAttackComplete at 0.88 s
        // of 0.9 s, ahead of its exit to Idle.
        auto land = MakeClip("Land", 0.5f, false, {BodyFrame("attack2"), BodyFrame("idle0")},
                         {{ProceduralPose::Kind::Squash, 0.15f, 0.5f, 0}}, {{0.49f, "OnLandingComplete"}});
        // It rears back with jaws open for half a second, then spits.
        auto attack = MakeClip("Attack", 0.9f, false,
                           {BodyFrame("attack0"), BodyFrame("attack0"), BodyFrame("attack1"), BodyFrame("attack2"),
                            BodyFrame("attack3")},
                           {{ProceduralPose::Kind::Swing, 6, 1, 0}}, {{0.55f, "SpawnBullet"}, {0.88f, "OnAttackComplete"}});
        c->states = {{"Idle", IdleClip(), 1}, {"Jump", jump, 1}, {"Air", air, 1}, {"Land", land, 1}, {"Attack", attack, 1}};
        c->defaultState = "Idle";
        // Attack is accepted from any state. Triggered during Jump before 0.35 s, it would cut the
        // clip short of PerformJump, and Idle would then begin the jump anew while isJumping is
        // still true. Trigger it on the ground, between jumps.
        c->transitions = {{AnimatorTransition::kAnyState, "Attack", {{"Attack", true}}, std::nullopt, false},
                          {"Idle", "Jump", {{"isJumping", true}}, std::nullopt, false},
                          {"Jump", "Air", {}, 1.0f, false},
                          {"Air", "Land", {{"isLanding", true}}, std::nullopt, false},
                          {"Land", "Idle", {{"isJumping", false}}, std::nullopt, false},
                          {"Attack", "Idle", {}, 1.0f, false}};
        return c;
    });
}

// The bool that starts the dash is named isJumping, as in the jump phase; the controller must set
// it by that name.
std::shared_ptr<const AnimatorController> RividiDashAnimator() {
    return CachedMachine("RividiDash", []() -> BossMachine {
        auto c = std::make_shared<AnimatorController>();
        c->name = "RividiDash";
        c->parameters = {{"isJumping", AnimatorParameterType::Bool, false}};
        c->states = {{"Idle", IdleClip(), 1},
                     {"Dash", MakeClip("Dash", 0.2f, true, RunFrames(), {{ProceduralPose::Kind::Squash, 0.08f, 2, 0}}), 1}};
        c->defaultState = "Idle";
        c->transitions = {{"Idle", "Dash", {{"isJumping", true}}, std::nullopt, false},
                          {"Dash", "Idle", {{"isJumping", false}}, std::nullopt, false}};
        return c;
    });
}

engine::SceneObject* BuildRividiAppearEffect(engine::Engine& e) {
    auto* o = Effect(e, "RividiAppear");
    AddVoice(o, RividiSoundClips().roar);
    Ring(o, {0.55f, 0.42f, 0.3f, 0.9f}, 40, 5, 0.45f, 0.6f);
    // The ring stays whole inside the canvas: radius 190 plus the full 14 pixel stroke is 204, and
    // the edge lies 210 from the centre. The glow fades to zero alpha at its rim, so it shows no
    // hard border.
    AddSprite(o, {"fx.rividiAppear", 420, 420, {0.5f, 0.5f}, 100, [](PixelCanvas& c) {
                  c.StrokeCircle({210, 210}, 190, 14, Color{1, 0.3f, 0.15f, 0.8f});
                  c.FillCircle({210, 210}, 180, Paint::Radial({210, 210}, 180, {1, 0.5f, 0.2f, 0.35f}, {1, 0.2f, 0.1f, 0}));
              }},
              kGroundEffectOrder);
    return o;
}

engine::SceneObject* BuildRividiPhaseChangeEffect(engine::Engine& e) {
    auto* o = Effect(e, "RividiPhaseChange");
    // One roar clip serves four effects, told apart by the factor given to AddVoice: the default
    // on appearing, 1.2 here, 1.4 for the final phase and 0.7 at death.
    AddVoice(o, RividiSoundClips().roar, 1.2f);
    // Two bursts with equal life but different speed separate into layers. At constant speed the
    // embers travel 6 x 0.6 = 3.6 units and the dark bits 1.8.
    Ring(o, kEmber, 36, 6, 0.35f, 0.6f);
    Ring(o, {0.15f, 0.1f, 0.1f, 0.9f}, 20, 3, 0.5f, 0.6f);
    return o;
}

engine::SceneObject* BuildRividiFinalPhaseEffect(engine::Engine& e) {
    auto* o = Effect(e, "RividiFinalPhase");
    AddVoice(o, RividiSoundClips().roar, 1.4f);
    Ring(o, {1, 0.75f, 0.2f, 1}, 50, 8, 0.35f, 0.6f);
    Ring(o, kWarningRed, 30, 4, 0.5f, 0.6f);
    // Drawn in the overlay order, where the appear effect's ring uses the ground order.
    AddSprite(o, {"fx.rividiRage", 360, 360, {0.5f, 0.5f}, 100, [](PixelCanvas& c) {
                  c.FillCircle({180, 180}, 170, Paint::Radial({180, 180}, 170, {1, 0.55f, 0.1f, 0.6f}, {1, 0.1f, 0.05f, 0}));
              }},
              kOverlayEffectOrder);
    return o;
}

engine::SceneObject* BuildRividiDeathEffect(engine::Engine& e) {
    auto* o = Effect(e, "RividiDeath");
    AddVoice(o, RividiSoundClips().roar, 0.7f);
    // Three layers, each slower and larger than the one before. Over 0.66 s at constant speed they
    // travel about 5.9, 3.3 and 2 units, so the pale flash leads and the dark pieces stay near the
    // body.
    Ring(o, {1, 0.92f, 0.6f, 1}, 60, 9, 0.4f, 0.66f);
    Ring(o, kWarningRed, 40, 5, 0.6f, 0.66f);
    Ring(o, {0.1f, 0.08f, 0.08f, 1}, 24, 3, 0.7f, 0.66f);
    return o;
}

engine::SceneObject* BuildRividiWarning(engine::Engine& e) {
    auto* o = Effect(e, "RividiWarning");
    // A red ring on the ground and an exclamation mark over the head: it is about to run.
    AddSprite(o, {"fx.rividiWarnRing", 360, 220, {0.5f, 0.5f}, 100, [](PixelCanvas& c) {
                  // Half axes of 168 and 98 leave 12 pixels to each edge of the canvas, as much as
                  // the stroke is wide.
                  c.StrokeEllipse({180, 110}, {168, 98}, 12, Color{1, 0.2f, 0.12f, 0.85f});
                  c.FillEllipse({180, 110}, {160, 90}, Color{1, 0.25f, 0.1f, 0.18f});
              }},
              kGroundEffectOrder);
    // A separate child, so the mark can have its own height, draw order and pulse while the ring
    // on the ground stays still.
    auto* mark = e.CreateObject("Exclamation");
    // Parented before it is placed, so the position set next is an offset from the warning's root
    // and the mark follows it.
    mark->GetTransform().SetParent(&o->GetTransform(), false);
    mark->GetTransform().SetLocalPosition({0, 2.1f, 0});
    AddSprite(mark, {"fx.rividiExclaim", 80, 150, {0.5f, 0.5f}, 100, [](PixelCanvas& c) {
                  // The bar narrows from 28 pixels at the top to 16 at y 100. The dot spans y 113
                  // to 143, which leaves a gap wider than the two 5 pixel outlines that grow into
                  // it.
                  const Vec2 bar[4] = {{26, 8}, {54, 8}, {48, 100}, {32, 100}};
                  c.FillPolygon(bar, kWarningRed);
                  c.FillCircle({40, 128}, 15, kWarningRed);
                  // Outlining comes last because it works on what has already been painted, here
                  // the bar and the dot together.
                  c.Outline({0.1f, 0.02f, 0.02f, 1}, 5);
              }},
              kOverlayEffectOrder + 5);
    mark->AddComponent<Animator>(AnimatorController::PoseLoop("WarnPulse", {ProceduralPose::Kind::Squash, 0.2f, 4, 0}, 0.7f));
    auto* dust = AddParticleBurst(o, {0.55f, 0.45f, 0.35f, 0.8f}, 12, 1.5f, 0.3f, 0.5f);
    // Looping keeps dust rising for as long as the warning exists: 18 a second living 0.5 s is
    // about 9 in the air. The particles never finish by themselves, so the owner decides when the
    // warning goes.
    dust->looping = true;
    dust->emissionRate = 18;
    dust->shapeRadius = 1.2f;
    return o;
}

engine::SceneObject* BuildRividiLandingMark(engine::Engine& e) {
    auto* o = Effect(e, "RividiLandingMark");
    AddSprite(o, {"fx.rividiTarget", 440, 300, {0.5f, 0.5f}, 100, [](PixelCanvas& c) {
                  c.FillEllipse({220, 150}, {205, 140}, Color{0, 0, 0, 0.3f});
                  c.StrokeEllipse({220, 150}, {200, 136}, 12, Color{1, 0.18f, 0.1f, 0.95f});
                  c.StrokeEllipse({220, 150}, {110, 74}, 8, Color{1, 0.35f, 0.15f, 0.85f});
                  // The cross hair ends inside the outer ring: 20 to 280 against the ring's 14 to
                  // 286 down, and 30 to 410 against 20 to 420 across.
                  c.Line({220, 20}, {220, 280}, 6, Color{1, 0.25f, 0.1f, 0.7f});
                  c.Line({30, 150}, {410, 150}, 6, Color{1, 0.25f, 0.1f, 0.7f});
              }},
              kGroundEffectOrder);
    o->AddComponent<Animator>(AnimatorController::PoseLoop("TargetPulse", {ProceduralPose::Kind::Squash, 0.1f, 3, 0}, 1));
    return o;
}

engine::SceneObject* BuildRividiJumpDust(engine::Engine& e) {
    auto* o = Effect(e, "RividiJumpDust");
    Ring(o, {0.6f, 0.5f, 0.38f, 0.85f}, 30, 4, 0.45f, 0.6f);
    return o;
}

engine::SceneObject* BuildRividiShockwave(engine::Engine& e) {
    auto* o = Effect(e, "RividiShockwave");
    // At constant speed the dust runs 7 x 0.45, about 3.2 units.
    Ring(o, {0.6f, 0.5f, 0.38f, 0.9f}, 46, 7, 0.5f, 0.45f);
    AddSprite(o, {"fx.rividiShock", 420, 300, {0.5f, 0.5f}, 100, [](PixelCanvas& c) {
                  c.StrokeEllipse({210, 150}, {195, 135}, 16, Color{1, 0.85f, 0.6f, 0.8f});
              }},
              kGroundEffectOrder);
    o->AddComponent<Animator>(AnimatorController::PoseLoop("ShockGrow", {ProceduralPose::Kind::Squash, 0.25f, 1, 0}, 0.5f));
    return o;
}

engine::SceneObject* BuildRividiDashHit(engine::Engine& e) {
    auto* o = Effect(e, "RividiDashHit");
    AddParticleBurst(o, {1, 0.6f, 0.2f, 1}, 18, 4, 0.25f, 0.35f);
    return o;
}

engine::SceneObject* BuildRividiSpitHit(engine::Engine& e) {
    auto* o = Effect(e, "RividiSpitHit");
    AddParticleBurst(o, {1, 0.95f, 0.8f, 1}, 14, 3, 0.2f, 0.3f);
    return o;
}

engine::SceneObject* BuildRividiSpitSplash(engine::Engine& e) {
    auto* o = Effect(e, "RividiSpitSplash");
    AddParticleBurst(o, {1, 0.4f, 0.1f, 0.95f}, 26, 5, 0.3f, 0.4f);
    AddSprite(o, {"fx.rividiSplash", 400, 400, {0.5f, 0.5f}, 100, [](PixelCanvas& c) {
                  // The rim keeps an alpha of 0.05 where other glows here fade to nothing, so the
                  // edge of the splash stays faintly visible.
                  c.FillCircle({200, 200}, 195, Paint::Radial({200, 200}, 195, {1, 0.5f, 0.1f, 0.55f}, {1, 0.2f, 0.05f, 0.05f}));
              }},
              kGroundEffectOrder);
    return o;
}

Sprite RividiFootprintSprite() {
    return SpriteCache::Get({"fx.rividiStep", 110, 110, {0.5f, 0.5f}, 100, [](PixelCanvas& c) {
        c.FillCircle({55, 55}, 50, Paint::Radial({55, 55}, 50, {1, 0.5f, 0.1f, 0.45f}, {1, 0.2f, 0.05f, 0}));
        c.FillEllipse({55, 62}, {22, 28}, Paint::Radial({55, 58}, 28, {1, 0.95f, 0.5f, 1}, {1, 0.35f, 0.05f, 0.95f}));
        // Three toes at x 39, 55 and 71. Their spacing of 16 is twice the radius, so they just
        // touch.
        for (int i = -1; i <= 1; ++i) c.FillCircle({55.0f + 16.0f * static_cast<float>(i), 24}, 8, Color{1, 0.6f, 0.15f, 0.95f});
    }});
}

Sprite RividiSpitSprite() {
    // Enemy projectiles are red-orange with a white core.
    return SpriteCache::Get({"fx.rividiSpit", 90, 90, {0.5f, 0.5f}, 100, [](PixelCanvas& c) {
        c.FillCircle({45, 45}, 40, Paint::Radial({45, 45}, 40, {1, 0.55f, 0.15f, 1}, {0.85f, 0.12f, 0.05f, 1}));
        c.FillCircle({45, 48}, 16, Color{1, 1, 0.95f, 1});
        // A body radius of 40 plus the outline's 4 makes 44, which fits the 45 pixels from centre
        // to edge.
        c.Outline({0.25f, 0.03f, 0.02f, 1}, 4);
    }});
}

RividiSounds RividiSoundClips() {
    using engine::audio::Waveform;
    // The empty braces set every pointer to null.
    if (!engine::audio::AudioSystem::Current()) return {};
    // The members start out uninitialised and are all assigned below, so a sound added to the
    // struct must be assigned here too.
    RividiSounds s;
    s.roar = BossSound("rividi.roar", Waveform::Saw, 140, 55, 0.9f, 0.7f);
    s.snort = BossSound("rividi.snort", Waveform::Noise, 900, 300, 0.3f, 0.55f, 0.4f);
    s.run = BossSound("rividi.run", Waveform::Noise, 160, 0, 0.5f, 0.45f, 1.0f);
    s.jump = BossSound("rividi.jump", Waveform::Noise, 1500, 4000, 0.35f, 0.5f);
    s.land = BossSound("rividi.land", Waveform::Sine, 90, 35, 0.5f, 0.9f, 0.3f);
    s.spit = BossSound("rividi.spit", Waveform::Noise, 3000, 700, 0.25f, 0.5f, 0.3f);
    s.dashStart = BossSound("rividi.dashStart", Waveform::Saw, 220, 90, 0.35f, 0.6f);
    s.dashLoop = BossSound("rividi.dashLoop", Waveform::Noise, 400, 0, 0.5f, 0.35f, 1.0f);
    return s;
}

}  // namespace game::content
