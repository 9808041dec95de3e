/*
 * Exercises the fade layer, the safe area, audio settings, scene loading and platform calls on the
 * simulated runtime. The fixture registers the templates in its constructor, before any test body
 * runs. Tests then move the clock, resize the screen or load a scene, and read the outcome from
 * nodes, preferences or the list of opened links.
 */
#include <gmock/gmock.h>

#include "framework/Templates.hpp"
#include "framework/extras/AudioManager.hpp"
#include "framework/extras/Platform.hpp"
#include "framework/extras/SafeAreaLayer.hpp"
#include "framework/extras/SceneManager.hpp"
#include "framework/extras/TransitionLayer.hpp"
#include "runtime/os/System.hpp"
#include "runtime/render/Screen.hpp"
#include "runtime/storage/Preferences.hpp"
#include "runtime/ui/Ui.hpp"
#include "support/RuntimeTest.hpp"

namespace Kolbrin {
namespace {

class ExtrasTest : public RuntimeTest {
protected:
    ExtrasTest() { RegisterTemplates(); }
};

TEST_F(ExtrasTest, AFailureBehindTheFadeArrivesAfterTheFadeOut) {
    auto& image = *TransitionLayer::GetInstance().GetNode().FindInTree<rt::ui::Image>(rt::Search::All);
    // The action runs only once the image is fully opaque. Half a second in and half a second out
    // make one second, so the task is still pending at 0.9 and done at 1.1, and the exception
    // waits until the screen is clear again.
    const auto fade = TransitionLayer::Fade<int>(0.5f, [&]() -> rt::Task<int> {
        EXPECT_EQ(image.color.a, 1);
        throw std::range_error("boom");
    });
    RunSeconds(0.9f);
    EXPECT_FALSE(fade.IsDone());
    RunSeconds(0.2f);
    EXPECT_THROW(fade.GetResult(), std::range_error);
    EXPECT_FALSE(image.IsVisible());

    const rt::Ref<TransitionLayer> first = TransitionLayer::GetInstance();
    first->GetNode().Destroy();
    RunFrames();
    // The reference turns false once its node is destroyed, and GetInstance must then make a new
    // layer that outlives the following frames.
    EXPECT_FALSE(first);
    const rt::Ref<TransitionLayer> second = TransitionLayer::GetInstance();
    RunFrames();
    EXPECT_TRUE(second);
}

TEST_F(ExtrasTest, AMirroredSafeAreaTakesTheLargerInset) {
    rt::GetScreen().Resize({1000, 600});
    rt::GetScreen().safeArea = {40, 0, 900, 600};
    rt::Node& panel = rt::ui::AddCanvas(rt::SceneRoot(), "Canvas").GetNode().AddChild("Panel", [](rt::Node& node) {
        node.Add<rt::ui::Area>();
        node.Add<SafeAreaLayer>()._mirrorEnabled = true;
    });
    RunFrames();
    // The safe area spans 40 to 940 of 1000, which leaves insets of 40 and 60. Mirroring uses 60
    // on both sides, so the width is 1000 - 120 = 880.
    EXPECT_NEAR(panel.Get<rt::ui::Box>().GetScreenRect().x, 60, 0.01);
    EXPECT_NEAR(panel.Get<rt::ui::Box>().GetScreenRect().width, 880, 0.01);
}

TEST_F(ExtrasTest, AudioSettingsAreSavedOnlyWhenTheyChange) {
    enum class Id { Theme, Missing };
    const auto theme = std::make_shared<rt::audio::Clip>(rt::audio::Clip{.seconds = 10});
    AudioManager audio(std::make_shared<JsonDataManager>(), "audio",
                       {{Id::Theme, std::make_shared<ScriptableAudioInfo>(theme, 0.5f)},
                        {Id::Missing, std::make_shared<AudioInfo>("Audio/none", 1)}});
    const rt::Task<> started = audio.Initialize();
    RunFrames();
    // One clip that cannot be loaded faults the whole initialization task, yet the theme still
    // plays further down.
    EXPECT_EQ(rt::DescribeException(started.GetFault()), "Could not load Audio/none");

    audio.SetMusicEnabled(true);
    // This literal is the next float above 1, so the check for a change needs a tolerance. Neither
    // of these two calls may write preferences.
    audio.SetMusicVolume(1.0000001f);
    EXPECT_FALSE(rt::Preferences::Plain().Has("audio"));
    audio.SetMusicVolume(0.5f);
    EXPECT_EQ(rt::Json::Parse(rt::Preferences::Plain().GetString("audio"), "audio")["music_volume"].AsFloat(), 0.5f);

    const auto& source = *rt::FindInScenes<rt::audio::Source>();
    audio.PlayMusic(Id::Theme, 0.5f);
    audio.StopMusic();
    // An empty id after a stop takes up the last music again.
    audio.PlayMusic({}, 0.5f);
    EXPECT_TRUE(source.IsPlaying());
    // The volume is a product: 0.5 from the settings, 0.5 from the clip's info and 0.5 from the
    // call.
    EXPECT_EQ(source.volume, 0.125f);
}

TEST_F(ExtrasTest, ASceneWithoutItsControllerFailsTheLoad) {
    rt::RegisterScene("Room", [](rt::Node& root) { root.Add<rt::audio::Source>(); });
    SceneManager scenes;
    // Both loads start before a frame runs, and the failure of one must not spoil the other. The
    // scene's root carries a Source but no TransitionLayer.
    const auto missing = scenes.LoadScene<TransitionLayer>("Room");
    const auto found = scenes.LoadScene<rt::audio::Source>("Room");
    RunFrames(5);
    EXPECT_THROW(missing.GetResult(), std::invalid_argument);
    EXPECT_TRUE(found.GetResult());
}

TEST_F(ExtrasTest, TheVersionCodeComesFromTheSystemExceptInsideATool) {
    EXPECT_EQ(Platform::GetVersionCode(), std::to_string(rt::os::VersionCode()));
    EXPECT_EQ(Platform::GetVersionName(), rt::os::VersionText());
    EXPECT_EQ(Internal::PlatformEditor().GetVersionCode(), "-1");
    EXPECT_TRUE(Platform::RequestTrackingAuthorization().IsDone());
}

TEST_F(ExtrasTest, MailCannotGainFieldsThroughItsSubject) {
    Platform::SendMail("a@example.org", "Hi&bcc=x", "");
    // The & and = of the subject are percent-encoded, so the bcc text stays inside the subject. An
    // empty body still gets its field.
    EXPECT_THAT(rt::os::OpenedLinks(), testing::ElementsAre("mailto:a@example.org?subject=Hi%26bcc%3Dx&body="));
}

}  // namespace
}  // namespace Kolbrin
