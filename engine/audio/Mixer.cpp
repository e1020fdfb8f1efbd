/*
 * Holds the groups and a table that maps parameter names to them, so setting a parameter by name
 * writes the volume of its group in decibels. Lookups are linear and match the exact name. Groups
 * live behind unique_ptr, so the pointers kept by parameters, child groups and sources survive
 * growth of the list.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

Mixer::Mixer() {
    // The order is fixed: Master(), Music() and SFX() read slots 0, 1 and 2, and a parent must
    // exist before its children.
    groups_.push_back(std::make_unique<MixerGroup>("Master", nullptr));
    groups_.push_back(std::make_unique<MixerGroup>("Music", groups_[0].get()));
    groups_.push_back(std::make_unique<MixerGroup>("SFX", groups_[0].get()));
    parameters_.push_back({"MusicVolume", groups_[1].get()});
    parameters_.push_back({"SFXVolume", groups_[2].get()});
}

MixerGroup* Mixer::FindGroup(std::string_view name) const {
    for (const auto& g : groups_)
        if (g->Name() == name) return g.get();
    return nullptr;
}

MixerGroup& Mixer::AddGroup(std::string name, MixerGroup* parent) {
    // For a known name the given parent is ignored and the group stays where it is.
    if (MixerGroup* existing = FindGroup(name)) return *existing;
    groups_.push_back(std::make_unique<MixerGroup>(std::move(name), parent ? parent : &Master()));
    return *groups_.back();
}

bool Mixer::ExposeParameter(std::string name, MixerGroup& group) {
    if (GroupOf(name)) return false;
    parameters_.push_back({std::move(name), &group});
    return true;
}

MixerGroup* Mixer::GroupOf(std::string_view parameter) const {
    for (const Parameter& p : parameters_)
        if (p.name == parameter) return p.group;
    return nullptr;
}

bool Mixer::SetFloat(std::string_view name, float dB) {
    MixerGroup* g = GroupOf(name);
    if (!g) return false;
    g->SetVolumeDb(dB);
    return true;
}

bool Mixer::GetFloat(std::string_view name, float& dB) const {
    MixerGroup* g = GroupOf(name);
    if (!g) return false;
    dB = g->VolumeDb();
    return true;
}

bool Mixer::ClearFloat(std::string_view name) {
    MixerGroup* g = GroupOf(name);
    if (!g) return false;
    g->SetVolumeDb(0);
    return true;
}

float Mixer::DbToGain(float dB) {
    if (!(dB > kSilenceDb)) return 0;  // also for NaN
    // -20 dB gives 0.1 and 0 dB gives 1.
    return std::pow(10.0f, dB / 20.0f);
}

float Mixer::GainToDb(float gain) {
    // Catches 0, negatives and NaN before the logarithm; a tiny gain such as 0.00001 would be -100
    // dB and is raised to -80.
    if (!(gain > 0)) return kSilenceDb;
    return std::max(kSilenceDb, 20.0f * std::log10(gain));
}

}  // namespace engine::audio
