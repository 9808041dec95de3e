#include "runtime/audio/Mixer.hpp"
#include "runtime/audio/Source.hpp"
#include "runtime/core/Assets.hpp"
#include "runtime/render/Camera.hpp"
#include "runtime/scene/Scenes.hpp"
#include "support/RuntimeTest.hpp"

namespace rt::audio {
namespace {

using AudioTest = RuntimeTest;

std::shared_ptr<Voice> StartSteadyVoice(Mixer& mixer, std::int16_t level, std::size_t samples) {
    const auto voice = std::make_shared<Voice>();
    voice->left = voice->right = 1;
    std::promise<Samples> decoded;
    decoded.set_value(Samples(samples, level));
    mixer.Start(voice, decoded.get_future());
    return voice;
}

TEST(MixerTest, ALoudSumIsTurnedDownAndAStopGlidesToSilence) {
    Mixer mixer;
    StartSteadyVoice(mixer, 30000, 200);
    const auto loop = StartSteadyVoice(mixer, 30000, 50);
    loop->looping = true;

    Samples block(400);
    mixer.Render(block);
    EXPECT_NEAR(block[100], 29200, 2);
    EXPECT_NEAR(block[398], 29200 / 2.0, 300);

    loop->stopped = true;
    mixer.Render(block);
    EXPECT_GT(block.front(), 14000);
    EXPECT_LT(block.back(), 200);
}

TEST_F(AudioTest, ASourcePlaysItsLengthInUnscaledTimeWithoutItsPauses) {
    Source& source = SceneRoot().AddChild("Speaker").Add<Source>();
    source.clip = std::make_shared<Clip>(Clip{.seconds = 1});
    GetClock().timeScale = 0;
    source.Play();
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
    for (const auto& [x, volume] : {std::pair{9.0f, 1.0f}, {14, 0.75f}, {3, 0}}) {
        source.GetNode().position.x = x;
        EXPECT_FLOAT_EQ(source.GetAudibleVolume(), volume);
    }
}

TEST_F(AudioTest, AMissingClipIsNoneAndABrokenOneAnError) {
    EXPECT_EQ(LoadClip("Audio/none"), nullptr);
    EXPECT_THROW(ParseClip("Audio/broken", "OggS"), DataError);
}

}  // namespace
}  // namespace rt::audio
