/*
 * Keeps a bus volume in decibels and multiplies linear gains up the parent chain.
 */
#include "engine/audio/MixerGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Mixer.h"

namespace engine::audio {

void MixerGroup::SetVolumeDb(float dB) {
    // NaN would pass through std::clamp unchanged, so it is turned away first.
    if (std::isnan(dB)) return;
    volumeDb_ = std::clamp(dB, Mixer::kSilenceDb, Mixer::kMaxDb);
}

float MixerGroup::Gain() const { return Mixer::DbToGain(volumeDb_); }

float MixerGroup::EffectiveGain() const {
    float gain = 1;
    for (const MixerGroup* g = this; g; g = g->parent_) gain *= g->Gain();
    return gain;
}

}  // namespace engine::audio
