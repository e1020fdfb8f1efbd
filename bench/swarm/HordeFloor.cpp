/*
 * Turns the Arena's crowd into a bare physics workload. CaptureHorde builds the scene in a
 * temporary engine and copies out plain numbers, so the crowd outlives that engine; HordeFloor
 * rebuilds it as discs inside four walls, and each Step steers the discs at a moving target before
 * advancing the world once.
 */
#include "bench/swarm/HordeFloor.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Prefs.h"
#include "game/Game.h"
#include "game/enemies/EnemyController.h"
#include "game/scenes/ArenaScene.h"

namespace bench {
namespace {
constexpr float kStep = 0.02f;  // seconds
}

HordeCrowd CaptureHorde(int enemies, unsigned seed) {
    HordeCrowd crowd;
    // Seeded before the engine and scene exist, so random draws made while building them start
    // from the same state for the same seed.
    engine::Random::InitState(seed);
    engine::Engine engine;
    game::LaunchOptions launch;
    launch.enemies = enemies;
    game::InstallGame(engine, launch);
    engine.Scenes().LoadSceneImmediately("Arena");
    crowd.halfSize = game::scenes::ArenaHalfSize(enemies);
    for (game::EnemyController* e : engine.FindObjectsOfType<game::EnemyController>()) {
        const auto* body = e->GetComponent<engine::Body2D>();
        const auto* circle = e->GetComponent<engine::CircleCollider2D>();
        // An enemy without a body or a circle gets no disc, so the crowd can be smaller than the
        // number asked for.
        if (!body || !circle) continue;
        crowd.discs.push_back({e->GetTransform().Position().xy(), circle->Radius(), body->Mass(), body->LinearDrag(),
                               e->moveSpeed, e->attackRange});
    }
    return crowd;
}

HordeFloor::HordeFloor(const HordeCrowd& crowd)
    : world_(std::make_unique<b2World>(b2Vec2(0, 0))), halfSize_(crowd.halfSize) {
    b2BodyDef groundDef;
    b2Body* ground = world_->CreateBody(&groundDef);
    const float w = crowd.halfSize.x, h = crowd.halfSize.y;
    // The first corner is repeated at the end, so the four edges from i to i + 1 close the loop.
    const b2Vec2 corners[5] = {{-w, -h}, {w, -h}, {w, h}, {-w, h}, {-w, -h}};
    for (int i = 0; i < 4; ++i) {
        b2EdgeShape edge;
        edge.SetTwoSided(corners[i], corners[i + 1]);
        b2FixtureDef fd;
        fd.shape = &edge;
        ground->CreateFixture(&fd);
    }
    chasers_.reserve(crowd.discs.size());
    for (const HordeDisc& d : crowd.discs) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = {d.position.x, d.position.y};
        def.fixedRotation = true;
        def.linearDamping = d.drag;
        b2Body* b = world_->CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = d.radius;
        b2FixtureDef fd;
        fd.shape = &circle;
        fd.density = 1;
        b->CreateFixture(&fd);
        b2MassData md;
        // CreateFixture has derived a mass from density and area, about 0.38 for a radius of 0.35.
        // The captured mass replaces it, while the centre read here is kept.
        b->GetMassData(&md);
        md.mass = d.mass;
        md.I = 0;
        b->SetMassData(&md);
        chasers_.push_back({b, d.speed, d.reach});
    }
}

// Defined here because unique_ptr needs the complete b2World to delete it.
HordeFloor::~HordeFloor() = default;

void HordeFloor::Step() {
    // A slow figure over the middle of the field, as the hero wanders and flees.
    const float t = static_cast<float>(step_++) * kStep;
    // The swing is 60% of the half size, capped at 8 by 4: a half width of 12 gives min(8, 7.2) =
    // 7.2, one of 20 gives 8.
    const b2Vec2 target{std::sin(t * 0.5f) * std::min(8.0f, halfSize_.x * 0.6f),
                        std::sin(t * 0.8f) * std::min(4.0f, halfSize_.y * 0.6f)};
    for (const Chaser& c : chasers_) {
        const b2Vec2 d = target - c.body->GetPosition();
        const float length = d.Length();
        // Scaling d by speed / length gives a velocity of exactly that speed. A disc right on the
        // target has length 0 and, with a reach of zero or more, stands still, so nothing is
        // divided by zero.
        c.body->SetLinearVelocity(length > c.reach ? (c.speed / length) * d : b2Vec2(0, 0));
    }
    world_->Step(kStep, 6, 2);
}

int HordeFloor::ContactCount() const { return world_->GetContactCount(); }

}  // namespace bench
