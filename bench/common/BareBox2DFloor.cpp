#include "bench/common/BareBox2DFloor.h"

#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>

namespace bench {

engine::Vec2 BareBox2DFloor::Target(int step) {
    const float t = static_cast<float>(step) * kStep;
    return {std::sin(t * 0.5f) * 8.0f, std::sin(t * 0.8f) * 4.0f};
}

std::vector<engine::Vec2> BareBox2DFloor::SpawnPoints(int bodies) {
    std::vector<engine::Vec2> points;
    std::uint32_t s = 12345;
    auto next = [&] {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < bodies; ++i) {
        const float x = (next() * 2 - 1) * (kHalfWidth - kRadius);
        const float y = (next() * 2 - 1) * (kHalfHeight - kRadius);
        points.push_back({x, y});
    }
    return points;
}

BareBox2DFloor::BareBox2DFloor(int bodies, int velocityIterations, int positionIterations)
    : world_(std::make_unique<b2World>(b2Vec2(0, 0))),
      velocityIterations_(velocityIterations),
      positionIterations_(positionIterations) {
    b2BodyDef groundDef;
    b2Body* ground = world_->CreateBody(&groundDef);
    const b2Vec2 corners[5] = {{-kHalfWidth, -kHalfHeight}, {kHalfWidth, -kHalfHeight}, {kHalfWidth, kHalfHeight},
                               {-kHalfWidth, kHalfHeight}, {-kHalfWidth, -kHalfHeight}};
    for (int i = 0; i < 4; ++i) {
        b2EdgeShape edge;
        edge.SetTwoSided(corners[i], corners[i + 1]);
        b2FixtureDef fd;
        fd.shape = &edge;
        fd.friction = 0.4f;
        ground->CreateFixture(&fd);
    }
    bodies_.reserve(static_cast<size_t>(bodies));
    for (engine::Vec2 p : SpawnPoints(bodies)) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = {p.x, p.y};
        def.fixedRotation = true;
        def.gravityScale = 0;
        def.angularDamping = 0.05f;
        b2Body* b = world_->CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = kRadius;
        b2FixtureDef fd;
        fd.shape = &circle;
        fd.density = 1;
        fd.friction = 0.4f;
        b->CreateFixture(&fd);
        b2MassData md;
        b->GetMassData(&md);
        md.mass = 1;
        md.I = 0;
        b->SetMassData(&md);
        bodies_.push_back(b);
    }
    for (int i = 0; i < kWarmUpSteps; ++i) Step();
}

BareBox2DFloor::~BareBox2DFloor() = default;

void BareBox2DFloor::Step() {
    const engine::Vec2 t = Target(step_++);
    const b2Vec2 target{t.x, t.y};
    for (b2Body* b : bodies_) {
        const b2Vec2 d = target - b->GetPosition();
        const float length = d.Length();
        b->SetLinearVelocity(length > 1e-5f ? b2Vec2(d.x / length * kSpeed, d.y / length * kSpeed) : b2Vec2(0, 0));
    }
    world_->Step(kStep, velocityIterations_, positionIterations_);
}

int BareBox2DFloor::ContactCount() const { return world_->GetContactCount(); }

double BareBox2DFloor::SumX() const {
    double sum = 0;
    for (const b2Body* b : bodies_) sum += b->GetPosition().x;
    return sum;
}

}  // namespace bench
