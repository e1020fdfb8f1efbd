#pragma once
// One bus of the mixer. Its volume is in decibels; what it passes on is its own gain times
// the gains of the groups above it, so turning "Master" down turns everything down.
#include <string>

namespace engine::audio {

class MixerGroup {
public:
    MixerGroup(std::string name, MixerGroup* parent) : name_(std::move(name)), parent_(parent) {}

    const std::string& Name() const { return name_; }
    MixerGroup* Parent() const { return parent_; }

    float VolumeDb() const { return volumeDb_; }
    // Clamped to the mixer's range (-80 dB = silence ... +20 dB); a non-number is ignored.
    void SetVolumeDb(float dB);
    float Gain() const;           // this group alone, linear
    float EffectiveGain() const;  // this group and every group above it, linear

private:
    std::string name_;
    MixerGroup* parent_;
    float volumeDb_ = 0;
};

}  // namespace engine::audio
