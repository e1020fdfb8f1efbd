// The arena's physics workload: N discs (radius 0.35) in a walled 24 x 14 field chase a
// moving point at 3 units/s and shove each other. One benchmark iteration is one frame of
// exactly one fixed step (0.02 s), measured once through the engine (scene objects, Body2D,
// CircleCollider2D, a chasing component whose FixedUpdate sets the velocity) and once on bare
// Box2D doing the same; the run ends with a table of both and their ratio.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/common/BareBox2DFloor.h"
#include "engine/core/Core.h"
#include "engine/physics/Physics.h"

namespace {

using bench::BareBox2DFloor;
constexpr float kHalfWidth = BareBox2DFloor::kHalfWidth, kHalfHeight = BareBox2DFloor::kHalfHeight;
constexpr float kRadius = BareBox2DFloor::kRadius;
constexpr float kSpeed = BareBox2DFloor::kSpeed;
constexpr float kStep = BareBox2DFloor::kStep;
constexpr int kWarmUpSteps = BareBox2DFloor::kWarmUpSteps;  // the crowd forms before the clock runs
// From N = 1000 on the discs cover more than the field (4000 x 0.385 = 4.6 times its 336
// square units): the crowd is a packed jam and a step costs up to hundreds of milliseconds,
// so the large sizes measure fewer steps.
constexpr int kRepetitions = 2;
int MeasuredSteps(int n) { return n <= 1000 ? 100 : n <= 2000 ? 30 : 15; }

int gStep = 0;  // the step both workloads are on

class Chaser : public engine::Component {
public:
    void Awake() override { body_ = GetComponent<engine::Body2D>(); }
    void FixedUpdate() override {
        body_->SetVelocity((BareBox2DFloor::Target(gStep) - body_->Position()).Normalized() * kSpeed);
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
    for (engine::Vec2 p : BareBox2DFloor::SpawnPoints(n)) {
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
    BareBox2DFloor floor(n, velocityIterations, positionIterations);  // warms up as the engine run does
    for (auto _ : state) floor.Step();
    state.counters["contacts"] = floor.ContactCount();
    state.counters["sum_x"] = floor.SumX();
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
