/*
 * Converts linear volumes to decibels for the mixer and can store the linear value in the
 * preferences. Both public setters go through SetVolume with their own parameter and key; Awake
 * claims the single instance, then feeds the stored values through the same setters with saving
 * off.
 */
#include "game/frontend/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/platform/Prefs.h"
#include "game/levels/PrefsKeys.h"

namespace game {

AudioManager* AudioManager::Instance() { return engine::SingleInstance<AudioManager>::Get(); }

AudioManager* AudioManager::EnsureExists() {
    if (AudioManager* a = Instance()) return a;
    engine::Engine* e = engine::Engine::Instance();
    if (!e) return nullptr;
    return e->CreateObject("AudioManager")->AddComponent<AudioManager>();
}

void AudioManager::Awake() {
    if (!engine::SingleInstance<AudioManager>::Claim(this, /*persistent=*/true)) return;
    ApplySavedVolumes();
}

engine::audio::Mixer* AudioManager::Mixer() const {
    if (audioMixer) return audioMixer;
    engine::audio::AudioSystem* audio = engine::audio::AudioSystem::Current();
    return audio ? &audio->GetMixer() : nullptr;
}

float AudioManager::LinearToDb(float linear) const {
    if (!(linear > minLinear)) return muteDb;  // also a non-number
    // With the defaults, 0.5 gives about -6 dB and 1 gives 0 dB. The curve reaches -80 dB at
    // 0.0001, exactly muteDb, so there is no jump where the mute takes over.
    return 20.0f * std::log10(std::clamp(linear, minLinear, 1.0f));
}

void AudioManager::SetVolume(const std::string& param, const std::string& key, float volume, bool save) {
    volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    if (engine::audio::Mixer* mixer = Mixer()) {
        mixer->SetFloat(param, LinearToDb(volume));
    } else {
        engine::Log::Warning("[AudioManager] AudioMixer is not assigned.");
    }
    // Saving does not depend on the mixer, so a volume set without one is still there for a later
    // ApplySavedVolumes.
    if (save) {
        engine::Prefs::SetFloat(key, volume);
        engine::Prefs::Save();
    }
}

void AudioManager::SetMusicVolume(float volume, bool save) { SetVolume(musicParam, musicPrefKey, volume, save); }
void AudioManager::SetSFXVolume(float volume, bool save) { SetVolume(sfxParam, sfxPrefKey, volume, save); }

void AudioManager::ApplySavedVolumes() {
    SetMusicVolume(engine::Prefs::GetFloat(musicPrefKey, keys::VolumeDefault), false);
    SetSFXVolume(engine::Prefs::GetFloat(sfxPrefKey, keys::VolumeDefault), false);
}

}  // namespace game
