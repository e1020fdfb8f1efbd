#pragma once
// Sound in one include.
//
//   auto& audio = engine.GetOrCreateSystem<engine::audio::AudioSystem>();
//   const AudioClip* zap = audio.Synthesize("Zap", {.wave = Waveform::Square, .frequency = 880,
//                                                   .frequencyEnd = 220, .duration = 0.15f});
//   auto* source = object->AddComponent<AudioSource>();
//   source->PlayOneShot(zap, 0.8f);
//   audio.GetMixer().SetFloat("SFXVolume", -6);   // decibels; -80 is silence
//   AudioListener::SetPause(true);                // pause menus and the death screen
//
// Music is an AudioSource with loop on, routed to the "Music" group:
//   music->outputAudioMixerGroup = &audio.GetMixer().Music();
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MixerGroup.h"
