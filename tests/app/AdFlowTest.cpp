/*
 * Plays rewarded and interstitial ads through the ad controller against a local ad network whose
 * conduct each test scripts. The callbacks handed to the controller append to one shared string,
 * so a single comparison checks which of them ran, how often and in what order. A typical test
 * sets the conduct, calls Start, requests an ad, closes it if one goes up, and then checks that
 * the callback came and that clock, music and blocker are back to normal. Conduct that concerns
 * starting or loading goes in before Start, because the services come up there.
 */
#include <gmock/gmock.h>

#include "dialogs/SpinnerDialogs.hpp"
#include "foundation/audio/AudioManager.hpp"
#include "foundation/audio/AudioPlayer.hpp"
#include "foundation/config/ConfigManager.hpp"
#include "foundation/player/StoreManager.hpp"
#include "foundation/screen/TolvaneUI.hpp"
#include "framework/ads/MediationFullScreenBridges.hpp"
#include "framework/core/BlockDialog.hpp"
#include "monetisation/ads/AdHelper.hpp"
#include "monetisation/ads/AdsContoller.hpp"
#include "monetisation/ads/NullAds.hpp"
#include "runtime/core/Assets.hpp"
#include "runtime/os/Settings.hpp"
#include "runtime/scene/Template.hpp"
#include "runtime/ui/Button.hpp"
#include "sdk/ads/HouseAd.hpp"
#include "sdk/ads/LocalAdMediation.hpp"
#include "support/GameTest.hpp"
#include "support/SentEvents.hpp"

namespace Tolvane {
namespace {

using sdk::Reply;
using testing::Contains;
using testing::HasSubstr;

class AdFlowTest : public GameTest {
protected:
    /// Into a scene of its own, with music that would play for ever.
    void Start() {
        StartServices();
        RunSeconds(3);
        rt::RegisterScene("Empty", [](rt::Node&) {});
        rt::LoadScene("Empty");
        RunSeconds(3);
        // The running speed that ExpectEndedWith compares with once an ad is over.
        rt::GetClock().timeScale = 1;
        // Music has to run before the ad, or its silence during the ad and its return afterwards
        // would show nothing.
        AudioPlayer::Instance()->PlayMusic({std::make_shared<rt::audio::Clip>(rt::audio::Clip{.seconds = 60}), 1});
    }

    // Each callback leaves its own word after the prefix: with "first " a reward is noted as
    // "first reward;", which tells overlapping requests apart.
    void RequestReward(const std::string& prefix = "") {
        AdsContoller::GetInstance().ShowRewardedAd(TolvaneUI::GetCanvas(), "test", Note(prefix + "none;"),
                                                   Note(prefix + "reward;"), Note(prefix + "closed;"));
    }

    // The seconds count from the moment the ad is found, not from the request. The checks before
    // the click hold the game to being frozen and silent while the ad is up.
    void CloseAdAfter(float seconds) {
        // A failed ASSERT leaves only this helper; the test that called it goes on to its next
        // line.
        ASSERT_TRUE(RunUntil([] { return rt::FindInScenes<sdk::HouseAd>(); }));
        RunSeconds(seconds);
        EXPECT_EQ(rt::GetClock().timeScale, 0);
        EXPECT_FALSE(IsMusicPlaying());
        rt::PersistentRoot().FindChild("HouseAd/Close")->Get<rt::ui::Button>().Click();
    }

    // Waits first, so that a late callback, or a second one that should not come, is in the notes
    // before they are compared.
    void ExpectEndedWith(std::string_view expected) {
        RunSeconds(5);
        // Emptying the notes lets one test check several ads in turn, each against its own text.
        EXPECT_EQ(std::exchange(notes, {}), expected);
        EXPECT_EQ(rt::GetClock().timeScale, 1);
        EXPECT_TRUE(IsMusicPlaying());
        EXPECT_EQ(rt::FindInScenes<Kolbrin::BlockDialog>(), nullptr);
    }

    static bool IsMusicPlaying() { return AudioPlayer::Instance()->GetNode().Get<rt::audio::Source>().IsPlaying(); }
    static sdk::LocalAdMediation& Network() { return rt::Global<sdk::LocalAdMediation>(); }
    // The action keeps its own copy of the text but points to the fixture, so it must not run
    // after the test has ended.
    rt::Action Note(std::string note) {
        return [this, note] { notes += note; };
    }

    std::string notes;
};

// One row of the rewarded cases: how the network behaves, how long the ad is watched, and the
// callback and report that must follow.
struct Outcome {
    const char* name;
    sdk::LocalAdMediation::Conduct conduct;
    // Empty where no ad goes up, so that the test does not wait for one to close.
    std::optional<float> watchedSeconds;
    const char* callback;
    const char* reported;
};

// GoogleTest finds this by argument type, and PrintToStringParamName builds the test's name from
// it. Names must therefore be unique and hold only letters, digits and underscores.
void PrintTo(const Outcome& outcome, std::ostream* out) { *out << outcome.name; }

class RewardedOutcomeTest : public AdFlowTest, public testing::WithParamInterface<Outcome> {};

TEST_P(RewardedOutcomeTest, EndsInExactlyOneCallback) {
    Network().conduct = GetParam().conduct;
    Start();
    RequestReward();
    if (GetParam().watchedSeconds) CloseAdAfter(*GetParam().watchedSeconds);
    ExpectEndedWith(GetParam().callback);
    EXPECT_THAT(SentLines(), Contains(HasSubstr(GetParam().reported)));
    // The std::string makes this compare the characters; two const char pointers would be compared
    // by address. Only a reward counts as a watched ad.
    EXPECT_EQ(AdsContoller::GetInstance().GetWatchCount(), GetParam().callback == std::string("reward;") ? 1 : 0);
}

// An ad closed after 5.1 seconds earns the reward and one closed after 2 does not. In LateReward
// the network grants it 0.4 seconds after closing, and "reward;" must still come alone, without a
// "closed;" before it. A failed display ends as closed, while an ad that was not there to show
// ends as none.
INSTANTIATE_TEST_SUITE_P(
    Ads, RewardedOutcomeTest,
    testing::Values(Outcome{"Watched", {}, 5.1f, "reward;", "ad_done"},
                    Outcome{"LateReward", {.rewardAfterClosing = 0.4f}, 5.1f, "reward;", "ad_done"},
                    Outcome{"ClosedEarly", {}, 2.0f, "closed;", "ad_cancel"},
                    Outcome{"NoFill", {.load = Reply::Fail}, {}, "none;", "ad_not_loaded"},
                    Outcome{"DisplayFails", {.show = Reply::Fail}, {}, "closed;", "ad_error"},
                    Outcome{"StartFails", {.start = Reply::Fail}, {}, "none;", "ad_not_loaded"},
                    Outcome{"NeverStarts", {.start = Reply::Stall}, {}, "none;", "ad_not_initialized"}),
    testing::PrintToStringParamName());

TEST_F(AdFlowTest, AWatchedAdIsReportedInOrderAndItsKeyNowhere) {
    Start();
    const auto isAboutAds = [](const std::string& line) {
        // True when "conv" stands in the event's name, before the first space. Found only in the
        // data it lies behind that space, and not found at all it is npos, which is less than
        // nothing.
        return line.starts_with("track_ad") || line.find("conv") < line.find(' ');
    };
    std::vector<std::string> before = SentLines();
    std::erase_if(before, [&](const std::string& line) { return !isAboutAds(line); });

    RequestReward();
    CloseAdAfter(5.1f);
    ExpectEndedWith("reward;");

    std::vector<std::string> lines = SentLines();
    std::erase_if(lines, [&](const std::string& line) { return !isAboutAds(line); });
    // Start may already have sent such events. Dropping as many lines as there were before leaves
    // those of this one ad.
    lines.erase(lines.begin(), lines.begin() + std::ssize(before));
    EXPECT_THAT(lines,
                testing::ElementsAre(R"(track_ad {"category":"test","ad_format":"rewarded","ad_result":"ad_start"})",
                                     R"(conv_rewarded_completed {})",
                                     R"(track_ad {"ad_format":"rewarded","ad_result":"completed","message":""})",
                                     R"(track_ad {"category":"test","ad_format":"rewarded","ad_result":"ad_done"})",
                                     R"(conversion_watch_ad {})", R"(conversion_watch_ad_1_times {})"));

    // The key is looked for in the log and in both files of sent events; without one there would
    // be nothing to look for.
    const std::string key = rt::Settings::Current().GetString("ads.sdk_key");
    ASSERT_FALSE(key.empty());
    EXPECT_FALSE(WasLogged(key));
    for (const char* file : {kAnalyticsFile, kAttributionFile}) {
        EXPECT_EQ(rt::ReadFile(rt::os::RunDataFolder() + "/" + file).find(key), std::string::npos) << file;
    }
}

TEST_F(AdFlowTest, AnAdThatLoadsOnARetryIsShown) {
    Network().conduct.load = Reply::Fail;
    Start();
    Network().conduct.load = Reply::Succeed;
    // Long enough for a retry: the helper test at the end of these tests shows waits of 2, 4 and 8
    // seconds.
    RunSeconds(16);
    RequestReward();
    CloseAdAfter(5.1f);
    ExpectEndedWith("reward;");
}

TEST_F(AdFlowTest, AShowThatThrowsIsAnErrorAndNothingStaysFrozen) {
    Start();
    // Replaces the blocker's template after the start, so that the show fails while the blocker is
    // being made and no ad is there to close.
    rt::RegisterTemplate(Kolbrin::BlockDialog::kTemplatePath, [](rt::Node&) { throw std::runtime_error("boom"); });
    RequestReward();
    ExpectEndedWith("closed;");
}

// A network that takes a show and never puts the ad up must not keep the game frozen behind the blocker.
TEST_F(AdFlowTest, AnAdThatNeverAppearsEndsAsAFailedDisplay) {
    constexpr float kTimeOut = Kolbrin::MediationFullScreenBridge::kDisplayTimeOutMilliseconds / 1000.0f;
    Network().conduct.show = Reply::Stall;
    Start();
    RequestReward();
    // One second before the time-out the request is still open: no callback, a frozen clock and
    // the blocker in place. The 1.5 seconds further down end half a second past it.
    RunSeconds(kTimeOut - 1);
    EXPECT_EQ(notes, "");
    EXPECT_EQ(rt::GetClock().timeScale, 0);
    EXPECT_NE(rt::FindInScenes<Kolbrin::BlockDialog>(), nullptr);
    RunSeconds(1.5f);
    ExpectEndedWith("closed;");
    EXPECT_THAT(SentLines(), Contains(HasSubstr(R"("ad_result":"failed","message":"The ad did not appear")")));
    EXPECT_EQ(AdsContoller::GetInstance().GetWatchCount(), 0);

    // The next ad that does appear is shown as usual.
    Network().conduct.show = Reply::Succeed;
    RequestReward();
    CloseAdAfter(5.1f);
    ExpectEndedWith("reward;");
}

// While the first ad is under way, a second rewarded request gets only its own "none;" and an
// interstitial just continues. The interstitial's note comes before "second none;" although it was
// asked for later, so the order of the text matters here.
TEST_F(AdFlowTest, OverlappingRequestsKeepTheirOwnCallbacks) {
    Start();
    RequestReward("first ");
    RunSeconds(1);
    RequestReward("second ");
    AdsContoller::GetInstance().ShowInterstitial("test", Note("continued;"));
    CloseAdAfter(5);
    ExpectEndedWith("continued;second none;first reward;");
}

TEST_F(AdFlowTest, AnInterstitialContinuesAfterItsAdOrAtOnceWithoutAds) {
    Start();
    AdsContoller::GetInstance().ShowEndGameInterstitial("test", Note("continued;"));
    CloseAdAfter(1);
    ExpectEndedWith("continued;");

    Resolve<StoreManager>().SetNoAds(true);
    AdsContoller::GetInstance().ShowStartGameInterstitial("test", Note("continued;"));
    // No frame runs between the call and this check, so the callback must come within the call
    // itself.
    EXPECT_EQ(notes, "continued;");
}

TEST_F(AdFlowTest, AnInterstitialWithoutAnAdStillContinuesOnce) {
    const std::pair<sdk::LocalAdMediation::Conduct, const char*> cases[] = {
        {{.load = Reply::Fail}, "ad_not_loaded"},
        {{.show = Reply::Fail}, "ad_error"},
        {{.start = Reply::Stall}, "ad_not_initialized"},
        {{.show = Reply::Stall}, "ad_error"},
    };
    for (const auto& [conduct, reported] : cases) {
        // Each case needs a runtime of its own, and the conduct is set after the restart so that
        // it applies to the new one.
        RestartRuntime();
        Network().conduct = conduct;
        Start();
        AdsContoller::GetInstance().ShowEndGameInterstitial("test", Note("continued;"));
        // The stalled show ends only at the display time-out; the five seconds in ExpectEndedWith
        // carry the run past it.
        RunSeconds(Kolbrin::MediationFullScreenBridge::kDisplayTimeOutMilliseconds / 1000.0f);
        ExpectEndedWith("continued;");
        EXPECT_EQ(rt::FindInScenes<DialogWaiting>(), nullptr);
        std::vector<std::string> lines = SentLines();
        // Keeps the reports that begin with the category; those that begin with the format, such
        // as the one with a message, fall away.
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with(R"(track_ad {"category")"); });
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(),
                  fmt::format(R"(track_ad {{"category":"test","ad_format":"interstitial","ad_result":"{}",)"
                              R"("screen":"dialog_wating"}})",
                              reported));
    }
}

// Shows are not counted: after a show and a reshow, one hide is enough.
TEST_F(AdFlowTest, OneHideUndoesAnyNumberOfShows) {
    Start();
    AdsContoller& ads = AdsContoller::GetInstance();
    EXPECT_FALSE(ads.HasBannerAds(AdSpaceId::kRectangleBanner));
    ads.ShowBannerAd(AdSpaceId::kBottomBanner);
    ads.ReshowBannerAd(AdSpaceId::kBottomBanner);
    EXPECT_TRUE(ads.IsBannerShowed());
    ads.HideBannerAd(AdSpaceId::kBottomBanner);
    EXPECT_FALSE(ads.IsBannerShowed());
}

TEST_F(AdFlowTest, TheHelperWaitsTwiceAsLongAfterEachFailure) {
    AdHelper helper;
    // Fails at once on each try, so the notes hold the rounded second of every attempt. The waits
    // of 2, 4 and 8 seconds put them at 0, 2, 6 and 14; the next would come at 30, after the run
    // has ended.
    helper.SetLoader([&] {
        notes += std::to_string(std::lround(rt::GetClock().Elapsed())) + ";";
        helper.LoadFailed();
    });
    helper.Load();
    RunSeconds(15);
    EXPECT_EQ(notes, "0;2;6;14;");
}

}  // namespace
}  // namespace Tolvane
