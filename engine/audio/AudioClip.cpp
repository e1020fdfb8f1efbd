/*
 * Builds clips as mono 16-bit samples along two paths that both end in the constructor, which
 * takes the samples over and stamps the clip with a fresh id. Synthesis computes each sample from
 * a recipe as waveform times volume times envelope. Loading lets SDL decode a WAV file and convert
 * it to the same format, and gives null after a warning when either step fails.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace engine::audio {
namespace {

// Atomic, so clips built on different threads still get different ids; 0 is not handed out at the
// start.
std::atomic<std::uint64_t> gNextClipId{1};

// Envelope level at time t of a clip `duration` long. When attack, decay and release do not
// fit into the duration they shrink together, so a short clip still rises and falls.
float Envelope(const ClipRecipe& r, float t, float duration) {
    float a = std::max(0.0f, r.attack), d = std::max(0.0f, r.decay), rel = std::max(0.0f, r.release);
    const float parts = a + d + rel;
    // Attack 0.2, decay 0.2 and release 0.1 in a clip of 0.25 s give k = 0.5, so they become 0.1,
    // 0.1 and 0.05 and the release starts at 0.2, just where the decay ends.
    if (parts > duration && parts > 0) {
        const float k = duration / parts;
        a *= k;
        d *= k;
        rel *= k;
    }
    const float sustain = std::clamp(r.sustain, 0.0f, 1.0f);
    const float releaseStart = duration - rel;
    float level;
    // A zero attack or decay makes its test false, so neither division can be by zero.
    if (t < a) level = t / a;
    else if (t < a + d) level = 1.0f - (1.0f - sustain) * ((t - a) / d);
    else level = sustain;
    if (t >= releaseStart && rel > 0) {
        // Fade from wherever the envelope is, so a release inside the attack does not jump.
        level *= std::max(0.0f, (duration - t) / rel);
    }
    return level;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples)
    : name_(std::move(name)), samples_(std::move(samples)), id_(gNextClipId++) {}

std::unique_ptr<AudioClip> AudioClip::Synthesize(std::string name, const ClipRecipe& r) {
    // A duration that is not finite gives an empty clip; the cap at 60 s bounds the buffer at
    // 2,646,000 samples.
    const float duration = std::isfinite(r.duration) ? std::clamp(r.duration, 0.0f, 60.0f) : 0.0f;
    const size_t count = static_cast<size_t>(std::lround(duration * kSampleRate));
    std::vector<std::int16_t> samples(count);
    const float f0 = std::max(0.0f, r.frequency);
    const float f1 = r.frequencyEnd > 0 ? r.frequencyEnd : f0;
    const float volume = std::clamp(r.volume, 0.0f, 1.0f);
    const float duty = std::clamp(r.dutyCycle, 0.01f, 0.99f);

    // This xorshift generator would stay at 0 forever if started there, so seed 0 becomes 1.
    std::uint32_t noiseState = r.seed ? r.seed : 1;
    auto nextNoise = [&noiseState]() {
        noiseState ^= noiseState << 13;
        noiseState ^= noiseState >> 17;
        noiseState ^= noiseState << 5;
        // Dividing 32 bits by 2^31 and subtracting 1 maps the state to -1..1.
        return static_cast<float>(noiseState) / 2147483648.0f - 1.0f;
    };
    float noiseValue = nextNoise();

    double phase = 0;  // in periods; integrating the frequency keeps sweeps smooth
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const float progress = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        const float f = f0 + (f1 - f0) * progress;
        const double previous = phase;
        phase += static_cast<double>(f) / kSampleRate;
        const float p = static_cast<float>(phase - std::floor(phase));
        float v = 0;
        switch (r.wave) {
            case Waveform::Sine: v = std::sin(2.0f * 3.14159265f * p); break;
            case Waveform::Square: v = p < duty ? 1.0f : -1.0f; break;
            case Waveform::Triangle: v = p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p; break;
            case Waveform::Saw: v = 2.0f * p - 1.0f; break;
            case Waveform::Noise:
                // A value is held until the phase enters a new period: at 441 Hz that is 100
                // samples. At 0 Hz the phase stands still, so every sample draws instead.
                if (f <= 0 || f >= kSampleRate || std::floor(phase) != std::floor(previous)) noiseValue = nextNoise();
                v = noiseValue;
                break;
        }
        const float s = v * volume * Envelope(r, t, duration);
        // Clamping first and scaling by 32767 keeps both peaks inside 16 bits.
        samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    }
    return std::make_unique<AudioClip>(std::move(name), std::move(samples));
}

std::unique_ptr<AudioClip> AudioClip::LoadWav(std::string name, const std::filesystem::path& path) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.string().c_str(), &spec, &buffer, &length)) {
        Log::Warning("Could not load the sound " + path.string() + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, kSampleRate) < 0) {
        Log::Warning("Could not convert the sound " + path.string() + ": " + SDL_GetError());
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // SDL converts in place and may need len_mult times the input size on the way, hence the
    // larger working copy.
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Log::Warning("Could not convert the sound " + path.string() + ": " + SDL_GetError());
        return nullptr;
    }
    // Without a conversion len_cvt is not the result size; the input length is.
    const size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
    std::vector<std::int16_t> samples(bytes / sizeof(std::int16_t));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(std::int16_t));
    return std::make_unique<AudioClip>(std::move(name), std::move(samples));
}

}  // namespace engine::audio
