/*
 * Checks the ad pieces that work without an ad network: the service that grants rewards without
 * showing anything, the switch of the gameplay banner, and the house banner with its store link.
 * The fixture registers NullAds as the ad service, and the widgets are added straight to the scene
 * root.
 */
#include <gmock/gmock.h>

#include <set>

#include "foundation/config/ConfigManager.hpp"
#include "monetisation/ads/Banner.hpp"
#include "monetisation/ads/GameplayBanner.hpp"
#include "monetisation/ads/NullAds.hpp"
#include "runtime/os/System.hpp"
#include "runtime/scene/Scenes.hpp"
#include "runtime/ui/Button.hpp"
#include "support/FoundationTest.hpp"

namespace Tolvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdWidgetsTest : public FoundationTest {
protected:
    // The member below is initialised before this body runs, so the service exists by the time it
    // is registered.
    AdWidgetsTest() { ServiceLocator::Register(ads); }

    NullAds& ads = ServiceLocator::Make<NullAds>(Resolve<ConfigManager>());
};

TEST_F(AdWidgetsTest, WithoutAdsEveryRewardIsEarnedAtOnceAndNothingIsShown) {
    EXPECT_TRUE(ads.Initialize().GetResult());
    EXPECT_TRUE(WasLogged(Resolve<ConfigManager>().GetString(ConfigKey::QZAdsConfig)));

    // No frame runs between the calls and the check, so both callbacks must be called at once. The
    // rewarded ad reports success, the interstitial that it is not initialised, and an empty
    // callback is accepted.
    std::vector<AdsResult> results;
    ads.ShowRewardedAd([&](AdsResult result) { results.push_back(result); });
    ads.ShowInterstitial([&](AdsResult result) { results.push_back(result); });
    ads.ShowRewardedAd({});
    EXPECT_THAT(results, ElementsAre(AdsResult::kShowSuccess, AdsResult::kNotInitialized));
    EXPECT_TRUE(ads.IsRewardedVideoAvailable());
    EXPECT_FALSE(ads.IsInterstitialReady());

    ads.ShowBannerAd(AdSpaceId::kBottomBanner, 1, 2, 0.5f, 0);
    EXPECT_FALSE(ads.HasBannerAd(AdSpaceId::kBottomBanner));
    EXPECT_FALSE(ads.IsBannerShowed());
    // Asking for the size of a banner that is not there throws, so callers have to ask HasBannerAd
    // first.
    EXPECT_THROW(ads.GetBannerSizeInPixels(AdSpaceId::kBottomBanner), std::logic_error);
}

TEST_F(AdWidgetsTest, TheGameplayBannerIsOnOnlyWhenItsSwitchSaysExactlyOne) {
    const std::pair<const char*, bool> cases[] = {
        {R"({"banner_gameplay_on": 1})", true},
        {R"({"banner_gameplay_on": 2})", false},
        {R"({"banner_gameplay_on": 0})", false},
        {R"({"banner_on": 1})", false},
    };
    for (const auto& [document, isOn] : cases) {
        // The document is set before the banner is added, because IsOn is read straight after,
        // without a frame in between. The last case lacks the key altogether, which also means
        // off.
        Resolve<ConfigManager>().SetDefaultString(ConfigKey::AdsConfig, document);
        EXPECT_EQ(rt::SceneRoot().AddChild("Banner").Add<GameplayBanner>().IsOn, isOn) << document;
    }
}

TEST_F(AdWidgetsTest, TheHouseBannerShowsOneOfTheStudiosGamesAndOpensItsPage) {
    std::set<std::string> shown;
    // Thirty banners are built to see all three pictures. Were each equally likely, one would be
    // missed about once in 64,000 runs. The set sorts the paths, so they are expected in
    // alphabetical order.
    for (int banner = 0; banner < 30; ++banner) {
        rt::Node& node = rt::SceneRoot().AddChild("HouseBanner", Banner::Build);
        RunFrames();
        shown.insert(node.Get<rt::ui::Image>().picture.GetPath());
        node.Destroy();
    }
    EXPECT_THAT(shown,
                ElementsAre("Textures/ADS/Banner_kiln", "Textures/ADS/Banner_orchard", "Textures/ADS/Banner_tides"));

    ASSERT_THAT(rt::os::OpenedLinks(), IsEmpty());
    rt::Node& node = rt::SceneRoot().AddChild("HouseBanner", Banner::Build);
    RunFrames();
    const std::string path = node.Get<rt::ui::Image>().picture.GetPath();
    node.Get<rt::ui::Button>().Click();
    ASSERT_EQ(rt::os::OpenedLinks().size(), 1u);
    // The link ends in whatever follows the last underscore of the picture's path, so Banner_kiln
    // leads to the page ending in kiln.
    EXPECT_EQ(rt::os::OpenedLinks()[0], "market://details?id=com.kolbrin." + path.substr(path.rfind('_') + 1));
}

}  // namespace
}  // namespace Tolvane
