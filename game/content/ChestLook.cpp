/*
 * Paints a treasure chest closed and open, links the two pictures in a small state machine and
 * synthesizes its two sounds. Both drawings share the box, so it stays in place when the picture
 * changes. The sprites come from the sprite cache, and the controller that shows them is built on
 * first use and then shared. The sounds need a running audio system and are null without one.
 */
#include "game/content/ChestLook.h"

#include <array>

#include "engine/audio/AudioSystem.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteCache.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Vec2;
using engine::render::Paint;
using engine::render::PixelCanvas;

constexpr Color kWood{0.62f, 0.36f, 0.16f, 1};
constexpr Color kWoodDark{0.42f, 0.22f, 0.09f, 1};
constexpr Color kGold{1, 0.8f, 0.25f, 1};
constexpr Color kOutline{0.22f, 0.1f, 0.03f, 1};

// The lower half, with its top edge at 62. The gold bands are 14 wide around 30 and 126, and the
// closed lid repeats them at the same places so that they line up.
void DrawBox(PixelCanvas& c) {
    c.FillRoundedRect({14, 62}, {146, 124}, 10, Paint::Linear({0, 62}, {0, 124}, kWood, kWoodDark));
    for (float x : {30.0f, 126.0f}) c.FillRoundedRect({x - 7, 62}, {x + 7, 124}, 3, kGold);
}

// The lid reaches down to 68 and so overlaps the box by 6, leaving no gap. The lock follows both,
// since it spans the seam from 52 to 82.
void DrawClosed(PixelCanvas& c) {
    DrawBox(c);
    c.FillRoundedRect({10, 26}, {150, 68}, 18, Paint::Linear({0, 26}, {0, 68}, Color{0.75f, 0.46f, 0.2f, 1}, kWood));
    for (float x : {30.0f, 126.0f}) c.FillRoundedRect({x - 7, 28}, {x + 7, 68}, 3, kGold);
    c.FillRoundedRect({66, 52}, {94, 82}, 6, kGold);
    c.FillCircle({80, 64}, 5, Color{0.45f, 0.25f, 0.05f, 1});
    c.FillEllipse({44, 38}, {20, 5}, Color{1, 1, 1, 0.3f});
    c.Outline(kOutline, 4);
}

void DrawOpen(PixelCanvas& c) {
    // The lid thrown back and the gold light inside.
    c.FillRoundedRect({16, 6}, {144, 40}, 14, Paint::Linear({0, 6}, {0, 40}, kWoodDark, kWood));
    // The glow is centred on the box's top edge and painted before the box, which hides its lower
    // half; what remains looks like light inside the opening.
    c.FillEllipse({80, 62}, {62, 16}, Paint::Radial({80, 62}, 64, Color{1, 0.97f, 0.7f, 1}, Color{1, 0.7f, 0.1f, 1}));
    DrawBox(c);
    // The beam widens upwards from 80 pixels at the opening to 140 at the canvas top. Being
    // translucent and painted after the box, it tints the lid behind it.
    const std::array<Vec2, 4> beam = {Vec2{40, 60}, Vec2{120, 60}, Vec2{150, 0}, Vec2{10, 0}};
    c.FillPolygon(beam, Color{1, 0.95f, 0.6f, 0.25f});
    c.Outline(kOutline, 4);
}

engine::render::Sprite Cached(const char* name, void (*draw)(PixelCanvas&)) {
    // 160 x 132 pixels at 128 per unit: a chest about 1.25 units wide, its pivot at the base.
    return engine::render::SpriteCache::Get(engine::render::SpriteRecipe{name, 160, 132, {0.5f, 0.1f}, 128, draw});
}

const engine::audio::AudioClip* Synth(const char* name, engine::audio::ClipRecipe r) {
    auto* audio = engine::audio::AudioSystem::Current();
    return audio ? audio->Synthesize(name, r) : nullptr;
}

}  // namespace

engine::render::Sprite ChestClosedSprite() { return Cached("chest.closed", DrawClosed); }
engine::render::Sprite ChestOpenSprite() { return Cached("chest.open", DrawOpen); }

// All chests get the same controller, kept until the program ends, so it must hold nothing that
// belongs to one chest. It starts in Idle and moves to Open on the "Open" trigger.
std::shared_ptr<const engine::render::AnimatorController> ChestAnimatorController() {
    using namespace engine::render;
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "Chest";
        c->parameters.push_back({"Open", AnimatorParameterType::Trigger, false});
        auto idle = std::make_shared<AnimationClip>();
        idle->name = "Idle";
        idle->length = 0.9f;
        idle->frames = {ChestClosedSprite()};
        // A swing and a slight squash play together, the second offset by 0.5 so that the two do
        // not peak at once.
        idle->poses = {{ProceduralPose::Kind::Swing, 4, 1, 0}, {ProceduralPose::Kind::Squash, 0.04f, 1, 0.5f}};
        auto open = std::make_shared<AnimationClip>();
        open->name = "Open";
        open->length = 0.5f;
        // Opening plays once, while the idle clip leaves its looping at the default.
        open->loop = false;
        open->frames = {ChestOpenSprite()};
        open->poses = {{ProceduralPose::Kind::Bob, 0.12f, 0.5f, 0}};
        c->states = {{"Idle", idle, 1}, {"Open", open, 1}};
        c->defaultState = "Idle";
        // The single transition: nothing leads back to Idle, so an opened chest stays open.
        c->transitions.push_back({"Idle", "Open", {{"Open", true}}, std::nullopt, false});
        return c;
    }();
    return controller;
}

// A sine dropping from 140 to 60 with a near-instant attack makes a dull thud. The release keeps
// the recipe's default.
const engine::audio::AudioClip* ChestFallClip() {
    engine::audio::ClipRecipe r;
    r.wave = engine::audio::Waveform::Sine;
    r.frequency = 140;
    r.frequencyEnd = 60;
    r.duration = 0.22f;
    r.attack = 0.002f;
    r.decay = 0.12f;
    r.sustain = 0.1f;
    r.volume = 0.7f;
    return Synth("chest.fall", r);
}

// The pitch climbs one octave, 660 to 1320, for a bright rising chime, and the volume is half that
// of the thud.
const engine::audio::AudioClip* ChestOpenClip() {
    engine::audio::ClipRecipe r;
    r.wave = engine::audio::Waveform::Square;
    r.frequency = 660;
    r.frequencyEnd = 1320;
    r.duration = 0.4f;
    r.attack = 0.01f;
    r.decay = 0.1f;
    r.sustain = 0.5f;
    r.release = 0.15f;
    r.volume = 0.35f;
    r.dutyCycle = 0.25f;
    return Synth("chest.open", r);
}

}  // namespace game::content
