#pragma once
// The physics floor of the swarm: what bare Box2D costs for N bodies, with no engine around
// it. The arena physics workload: N discs of radius 0.35 (mass 1, no rotation) in a walled
// 24 x 14 field chase a point moving through it at 3 units/s and shove each other; one step
// of 0.02 s with 6 velocity and 2 position iterations per frame, after 50 steps of warm-up.
#include <memory>
#include <vector>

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

    explicit BareBox2DFloor(int bodies);
    ~BareBox2DFloor();

    // One frame: steer every disc, step the world once.
    void Step();
    int ContactCount() const;

private:
    std::unique_ptr<b2World> world_;
    std::vector<b2Body*> bodies_;
    int step_ = 0;
};

}  // namespace bench
