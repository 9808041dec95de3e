/*
 * Drives the ads manager against the local mediation SDK in simulated time, covering rewarded
 * shows, load retries and the banner. The tests that use the fixture's manager call Start, then
 * let the clock run and read task results, log lines or scene nodes. The conduct reference points
 * into the runtime's global mediation object, so a test steers the SDK by writing to it, before
 * Start if the first loads must already see the change.
 */
#include <gmock/gmock.h>

#include "framework/Templates.hpp"
#include "framework/ads/MediationAdsManager.hpp"
#include "framework/ads/NullAds.hpp"
#include "framework/analytics/EngineAnalyticsManager.hpp"
#include "runtime/render/Screen.hpp"
#include "runtime/scene/Scenes.hpp"
#include "runtime/ui/Ui.hpp"
#include "sdk/ads/HouseAd.hpp"
#include "sdk/ads/LocalAdMediation.hpp"
#include "support/RuntimeTest.hpp"

namespace Kolbrin {
namespace {

using sdk::Reply;

class AdsTest : public RuntimeTest {
protected:
    // Gives ids for banner and rewarded ads only, which is why an app open ad later ends as
    // NotConfigured. The 1.1 seconds outlast the 1 handed to Initialize.
    void Start() {
        RegisterTemplates();
        MediationAdsManager::Builder builder{{.SdkKey = "key", .BannerAdId = "b", .RewardedAdId = "r"}};
        builder.AudioManager = audio;
        ads = builder.Build();
        ads->Initialize(1, [this](bool started) { answers.push_back(started); });
        RunSeconds(1.1f);
    }

    void CloseAd() { rt::PersistentRoot().FindChild("HouseAd/Close")->Get<rt::ui::Button>().Click(); }

    sdk::LocalAdMediation::Conduct& conduct = rt::Global<sdk::LocalAdMediation>().conduct;
    std::shared_ptr<NullAudioManager> audio = std::make_shared<NullAudioManager>();
    std::unique_ptr<IAdsManager> ads;
    std::vector<bool> answers;
};

TEST_F(AdsTest, OneAdAtATimeWithTheAudioOffAndASecondBetween) {
    audio->SetMusicEnabled(true);
    Start();
    EXPECT_THAT(answers, testing::ElementsAre(true, false));

    // This task stays pending until the ad has closed. The second show is read with no frame in
    // between, so its refusal must be there at once, and it leaves no track_ad line.
    const auto first = AdsManagerExtension::ShowRewardedAd(*ads);
    EXPECT_FALSE(audio->IsMusicEnabled());
    EXPECT_EQ(AdsManagerExtension::ShowRewardedAd(*ads).GetResult().result, AdResult::Capped);
    EXPECT_FALSE(WasLogged("track_ad"));

    // The reward comes 0.3 seconds after the close, so the result must not be settled at the
    // moment of closing.
    conduct.rewardAfterClosing = 0.3f;
    RunSeconds(sdk::HouseAd::kRewardedSeconds + 0.1f);
    CloseAd();
    ASSERT_TRUE(RunUntil([&] { return first.IsDone(); }));
    EXPECT_EQ(first.GetResult().result, AdResult::Completed);
    EXPECT_TRUE(audio->IsMusicEnabled());
    // Sound was never switched on, so the manager has to restore the earlier settings rather than
    // turn everything on.
    EXPECT_FALSE(audio->IsSoundEnabled());
    EXPECT_TRUE(WasLogged("[conv_rewarded_completed]"));
    EXPECT_TRUE(WasLogged("[network=House] revenue=0 format=Rewarded"));

    AdsManagerExtension::ShowRewardedAd(*ads);
    EXPECT_EQ(logLines.back(), "[track_ad] [ad_format=rewarded] [ad_result=capped] [message=Capped]");
    RunSeconds(1.1f);
    EXPECT_EQ(AdsManagerExtension::ShowAppOpenAd(*ads).GetResult().result, AdResult::NotConfigured);
}

TEST_F(AdsTest, FailedLoadsAreRetriedEverMoreSlowly) {
    conduct.load = Reply::Fail;
    // With no latency the gaps between failures are the retry delays alone.
    conduct.latency = 0;
    std::vector<double> failures;
    // Subscribed before Start, or the failure that opens the first gap would be missed.
    sdk::GetAdMediation().EventsOf(sdk::AdKind::Rewarded).loadFailed.Add([&](const std::string&) {
        failures.push_back(rt::GetClock().Elapsed());
    });
    Start();
    RunSeconds(195);

    std::vector<long> gaps;
    for (std::size_t index = 1; index < failures.size(); ++index) {
        gaps.push_back(std::lround(failures[index] - failures[index - 1]));
    }
    // The delay doubles up to 64 and stays there. These gaps add up to 190 seconds, so the run has
    // room for them but not for another 64.
    EXPECT_THAT(gaps, testing::ElementsAre(2, 4, 8, 16, 32, 64, 64));
    conduct.load = Reply::Succeed;
    EXPECT_TRUE(RunUntil([&] { return ads->IsAdLoaded(AdFormat::Rewarded); }, 65));
}

TEST_F(AdsTest, ABannerCountsItsShowsAndSitsOnItsAnchor) {
    Start();
    auto& banner = rt::PersistentRoot().FindChild("AdViews/Banner")->Get<rt::ui::Image>();
    // The hide and the show cancel out, 0 to -1 to 0, so it takes one more show to bring the
    // banner up.
    for (const bool visible : {false, true}) ads->SetBannerAdVisible(visible);
    EXPECT_FALSE(banner.IsVisible());

    ads->SetBannerAdVisible(true);
    ads->SetBannerAdPosition({1000, 500});
    ads->SetBannerAdAnchor({1, 1});
    RunFrames();
    // Anchor {1, 1} puts the far corner of the banner, not its origin, on the given position.
    EXPECT_NEAR((banner.GetScreenRect().Max() - rt::Vec2{1000, 500}).Length(), 0, 0.01);
    EXPECT_NEAR((banner.GetScreenRect().Size() - ads->GetBannerAdSize()).Length(), 0, 0.01);
}

TEST_F(AdsTest, WithoutANetworkEveryShowIsNotConfigured) {
    RegisterTemplates();
    NullAdsManager none(std::make_shared<EngineAnalyticsManager>(), audio);
    none.Initialize(1, {});
    EXPECT_EQ(none.ShowFullScreenAd(AdFormat::Interstitial).GetResult().result, AdResult::NotConfigured);
    // Asking for the load state throws here instead of answering false, while a show still returns
    // a normal result.
    EXPECT_THROW(none.IsAdLoaded(AdFormat::Banner), std::out_of_range);
}

}  // namespace
}  // namespace Kolbrin
