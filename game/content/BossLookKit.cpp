/*
 * Small helpers that assemble a boss's look: they fill in clips, keep built state machines, attach
 * voices and synthesize effects. Machines live in a list owned by the running engine, so their
 * lifetime follows the engine's. A sound comes back as a plain pointer that may be null, and
 * AddVoice accepts that null, so the two can be chained without a check.
 */
#include "game/content/BossLookKit.h"

#include <string>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace game::content {

std::shared_ptr<engine::render::AnimationClip> MakeClip(const char* name, float length, bool loop,
                                                        std::vector<engine::render::Sprite> frames,
                                                        std::vector<engine::render::ProceduralPose> poses,
                                                        std::vector<engine::render::AnimationEvent> events) {
    auto c = std::make_shared<engine::render::AnimationClip>();
    c->name = name;
    c->length = length;
    c->loop = loop;
    c->frames = std::move(frames);
    c->poses = std::move(poses);
    c->events = std::move(events);
    return c;
}

// The name is the whole key: a second builder passed under a name already in the list is not run,
// and the caller gets the first machine. The search is linear.
BossMachine CachedMachine(std::string_view name, BossMachine (*build)()) {
    struct Machines {
        std::vector<std::pair<std::string, BossMachine>> built;
    };
    engine::Engine* e = engine::Engine::Instance();
    if (!e) return build();
    auto& built = e->Owned<Machines>().built;
    for (const auto& [key, machine] : built)
        if (key == name) return machine;
    built.emplace_back(std::string(name), build());
    return built.back().second;
}

void AddVoice(engine::SceneObject* o, const engine::audio::AudioClip* clip, float pitch) {
    if (!clip) return;
    auto* src = o->AddComponent<engine::audio::AudioSource>();
    src->clip = clip;
    src->pitch = pitch;
}

const engine::audio::AudioClip* BossSound(const char* name, engine::audio::Waveform wave, float frequency,
                                          float frequencyEnd, float duration, float volume, float sustain) {
    auto* audio = engine::audio::AudioSystem::Current();
    if (!audio) return nullptr;
    engine::audio::ClipRecipe r;
    r.wave = wave;
    r.frequency = frequency;
    r.frequencyEnd = frequencyEnd;
    r.duration = duration;
    r.attack = 0.01f;
    // Decay and release scale with the length, so a 0.2 s sound gets 0.06 s of each, while the
    // attack stays at 0.01 s.
    r.decay = duration * 0.3f;
    r.sustain = sustain;
    r.release = duration * 0.3f;
    r.volume = volume;
    return audio->Synthesize(name, r);
}

}  // namespace game::content
