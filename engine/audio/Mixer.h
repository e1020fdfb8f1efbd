#pragma once
// The game's mixer: groups "Master", "Music" and "SFX" (Music and SFX feed Master) and the
// exposed float parameters "MusicVolume" (the Music group) and "SFXVolume" (the SFX group),
// both in decibels. -80 dB is silence; a linear gain is 10^(dB / 20).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/MixerGroup.h"

namespace engine::audio {

class Mixer {
public:
    static constexpr float kSilenceDb = -80;  // at or below: gain 0
    static constexpr float kMaxDb = 20;

    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    MixerGroup* FindGroup(std::string_view name) const;
    MixerGroup& Master() const { return *groups_[0]; }
    MixerGroup& Music() const { return *groups_[1]; }
    MixerGroup& SFX() const { return *groups_[2]; }
    // A further group under `parent` (Master when null); an existing name returns that group.
    MixerGroup& AddGroup(std::string name, MixerGroup* parent = nullptr);
    // Exposes a group's volume under a parameter name; false when the name is taken.
    bool ExposeParameter(std::string name, MixerGroup& group);

    // Exposed parameters. Each returns false, changing nothing, for an unknown name.
    bool SetFloat(std::string_view name, float dB);
    bool GetFloat(std::string_view name, float& dB) const;
    bool ClearFloat(std::string_view name);  // back to 0 dB

    static float DbToGain(float dB);
    static float GainToDb(float gain);  // -80 for a gain of 0 or less

private:
    struct Parameter {
        std::string name;
        MixerGroup* group;
    };
    MixerGroup* GroupOf(std::string_view parameter) const;

    std::vector<std::unique_ptr<MixerGroup>> groups_;
    std::vector<Parameter> parameters_;
};

}  // namespace engine::audio
