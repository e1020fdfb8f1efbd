/*
 * Renders short looping tunes from note tables into sound clips and cross-fades them over two
 * audio sources. Play finds or makes the player and hands the group to Switch, which loads the
 * tune into the idle source and swaps the roles of the two; Update then moves both volumes frame
 * by frame. Tune turns a group into a clip, going through Render and AddNote when the audio system
 * holds no clip of that name. The sources are made in Awake, and Switch can start a tune only once
 * they exist.
 */
#include "game/frontend/MusicPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Time.h"

namespace game {
namespace {

using engine::audio::AudioClip;

// A tune: a melody of eighth notes over one bass note per bar, as MIDI note numbers (0 rests).
struct Score {
    const char* name;
    float beatsPerMinute;
    // 32 eighths make four bars of eight, one bar for each bass note.
    int melody[32];
    int bass[4];
    float brightness;  // share of the odd harmonics: a softer or a sharper voice
};

// In the order of Group after None, because Tune takes the group's value less one as the index:
// Boss is 3 and finds entry 2.
constexpr Score kScores[] = {
    // The menus: an unhurried pentatonic line in C.
    {"Music_Menu", 84,
     {72, 0, 76, 79, 0, 76, 74, 0, 72, 0, 69, 72, 0, 74, 76, 0, 79, 0, 81, 79, 0, 76, 74, 0, 72, 0, 74, 76, 0, 72, 0, 0},
     {48, 45, 41, 43}, 0.15f},
    // The levels: a brisker line in A minor that keeps the feet moving.
    {"Music_Level", 118,
     {69, 72, 76, 72, 69, 72, 76, 79, 77, 76, 74, 72, 74, 76, 72, 0, 69, 72, 76, 72, 69, 72, 76, 81, 79, 77, 76, 74, 72, 71, 69, 0},
     {45, 41, 43, 40}, 0.3f},
    // A boss fight: a driving low figure in D minor.
    {"Music_Boss", 140,
     {62, 62, 65, 62, 67, 62, 65, 64, 62, 62, 65, 62, 69, 67, 65, 64, 62, 62, 65, 62, 67, 62, 70, 69, 67, 65, 64, 62, 61, 62, 64, 0},
     {38, 38, 34, 36}, 0.5f},
};

// Equal temperament around A4: note 69 gives 440 Hz, and 81, twelve semitones up, gives 880 Hz.
float Frequency(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

// Adds one note onto what the buffer already holds, so overlapping notes sound together. A note
// that would run past the end is cut there, and its release is measured from the cut, so the loop
// ends without a click.
void AddNote(std::vector<float>& mix, size_t start, size_t length, float frequency, float level, float brightness) {
    const float rate = static_cast<float>(AudioClip::kSampleRate);
    const size_t end = std::min(mix.size(), start + length);
    constexpr float kTwoPi = 6.2831853f;
    for (size_t i = start; i < end; ++i) {
        const float t = static_cast<float>(i - start) / rate;
        const float attack = std::min(1.0f, t / 0.012f);
        const float left = static_cast<float>(end - i) / rate;
        const float release = std::min(1.0f, left / 0.03f);
        // The 12 ms rise and 30 ms fall keep a note from starting or stopping with a jump; the
        // exponential between them lets it die away like a plucked string.
        const float envelope = attack * release * std::exp(-2.2f * t);
        const float phase = kTwoPi * frequency * t;
        // The third and fifth harmonics enter at a third and a fifth of the brightness: at 0.15
        // the third has a weight of 0.05.
        const float voice = std::sin(phase) + brightness * (std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5);
        mix[i] += level * envelope * voice;
    }
}

std::unique_ptr<AudioClip> Render(const Score& score) {
    const float rate = static_cast<float>(AudioClip::kSampleRate);
    const float eighth = 30.0f / score.beatsPerMinute;  // seconds
    // Cut to whole samples, so that notes start on exact multiples of the step and the loop is
    // exactly 32 steps long.
    const size_t step = static_cast<size_t>(eighth * rate);
    std::vector<float> mix(step * 32, 0.0f);
    // A melody note lasts two steps and rings into the next one; a rest adds nothing and leaves
    // that tail to be heard.
    for (int n = 0; n < 32; ++n)
        if (score.melody[n] > 0) AddNote(mix, step * n, step * 2, Frequency(score.melody[n]), 0.28f, score.brightness);
    // A bass note on each beat, the first of the bar louder. Bar 2, beat 3 starts at step 2 * 8 +
    // 3 * 2 = 22.
    for (int bar = 0; bar < 4; ++bar)
        for (int beat = 0; beat < 4; ++beat)
            AddNote(mix, step * (bar * 8 + beat * 2), step * 2, Frequency(score.bass[bar]), beat == 0 ? 0.3f : 0.18f, 0.6f);
    std::vector<std::int16_t> samples(mix.size());
    // Overlapping notes can add up to more than 1, so the sum is clamped before it is scaled into
    // the 16-bit range.
    for (size_t i = 0; i < mix.size(); ++i)
        samples[i] = static_cast<std::int16_t>(std::clamp(mix[i], -1.0f, 1.0f) * 32000.0f);
    return std::make_unique<AudioClip>(score.name, std::move(samples));
}

}  // namespace

MusicPlayer* MusicPlayer::Instance() { return engine::SingleInstance<MusicPlayer>::Get(); }

const AudioClip* MusicPlayer::Tune(Group group) {
    if (group == Group::None) return nullptr;
    engine::audio::AudioSystem* audio = engine::audio::AudioSystem::Current();
    if (!audio) return nullptr;
    const Score& score = kScores[static_cast<int>(group) - 1];
    // The score's name is the key of the cache, so two scores must not share one.
    if (const AudioClip* known = audio->FindClip(score.name)) return known;
    return audio->AddClip(Render(score));
}

void MusicPlayer::Play(Group group) {
    MusicPlayer* player = Instance();
    if (!player) {
        engine::Engine* e = engine::Engine::Instance();
        if (!e) return;
        player = e->CreateObject("MusicPlayer")->AddComponent<MusicPlayer>();
    }
    player->Switch(group);
}

// Only sets a flag that Update reads on its next frame; without a player it does nothing and makes
// none.
void MusicPlayer::Duck(bool ducked) {
    if (MusicPlayer* player = Instance()) player->ducked_ = ducked;
}

void MusicPlayer::Awake() {
    if (!engine::SingleInstance<MusicPlayer>::Claim(this, /*persistent=*/true)) return;
    engine::audio::AudioSystem* audio = engine::audio::AudioSystem::Current();
    for (auto& source : sources_) {
        auto* s = Object().AddComponent<engine::audio::AudioSource>();
        s->playOnAwake = false;
        s->loop = true;
        s->volume = 0;
        s->ignoreListenerPause = true;  // the pause menu keeps its music
        if (audio) s->outputAudioMixerGroup = &audio->GetMixer().Music();
        source = s;
    }
}

void MusicPlayer::Switch(Group group) {
    if (group == group_) return;
    group_ = group;
    // The idle source may still be fading out an earlier tune, so it is stopped before it takes
    // the new clip. For None the clip is null and nothing starts, while the old tune fades to
    // silence.
    engine::audio::AudioSource* next = sources_[1 - current_].Get();
    if (!next) return;
    next->Stop();
    next->clip = Tune(group);
    next->volume = 0;
    if (next->clip) next->Play();
    current_ = 1 - current_;
    fade_ = 0;
}

void MusicPlayer::Update() {
    // Unscaled time lets a fade go on while the game's clock is stopped.
    fade_ = std::min(1.0f, fade_ + engine::Time::unscaledDeltaTime() / kCrossFadeSeconds);
    const float level = kVolume * (ducked_ ? kDuckedVolume : 1.0f);
    if (engine::audio::AudioSource* in = sources_[current_].Get()) in->volume = level * fade_;
    if (engine::audio::AudioSource* out = sources_[1 - current_].Get()) {
        out->volume = level * (1 - fade_);
        if (fade_ >= 1 && out->IsPlaying()) out->Stop();
    }
}

}  // namespace game
