/*
 * Drives the voices of one source through AudioSystem, which owns them and does the playing. The
 * source remembers its main clip's voice as a slot index plus a serial, while one-shots are found
 * only by their source pointer. Stopping, disabling and destroying the source all release its
 * voices, because each voice holds a raw pointer back to it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine::audio {

AudioSystem* AudioSource::System() const {
    // A null result is not kept, so a source used before the engine exists looks again next time.
    if (!system_) system_ = AudioSystem::Current();
    return system_;
}

void AudioSource::Awake() { System(); }

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    if (system_) system_->StopVoicesOf(*this);
    mainVoice_ = -1;
    paused_ = false;
}

AudioSource::~AudioSource() {
    // A source that never awoke may still have played; the system outlives every object.
    if (system_) system_->StopVoicesOf(*this);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source");
        return;
    }
    AudioSystem* s = System();
    if (!s) return;
    // The slot may have passed to another sound since; the serial check keeps this from cutting
    // off a stranger.
    if (mainVoice_ >= 0 && s->VoiceAt(mainVoice_, mainSerial_)) s->StopVoice(mainVoice_);
    mainVoice_ = -1;
    // Play also ends a pause, which sets paused one-shots of this source going again.
    if (paused_) {
        paused_ = false;
        s->SetSourcePaused(*this, false);
    }
    if (!clip) return;
    mainVoice_ = s->StartVoice(*this, *clip, 1, loop, false);
    if (mainVoice_ >= 0) mainSerial_ = s->voices_[static_cast<size_t>(mainVoice_)].serial;
}

void AudioSource::Stop() {
    if (AudioSystem* s = System()) s->StopVoicesOf(*this);
    mainVoice_ = -1;
    paused_ = false;
}

void AudioSource::Pause() {
    paused_ = true;
    if (AudioSystem* s = System()) s->SetSourcePaused(*this, true);
}

void AudioSource::UnPause() {
    paused_ = false;
    if (AudioSystem* s = System()) s->SetSourcePaused(*this, false);
}

bool AudioSource::IsPlaying() const {
    const AudioSystem* s = system_;
    return s && s->IsPlayingOf(*this);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    if (!oneShot) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source");
        return;
    }
    if (AudioSystem* s = System()) {
        const int voice = s->StartVoice(*this, *oneShot, volumeScale, false, true);
        // StartVoice clears the flag, so a one-shot started on a paused source gets it afterwards
        // and waits for UnPause.
        if (voice >= 0 && paused_) s->voices_[static_cast<size_t>(voice)].sourcePaused = true;
    }
}

float AudioSource::Time() const {
    const AudioSystem* s = system_;
    if (!s) return 0;
    // Once the main clip has ended or its slot was reused, the lookup gives null and the time
    // reads 0.
    const auto* v = s->VoiceAt(mainVoice_, mainSerial_);
    return v ? static_cast<float>(v->position) : 0.0f;
}

MixerGroup& AudioSource::OutputGroup() const {
    if (outputAudioMixerGroup) return *outputAudioMixerGroup;
    return System()->GetMixer().SFX();
}

float AudioSource::EffectiveVolume() const {
    if (mute) return 0;
    return volume * OutputGroup().EffectiveGain();
}

}  // namespace engine::audio
