/*
 * Paints dogs from a table of proportions and colours, and builds their animation state machines
 * and the effects around them. A style goes into DogAnimator, which asks Frame for each picture;
 * Frame looks in the sprite cache and sets up Draw for a new one. Sprites and controllers are both
 * shared by style name, so two different styles must not carry the same name. The effect builders
 * are separate from this path: they create a scene object, attach a sprite, particles or a sound,
 * and return it without placing it or ending its life.
 */
#include "game/content/DogLook.h"

#include <cmath>
#include <cstdio>
#include <map>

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
using engine::render::Paint;
using engine::render::PixelCanvas;

constexpr float kPixelsPerUnit = 100;

// Alpha is kept, so a see-through coat stays equally see-through in its darker parts.
Color Darker(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// stride 0..1 of a trot; bite 0 (jaw shut) .. 1 (wide open); crouch 0..1 (the wind-up).
void Draw(PixelCanvas& c, const DogStyle& s, float stride, float bite, float crouch) {
    // Nearly every measure below is a fraction of this body length in pixels, so a style scales as
    // a whole. At length 1 it is 100, and the fractions read as percent of a pixel count.
    const float L = s.length * kPixelsPerUnit;
    // Canvas y grows downward: the feet stand on this line and smaller y is higher up.
    const float ground = c.Height() * 0.82f;
    // A full crouch takes a quarter off the legs while the feet stay put, so the body sinks. With
    // L = 100 the legs go from 28 to 21 pixels and the body's centre from 42 to 35 above the
    // ground.
    const float legH = L * 0.28f * (1 - crouch * 0.25f);
    const Vec2 body{c.Width() * 0.46f, ground - legH - L * 0.14f};
    const Vec2 bodyR{L * 0.36f, L * 0.18f};
    // The floor of 3 pixels only matters for dogs shorter than about 0.38 units; it keeps their
    // legs from thinning away.
    const float legW = std::max(3.0f, L * 0.08f);

    // Legs: the near and far pairs swing opposite each other.
    for (int i = 0; i < 4; ++i) {
        // Legs 0 and 1 are the front pair, 2 and 3 the rear; even ones are near, odd ones far and
        // darker.
        const bool front = i < 2;
        // The offsets for legs 0 to 3 are 0.25, 0.75, 0 and 0.5 of a stride. At stride 0 the near
        // front foot is therefore fully forward, the far front foot fully back, and both rear feet
        // are under their hips.
        const float phase = stride + (i % 2 == 0 ? 0 : 0.5f) + (front ? 0.25f : 0);
        const float swing = std::sin(phase * 2 * engine::math::Pi) * L * 0.09f;
        const Vec2 hip{body.x + (front ? bodyR.x * 0.6f : -bodyR.x * 0.6f), body.y + bodyR.y * 0.4f};
        const Vec2 foot{hip.x + swing, ground};
        const Color legColour = i % 2 == 0 ? s.coat : Darker(s.coatShade, 0.85f);
        c.Line(hip, foot, legW, legColour);
        c.FillEllipse({foot.x + legW * 0.3f, foot.y}, {legW * 0.7f, legW * 0.45f}, legColour);
    }

    // Tail, up and wagging with the stride.
    const float wag = std::sin(stride * 4 * engine::math::Pi) * 12;
    const Vec2 tailRoot{body.x - bodyR.x * 0.9f, body.y - bodyR.y * 0.3f};
    const Vec2 tailDir = engine::math::Rotate({-1, 0}, -50 + wag);
    const Vec2 tail[3] = {tailRoot, tailRoot + tailDir * (L * 0.14f), tailRoot + engine::math::Rotate(tailDir, -25) * (L * 0.26f)};
    c.Polyline(tail, std::max(3.0f, L * 0.06f), s.coat);

    // Painted after the legs and tail because the hips and the tail root lie inside this ellipse,
    // which hides where they join.
    c.FillEllipse(body, bodyR, Paint::Radial({body.x + bodyR.x * 0.2f, body.y - bodyR.y * 0.6f}, bodyR.x * 1.3f, s.coat, s.coatShade));
    c.FillEllipse({body.x + bodyR.x * 0.1f, body.y + bodyR.y * 0.45f}, {bodyR.x * 0.6f, bodyR.y * 0.4f}, s.belly);

    // Head with snout and jaw.
    const float hr = L * 0.15f * s.headScale;
    // The head drops a further 0.05 L in a crouch on top of the body's own sinking: with L = 100
    // that is 7 + 5 = 12 pixels.
    const Vec2 head{body.x + bodyR.x * 0.95f, body.y - bodyR.y * 0.9f + crouch * L * 0.05f};
    const Vec2 snout{head.x + hr * 0.95f, head.y + hr * 0.25f};
    // Degrees: 28 for the bite's open frame, 14 for the charge, which passes 0.5.
    const float jaw = bite * 28;
    const Vec2 jawTip = snout + engine::math::Rotate({hr * 0.75f, 0}, jaw);
    // The lower jaw and the red of the mouth come before the head and snout, which then cover the
    // hinge.
    c.Line({snout.x - hr * 0.3f, snout.y + hr * 0.25f}, jawTip + Vec2{0, hr * 0.2f}, hr * 0.32f, Darker(s.coatShade, 0.9f));
    // Below this threshold the jaw counts as shut, so idle and run frames show no red.
    if (bite > 0.3f) c.FillCircle({snout.x + hr * 0.2f, snout.y + hr * 0.35f}, hr * 0.18f, Color{0.75f, 0.15f, 0.2f, 1});
    c.FillCircle(head, hr, Paint::Radial({head.x, head.y - hr * 0.4f}, hr * 1.4f, s.coat, s.coatShade));
    c.FillEllipse(snout, {hr * 0.6f, hr * 0.38f}, s.belly);
    c.FillCircle({snout.x + hr * 0.5f, snout.y - hr * 0.12f}, hr * 0.14f, Color{0.1f, 0.07f, 0.06f, 1});
    c.FillCircle({head.x + hr * 0.3f, head.y - hr * 0.2f}, hr * 0.17f, s.eyes);
    c.FillCircle({head.x + hr * 0.35f, head.y - hr * 0.27f}, hr * 0.06f, Color{1, 1, 1, 0.9f});
    // Ear: a floppy drop behind the eye.
    c.FillEllipse({head.x - hr * 0.45f, head.y - hr * 0.1f}, {hr * 0.3f, hr * 0.62f}, s.ear, 20);
    if (s.horns)
        for (float dx : {-0.25f, 0.25f}) {
            // Each horn is a triangle whose base corners lie inside the head circle, so no gap
            // shows between them. With hr = 15 the tips reach 24 pixels above the head's centre.
            const Vec2 h[3] = {{head.x + hr * (dx - 0.15f), head.y - hr * 0.8f}, {head.x + hr * (dx + 0.15f), head.y - hr * 0.8f},
                               {head.x + hr * (dx - 0.05f), head.y - hr * 1.6f}};
            c.FillPolygon(h, Color{0.95f, 0.85f, 0.7f, 1});
        }
    if (s.collar.a > 0) c.Line({head.x - hr * 0.7f, head.y + hr * 0.6f}, {head.x + hr * 0.1f, head.y + hr * 0.95f}, hr * 0.22f, s.collar);

    // The width has a floor of 2 pixels so that small dogs keep a readable edge: a length of 0.55
    // would give 1.4, while 1.25 gives 3.1.
    c.Outline(s.ghost ? Color{0.55f, 0.6f, 1, 0.8f} : Color{0.08f, 0.05f, 0.04f, 1}, std::max(2.0f, L * 0.025f));
    if (s.ghost)
        c.DropShadow({0, 0}, 9, {0.55f, 0.65f, 1, 0.7f});  // the glow
    else
        c.DropShadow({3, 5}, 5, {0, 0, 0, 0.35f});
}

// The cache key is the style name, kind and index, for example "Puppy.run2". The pose values are
// not part of it, so a kind and index must always be asked for with the same stride, bite and
// crouch, or the first picture is returned. The painter captures copies of the style and pose, so
// it does not depend on the caller's objects.
engine::render::Sprite Frame(const DogStyle& s, const char* kind, int index, float stride, float bite, float crouch) {
    char buf[64];
    std::snprintf(buf, sizeof buf, ".%s%d", kind, index);
    const std::string name = s.name + buf;
    if (engine::render::Sprite cached = engine::render::SpriteCache::Find(name)) return cached;
    const float L = s.length * kPixelsPerUnit;
    // Room for the snout, tail, outline and shadow beyond the body length. A length of 1.25 gives
    // 188 + 16 = 204 by 138 + 16 = 154 pixels.
    const int w = static_cast<int>(std::ceil(L * 1.5f)) + 16, h = static_cast<int>(std::ceil(L * 1.1f)) + 16;
    // The pivot is the body's middle, so dogs and enemies meet at their centres.
    engine::render::Sprite sprite = engine::render::Sprite::Painted(
        name, w, h, [s, stride, bite, crouch](PixelCanvas& c) { Draw(c, s, stride, bite, crouch); }, {0.5f, 0.45f},
        kPixelsPerUnit);
    engine::render::SpriteCache::Add(name, sprite);
    return sprite;
}

// Sets what each dog must choose for itself; the other fields keep the struct's defaults, such as
// no collar, no horns and a run of 0.36 seconds, until the caller changes them.
DogStyle Make(const char* name, float length, Color coat, Color shade, Color belly, Color ear) {
    DogStyle s;
    s.name = name;
    s.length = length;
    s.coat = coat;
    s.coatShade = shade;
    s.belly = belly;
    s.ear = ear;
    return s;
}

// A ring of the given radius (world units) at scale 1.
engine::render::SpriteRecipe RingRecipe(const char* name, float radius, Color rim, Color fill) {
    // At 50 pixels per unit a radius of 2 gives a canvas 200 pixels across, which is 4 world
    // units.
    const int px = static_cast<int>(radius * 2 * 50);
    return {name, px, px, {0.5f, 0.5f}, 50, [px, rim, fill](PixelCanvas& c) {
                const Vec2 mid{px * 0.5f, px * 0.5f};
                // The fill is clear in the middle and strongest at the edge, so what stands inside
                // the ring stays visible. It stops 2 pixels short of the canvas border so the
                // circle is not cut flat.
                c.FillCircle(mid, px * 0.5f - 2, Paint::Radial(mid, px * 0.5f, {fill.r, fill.g, fill.b, 0}, fill));
                c.StrokeCircle(mid, px * 0.5f - 4, 4, rim);
            }};
}

// Without an audio system no source is added and the effect is simply silent. The name goes to the
// synthesizer along with the recipe, so give a different sound its own name.
void Sound(engine::SceneObject* o, const char* name, engine::audio::ClipRecipe r, float volume) {
    auto* audio = engine::audio::AudioSystem::Current();
    if (!audio) return;
    auto* source = o->AddComponent<engine::audio::AudioSource>();
    source->clip = audio->Synthesize(name, r);
    source->volume = volume;
}

// A falling saw tone: the pitch ends at 55% of its start, so 420 slides down to 231. Decay and
// release scale with the duration, while the attack stays at 5 milliseconds to keep the onset
// sharp. A low frequency turns the same recipe into the teen's growl.
engine::audio::ClipRecipe Bark(float frequency, float duration, int seed) {
    engine::audio::ClipRecipe r;
    r.wave = engine::audio::Waveform::Saw;
    r.frequency = frequency;
    r.frequencyEnd = frequency * 0.55f;
    r.duration = duration;
    r.attack = 0.005f;
    r.decay = duration * 0.4f;
    r.sustain = 0.3f;
    r.release = duration * 0.3f;
    r.volume = 0.3f;
    r.seed = seed;
    return r;
}
}  // namespace

// Built on the first call and kept for the whole run, as are the other styles below, so the
// returned reference stays valid. The larger head makes up for the short body: its radius is about
// 10.7 pixels instead of 8.3.
const DogStyle& PuppyStyle() {
    static const DogStyle s = [] {
        DogStyle d = Make("Puppy", 0.55f, {1, 0.92f, 0.75f, 1}, {0.85f, 0.72f, 0.52f, 1}, {1, 0.98f, 0.92f, 1}, {0.7f, 0.5f, 0.32f, 1});
        d.collar = {0.9f, 0.2f, 0.2f, 1};
        d.headScale = 1.3f;
        d.runSeconds = 0.3f;
        return d;
    }();
    return s;
}

const DogStyle& TeenDogStyle() {
    static const DogStyle s = [] {
        DogStyle d = Make("TeenDog", 0.72f, {0.9f, 0.7f, 0.42f, 1}, {0.7f, 0.5f, 0.26f, 1}, {1, 0.9f, 0.75f, 1}, {0.55f, 0.36f, 0.2f, 1});
        d.collar = {0.25f, 0.5f, 0.95f, 1};
        d.headScale = 1.1f;
        return d;
    }();
    return s;
}

const DogStyle& AdultDogStyle() {
    static const DogStyle s = [] {
        DogStyle d = Make("AdultDog", 0.9f, {0.62f, 0.36f, 0.2f, 1}, {0.42f, 0.22f, 0.12f, 1}, {0.9f, 0.75f, 0.58f, 1}, {0.3f, 0.16f, 0.09f, 1});
        d.collar = {1, 0.8f, 0.2f, 1};
        return d;
    }();
    return s;
}

// The coat colours carry the transparency themselves; the ghost flag only switches the outline and
// replaces the shadow with a glow. The eyes stay opaque so that they stand out.
const DogStyle& SpiritDogStyle() {
    static const DogStyle s = [] {
        DogStyle d = Make("SpiritDog", 0.9f, {0.6f, 0.65f, 1, 0.6f}, {0.4f, 0.35f, 0.9f, 0.55f}, {0.85f, 0.9f, 1, 0.6f}, {0.5f, 0.45f, 1, 0.6f});
        d.eyes = {0.85f, 1, 1, 1};
        d.ghost = true;
        d.runSeconds = 0.3f;
        return d;
    }();
    return s;
}

// The longest run cycle of the six makes its steps look heavy.
const DogStyle& BigDogStyle() {
    static const DogStyle s = [] {
        DogStyle d = Make("BigDog", 1.25f, {0.62f, 0.63f, 0.66f, 1}, {0.4f, 0.41f, 0.45f, 1}, {0.85f, 0.85f, 0.85f, 1}, {0.3f, 0.3f, 0.33f, 1});
        d.runSeconds = 0.45f;
        return d;
    }();
    return s;
}

const DogStyle& DemonDogStyle() {
    static const DogStyle s = [] {
        DogStyle d = Make("DemonDog", 1.0f, {0.55f, 0.1f, 0.12f, 1}, {0.3f, 0.04f, 0.06f, 1}, {0.75f, 0.3f, 0.2f, 1}, {0.2f, 0.03f, 0.04f, 1});
        d.eyes = {1, 0.6f, 0.1f, 1};
        d.horns = true;
        return d;
    }();
    return s;
}

// Builds four clips and the state machine that switches between them, then keeps the controller so
// that dogs of one style share it.
std::shared_ptr<const engine::render::AnimatorController> DogAnimator(const DogStyle& style, bool attackOnRun) {
    using namespace engine::render;
    static std::map<std::string, std::shared_ptr<const AnimatorController>> built;
    // Only the name is looked up. A later call with another attackOnRun, or with changed timings
    // under the same name, gets the controller from the first call.
    if (auto it = built.find(style.name); it != built.end()) return it->second;

    auto idle = std::make_shared<AnimationClip>();
    idle->name = "Idle";
    idle->length = 1.0f;
    idle->frames = {Frame(style, "idle", 0, 0, 0, 0)};
    idle->poses = {{ProceduralPose::Kind::Squash, 0.03f, 1, 0}};

    auto run = std::make_shared<AnimationClip>();
    run->name = "Run";
    run->length = style.runSeconds;
    // Strides 0, 0.25, 0.5 and 0.75. Stride 1 would repeat the first picture and make the loop
    // stall for a frame.
    for (int i = 0; i < 4; ++i) run->frames.push_back(Frame(style, "run", i, static_cast<float>(i) / 4, 0, 0));
    // The bob grows with the dog: 0.022 units for the puppy, 0.05 for the big dog.
    run->poses = {{ProceduralPose::Kind::Bob, style.length * 0.04f, 2, 0}};
    // One strike halfway through the cycle; with a run of 0.3 seconds it comes at 0.15.
    if (attackOnRun) run->events = {{style.runSeconds * 0.5f, "PerformAttack"}};

    auto bite = std::make_shared<AnimationClip>();
    bite->name = "Attack";
    bite->length = style.biteSeconds;
    // Jaw open first, then shut. With the default timings the strike at 0.2 seconds is the
    // midpoint of the 0.4 second clip.
    bite->frames = {Frame(style, "bite", 0, 0, 1, 0), Frame(style, "bite", 1, 0, 0, 0)};
    bite->poses = {{ProceduralPose::Kind::Squash, 0.08f, 1, 0}};
    // biteTime has to lie within biteSeconds, so change the two together.
    bite->events = {{style.biteTime, "PerformAttack"}};

    auto charge = std::make_shared<AnimationClip>();
    charge->name = "Charge";
    charge->length = 0.35f;
    charge->frames = {Frame(style, "charge", 0, 0, 0.5f, 1)};
    charge->poses = {{ProceduralPose::Kind::Squash, 0.1f, 2, 0}};

    auto controller = std::make_shared<AnimatorController>();
    controller->name = style.name;
    controller->parameters = {{"IsRunning", AnimatorParameterType::Bool, false},
                              {"IsAttacking", AnimatorParameterType::Bool, false},
                              {"DogRangeAttack", AnimatorParameterType::Bool, false}};
    controller->states = {{"Idle", idle, 1}, {"Run", run, 1}, {"Attack", bite, 1}, {"Charge", charge, 1}};
    controller->defaultState = "Idle";
    // Attack can start from Idle or Run, but Charge only from Idle, so a running dog must first
    // have IsRunning cleared. Attack and Charge each lead back to Idle when their own bool goes
    // false; code that sets one has to clear it again. A dog that still has IsRunning set passes
    // through Idle before it runs on.
    controller->transitions = {
        {"Idle", "Attack", {{"IsAttacking", true}}, std::nullopt, false},
        {"Run", "Attack", {{"IsAttacking", true}}, std::nullopt, false},
        {"Attack", "Idle", {{"IsAttacking", false}}, std::nullopt, false},
        {"Idle", "Charge", {{"DogRangeAttack", true}}, std::nullopt, false},
        {"Charge", "Idle", {{"DogRangeAttack", false}}, std::nullopt, false},
        {"Idle", "Run", {{"IsRunning", true}}, std::nullopt, false},
        {"Run", "Idle", {{"IsRunning", false}}, std::nullopt, false},
    };
    built[style.name] = controller;
    return controller;
}

engine::SceneObject* BuildDogAppearEffect(engine::Engine& e) {
    auto* o = e.CreateObject("DogAppear");
    AddSprite(o, RingRecipe("fx.dogAppear", 0.6f, {1, 0.95f, 0.7f, 0.95f}, {1, 0.9f, 0.55f, 0.4f}), kGroundEffectOrder);
    o->AddComponent<engine::render::Animator>(
        engine::render::AnimatorController::PoseLoop("DogAppearPulse", {engine::render::ProceduralPose::Kind::Squash, 0.2f, 2, 0}, 0.8f));
    auto* sparks = AddParticleBurst(o, {1, 0.95f, 0.6f, 1}, 14, 1.5f, 0.1f, 0.6f);
    // Lengthens the emission but not its rate, which the helper already fixed at 14 / 0.08 = 175 a
    // second. The limit of 18 particles is what keeps the sparks few.
    sparks->duration = 0.6f;
    Sound(o, "dog.bark", Bark(620, 0.16f, 51), 0.5f);
    return o;
}

engine::SceneObject* BuildDogDisappearEffect(engine::Engine& e) {
    auto* o = e.CreateObject("DogDisappear");
    AddParticleBurst(o, {0.92f, 0.9f, 0.85f, 0.85f}, 16, 1.8f, 0.22f, 0.6f);
    return o;
}

engine::SceneObject* BuildDogBiteEffect(engine::Engine& e) {
    auto* o = e.CreateObject("DogBite");
    AddSprite(o, {"fx.dogBite", 48, 48, {0.5f, 0.5f}, 100, [](PixelCanvas& c) {
                  for (int i = 0; i < 3; ++i) {
                      // Three pairs of teeth at x = 12, 24 and 36; upper tips end at y 22 and
                      // lower ones at 26, leaving a narrow gap.
                      const float x = 12 + 12 * static_cast<float>(i);
                      const Vec2 top[3] = {{x - 5, 8}, {x + 5, 8}, {x, 22}};
                      const Vec2 bottom[3] = {{x - 5, 40}, {x + 5, 40}, {x, 26}};
                      c.FillPolygon(top, Color::White());
                      c.FillPolygon(bottom, Color::White());
                  }
                  c.Outline({0.3f, 0.1f, 0.1f, 1}, 2);
              }},
              kOverlayEffectOrder);
    return o;
}

engine::SceneObject* BuildTeenBlastEffect(engine::Engine& e) {
    auto* o = e.CreateObject("TeenBlast");
    // The ring is drawn at its true size of 2 units, so it shows the blast's reach only while the
    // object's scale is 1.
    AddSprite(o, RingRecipe("fx.teenBlast", 2, {0.95f, 0.75f, 0.4f, 0.95f}, {1, 0.8f, 0.45f, 0.35f}), kGroundEffectOrder);
    AddParticleBurst(o, {1, 0.85f, 0.5f, 1}, 18, 5, 0.14f, 0.3f);
    Sound(o, "dog.growl", Bark(240, 0.22f, 53), 0.45f);
    return o;
}

engine::SceneObject* BuildDogShotLook(engine::Engine& e) {
    auto* o = e.CreateObject("DogShot");
    AddSprite(o, {"fx.dogShot", 60, 60, {0.5f, 0.5f}, 100, [](PixelCanvas& c) {
                  // Three bowed arcs, a bark flying right.
                  for (int i = 0; i < 3; ++i) {
                      // The arcs grow as they fly: radii 10, 17 and 24. The last spans y 6 to 54,
                      // which leaves room on the 60 pixel canvas for half the stroke and the
                      // outline.
                      const float x = 18 + 12 * static_cast<float>(i), r = 10 + 7 * static_cast<float>(i);
                      const Vec2 arc[5] = {{x - r * 0.45f, 30 - r}, {x, 30 - r * 0.6f}, {x + r * 0.15f, 30},
                                           {x, 30 + r * 0.6f}, {x - r * 0.45f, 30 + r}};
                      c.Polyline(arc, 5, Color{1, 0.85f - 0.15f * static_cast<float>(i), 0.3f, 1});
                  }
                  c.FillCircle({14, 30}, 7, Color{1, 1, 0.9f, 1});
                  c.Outline({0.4f, 0.22f, 0.05f, 1}, 2);
              }},
              kOverlayEffectOrder);
    Sound(o, "dog.shot", Bark(420, 0.14f, 55), 0.45f);
    return o;
}

// Noise with a frequency falling from 900 to 120 makes a boom rather than a bark, so it fills its
// own recipe. The ring has a radius of 3 units at scale 1.
engine::SceneObject* BuildDogShotExplosion(engine::Engine& e) {
    auto* o = e.CreateObject("DogShotExplosion");
    AddSprite(o, RingRecipe("fx.dogBoom", 3, {1, 0.8f, 0.3f, 0.9f}, {1, 0.65f, 0.2f, 0.45f}), kGroundEffectOrder);
    AddParticleBurst(o, {1, 0.85f, 0.4f, 1}, 28, 6, 0.2f, 0.45f);
    engine::audio::ClipRecipe boom;
    boom.wave = engine::audio::Waveform::Noise;
    boom.frequency = 900;
    boom.frequencyEnd = 120;
    boom.duration = 0.35f;
    boom.attack = 0.005f;
    boom.decay = 0.15f;
    boom.sustain = 0.3f;
    boom.release = 0.15f;
    boom.volume = 0.35f;
    boom.seed = 57;
    Sound(o, "dog.boom", boom, 0.5f);
    return o;
}

// Particles alone, with no sprite or sound, so little is left to see once the brief burst has
// faded.
engine::SceneObject* BuildDemonMuzzleEffect(engine::Engine& e) {
    auto* o = e.CreateObject("DemonMuzzle");
    AddParticleBurst(o, {1, 0.35f, 0.1f, 1}, 12, 3, 0.16f, 0.25f);
    return o;
}

}  // namespace game::content
