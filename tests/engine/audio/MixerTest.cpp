// The mixer's exposed decibel parameters and how group gains reach a source.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/Audio.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace engine::audio;

class MixerTest : public testing_support::TestWorld {
protected:
    AudioSystem& audio() { return engine().GetOrCreateSystem<AudioSystem>(); }
    Mixer& mixer() { return audio().GetMixer(); }
};

TEST_F(MixerTest, ExposedParametersAreDecibelsOfTheirOwnGroup) {
    // dB is what the test sets, storedDb what GetFloat must read back, and gain the linear factor
    // that must result.
    struct Case {
        float dB;
        float storedDb;
        float gain;
    };
    // Gain is 10^(dB/20), so -20 gives 0.1. Values are held between -80 and 20: 35 is stored as 20
    // and gives 10, and the bottom of the range counts as exactly 0.
    const Case cases[] = {
        {0, 0, 1},
        {-6.0206f, -6.0206f, 0.5f},
        {-20, -20, 0.1f},
        {20.0f * std::log10(0.75f), 20.0f * std::log10(0.75f), 0.75f},  // the first-launch slider value
        {-80, -80, 0},                                                 // silence, not 10^-4
        {-200, -80, 0},                                                // clamped to silence
        {35, 20, 10},                                                  // clamped to the top
    };
    for (const char* param : {"MusicVolume", "SFXVolume"}) {
        MixerGroup& own = std::string(param) == "MusicVolume" ? mixer().Music() : mixer().SFX();
        // The group that the parameter does not name; it and the master must stay at 0 dB
        // throughout.
        MixerGroup& other = &own == &mixer().Music() ? mixer().SFX() : mixer().Music();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(param) + " " + std::to_string(c.dB));
            ASSERT_TRUE(mixer().SetFloat(param, c.dB));
            // A value no case uses, so a GetFloat that wrote nothing would be noticed.
            float read = 123;
            ASSERT_TRUE(mixer().GetFloat(param, read));
            EXPECT_NEAR(read, c.storedDb, 1e-4f);
            // The tolerance grows with the gain: 1e-5 up to a gain of 1, and 1e-4 at a gain of 10.
            EXPECT_NEAR(own.EffectiveGain(), c.gain, 1e-5f * std::max(1.0f, c.gain));  // 0 means 0, not 10^-4
            EXPECT_FLOAT_EQ(other.VolumeDb(), 0);
            EXPECT_FLOAT_EQ(mixer().Master().VolumeDb(), 0);
        }
        // The last case left the group at a gain of 10; clearing the parameter brings it back to
        // 1.
        ASSERT_TRUE(mixer().ClearFloat(param));
        EXPECT_FLOAT_EQ(own.Gain(), 1);
    }
}

TEST_F(MixerTest, UnknownParametersAndNonNumbersChangeNothing) {
    ASSERT_TRUE(mixer().SetFloat("MusicVolume", -12));
    float out = 7;
    EXPECT_FALSE(mixer().SetFloat("MasterVolume", -3));
    EXPECT_FALSE(mixer().GetFloat("musicvolume", out));  // names are exact
    // A failed read leaves the caller's variable untouched.
    EXPECT_FLOAT_EQ(out, 7);
    // The name is known, so the call succeeds, but the NaN is dropped and -12 stays.
    EXPECT_TRUE(mixer().SetFloat("MusicVolume", std::nanf("")));
    ASSERT_TRUE(mixer().GetFloat("MusicVolume", out));
    EXPECT_FLOAT_EQ(out, -12);
    EXPECT_EQ(mixer().FindGroup("SFX"), &mixer().SFX());
    EXPECT_EQ(mixer().FindGroup("Nope"), nullptr);
}

TEST_F(MixerTest, EffectiveVolumeIsSourceVolumeTimesEveryGroupAbove) {
    const AudioClip* loop = audio().Synthesize("Hum", {.duration = 1});
    auto* music = Create("Music")->AddComponent<AudioSource>();
    music->playOnAwake = false;
    music->clip = loop;
    music->loop = true;
    music->volume = 0.5f;
    music->outputAudioMixerGroup = &mixer().Music();
    auto* effects = Create("Effects")->AddComponent<AudioSource>();  // no group: SFX
    effects->playOnAwake = false;
    effects->clip = loop;
    effects->loop = true;
    music->Play();
    effects->Play();

    mixer().SetFloat("MusicVolume", -6.0206f);
    mixer().SetFloat("SFXVolume", -80);
    mixer().Master().SetVolumeDb(-20);
    EXPECT_EQ(&effects->OutputGroup(), &mixer().SFX());
    // 0.5 from the source, 0.5 from the music group at -6.0206 dB and 0.1 from the master at -20
    // dB: 0.025 in all.
    EXPECT_NEAR(music->EffectiveVolume(), 0.5f * 0.5f * 0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(effects->EffectiveVolume(), 0);

    // What plays follows the mixer and the source's volume from the next frame on.
    StepFrames(1);
    std::vector<AudioSystem::VoiceInfo> voices;
    audio().Voices(voices);
    // The silent effects voice is still listed: a gain of 0 does not end it.
    ASSERT_EQ(voices.size(), 2u);
    for (const auto& v : voices) {
        if (v.source == music) EXPECT_NEAR(v.gain, 0.025f, 1e-5f);
        else EXPECT_FLOAT_EQ(v.gain, 0);
    }
    music->volume = 1;
    // Mute must win over the full volume set just above.
    music->mute = true;
    effects->volume = 0.25f;
    mixer().SetFloat("SFXVolume", 0);
    mixer().Master().SetVolumeDb(0);
    // With both groups back at 0 dB, the effects voice is left with the source's own 0.25.
    StepFrames(1);
    audio().Voices(voices);
    for (const auto& v : voices) {
        if (v.source == music) EXPECT_FLOAT_EQ(v.gain, 0);
        else EXPECT_FLOAT_EQ(v.gain, 0.25f);
    }
}

}  // namespace
