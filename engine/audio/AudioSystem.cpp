/*
 * Keeps a fixed table of voices as the truth about what plays and mirrors it to the sound device
 * when there is one. Sources start voices through StartVoice; BeginFrame then advances each
 * position, ends or wraps finished clips, and passes changed gains and pauses on through
 * SyncDevice. Voice indexes double as device channels, so both sides must be started and stopped
 * together. Voices point at clips and sources without owning them: clips stay in the name cache,
 * and sources must have their voices stopped before they go.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Window.h"

namespace engine::audio {
namespace {
// A pitch that is not finite plays at normal speed, and the lower bound keeps playback moving
// forward.
float ClampPitch(float pitch) { return std::isfinite(pitch) ? std::clamp(pitch, 0.01f, 10.0f) : 1.0f; }
}  // namespace

AudioSystem::AudioSystem() {
    if (render::Window::IsOpen()) OpenDevice();
}

AudioSystem::~AudioSystem() {
    // Voices stop while the device still exists, since StopVoice calls it.
    StopAll();
    device_.reset();
}

AudioSystem* AudioSystem::Current() {
    Engine* e = Engine::Instance();
    return e ? &e->GetOrCreateSystem<AudioSystem>() : nullptr;
}

bool AudioSystem::OpenDevice() {
    if (device_) return true;
    // Only one attempt is made: after a failure later calls return false without a second warning.
    if (deviceTried_) return false;
    deviceTried_ = true;
    std::string error;
    device_ = MixerDevice::Open(kMaxVoices, error);
    if (!device_) {
        Log::Warning("No sound device (" + error + "); the game runs without sound.");
        return false;
    }
    // Voices that started before the device opened are heard from now on.
    for (int i = 0; i < kMaxVoices; ++i) {
        Voice& v = voices_[static_cast<size_t>(i)];
        if (!v.active) continue;
        device_->Play(i, *v.clip, v.pitch, v.loop, GainOf(v));
        v.appliedGain = GainOf(v);
        // The device has just started this voice running, so the flag is reset and SyncDevice
        // pauses it again if needed.
        v.devicePaused = false;
        SyncDevice(v, i);
    }
    return true;
}

const AudioClip* AudioSystem::Synthesize(std::string_view name, const ClipRecipe& recipe) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second.get();
    auto clip = AudioClip::Synthesize(std::string(name), recipe);
    const AudioClip* result = clip.get();
    clips_.emplace(std::string(name), std::move(clip));
    return result;
}

const AudioClip* AudioSystem::AddClip(std::unique_ptr<AudioClip> clip) {
    if (!clip) return nullptr;
    if (auto it = clips_.find(clip->Name()); it != clips_.end()) return it->second.get();
    const AudioClip* result = clip.get();
    // The name is copied out first because the clip that holds it is moved in the same emplace
    // call.
    std::string name = clip->Name();
    clips_.emplace(std::move(name), std::move(clip));
    return result;
}

const AudioClip* AudioSystem::LoadClip(std::string_view name, const std::filesystem::path& path) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second.get();
    std::unique_ptr<AudioClip> clip;
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (device_) {
        std::vector<std::int16_t> samples;
        std::string error;
        if (device_->Decode(path, samples, error)) clip = std::make_unique<AudioClip>(std::string(name), std::move(samples));
        else Log::Warning("Could not load the sound " + path.string() + ": " + error);
    } else if (ext == ".wav") {
        clip = AudioClip::LoadWav(std::string(name), path);
    } else {
        Log::Warning("Could not load the sound " + path.string() + ": only WAV files are read without a sound device");
    }
    // A failure is not cached, so the next call with this name tries the file again.
    if (!clip) return nullptr;
    const AudioClip* result = clip.get();
    clips_.emplace(std::string(name), std::move(clip));
    return result;
}

const AudioClip* AudioSystem::FindClip(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second.get();
}

void AudioSystem::PauseAll() {
    // The flag must change before the loop, since SyncDevice reads it through PausedNow.
    listenerPaused_ = true;
    for (int i = 0; i < kMaxVoices; ++i)
        if (voices_[static_cast<size_t>(i)].active) SyncDevice(voices_[static_cast<size_t>(i)], i);
}

void AudioSystem::ResumeAll() {
    listenerPaused_ = false;
    for (int i = 0; i < kMaxVoices; ++i)
        if (voices_[static_cast<size_t>(i)].active) SyncDevice(voices_[static_cast<size_t>(i)], i);
}

void AudioSystem::StopAll() {
    for (int i = 0; i < kMaxVoices; ++i) StopVoice(i);
}

int AudioSystem::ActiveVoiceCount() const {
    int n = 0;
    for (const Voice& v : voices_) n += v.active ? 1 : 0;
    return n;
}

void AudioSystem::Voices(std::vector<VoiceInfo>& out) const {
    out.clear();
    for (const Voice& v : voices_) {
        if (!v.active) continue;
        out.push_back({v.clip, v.source, GainOf(v), static_cast<float>(v.position), v.loop, v.oneShot, PausedNow(v)});
    }
}

float AudioSystem::GainOf(const Voice& v) const {
    if (!v.source) return 0;
    const AudioSource& s = *v.source;
    if (s.mute) return 0;
    const float volume = std::isfinite(s.volume) ? std::clamp(s.volume, 0.0f, 1.0f) : 0.0f;
    // Volume 0.5, scale 0.8 and a group gain of 0.5 give 0.2. The scale has no upper limit here,
    // so a one-shot can be louder than its source's volume.
    return volume * std::max(0.0f, v.volumeScale) * s.OutputGroup().EffectiveGain();
}

bool AudioSystem::PausedNow(const Voice& v) const {
    if (v.sourcePaused) return true;
    // ignoreListenerPause lifts only the global pause; a pause of the source itself has already
    // won above.
    return listenerPaused_ && !(v.source && v.source->ignoreListenerPause);
}

void AudioSystem::SyncDevice(Voice& v, int index) {
    if (!device_ || !v.active) return;
    const bool paused = PausedNow(v);
    // The device is called only on a change, so running this for every voice each frame stays
    // cheap.
    if (paused != v.devicePaused) {
        if (paused) device_->Pause(index);
        else device_->Resume(index);
        v.devicePaused = paused;
    }
    const float gain = GainOf(v);
    if (gain != v.appliedGain) {
        device_->SetGain(index, gain);
        v.appliedGain = gain;
    }
}

int AudioSystem::StartVoice(AudioSource& source, const AudioClip& clip, float volumeScale, bool loop, bool oneShot) {
    // Refusing empty clips also keeps the length in BeginFrame above zero, which its fmod needs.
    if (clip.SampleCount() == 0) return -1;
    // A free voice, else the oldest that does not loop, else the oldest of all.
    int chosen = -1;
    for (int i = 0; i < kMaxVoices && chosen < 0; ++i)
        if (!voices_[static_cast<size_t>(i)].active) chosen = i;
    for (int pass = 0; pass < 2 && chosen < 0; ++pass) {
        // With loops started as 1 and 2 and one-shots as 3 to 32, the first pass skips the loops
        // and takes 3. The second pass matters only when all 32 voices loop.
        std::uint64_t oldest = UINT64_MAX;
        for (int i = 0; i < kMaxVoices; ++i) {
            const Voice& v = voices_[static_cast<size_t>(i)];
            if (pass == 0 && v.loop) continue;
            if (v.started < oldest) {
                oldest = v.started;
                chosen = i;
            }
        }
    }
    // Does nothing for a free slot; a stolen one is silenced on the device and reset.
    StopVoice(chosen);
    Voice& v = voices_[static_cast<size_t>(chosen)];
    v.active = true;
    v.clip = &clip;
    v.source = &source;
    v.volumeScale = volumeScale;
    v.pitch = ClampPitch(source.pitch);
    v.loop = loop;
    v.oneShot = oneShot;
    v.sourcePaused = false;
    v.devicePaused = false;
    v.position = 0;
    // A new serial for each start makes handles to the slot's earlier sound fail in VoiceAt, while
    // the start counter only ranks voices by age.
    v.serial = nextSerial_++;
    v.started = ++startCounter_;
    v.appliedGain = GainOf(v);
    if (device_) {
        device_->Play(chosen, clip, v.pitch, loop, v.appliedGain);
        // The gain went along with Play, so what is left to pass on is a global pause already in
        // force.
        SyncDevice(v, chosen);
    }
    return chosen;
}

void AudioSystem::StopVoice(int index) {
    if (index < 0 || index >= kMaxVoices) return;
    Voice& v = voices_[static_cast<size_t>(index)];
    if (!v.active) return;
    if (device_) device_->Stop(index);
    // The reset also clears the source pointer, so StopVoicesOf no longer matches this slot.
    v = Voice{};
}

void AudioSystem::StopVoicesOf(const AudioSource& source) {
    for (int i = 0; i < kMaxVoices; ++i)
        if (voices_[static_cast<size_t>(i)].source == &source) StopVoice(i);
}

void AudioSystem::SetSourcePaused(const AudioSource& source, bool paused) {
    for (int i = 0; i < kMaxVoices; ++i) {
        Voice& v = voices_[static_cast<size_t>(i)];
        if (v.active && v.source == &source) {
            v.sourcePaused = paused;
            SyncDevice(v, i);
        }
    }
}

bool AudioSystem::IsPlayingOf(const AudioSource& source) const {
    // Only the source's own pause counts, so a sound held by the global pause still reads as
    // playing.
    for (const Voice& v : voices_)
        if (v.active && v.source == &source && !v.sourcePaused) return true;
    return false;
}

const AudioSystem::Voice* AudioSystem::VoiceAt(int index, unsigned serial) const {
    if (index < 0 || index >= kMaxVoices) return nullptr;
    const Voice& v = voices_[static_cast<size_t>(index)];
    return v.active && v.serial == serial ? &v : nullptr;
}

void AudioSystem::BeginFrame() {
    // Sound runs in real time: a time scale of 0 does not stop it, the global pause does.
    const double dt = Time::unscaledDeltaTime();
    for (int i = 0; i < kMaxVoices; ++i) {
        Voice& v = voices_[static_cast<size_t>(i)];
        if (!v.active) continue;
        if (!PausedNow(v)) {
            // Position counts clip seconds, not real ones: a frame of 0.02 s at pitch 2 moves it
            // by 0.04.
            v.position += dt * v.pitch;
            const double length = v.clip->Length();
            if (v.position >= length) {
                if (!v.loop) {
                    StopVoice(i);
                    continue;
                }
                // Keeps the overshoot so loops do not drift: 0.52 in a clip of 0.5 s becomes 0.02.
                v.position = std::fmod(v.position, length);
            }
        }
        // Runs for paused voices too, so volume, mute and mixer changes reach the device within a
        // frame.
        SyncDevice(v, i);
    }
}

}  // namespace engine::audio
