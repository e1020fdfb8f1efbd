/*
 * Turns mono 16-bit clips into chunks in the format the device really opened with, and plays them
 * on numbered SDL_mixer channels. Open must succeed first, since it records the spec that both
 * conversions depend on. Play gets its chunk from a cache keyed by clip and pitch, so resampling
 * costs only the first use of each pair. Decode goes the other way, from a file through the device
 * format back to mono clip samples.
 */
#include "engine/audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"

namespace engine::audio {
namespace {

int ToMixVolume(float gain) {
    // Written as a negated test so that NaN also gives silence. Otherwise 0.5 becomes 64 of 128,
    // and gains above 1 stop at 128.
    if (!(gain > 0)) return 0;
    return static_cast<int>(std::lround(std::min(gain, 1.0f) * MIX_MAX_VOLUME));
}

std::uint64_t ChunkKey(const AudioClip& clip, int pitchHundredths) {
    // The shift clears the low 16 bits for the pitch, which is at most 1000: id 3 at pitch 1.5
    // gives 196608 ^ 150 = 196758.
    return (clip.Id() << 16) ^ static_cast<std::uint64_t>(pitchHundredths & 0xffff);
}

}  // namespace

std::unique_ptr<MixerDevice> MixerDevice::Open(int channels, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerDevice> device(new MixerDevice());
    // The device may have changed the rate or channel count asked for, so the real values are read
    // back for the conversions.
    Mix_QuerySpec(&device->frequency_, &device->format_, &device->outChannels_);
    Mix_AllocateChannels(channels);
    return device;
}

MixerDevice::~MixerDevice() {
    // Channels stop before their chunks go. Mix_FreeChunk leaves the sample bytes alone here, as
    // the vector in each entry owns them.
    Mix_HaltChannel(-1);
    for (auto& [key, c] : chunks_) Mix_FreeChunk(c->chunk);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerDevice::ChunkFor(const AudioClip& clip, float pitch) {
    // Rounding lets 1.231 and 1.23 share one chunk, and the lower bound keeps the step below from
    // being zero.
    const int hundredths = std::clamp(static_cast<int>(std::lround(pitch * 100)), 1, 1000);
    const std::uint64_t key = ChunkKey(clip, hundredths);
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second->chunk;

    // Resample for the pitch (linear interpolation), then convert to the device format.
    const std::vector<std::int16_t>& in = clip.Samples();
    const double step = hundredths / 100.0;
    const size_t outCount = static_cast<size_t>(static_cast<double>(in.size()) / step);
    std::vector<std::int16_t> mono(outCount);
    for (size_t i = 0; i < outCount; ++i) {
        const double at = static_cast<double>(i) * step;
        const size_t j = static_cast<size_t>(at);
        const double f = at - static_cast<double>(j);
        // At step 1.5, output 3 reads position 4.5, halfway between samples 4 and 5. Past the end,
        // the last sample repeats.
        const double a = in[std::min(j, in.size() - 1)], b = in[std::min(j + 1, in.size() - 1)];
        mono[i] = static_cast<std::int16_t>(std::lround(a + (b - a) * f));
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, AudioClip::kSampleRate, format_,
                          static_cast<Uint8>(outChannels_), frequency_) < 0)
        return nullptr;
    auto chunk = std::make_unique<Chunk>();
    const size_t bytes = mono.size() * sizeof(std::int16_t);
    // SDL converts in place, so the buffer needs room for the largest intermediate size.
    chunk->data.resize(bytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(chunk->data.data(), mono.data(), bytes);
    size_t outBytes = bytes;
    if (cvt.needed) {
        cvt.buf = chunk->data.data();
        cvt.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&cvt) < 0) return nullptr;
        outBytes = static_cast<size_t>(cvt.len_cvt);
    }
    // The chunk points into this vector without copying it. Moving the unique_ptr into the map
    // leaves the bytes where they are.
    chunk->chunk = Mix_QuickLoad_RAW(chunk->data.data(), static_cast<Uint32>(outBytes));
    if (!chunk->chunk) return nullptr;
    Mix_Chunk* result = chunk->chunk;
    chunks_.emplace(key, std::move(chunk));
    return result;
}

bool MixerDevice::Play(int channel, const AudioClip& clip, float pitch, bool loop, float gain) {
    if (clip.SampleCount() == 0) return false;
    Mix_Chunk* chunk = ChunkFor(clip, pitch);
    if (!chunk) return false;
    // Set before playback starts, so the sound doesn't begin at the channel's previous volume.
    Mix_Volume(channel, ToMixVolume(gain));
    return Mix_PlayChannel(channel, chunk, loop ? -1 : 0) == channel;
}

void MixerDevice::Stop(int channel) { Mix_HaltChannel(channel); }
void MixerDevice::Pause(int channel) { Mix_Pause(channel); }
void MixerDevice::Resume(int channel) { Mix_Resume(channel); }
void MixerDevice::SetGain(int channel, float gain) { Mix_Volume(channel, ToMixVolume(gain)); }

bool MixerDevice::Decode(const std::filesystem::path& path, std::vector<std::int16_t>& samples, std::string& error) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str());
    if (!chunk) {
        error = Mix_GetError();
        return false;
    }
    SDL_AudioCVT cvt;
    // Mix_LoadWAV has already converted the file to the device format, so that is the source here.
    if (SDL_BuildAudioCVT(&cvt, format_, static_cast<Uint8>(outChannels_), frequency_, AUDIO_S16SYS, 1,
                          AudioClip::kSampleRate) < 0) {
        error = SDL_GetError();
        Mix_FreeChunk(chunk);
        return false;
    }
    std::vector<std::uint8_t> work(static_cast<size_t>(chunk->alen) * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(work.data(), chunk->abuf, chunk->alen);
    size_t bytes = chunk->alen;
    Mix_FreeChunk(chunk);
    if (cvt.needed) {
        cvt.buf = work.data();
        cvt.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&cvt) < 0) {
            error = SDL_GetError();
            return false;
        }
        bytes = static_cast<size_t>(cvt.len_cvt);
    }
    // Sized by the converted length, leaving out the spare room in the work buffer.
    samples.resize(bytes / sizeof(std::int16_t));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(std::int16_t));
    return true;
}

}  // namespace engine::audio
