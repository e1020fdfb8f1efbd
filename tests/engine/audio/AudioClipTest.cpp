// Synthesized clips: length, envelope and waveform; files converted to the clip format.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "engine/audio/Audio.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace engine::audio;

class AudioClipTest : public testing_support::TestWorld {};

// Loudest absolute sample in [from, to). The end may lie past the clip, since the loop also stops
// at its sample count; an empty range gives 0. Samples widen to int before abs, so -32768 becomes
// 32768 instead of overflowing 16 bits.
int PeakOf(const AudioClip& c, size_t from, size_t to) {
    int peak = 0;
    for (size_t i = from; i < to && i < c.SampleCount(); ++i) peak = std::max(peak, std::abs(int(c.Samples()[i])));
    return peak;
}

// Sign changes over a stretch: twice the frequency times the stretch's length.
int Crossings(const AudioClip& c, size_t from, size_t to) {
    // Zero counts as positive, so touching zero from above is no crossing. There is no check
    // against the clip's length here, unlike PeakOf: the caller must keep to within SampleCount().
    int n = 0;
    for (size_t i = from + 1; i < to; ++i) n += (c.Samples()[i - 1] < 0) != (c.Samples()[i] < 0) ? 1 : 0;
    return n;
}

TEST_F(AudioClipTest, LengthAndLoudnessFollowTheRecipe) {
    struct Case {
        ClipRecipe recipe;
        size_t samples;
    };
    // Each expected count is the duration times 44100: 0.25 s gives 11025 and 0.05 s gives 2205. A
    // zero or negative duration gives an empty clip rather than a failure.
    const Case cases[] = {
        {{.wave = Waveform::Sine, .duration = 0.25f}, 11025},
        {{.wave = Waveform::Square, .frequency = 220, .duration = 0.1f, .volume = 0.5f}, 4410},
        {{.wave = Waveform::Saw, .duration = 1.0f, .attack = 2, .decay = 2, .release = 2}, 44100},  // shrunk envelope
        {{.wave = Waveform::Noise, .frequency = 8000, .duration = 0.05f}, 2205},
        {{.wave = Waveform::Triangle, .duration = 0}, 0},
        {{.wave = Waveform::Sine, .duration = -1}, 0},
    };
    for (const Case& c : cases) {
        auto clip = AudioClip::Synthesize("c", c.recipe);
        SCOPED_TRACE(c.samples);
        ASSERT_EQ(clip->SampleCount(), c.samples);
        EXPECT_NEAR(clip->Length(), float(c.samples) / AudioClip::kSampleRate, 1e-6f);
        // An empty clip has no front or back sample to read below.
        if (c.samples == 0) continue;
        // One step of slack for rounding: volume 0.5 gives 16383.5, rounded to 16384, so the limit
        // is 16385.
        const int limit = int(std::lround(c.recipe.volume * 32767)) + 1;
        EXPECT_LE(PeakOf(*clip, 0, c.samples), limit);
        EXPECT_GT(PeakOf(*clip, 0, c.samples), limit / 4);  // it is audible
        // The envelope opens from silence and closes to silence: no clicks.
        EXPECT_LT(std::abs(int(clip->Samples().front())), limit / 10);
        EXPECT_LT(std::abs(int(clip->Samples().back())), limit / 10);
    }
}

TEST_F(AudioClipTest, SweepsChangePitchAndSquareWavesStayFlat) {
    auto sweep = AudioClip::Synthesize("Laser", {.wave = Waveform::Sine, .frequency = 200, .frequencyEnd = 2000,
                                                 .duration = 1, .attack = 0, .decay = 0, .sustain = 1, .release = 0});
    // A tenth of the one-second clip: 4410 samples.
    const size_t q = sweep->SampleCount() / 10;
    // The pitch climbs evenly by 1800 Hz over the second, so the first tenth averages 290 Hz and
    // crosses zero about 58 times; the last averages 1910 Hz and crosses about 382 times.
    EXPECT_NEAR(Crossings(*sweep, 0, q), 2 * 0.1 * 290, 8);          // about 200..380 Hz in the first tenth
    EXPECT_NEAR(Crossings(*sweep, 9 * q, 10 * q), 2 * 0.1 * 1910, 8);  // about 1820..2000 Hz in the last

    auto square = AudioClip::Synthesize("Beep", {.wave = Waveform::Square, .frequency = 100, .duration = 0.5f, .attack = 0,
                                                 .decay = 0, .sustain = 1, .release = 0, .volume = 0.5f});
    const int level = int(std::lround(0.5f * 32767));
    // With full sustain and no attack, decay or release, the envelope leaves the wave alone, so
    // each sample sits at plus or minus the same level.
    for (std::int16_t s : square->Samples()) ASSERT_EQ(std::abs(int(s)), level);
    // 100 Hz for half a second is 50 cycles with two crossings each; the tolerance allows for the
    // clip's ends.
    EXPECT_NEAR(Crossings(*square, 0, square->SampleCount()), 100, 2);
}

TEST_F(AudioClipTest, NoiseIsRepeatableAndLeavesTheGameRandomAlone) {
    engine::Random::InitState(7);
    const float expected = engine::Random::Value();
    // Rewinding the shared generator makes its next draw equal expected again, unless synthesis
    // takes numbers from it in between.
    engine::Random::InitState(7);
    auto a = AudioClip::Synthesize("Hiss", {.wave = Waveform::Noise, .frequency = 44100, .duration = 0.1f, .seed = 3});
    auto b = AudioClip::Synthesize("Hiss", {.wave = Waveform::Noise, .frequency = 44100, .duration = 0.1f, .seed = 3});
    auto c = AudioClip::Synthesize("Hiss", {.wave = Waveform::Noise, .frequency = 44100, .duration = 0.1f, .seed = 4});
    EXPECT_EQ(engine::Random::Value(), expected);
    EXPECT_EQ(a->Samples(), b->Samples());
    EXPECT_NE(a->Samples(), c->Samples());
    // Calling AudioClip::Synthesize directly makes a new clip each time, even under the same name
    // with the same samples.
    EXPECT_NE(a->Id(), b->Id());
}

TEST_F(AudioClipTest, LibraryCachesByName) {
    auto& audio = engine().GetOrCreateSystem<AudioSystem>();
    const AudioClip* first = audio.Synthesize("Coin", {.frequency = 880, .duration = 0.1f});
    // The name alone is the key: a different recipe under a known name is ignored and the first
    // clip comes back.
    const AudioClip* again = audio.Synthesize("Coin", {.frequency = 110, .duration = 2});
    EXPECT_EQ(first, again);
    EXPECT_EQ(audio.FindClip("Coin"), first);
    EXPECT_EQ(audio.FindClip("Nothing"), nullptr);
}

// Writes a 44-byte PCM header and then the samples. Numbers go out in the machine's own byte
// order, so this needs a little-endian host to match the format.
void WriteWav(const std::filesystem::path& path, int rate, int channels, const std::vector<std::int16_t>& interleaved) {
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t bytes = std::uint32_t(interleaved.size() * 2);
    f.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the sample data.
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(std::uint16_t(channels));
    u32(std::uint32_t(rate));
    u32(std::uint32_t(rate * channels * 2));
    u16(std::uint16_t(channels * 2));
    u16(16);
    f.write("data", 4);
    u32(bytes);
    f.write(reinterpret_cast<const char*>(interleaved.data()), bytes);
}

TEST_F(AudioClipTest, WavFilesAreConvertedToTheClipFormat) {
    auto& audio = engine().GetOrCreateSystem<AudioSystem>();
    const auto path = dataDir() / "step.wav";
    // 22050 interleaved values make 11025 stereo frames, which last 0.5 s at 22050 Hz.
    WriteWav(path, 22050, 2, std::vector<std::int16_t>(22050 * 2 / 2, 8000));  // half a second of stereo
    const AudioClip* clip = audio.LoadClip("Step", path);
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->Length(), 0.5f, 0.01f);
    // Both channels hold 8000 throughout, so mixing and resampling should keep that value; the
    // middle is read to stay clear of the clip's edges.
    EXPECT_NEAR(clip->Samples()[clip->SampleCount() / 2], 8000, 50);

    EXPECT_EQ(audio.LoadClip("Missing", dataDir() / "none.wav"), nullptr);
    EXPECT_TRUE(log().ContainsSubstring("Could not load the sound"));
}

}  // namespace
