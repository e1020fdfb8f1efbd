#pragma once
// How many ground enemies are alive, sampled once a frame, for the run summary's
// `enemies_alive_peak` and `enemies_alive_mean`: what a run's frame times were measured under.
#include <vector>

#include "engine/platform/Json.h"

namespace game {

class EnemyController;

class EnemyCensus {
public:
    // Counts the active enemies now (through the type index; no allocation once warm).
    void Sample();

    int Peak() const { return peak_; }
    double Mean() const { return samples_ > 0 ? sum_ / static_cast<double>(samples_) : 0.0; }
    // Adds both fields (null without a sample).
    void Fill(engine::OrderedJson& summary) const;

private:
    std::vector<EnemyController*> scratch_;
    long samples_ = 0;
    double sum_ = 0;
    int peak_ = 0;
};

}  // namespace game
