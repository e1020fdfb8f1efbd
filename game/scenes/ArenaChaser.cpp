/*
 * Steers a body straight at its target by overwriting the velocity each physics step, and
 * registers the template that builds such an insect. Awake caches the body and sprite, which the
 * template adds before the chaser itself; Start looks for the hero once, and FixedUpdate then
 * follows wherever it goes.
 */
#include "game/scenes/ArenaChaser.h"

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/ArenaLook.h"
#include "game/content/HeroLook.h"

namespace game {

void ArenaChaser::Awake() {
    body_ = GetComponent<engine::Body2D>();
    sprite_ = GetComponent<engine::render::SpriteRenderer>();
}

void ArenaChaser::Start() {
    if (!target) target = engine::FindWithTag("Player");
}

void ArenaChaser::FixedUpdate() {
    engine::SceneObject* t = target.Get();
    // Without a target the step is skipped and the velocity is left as it was, not zeroed.
    if (!body_ || !t) return;
    const engine::Vec2 to = t->GetTransform().Position().xy() - body_->Position();
    // Normalizing keeps the speed the same at any distance: an offset of (3, 4) becomes (0.6,
    // 0.8), then (1.44, 1.92) at speed 2.4.
    const engine::Vec2 v = to.Normalized() * moveSpeed;
    body_->SetVelocity(v);
    // Moving straight up or down keeps the last facing.
    if (sprite_ && v.x != 0) sprite_->SetFlipX(v.x < 0);
}

void RegisterArenaChaserTemplate() {
    if (engine::ObjectTemplate::Exists(kArenaChaserTemplate)) return;
    engine::ObjectTemplate::Register(kArenaChaserTemplate, [](engine::Engine&) {
        // Comes first because the trail below names one of these layers.
        content::DefineSortingLayers();
        engine::SceneObject* o = engine::CreateObject("Chaser");
        o->SetTag("Enemy");
        o->SetLayer(engine::Layers::NameToLayer("Enemy"));
        auto* body = o->AddComponent<engine::Body2D>();
        // Otherwise shoves from neighbours would spin the insect and its picture.
        body->SetFreezeRotation(true);
        body->SetMass(0.5f);
        o->AddComponent<engine::CircleCollider2D>(0.26f);
        o->AddComponent<engine::render::SpriteRenderer>(content::ChaserSprite());
        // A faint dusty trail behind each insect.
        auto* trail = o->AddComponent<engine::render::ParticleSystem>();
        // World space leaves the dust where it was emitted instead of carrying it along.
        trail->simulationSpace = engine::render::ParticleSystem::Space::World;
        trail->emissionRate = 5;
        trail->startLifetime = 0.5f;
        trail->startSpeed = 0.15f;
        trail->startSize = 0.12f;
        trail->endSizeFactor = 1.8f;
        trail->startColor = content::kChaserTrailColor;
        trail->endAlphaFactor = 0;
        trail->shapeRadius = 0.1f;
        // At 5 a second living 0.5 seconds, about 2 or 3 particles are alive, so the cap leaves
        // room.
        trail->SetMaxParticles(6);
        trail->SetSortingLayer(content::kShadowSortingLayer);
        o->AddComponent<ArenaChaser>();
        return o;
    });
}

}  // namespace game
