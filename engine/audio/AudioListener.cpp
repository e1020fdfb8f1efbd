/*
 * Forwards the global pause to the current engine's AudioSystem; without an engine, pausing does
 * nothing and IsPaused is false.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine::audio {

void AudioListener::SetPause(bool paused) {
    AudioSystem* s = AudioSystem::Current();
    if (!s) return;
    if (paused) s->PauseAll();
    else s->ResumeAll();
}

bool AudioListener::IsPaused() {
    AudioSystem* s = AudioSystem::Current();
    return s && s->IsPaused();
}

}  // namespace engine::audio
