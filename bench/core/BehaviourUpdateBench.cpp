// Per-frame cost of many behaviours that each have an Update.
#include <benchmark/benchmark.h>

#include "engine/core/Core.h"

namespace {

class Spinner : public engine::Component {
public:
    void Update() override { angle += engine::Time::deltaTime() * 90.0f; }
    float angle = 0;
};

class Idle : public engine::Component {};  // no per-frame callback: costs nothing per frame

void BM_BehaviourUpdate(benchmark::State& state) {
    engine::Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* o = engine.CreateObject("Spinner");
        o->AddComponent<Spinner>();
        o->AddComponent<Idle>();
    }
    engine.Step(1.0f / 60.0f);  // runs Start
    for (auto _ : state) engine.Step(1.0f / 60.0f);
    state.counters["ns_per_behaviour"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BehaviourUpdate)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FindWithTag(benchmark::State& state) {
    engine::Engine engine;
    for (int i = 0; i < 10000; ++i) engine.CreateObject("Filler")->SetTag("Enemy");
    engine.CreateObject("Hero")->SetTag("Player");
    for (auto _ : state) benchmark::DoNotOptimize(engine.FindWithTag("Player"));
}
BENCHMARK(BM_FindWithTag);

}  // namespace

BENCHMARK_MAIN();
