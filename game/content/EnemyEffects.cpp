/*
 * Builds the marks and status effects shown on and around enemies, and supplies the sprite and
 * particle helpers that other effect code uses too. A builder creates a scene object, hangs
 * components on it and returns it; position and lifetime are not set here. Momentary events use a
 * particle burst that stops by itself, while burning and mint use a stream that is given no end.
 * Pictures are painted through the sprite cache, so repeated effects can share them.
 */
#include "game/content/EnemyEffects.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/DamagePopup.h"

namespace game::content {
namespace {
using engine::Color;
using engine::Vec2;
using namespace engine::render;

// For effects that last as long as their object: no duration is set, unlike in AddParticleBurst.
ParticleSystem* AddStream(engine::SceneObject* o, Color colour, float rate, float speed, float size, float life) {
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->emissionRate = rate;
    ps->startColor = colour;
    ps->startSpeed = speed;
    ps->speedVariation = 0.4f;
    ps->startSize = size;
    ps->sizeVariation = 0.3f;
    ps->startLifetime = life;
    // Particles fade to nothing while shrinking, so they do not pop out of sight at the end of
    // their life.
    ps->endAlphaFactor = 0;
    ps->endSizeFactor = 0.4f;
    ps->direction = 90;
    ps->spread = 50;
    ps->shapeRadius = 0.15f;
    // Particles stay where they were emitted, so a moving enemy leaves them trailing behind
    // instead of carrying them along.
    ps->simulationSpace = ParticleSystem::Space::World;
    // About rate * life particles are alive at once, plus a few spare. The burn stream has 18 *
    // 0.5 = 9, giving a limit of 13.
    ps->SetMaxParticles(static_cast<int>(rate * life) + 4);
    ps->SetSortingOrder(kOverlayEffectOrder);
    return ps;
}
}  // namespace

// The recipe's name identifies the picture in the cache, so a different drawing or size needs a
// new name. The order and tint belong to this renderer and may differ between users of one sprite.
SpriteRenderer* AddSprite(engine::SceneObject* o, const SpriteRecipe& recipe, int order, Color tint) {
    auto* sr = o->AddComponent<SpriteRenderer>(SpriteCache::Get(recipe));
    sr->SetSortingOrder(order);
    sr->SetColor(tint);
    return sr;
}

ParticleSystem* AddParticleBurst(engine::SceneObject* o, Color colour, int count, float speed, float size, float life) {
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->looping = false;
    ps->duration = 0.08f;
    // The whole count is squeezed into 0.08 seconds: 14 particles need a rate of 175 a second. The
    // rate is worked out here once, so a caller who changes the duration or count afterwards must
    // adjust it too.
    ps->emissionRate = static_cast<float>(count) / ps->duration;
    ps->startColor = colour;
    ps->startSpeed = speed;
    ps->speedVariation = 0.5f;
    ps->startSize = size;
    ps->sizeVariation = 0.4f;
    ps->startLifetime = life;
    ps->lifetimeVariation = 0.3f;
    ps->endAlphaFactor = 0;
    ps->endSizeFactor = 0.3f;
    // Drag slows the particles after a fast start, which makes the burst spread quickly and then
    // hang.
    ps->drag = 3;
    ps->simulationSpace = ParticleSystem::Space::World;
    ps->SetMaxParticles(count + 4);
    ps->SetSortingOrder(kOverlayEffectOrder);
    return ps;
}

engine::SceneObject* BuildSpawnMarker(engine::Engine& e) {
    auto* o = e.CreateObject("SpawnMarker");
    AddSprite(o, {"fx.spawnMarker", 80, 48, {0.5f, 0.5f}, 100, [](PixelCanvas& c) {
                  // Almost clear in the middle and stronger toward the rim, so the ground shows
                  // through and the edge marks the spot.
                  c.FillEllipse({40, 24}, {34, 18}, Paint::Radial({40, 24}, 34, {1, 0.45f, 0.2f, 0.05f}, {1, 0.35f, 0.15f, 0.45f}));
                  c.StrokeEllipse({40, 24}, {34, 18}, 3, Color{1, 0.5f, 0.2f, 0.9f});
                  c.StrokeEllipse({40, 24}, {18, 9}, 2, Color{1, 0.7f, 0.3f, 0.7f});
              }},
              kGroundEffectOrder);
    o->AddComponent<Animator>(AnimatorController::PoseLoop("SpawnPulse", {ProceduralPose::Kind::Squash, 0.15f, 2, 0}, 1));
    return o;
}

engine::SceneObject* BuildDeathPop(engine::Engine& e) {
    auto* o = e.CreateObject("DeathPop");
    AddParticleBurst(o, {1, 0.92f, 0.6f, 1}, 14, 3.5f, 0.14f, 0.35f);
    AddSprite(o, {"fx.deathPuff", 64, 64, {0.5f, 0.5f}, 100, [](PixelCanvas& c) {
                  // The colour reaches zero alpha at the circle's own radius, which leaves a soft
                  // glow without a visible edge.
                  c.FillCircle({32, 32}, 26, Paint::Radial({32, 32}, 26, {1, 1, 0.9f, 0.9f}, {1, 0.8f, 0.4f, 0}));
              }},
              kOverlayEffectOrder);
    return o;
}

engine::SceneObject* BuildStenchBang(engine::Engine& e) {
    auto* o = e.CreateObject("StenchBang");
    AddParticleBurst(o, {0.55f, 0.8f, 0.2f, 0.9f}, 24, 2.5f, 0.35f, 0.5f);
    AddSprite(o, {"fx.stenchRing", 200, 200, {0.5f, 0.5f}, 100, [](PixelCanvas& c) {
                  // The stroke reaches out to about 96 of the 100 pixels from the centre, so at
                  // scale 1 the ring's radius is just under one world unit.
                  c.StrokeCircle({100, 100}, 92, 8, Color{0.6f, 0.85f, 0.25f, 0.6f});
                  c.FillCircle({100, 100}, 88, Color{0.5f, 0.75f, 0.2f, 0.2f});
              }},
              kGroundEffectOrder);
    return o;
}

// Flames only, with no sprite; they keep coming for as long as the object exists.
engine::SceneObject* BuildBurnEffect(engine::Engine& e) {
    auto* o = e.CreateObject("BurnEffect");
    AddStream(o, {1, 0.55f, 0.1f, 0.95f}, 18, 1.2f, 0.16f, 0.5f);
    return o;
}

engine::SceneObject* BuildFullFreezeEffect(engine::Engine& e) {
    auto* o = e.CreateObject("FullFreezeEffect");
    AddSprite(o, {"fx.iceBlock", 96, 96, {0.5f, 0.5f}, 100, [](PixelCanvas& c) {
                  const Vec2 shard[6] = {{48, 4}, {88, 26}, {90, 70}, {50, 92}, {8, 72}, {6, 26}};
                  // Partly transparent from corner to corner, so the frozen enemy remains visible
                  // inside the ice. The outline is stroked last to lie over the fill and the
                  // highlights.
                  c.FillPolygon(shard, Paint::Linear({10, 10}, {90, 90}, {0.85f, 0.97f, 1, 0.75f}, {0.45f, 0.75f, 1, 0.55f}));
                  c.Line({26, 22}, {40, 60}, 3, Color{1, 1, 1, 0.8f});
                  c.Line({60, 20}, {70, 34}, 2, Color{1, 1, 1, 0.7f});
                  c.StrokePolygon(shard, 3, Color{0.3f, 0.55f, 0.85f, 0.9f});
              }},
              kOverlayEffectOrder);
    return o;
}

engine::SceneObject* BuildMintFreezeEffect(engine::Engine& e) {
    auto* o = e.CreateObject("MintFreezeEffect");
    AddStream(o, {0.55f, 1, 0.8f, 0.9f}, 10, 0.6f, 0.12f, 0.7f);
    AddSprite(o, {"fx.mintRing", 90, 90, {0.5f, 0.5f}, 100, [](PixelCanvas& c) {
                  c.StrokeCircle({45, 45}, 38, 4, Color{0.5f, 1, 0.78f, 0.7f});
                  for (int i = 0; i < 6; ++i) {
                      // Six leaves, 60 degrees apart on the ring. The extra 90 degrees turns each
                      // one along the ring: the first sits at (83, 45) with its long side upright.
                      const Vec2 p = Vec2{45, 45} + engine::math::Rotate({38, 0}, 60.0f * static_cast<float>(i));
                      c.FillEllipse(p, {6, 3}, Color{0.6f, 1, 0.85f, 0.95f}, 60.0f * static_cast<float>(i) + 90);
                  }
              }},
              kOverlayEffectOrder);
    return o;
}

engine::SceneObject* BuildHoneySlowEffect(engine::Engine& e) {
    auto* o = e.CreateObject("HoneySlowEffect");
    AddSprite(o, {"fx.honeyPuddle", 100, 60, {0.5f, 0.6f}, 100, [](PixelCanvas& c) {
                  c.FillEllipse({50, 32}, {44, 22}, Paint::Radial({40, 26}, 44, {1, 0.82f, 0.3f, 0.9f}, {0.85f, 0.5f, 0.05f, 0.85f}));
                  // The two blobs overlap the puddle's lower edge and break up its even outline.
                  c.FillCircle({20, 46}, 7, Color{0.9f, 0.6f, 0.1f, 0.85f});
                  c.FillCircle({78, 44}, 5, Color{0.9f, 0.6f, 0.1f, 0.85f});
                  c.FillEllipse({38, 22}, {12, 4}, Color{1, 1, 0.85f, 0.6f});
              }},
              kGroundEffectOrder);
    return o;
}

engine::SceneObject* BuildPanicEffect(engine::Engine& e) {
    auto* o = e.CreateObject("PanicEffect");
    auto* mark = e.CreateObject("Marks");
    // The marks are a child so that the bobbing pose acts on them alone and the root stays free to
    // be placed. Passing false keeps the child's local values, and the next line then lifts it
    // 0.45 units above the root.
    mark->GetTransform().SetParent(&o->GetTransform(), false);
    mark->GetTransform().SetLocalPosition({0, 0.45f, 0});
    AddSprite(mark, {"fx.panicMarks", 60, 44, {0.5f, 0.5f}, 100, [](PixelCanvas& c) {
                  for (float x : {18.0f, 42.0f}) {
                      c.FillRoundedRect({x - 4, 4}, {x + 4, 28}, 4, Color{1, 0.95f, 0.3f, 1});
                      // The dot starts at y 31.5, leaving 3.5 pixels below the bar, enough for the
                      // outline to keep the two parts distinct.
                      c.FillCircle({x, 36}, 4.5f, Color{1, 0.95f, 0.3f, 1});
                  }
                  c.Outline({0.25f, 0.1f, 0.05f, 1}, 2);
              }},
              kOverlayEffectOrder);
    mark->AddComponent<Animator>(AnimatorController::PoseLoop("PanicBob", {ProceduralPose::Kind::Bob, 0.06f, 3, 0}, 1));
    return o;
}

// Adds just the component and gives it no amount or sprite, so the popup's content has to come
// from elsewhere.
engine::SceneObject* BuildDamagePopup(engine::Engine& e) {
    auto* o = e.CreateObject("DamagePopup");
    o->AddComponent<game::DamagePopup>();
    return o;
}

}  // namespace game::content
