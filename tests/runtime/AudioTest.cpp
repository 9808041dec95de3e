/*
 * Tests sound from decoding to the mixed output. The mixer tests hand over ready samples and
 * render blocks directly, while the source tests run the runtime's clock. Samples are 16-bit with
 * left and right alternating, so a frame is two samples and indices are often doubled. The last
 * test joins both halves by playing one clip streamed, kept in stereo and kept in mono, and
 * comparing the mixed blocks.
 */
#include "runtime/audio/Decoder.hpp"
#include "runtime/audio/Mixer.hpp"
#include "runtime/audio/Source.hpp"
#include "runtime/core/Assets.hpp"
#include "runtime/render/Camera.hpp"
#include "runtime/scene/Scenes.hpp"
#include "support/RuntimeTest.hpp"

namespace rt::audio {
namespace {

using AudioTest = RuntimeTest;

// The promise is fulfilled before its future is passed on, so the samples are ready at the first
// Render. The voice is returned so that a test can still loop or stop it.
std::shared_ptr<Voice> StartVoice(Mixer& mixer, Samples samples) {
    const auto voice = std::make_shared<Voice>();
    voice->left = voice->right = 1;
    std::promise<Samples> decoded;
    decoded.set_value(std::move(samples));
    mixer.Start(voice, decoded.get_future());
    return voice;
}

std::shared_ptr<Voice> StartSteadyVoice(Mixer& mixer, std::int16_t level, std::size_t samples) {
    return StartVoice(mixer, Samples(samples, level));
}

/// In samples, how late the mixer's sum is heard.
constexpr auto kLate = 2 * Mixer::kLookahead;

TEST(MixerTest, ALoudSumIsTurnedDownAndAStopGlidesToSilence) {
    Mixer mixer;
    StartSteadyVoice(mixer, 30000, 200 + kLate);
    const auto loop = StartSteadyVoice(mixer, 30000, 50);
    // Set after the start but before the first Render. The 50 samples then repeat beyond the end
    // of the other voice.
    loop->looping = true;

    Samples block(400 + kLate);
    mixer.Render(block);
    EXPECT_EQ(block.front(), 0);
    EXPECT_NEAR(block[100 + kLate], 29200, 2);
    // Just the loop sounds by now, but the gain is still near 29200 / 60000, so its 30000 is heard
    // at about 14600 instead of jumping up.
    EXPECT_NEAR(block[398 + kLate], 29200 / 2.0, 300);

    loop->stopped = true;
    mixer.Render(block);
    // The stop must not cut the sound off at once: the next block still begins near the old level
    // and fades from there.
    EXPECT_GT(block.front(), 14000);
    mixer.Render(block);
    EXPECT_LT(block.back(), 200);
}

TEST(MixerTest, ALoudPeakIsTurnedDownBeforeItIsHeardAndKeepsItsShape) {
    // Two sines that add up to twice full scale: a limiter that only reacted would flatten the first crest.
    Samples sine(std::size_t{2} * 4000);
    for (std::size_t index = 0; index < sine.size(); ++index) {
        const std::size_t frame = index / 2;
        sine[index] = static_cast<std::int16_t>(30000 * std::sin(static_cast<double>(frame) * 2 * kPi / 100));
    }
    Mixer mixer;
    StartVoice(mixer, sine);
    StartVoice(mixer, sine);
    Samples heard(sine.size());
    mixer.Render(heard);

    for (std::size_t index = 2; index < heard.size(); index += 2) {
        // Compares neighbours on the left side. A crest of 29200 keeping its shape has neighbours
        // near 29200 * cos(2π / 100) = 29142, under the bound, so two in a row above it mean a
        // clipped top.
        ASSERT_FALSE(std::abs(heard[index]) >= 29150 && std::abs(heard[index - 2]) >= 29150) << "flat at " << index;
    }
    const auto late = [&](std::size_t index) { return 2.0 * sine[index - kLate]; };
    // The sine crests at frame 25 and again each 100 frames; 3000 frames later the gain has
    // settled, and the lookahead shifts the crest to where it is heard.
    const std::size_t crest = 2 * (25 + Mixer::kLookahead + 3000);
    const double gain = heard[crest] / late(crest);
    EXPECT_NEAR(gain, 29200 / 60000.0, 0.01);
    // From frame 1000 on, one gain must fit the whole wave, which a limiter that followed each
    // crest would fail.
    for (std::size_t index = std::size_t{2} * 1000; index < heard.size(); ++index) {
        ASSERT_LE(std::abs(heard[index]), 29200);
        ASSERT_NEAR(heard[index], late(index) * gain, 300) << index;
    }
}

TEST_F(AudioTest, ASourcePlaysItsLengthInUnscaledTimeWithoutItsPauses) {
    Source& source = SceneRoot().AddChild("Speaker").Add<Source>();
    source.clip = std::make_shared<Clip>(Clip{.seconds = 1});
    GetClock().timeScale = 0;
    source.Play();
    // Playing time adds up to 0.5, then 0.9 and finally 1.1 seconds against a length of 1; the 5
    // seconds of pause are left out, and the time scale of 0 stops nothing.
    RunSeconds(0.5f);
    source.Pause();
    RunSeconds(5);
    EXPECT_FALSE(source.IsPlaying());
    source.Resume();
    RunSeconds(0.4f);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, APositionalSourceFadesWithItsDistanceFromTheView) {
    SceneRoot().AddChild("Camera").Add<Camera>().GetNode().position = {10, 30};
    Source& source = SceneRoot().AddChild("Speaker").Add<Source>();
    source.positional = true;
    source.minDistance = 2;
    source.maxDistance = 6;
    // Along x the distances are 1, 4 and 7. The first is within 2 and plays fully, the last is
    // beyond 6 and is silent. The middle one is halfway, where a straight line would give 0.5, so
    // the fade is a curve.
    for (const auto& [x, volume] : {std::pair{9.0f, 1.0f}, {14, 0.75f}, {3, 0}}) {
        source.GetNode().position.x = x;
        EXPECT_FLOAT_EQ(source.GetAudibleVolume(), volume);
    }
}

TEST_F(AudioTest, AMissingClipIsNoneAndABrokenOneAnError) {
    EXPECT_EQ(LoadClip("Audio/none"), nullptr);
    EXPECT_THROW(ParseClip("Audio/broken", "OggS"), DataError);
    const ClipPtr clip = LoadClip("Audio/UISFX_Tap");
    // The first 40 bytes of a real clip begin correctly, so the failure comes from the missing
    // rest and is raised by the constructor, before any Read.
    EXPECT_THROW(Decoder(std::make_shared<Clip>(Clip{"Audio/cut", clip->encoded.substr(0, 40), 1})), DataError);
}

TEST_F(AudioTest, AMonoClipIsDecodedOnBothSidesToItsLengthAndAgainAfterARewind) {
    const ClipPtr clip = LoadClip("Audio/UISFX_Tap");
    Decoder decoder(clip);
    Samples whole;
    Samples block(1000);
    // A short read marks the end. If the clip fills the last block exactly, one more read returns
    // 0 and ends the loop.
    for (std::size_t read = block.size(); read == block.size();) {
        read = decoder.Read(block);
        whole.insert(whole.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(read));
    }
    EXPECT_EQ(whole.size(), 2 * static_cast<std::size_t>(std::lround(clip->seconds * kSampleRate)));
    for (std::size_t index = 0; index < whole.size(); index += 2) ASSERT_EQ(whole[index], whole[index + 1]);
    // Silence would also have equal sides, so some sample must be clearly audible.
    EXPECT_TRUE(std::ranges::any_of(whole, [](std::int16_t sample) { return std::abs(sample) > 1000; }));

    decoder.Rewind();
    ASSERT_EQ(decoder.Read(block), block.size());
    EXPECT_TRUE(std::equal(block.begin(), block.end(), whole.begin()));
}

TEST_F(AudioTest, AStreamedClipSoundsAsTheKeptOneInStereoOrMonoAlsoWhereItLoops) {
    const ClipPtr clip = LoadClip("Audio/UISFX_Tap");
    ASSERT_EQ(clip->channels, 1);
    Samples stereo(2 * static_cast<std::size_t>(std::lround(clip->seconds * kSampleRate)));
    // Shrinks the buffer to what was really read, so that no padding sounds where the kept clip
    // loops.
    stereo.resize(Decoder(clip).Read(stereo));
    Samples mono;
    for (std::size_t index = 0; index < stereo.size(); index += 2) mono.push_back(stereo[index]);

    // Quiet enough that the limiter never acts, so that each frame is heard as it was decoded.
    std::array<Mixer, 3> mixers;
    // The first mixer decodes as it plays, the second gets the decoded stereo and the third one
    // side of it with a channel count of 1.
    for (Mixer& mixer : mixers) {
        const auto voice = std::make_shared<Voice>();
        voice->left = voice->right = 0.5f;
        voice->looping = true;
        if (&mixer == &mixers[0]) {
            mixer.Start(voice, std::make_unique<Decoder>(clip));
        } else {
            std::promise<Samples> decoded;
            decoded.set_value(&mixer == &mixers[1] ? stereo : mono);
            mixer.Start(voice, decoded.get_future(), &mixer == &mixers[1] ? 2 : 1);
        }
    }
    std::array<Samples, 3> heard;
    // Renders more than twice the clip's samples, so that the seam of the loop falls inside the
    // comparison.
    for (std::size_t block = 0; block < 2 * stereo.size() / 2048 + 2; ++block) {
        for (std::size_t index = 0; index < mixers.size(); ++index) {
            heard[index].assign(2048, 0);
            mixers[index].Render(heard[index]);
        }
        ASSERT_EQ(heard[0], heard[1]) << "block " << block;
        ASSERT_EQ(heard[0], heard[2]) << "block " << block;
    }
    // Three silent mixers would agree as well.
    EXPECT_TRUE(std::ranges::any_of(heard[0], [](std::int16_t sample) { return sample != 0; }));
}

}  // namespace
}  // namespace rt::audio
