/*
 * Follows the music player through a change of group, looking at the audio sources on its object
 * and not at any state it reports. One source should sound when settled, two during a cross-fade,
 * and ducking should scale the volume of whichever is left. Time is stepped by hand, so the checks
 * depend on where each step falls within the fade.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "game/frontend/MusicPlayer.h"
#include "tests/support/TestWorld.h"

namespace {

using game::MusicPlayer;

class Music : public testing_support::TestWorld {};

TEST_F(Music, EachGroupLoopsItsOwnTuneOnTheMusicBusAndAChangeCrossFades) {
    engine().Scenes().Register("Menu", nullptr);
    engine().Scenes().LoadSceneImmediately("Menu");
    MusicPlayer::Play(MusicPlayer::Group::Menu);
    StepSeconds(1.5f);
    auto& mixer = engine::audio::AudioSystem::Current()->GetMixer();
    // Collected anew on each call, because the set of sounding sources changes as time is stepped.
    auto playing = [&] {
        const auto sources = MusicPlayer::Instance()->Object().GetComponents<engine::audio::AudioSource>();
        std::vector<engine::audio::AudioSource*> out;
        for (auto* s : sources)
            if (s->IsPlaying()) out.push_back(s);
        return out;
    };
    ASSERT_EQ(playing().size(), 1u);
    engine::audio::AudioSource* menu = playing()[0];
    EXPECT_TRUE(menu->loop);
    EXPECT_EQ(menu->outputAudioMixerGroup, &mixer.Music());
    EXPECT_EQ(menu->clip, MusicPlayer::Tune(MusicPlayer::Group::Menu));
    EXPECT_GT(menu->clip->Length(), 5);

    MusicPlayer::Play(MusicPlayer::Group::Menu);  // the same group: no restart
    EXPECT_EQ(playing().size(), 1u);
    MusicPlayer::Play(MusicPlayer::Group::Boss);
    // Half a second falls inside the cross-fade; by 1.5 s in all, the old tune must have stopped.
    StepSeconds(0.5f);
    EXPECT_EQ(playing().size(), 2u) << "both tunes sound during the cross-fade";
    StepSeconds(1);
    ASSERT_EQ(playing().size(), 1u);
    EXPECT_EQ(playing()[0]->clip, MusicPlayer::Tune(MusicPlayer::Group::Boss));
    EXPECT_NE(MusicPlayer::Tune(MusicPlayer::Group::Boss), MusicPlayer::Tune(MusicPlayer::Group::Menu));

    MusicPlayer::Duck(true);
    StepFrames(1);
    EXPECT_NEAR(playing()[0]->volume, MusicPlayer::kVolume * MusicPlayer::kDuckedVolume, 1e-5);
    MusicPlayer::Duck(false);
    StepFrames(1);
    EXPECT_NEAR(playing()[0]->volume, MusicPlayer::kVolume, 1e-5);
}

}  // namespace
