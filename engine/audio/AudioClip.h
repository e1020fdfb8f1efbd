#pragma once
// A sound in memory: mono 16-bit samples at AudioClip::kSampleRate. The game's sounds are
// synthesized from short recipes, so no sound file is needed; a WAV file can be loaded too.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// How a clip sounds. Every time is in seconds, every frequency in hertz.
struct ClipRecipe {
    Waveform wave = Waveform::Sine;
    float frequency = 440;     // pitch at the start (for noise: how often a new random value is drawn)
    float frequencyEnd = 0;    // pitch at the end, swept linearly; 0 keeps `frequency`
    float duration = 0.2f;     // whole length, release included
    float attack = 0.005f;     // rise from silence to the peak
    float decay = 0.05f;       // fall from the peak to the sustain level
    float sustain = 0.6f;      // level held after the decay, 0..1 of the peak
    float release = 0.05f;     // fade to silence at the end
    float volume = 0.8f;       // peak amplitude, 0..1
    float dutyCycle = 0.5f;    // square wave: fraction of the period spent high
    std::uint32_t seed = 1;    // noise pattern (clips never draw from the game's random stream)
};

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;  // samples per second

    AudioClip(std::string name, std::vector<std::int16_t> samples);

    static std::unique_ptr<AudioClip> Synthesize(std::string name, const ClipRecipe& recipe);
    // Reads a WAV file and converts it to the clip format; null (with a warning) when it cannot.
    static std::unique_ptr<AudioClip> LoadWav(std::string name, const std::filesystem::path& path);

    const std::string& Name() const { return name_; }
    float Length() const { return static_cast<float>(samples_.size()) / kSampleRate; }  // seconds
    size_t SampleCount() const { return samples_.size(); }
    const std::vector<std::int16_t>& Samples() const { return samples_; }
    // Unique among every clip made in this run (clips may share a name or an address over time).
    std::uint64_t Id() const { return id_; }

private:
    std::string name_;
    std::vector<std::int16_t> samples_;
    std::uint64_t id_;
};

}  // namespace engine::audio
