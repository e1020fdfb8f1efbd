#pragma once
// Plays clips on its object: one main clip (Play, Stop, Pause, loop) and any number of
// overlapping one-shots. Sound is 2D: position does not matter. The volume that reaches the
// speakers is volume x the gains of its output group and the groups above it.
//
// Fields may be changed at any time; a playing sound follows volume, mute and the mixer from
// the next frame on. Disabling the source (or its object) stops everything it plays.
#include "engine/core/Component.h"

namespace engine::audio {

class AudioClip;
class AudioSystem;
class MixerGroup;

class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;  // the main clip, for Play
    float volume = 1;                 // 0..1
    float pitch = 1;                  // playback speed, taken when a sound starts; 2 = an octave up, half as long
    bool loop = false;
    bool playOnAwake = true;          // plays `clip` each time the source becomes enabled
    bool mute = false;
    bool ignoreListenerPause = false;  // keeps playing through AudioListener::SetPause(true)
    MixerGroup* outputAudioMixerGroup = nullptr;  // null: the mixer's "SFX" group

    void Play();  // (re)starts `clip` from its beginning
    void Stop();  // the main clip and every one-shot of this source
    void Pause();
    void UnPause();
    // True while something of this source plays: not after Stop or Pause, nor once a clip
    // that does not loop has ended. Stays true through the global pause.
    bool IsPlaying() const;
    // Plays a clip once over whatever else plays, at volume x volumeScale; not looped.
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1);
    float Time() const;  // seconds into the main clip

    MixerGroup& OutputGroup() const;
    // volume x group gains (0 when muted): the gain the sound is mixed at.
    float EffectiveVolume() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    ~AudioSource() override;

private:
    friend class AudioSystem;
    AudioSystem* System() const;

    mutable AudioSystem* system_ = nullptr;
    int mainVoice_ = -1;
    unsigned mainSerial_ = 0;
    bool paused_ = false;
};

}  // namespace engine::audio
