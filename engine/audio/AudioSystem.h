#pragma once
// Audio for the frame loop: the clip library, the mixer, the voices that play and the global
// pause. The state is the same with or without a sound device; without one (headless runs,
// or a machine without sound) nothing is heard, but what plays, at which gain and for how
// long is kept all the same, so tests can check it.
//
// Owned by the engine: engine.GetOrCreateSystem<AudioSystem>(). It opens the sound device by
// itself when created while a window is open, or when OpenDevice() is called.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Engine.h"

namespace engine::audio {

class AudioSource;
class MixerDevice;

class AudioSystem : public EngineSystem {
public:
    static constexpr int kMaxVoices = 32;  // sounds at once; a new one replaces the oldest

    AudioSystem();
    ~AudioSystem() override;

    // The current engine's audio system (created on first use); null without an engine.
    static AudioSystem* Current();

    // Opens the sound device. Without one it logs one warning and goes on silently.
    bool OpenDevice();
    bool HasDevice() const { return device_ != nullptr; }

    Mixer& GetMixer() { return mixer_; }

    // Clips, cached by name for the life of the engine. Synthesize returns the cached clip
    // when the name is known already.
    const AudioClip* Synthesize(std::string_view name, const ClipRecipe& recipe);
    // A WAV file (any format the device decodes while one is open); null with a warning.
    const AudioClip* LoadClip(std::string_view name, const std::filesystem::path& path);
    const AudioClip* FindClip(std::string_view name) const;
    // A clip made elsewhere (rendered music); an existing name keeps the cached clip.
    const AudioClip* AddClip(std::unique_ptr<AudioClip> clip);

    // The global pause (AudioListener::SetPause).
    void PauseAll();
    void ResumeAll();
    bool IsPaused() const { return listenerPaused_; }
    void StopAll();

    // What plays, for tests and the debug view.
    struct VoiceInfo {
        const AudioClip* clip;
        const AudioSource* source;
        float gain;      // effective volume it is mixed at
        float position;  // seconds into the clip
        bool loop;
        bool oneShot;
        bool paused;     // by its source or by the global pause
    };
    int ActiveVoiceCount() const;
    void Voices(std::vector<VoiceInfo>& out) const;

    void BeginFrame() override;

private:
    friend class AudioSource;
    struct Voice {
        bool active = false;
        const AudioClip* clip = nullptr;
        AudioSource* source = nullptr;
        float volumeScale = 1;
        float pitch = 1;
        bool loop = false;
        bool oneShot = false;
        bool sourcePaused = false;
        bool devicePaused = false;
        double position = 0;  // seconds into the clip
        unsigned serial = 0;
        std::uint64_t started = 0;
        float appliedGain = -1;
    };

    int StartVoice(AudioSource& source, const AudioClip& clip, float volumeScale, bool loop, bool oneShot);
    void StopVoice(int index);
    void StopVoicesOf(const AudioSource& source);
    void SetSourcePaused(const AudioSource& source, bool paused);
    bool IsPlayingOf(const AudioSource& source) const;
    const Voice* VoiceAt(int index, unsigned serial) const;
    float GainOf(const Voice& v) const;
    bool PausedNow(const Voice& v) const;
    void SyncDevice(Voice& v, int index);

    Mixer mixer_;
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::unique_ptr<AudioClip>, NameHash, std::equal_to<>> clips_;
    std::array<Voice, kMaxVoices> voices_{};
    unsigned nextSerial_ = 1;
    std::uint64_t startCounter_ = 0;
    bool listenerPaused_ = false;
    bool deviceTried_ = false;
    std::unique_ptr<MixerDevice> device_;  // null: the silent backend
};

}  // namespace engine::audio
