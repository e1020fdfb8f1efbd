#pragma once
// The sound device through SDL2_mixer: one mixer channel per voice of the AudioSystem. The
// AudioSystem keeps every piece of state; this only makes it heard.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace engine::audio {

class AudioClip;

class MixerDevice {
public:
    // Null with the reason in `error` when there is no sound device.
    static std::unique_ptr<MixerDevice> Open(int channels, std::string& error);
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    bool Play(int channel, const AudioClip& clip, float pitch, bool loop, float gain);
    void Stop(int channel);
    void Pause(int channel);
    void Resume(int channel);
    void SetGain(int channel, float gain);
    // Decodes any file the mixer reads (WAV, OGG...) into clip samples; empty when it cannot.
    bool Decode(const std::filesystem::path& path, std::vector<std::int16_t>& samples, std::string& error);

private:
    MixerDevice() = default;
    struct Chunk {
        std::vector<std::uint8_t> data;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkFor(const AudioClip& clip, float pitch);

    int frequency_ = 0;
    std::uint16_t format_ = 0;
    int outChannels_ = 0;
    // Per clip id and pitch in hundredths: the clip converted to the device format.
    std::unordered_map<std::uint64_t, std::unique_ptr<Chunk>> chunks_;
};

}  // namespace engine::audio
