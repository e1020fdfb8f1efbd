#pragma once
// The bare-Box2D floor of the horde Arena: the very crowd the Arena places for N (each insect's
// start point, circle, mass, drag, speed and attack reach, read from the built scene) in the
// same walled field, on a Box2D world with Box2D's defaults (continuous collision on). Every
// step each disc runs at its speed toward a point moving through the field, standing still
// within its reach, as the insects do toward the hero; one step of 0.02 s per frame.
#include <memory>
#include <vector>

#include "engine/core/Math.h"

class b2World;
class b2Body;

namespace bench {

struct HordeDisc {
    engine::Vec2 position;
    float radius = 0, mass = 1, drag = 0, speed = 0, reach = 0;
};

struct HordeCrowd {
    engine::Vec2 halfSize{};
    std::vector<HordeDisc> discs;
};

// Builds the Arena headless with `--enemies n` under the seed and reads its insects.
HordeCrowd CaptureHorde(int enemies, unsigned seed);

class HordeFloor {
public:
    explicit HordeFloor(const HordeCrowd& crowd);
    ~HordeFloor();

    void Step();
    int ContactCount() const;

private:
    struct Chaser {
        b2Body* body;
        float speed, reach;
    };
    std::unique_ptr<b2World> world_;
    std::vector<Chaser> chasers_;
    engine::Vec2 halfSize_;
    int step_ = 0;
};

}  // namespace bench
