#pragma once
// The ears of the game, as far as sound is global: pausing it pauses every sound (except
// sources with ignoreListenerPause) until it is resumed; sounds started meanwhile wait too.
namespace engine::audio {

class AudioListener {
public:
    static void SetPause(bool paused);
    static bool IsPaused();
};

}  // namespace engine::audio
