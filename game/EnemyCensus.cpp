/*
 * Keeps a running peak, sum and sample count of the live enemies, and turns them into two summary
 * fields at the end.
 */
#include "game/EnemyCensus.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "game/enemies/EnemyController.h"

namespace game {

void EnemyCensus::Sample() {
    engine::Engine* engine = engine::Engine::Instance();
    if (!engine) return;
    engine->FindObjectsOfType(scratch_);
    const int alive = static_cast<int>(scratch_.size());
    peak_ = std::max(peak_, alive);
    sum_ += alive;
    ++samples_;
}

void EnemyCensus::Fill(engine::OrderedJson& summary) const {
    if (samples_ == 0) {
        summary["enemies_alive_peak"] = nullptr;
        summary["enemies_alive_mean"] = nullptr;
        return;
    }
    summary["enemies_alive_peak"] = peak_;
    // Rounded to one decimal: a mean of 12.34 becomes 123.4, then 123, then 12.3.
    summary["enemies_alive_mean"] = std::round(Mean() * 10) / 10;
}

}  // namespace game
