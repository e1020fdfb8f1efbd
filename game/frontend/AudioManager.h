#pragma once
// The one audio-settings service: turns the music and effects volumes (linear 0 ... 1, kept in
// the preference store) into the decibels of the mixer's exposed parameters. It outlives scene
// changes; the first one made is the instance and applies the saved volumes at once.
#include <string>

#include "engine/core/Component.h"

namespace engine::audio {
class Mixer;
}

namespace game {

class AudioManager : public engine::Component {
public:
    engine::audio::Mixer* audioMixer = nullptr;  // null: the engine's mixer
    std::string musicParam = "MusicVolume";
    std::string sfxParam = "SFXVolume";
    std::string musicPrefKey = "MusicVolume";
    std::string sfxPrefKey = "SFXVolume";
    float muteDb = -80;
    float minLinear = 0.0001f;

    static AudioManager* Instance();
    // Makes the persistent instance when there is none.
    static AudioManager* EnsureExists();

    void SetMusicVolume(float volume, bool save);
    void SetSFXVolume(float volume, bool save);
    void ApplySavedVolumes();
    float LinearToDb(float linear) const;

    void Awake() override;

private:
    void SetVolume(const std::string& param, const std::string& key, float volume, bool save);
    engine::audio::Mixer* Mixer() const;
};

}  // namespace game
