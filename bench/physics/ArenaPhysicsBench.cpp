// The arena's physics workload: N discs (radius 0.35) in a walled 24 x 14 field chase a
// moving point at 3 units/s and shove each other. One benchmark iteration is one frame of
// exactly one fixed step (0.02 s), measured once through the engine (scene objects, Body2D,
// CircleCollider2D, a chasing component whose FixedUpdate sets the velocity) and once on bare
// Box2D doing the same; the run ends with a table of both and their ratio.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"

namespace {

constexpr float kHalfWidth = 12, kHalfHeight = 7;
constexpr float kRadius = 0.35f;
constexpr float kSpeed = 3;
constexpr float kStep = 0.02f;
constexpr int kWarmUpSteps = 50;  // the crowd forms before the clock runs
// From N = 1000 on the discs cover more than the field (4000 x 0.385 = 4.6 times its 336
// square units): the crowd is a packed jam and a step costs up to hundreds of milliseconds,
// so the large sizes measure fewer steps.
constexpr int kRepetitions = 2;
int MeasuredSteps(int n) { return n <= 1000 ? 100 : n <= 2000 ? 30 : 15; }

// The point being chased: a slow figure through the field, the same for both runs.
engine::Vec2 Target(int step) {
    const float t = static_cast<float>(step) * kStep;
    return {std::sin(t * 0.5f) * 8.0f, std::sin(t * 0.8f) * 4.0f};
}

// Spawn points from a fixed sequence.
std::vector<engine::Vec2> SpawnPoints(int n) {
    std::vector<engine::Vec2> points;
    std::uint32_t s = 12345;
    auto next = [&] {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < n; ++i) {
        const float x = (next() * 2 - 1) * (kHalfWidth - kRadius);
        const float y = (next() * 2 - 1) * (kHalfHeight - kRadius);
        points.push_back({x, y});
    }
    return points;
}

int gStep = 0;  // the step both workloads are on

class Chaser : public engine::Component {
public:
    void Awake() override { body_ = GetComponent<engine::Body2D>(); }
    void FixedUpdate() override {
        body_->SetVelocity((Target(gStep) - body_->Position()).Normalized() * kSpeed);
    }

private:
    engine::Body2D* body_ = nullptr;
};

void BM_ArenaEngine(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    engine::Engine engine;
    engine::PhysicsWorld::Get();  // default iterations: 6 velocity, 2 position
    engine::SceneObject* walls = engine.CreateObject("Walls");
    walls->AddComponent<engine::EdgeCollider2D>(std::vector<engine::Vec2>{
        {-kHalfWidth, -kHalfHeight}, {kHalfWidth, -kHalfHeight}, {kHalfWidth, kHalfHeight},
        {-kHalfWidth, kHalfHeight}, {-kHalfWidth, -kHalfHeight}});
    for (engine::Vec2 p : SpawnPoints(n)) {
        engine::SceneObject* o = engine.CreateObject("Chaser");
        o->SetLayer(engine::Layers::NameToLayer("Enemy"));
        o->GetTransform().SetPosition({p.x, p.y, 0});
        auto* body = o->AddComponent<engine::Body2D>();
        body->SetFreezeRotation(true);
        o->AddComponent<engine::CircleCollider2D>(kRadius);
        o->AddComponent<Chaser>();
    }
    gStep = 0;
    for (int i = 0; i < kWarmUpSteps; ++i, ++gStep) engine.Step(kStep);
    for (auto _ : state) {
        engine.Step(kStep);
        ++gStep;
    }
    state.counters["contacts"] = engine::PhysicsWorld::Get().Box2DContactCount();
    double sum = 0;
    for (Chaser* c : engine.FindObjectsOfType<Chaser>()) sum += c->GetTransform().Position().x;
    state.counters["sum_x"] = sum;
}

void BM_ArenaBox2D(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const int velocityIterations = state.range(1) ? static_cast<int>(state.range(1)) : 6;
    const int positionIterations = state.range(2) ? static_cast<int>(state.range(2)) : 2;
    auto world = std::make_unique<b2World>(b2Vec2(0, 0));
    b2BodyDef groundDef;
    b2Body* ground = world->CreateBody(&groundDef);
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
    std::vector<b2Body*> bodies;
    for (engine::Vec2 p : SpawnPoints(n)) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = {p.x, p.y};
        def.fixedRotation = true;
        def.gravityScale = 0;
        def.angularDamping = 0.05f;
        b2Body* b = world->CreateBody(&def);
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
        bodies.push_back(b);
    }
    auto step = [&](int s) {
        const engine::Vec2 target = Target(s);
        for (b2Body* b : bodies) {
            const b2Vec2 p = b->GetPosition();
            const engine::Vec2 v = (target - engine::Vec2{p.x, p.y}).Normalized() * kSpeed;
            b->SetLinearVelocity({v.x, v.y});
        }
        world->Step(kStep, velocityIterations, positionIterations);
    };
    int s = 0;
    for (int i = 0; i < kWarmUpSteps; ++i) step(s++);
    for (auto _ : state) step(s++);
    state.counters["contacts"] = world->GetContactCount();
    double sum = 0;
    for (b2Body* b : bodies) sum += b->GetPosition().x;
    state.counters["sum_x"] = sum;
}

// Engine and bare runs of one size side by side, so both see the same load on the machine.
void Register() {
    for (int n : {250, 500, 1000, 2000, 4000}) {
        for (auto* fn : {&BM_ArenaEngine, &BM_ArenaBox2D}) {
            benchmark::RegisterBenchmark(fn == &BM_ArenaEngine ? "BM_ArenaEngine" : "BM_ArenaBox2D", fn)
                ->Args({n, 0, 0})
                ->Iterations(MeasuredSteps(n))
                ->Repetitions(kRepetitions)
                ->Unit(benchmark::kMillisecond);
        }
    }
    // The solver's cost at more iterations, for choosing the default.
    benchmark::RegisterBenchmark("BM_ArenaBox2D", &BM_ArenaBox2D)
        ->Args({1000, 8, 3})
        ->Iterations(MeasuredSteps(1000))
        ->Unit(benchmark::kMillisecond);
}

// Keeps the fastest repetition of each run, to print the comparison at the end.
class ComparingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration) continue;
            const std::string name = r.benchmark_name();
            const double ms = r.GetAdjustedRealTime();
            auto [it, fresh] = best_.try_emplace(name, ms);
            if (!fresh && ms < it->second) it->second = ms;
        }
    }
    void PrintComparison() const {
        std::printf("\nms per frame (one fixed step), fastest of the repetitions\n");
        std::printf("%8s %12s %12s %8s\n", "N", "engine", "bare Box2D", "ratio");
        for (int n : {250, 500, 1000, 2000, 4000}) {
            const std::string suffix = "/" + std::to_string(n) + "/0/0/iterations:" +
                                       std::to_string(MeasuredSteps(n)) + "/repeats:" + std::to_string(kRepetitions);
            auto e = best_.find("BM_ArenaEngine" + suffix);
            auto b = best_.find("BM_ArenaBox2D" + suffix);
            if (e == best_.end() || b == best_.end()) continue;
            std::printf("%8d %12.3f %12.3f %8.3f\n", n, e->second, b->second, e->second / b->second);
        }
    }

private:
    std::map<std::string, double> best_;
};

}  // namespace

int main(int argc, char** argv) {
    Register();
    benchmark::Initialize(&argc, argv);
    ComparingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintComparison();
    benchmark::Shutdown();
    return 0;
}
