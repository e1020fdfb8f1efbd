#pragma once
// The arena physics workload, shared by the physics and the swarm benchmarks: N discs of
// radius 0.35 (mass 1, no rotation) in a walled 24 x 14 field chase a point moving through it
// at 3 units/s and shove each other; one step of 0.02 s per frame, after 50 steps of warm-up.
// BareBox2DFloor runs it on bare Box2D: what the physics costs with no engine around it.
#include <memory>
#include <vector>

#include "engine/core/Math.h"

class b2World;
class b2Body;

namespace bench {

class BareBox2DFloor {
public:
    static constexpr float kHalfWidth = 12, kHalfHeight = 7;  // world units
    static constexpr float kRadius = 0.35f;                   // world units
    static constexpr float kSpeed = 3;                        // world units per second
    static constexpr float kStep = 0.02f;                     // seconds
    static constexpr int kWarmUpSteps = 50;

    // The point being chased at a step, and the spawn points of N discs (a fixed sequence):
    // the same for every run that measures this workload.
    static engine::Vec2 Target(int step);
    static std::vector<engine::Vec2> SpawnPoints(int bodies);

    explicit BareBox2DFloor(int bodies, int velocityIterations = 6, int positionIterations = 2);
    ~BareBox2DFloor();

    // One frame: steer every disc, step the world once.
    void Step();
    int ContactCount() const;
    double SumX() const;  // a fingerprint of where the discs are, to compare runs

private:
    std::unique_ptr<b2World> world_;
    std::vector<b2Body*> bodies_;
    int step_ = 0;
    int velocityIterations_, positionIterations_;
};

}  // namespace bench
