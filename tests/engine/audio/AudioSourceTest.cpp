// What plays, for how long, and through the global pause: the state both backends keep.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace engine::audio;
constexpr float kFrame = 1.0f / 60.0f;

class AudioSourceTest : public testing_support::TestWorld {
protected:
    AudioSystem& audio() { return engine().GetOrCreateSystem<AudioSystem>(); }
    // Makes a source that stays quiet until the test calls Play. playOnAwake is cleared so that
    // enabling the object later does not start the clip by itself.
    AudioSource* Source(const char* name, const AudioClip* clip, bool loop = false) {
        auto* s = Create(name)->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->clip = clip;
        s->loop = loop;
        return s;
    }
    std::vector<AudioSystem::VoiceInfo> Voices() {
        std::vector<AudioSystem::VoiceInfo> out;
        audio().Voices(out);
        return out;
    }
    // The audio system keeps clips by name, so repeated calls hand back the same clip.
    const AudioClip* Tenth() { return audio().Synthesize("Tenth", {.duration = 0.1f}); }
    const AudioClip* Second() { return audio().Synthesize("Second", {.duration = 1.0f}); }
};

TEST_F(AudioSourceTest, ClipsEndAfterTheirLengthInRealTimeAndLoopsWrap) {
    engine::Time::SetTimeScale(0);  // a frozen game does not stop its sounds
    AudioSource* once = Source("Once", Tenth());
    AudioSource* looped = Source("Loop", Tenth(), true);
    once->Play();
    looped->Play();
    EXPECT_TRUE(once->IsPlaying());
    // Three frames are 0.05 s, half of the clip.
    StepFrames(3, kFrame);
    EXPECT_TRUE(once->IsPlaying());
    EXPECT_NEAR(once->Time(), 3 * kFrame, 1e-4f);
    StepFrames(4, kFrame);  // 7 frames: past 0.1 s
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looped->IsPlaying());
    // Seven frames are about 0.117 s, so the loop has wrapped once and stands about 0.017 s into
    // its second round.
    EXPECT_NEAR(looped->Time(), 7 * kFrame - 0.1f, 1e-4f);

    looped->pitch = 2;  // a pitch applies from the next Play, and halves the length
    looped->loop = false;
    looped->Play();
    // At pitch 2 the 0.1 s clip lasts 0.05 s, or three frames; the fourth takes it safely past the
    // end.
    StepFrames(4, kFrame);
    EXPECT_FALSE(looped->IsPlaying());
    EXPECT_EQ(audio().ActiveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, GlobalPauseHoldsEverySoundButThoseThatIgnoreIt) {
    AudioSource* music = Source("Music", Second(), true);
    AudioSource* menu = Source("MenuClick", Second(), true);
    menu->ignoreListenerPause = true;
    music->Play();
    menu->Play();
    StepFrames(6, kFrame);

    AudioListener::SetPause(true);
    EXPECT_TRUE(AudioListener::IsPaused());
    AudioSource* late = Source("Late", Tenth());
    late->Play();  // waits for the resume
    // Long enough for the 0.1 s clip to have ended five times over, had it been running.
    StepFrames(30, kFrame);
    EXPECT_TRUE(music->IsPlaying());  // paused with the listener, not stopped
    EXPECT_NEAR(music->Time(), 6 * kFrame, 1e-4f);
    // The 6 frames before the pause and the 30 during it.
    EXPECT_NEAR(menu->Time(), 36 * kFrame, 1e-4f);
    EXPECT_TRUE(late->IsPlaying());
    EXPECT_FLOAT_EQ(late->Time(), 0);
    // Each voice except the menu's must report itself paused, including the one started during the
    // pause.
    for (const auto& v : Voices()) EXPECT_EQ(v.paused, v.source != menu);

    AudioListener::SetPause(false);
    StepFrames(3, kFrame);
    // The music goes on from frame 6 to 9, while the late clip starts from zero at the resume.
    EXPECT_NEAR(music->Time(), 9 * kFrame, 1e-4f);
    EXPECT_NEAR(late->Time(), 3 * kFrame, 1e-4f);

    // A source's own pause is separate from the listener's.
    music->Pause();
    EXPECT_FALSE(music->IsPlaying());
    // Pausing and resuming the listener must not wake a source that was paused by its own call.
    AudioListener::SetPause(true);
    AudioListener::SetPause(false);
    StepFrames(3, kFrame);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_NEAR(music->Time(), 9 * kFrame, 1e-4f);
    music->UnPause();
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEndOnTheirOwn) {
    AudioSource* s = Source("Gun", Second(), true);
    s->volume = 0.8f;
    s->Play();
    // A one-shot's gain is the source's volume times its own scale: 0.8 * 0.5 = 0.4 here, and 0.8
    // for the next, which uses the default scale. Neither inherits the source's loop flag.
    s->PlayOneShot(Tenth(), 0.5f);
    s->PlayOneShot(Tenth());
    s->PlayOneShot(nullptr);  // nothing to play
    auto voices = Voices();
    ASSERT_EQ(voices.size(), 3u);
    int oneShots = 0;
    for (const auto& v : voices) {
        if (!v.oneShot) continue;
        ++oneShots;
        EXPECT_FALSE(v.loop);
        EXPECT_TRUE(v.gain == 0.4f || v.gain == 0.8f) << v.gain;
    }
    EXPECT_EQ(oneShots, 2);
    s->Play();  // restarting the main clip leaves the one-shots alone
    EXPECT_EQ(audio().ActiveVoiceCount(), 3);
    // Eight frames are about 0.133 s: both one-shots have run out and only the looping main clip
    // is left.
    StepFrames(8, kFrame);
    EXPECT_EQ(audio().ActiveVoiceCount(), 1);
    EXPECT_TRUE(s->IsPlaying());

    s->PlayOneShot(Tenth());
    s->Stop();  // the main clip and its one-shots
    EXPECT_EQ(audio().ActiveVoiceCount(), 0);
    EXPECT_FALSE(s->IsPlaying());

    // Only a one-shot plays: the source counts as playing until it ends.
    s->PlayOneShot(Tenth());
    EXPECT_TRUE(s->IsPlaying());
    StepFrames(8, kFrame);
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, TooManySoundsReplaceTheOldestThatDoesNotLoop) {
    AudioSource* music = Source("Music", Second(), true);
    music->Play();
    AudioSource* gun = Source("Gun", Second());
    // No frame passes between these calls, so no voice ends by itself and the limit has to make
    // room. The music is the oldest voice, and it survives only because it loops.
    for (int i = 0; i < AudioSystem::kMaxVoices + 8; ++i) gun->PlayOneShot(Second());
    EXPECT_EQ(audio().ActiveVoiceCount(), AudioSystem::kMaxVoices);
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(AudioSourceTest, DisablingOrDestroyingASourceSilencesIt) {
    engine::SceneObject* o = Create("Crystal");
    // playOnAwake keeps its default here, unlike in Source(), because the test later relies on it.
    auto* s = o->AddComponent<AudioSource>();
    s->clip = Second();
    s->loop = true;
    s->Play();
    s->PlayOneShot(Second());
    o->SetActive(false);
    EXPECT_EQ(audio().ActiveVoiceCount(), 0);
    // Play on a disabled source logs a warning and adds no voice.
    s->Play();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Can not play a disabled audio source"));
    EXPECT_EQ(audio().ActiveVoiceCount(), 0);

    // playOnAwake plays on each enable.
    o->SetActive(true);
    EXPECT_TRUE(s->IsPlaying());
    engine::Destroy(o);
    // Destroy takes effect at the end of a frame, so a step is needed before the voice is gone.
    StepFrames(1);
    EXPECT_EQ(audio().ActiveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, PlayOnAwakeWaitsForTheTemplateToBeBuilt) {
    const AudioClip* clip = Second();
    AudioSource* s = nullptr;
    {
        // The scope holds Awake and OnEnable back until it closes. Without it they would run
        // inside AddComponent, before the clip is set, and nothing would start.
        engine::Engine::ConstructionScope scope(engine());
        s = Create("Spawned")->AddComponent<AudioSource>();
        s->clip = clip;  // set after AddComponent, as a template does
        EXPECT_FALSE(s->IsPlaying());
    }
    EXPECT_TRUE(s->IsPlaying());
}

// Without a device (headless runs, xvfb) and with one, the state is the same.
TEST_F(AudioSourceTest, MissingSoundDeviceWarnsOnceAndPlaysSilently) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the pointer that getenv returned. From here on, before
    // only tells whether the variable was set.
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(audio().OpenDevice());
    // The second failure must add no second warning, which the count below checks.
    EXPECT_FALSE(audio().OpenDevice());
    if (before) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
    int warnings = 0;
    for (const auto& e : log().Entries()) warnings += e.level == engine::LogLevel::Warning ? 1 : 0;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(log().ContainsSubstring("No sound device"));

    AudioSource* s = Source("S", Tenth());
    s->Play();
    // Playback time advances without a device: seven frames pass the 0.1 s clip's end.
    StepFrames(7, kFrame);
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, DummyDeviceKeepsTheSameState) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const bool opened = audio().OpenDevice();
    // Restored before the skip below, so a skipped test leaves the environment as it found it.
    if (before) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
    if (!opened) GTEST_SKIP() << "SDL has no dummy audio driver here";
    ASSERT_TRUE(audio().HasDevice());

    AudioSource* music = Source("Music", Second(), true);
    music->outputAudioMixerGroup = &audio().GetMixer().Music();
    music->Play();
    music->PlayOneShot(Tenth(), 0.5f);
    // The running main clip keeps the pitch it started with; a change to 1.5 in mid-play would
    // make its time read 15 frames instead of 10 at the end.
    music->pitch = 1.5f;
    music->PlayOneShot(Tenth());
    audio().GetMixer().SetFloat("MusicVolume", -6);
    AudioListener::SetPause(true);
    StepFrames(3, kFrame);
    AudioListener::SetPause(false);
    StepFrames(10, kFrame);
    // The 3 paused frames do not count. The 10 after them last about 0.167 s, enough to end both
    // one-shots and leave the loop.
    EXPECT_EQ(audio().ActiveVoiceCount(), 1);
    EXPECT_NEAR(music->Time(), 10 * kFrame, 1e-4f);
    music->Stop();
    EXPECT_EQ(audio().ActiveVoiceCount(), 0);
}

}  // namespace
