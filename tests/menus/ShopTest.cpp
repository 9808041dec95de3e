/*
 * Plays the menu's shop against a simulated storefront and checks what reaches the player: gems,
 * the no-ads flag, free-ad counters, sent events and leftover dialogs. Each test begins in the
 * main menu with its pop-ups closed and a store that confirms payments, then bends the store's
 * conduct or registers FaultyStore in its place. Purchases and ads take time to finish, so a test
 * clicks, runs frames or seconds, and only then reads the wallet. Several tests destroy the shop
 * in between, because the outcome must not depend on the dialog that started it.
 */
#include <gmock/gmock.h>

#include "foundation/rewards/FreeDataManager.hpp"
#include "menus/MenuTest.hpp"
#include "menus/shop/DialogGems.hpp"
#include "menus/shop/FreeAllowance.hpp"
#include "menus/shop/FreeCells.hpp"
#include "monetisation/purchases/IapManager.hpp"
#include "sdk/store/LocalStorefront.hpp"
#include "support/SentEvents.hpp"

namespace Tolvane {
namespace {

using Currency = FreeAllowance::Currency;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// A store without receipts, whose purchases end in an exception and whose restores claim success.
class FaultyStore final : public IapManager {
public:
    rt::Task<bool> Initialize() override { return rt::CompletedTask(true); }
    std::string GetItemPrice(IapItem) const override { return {}; }
    // Throws from the call itself, before any task exists, so the caller meets the exception
    // without awaiting anything.
    rt::Task<PurchasingError> Purchase(IapItem) override { throw std::runtime_error("no store"); }
    // Claims success although nothing was restored, which lets a test tell the claim from an
    // actual receipt.
    rt::Task<bool> RestoreTransactions() override { return rt::CompletedTask(true); }
    void HasSubscription(const rt::Callback<void(bool)>& callBack) const override { callBack(false); }
};

class ShopTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        OpenQuietMenu();
        // Set once the menu is open; tests that need a refusing or slow store change the conduct
        // in their own body.
        Store().conduct.confirms = true;
    }

    static sdk::LocalStorefront& Store() { return rt::Global<sdk::LocalStorefront>(); }

    // Shows the gem dialog straight on the menu's dialog canvas, without going through a menu
    // button. The returned node serves as the root for clicks and can be destroyed to cut the shop
    // short.
    rt::Node& OpenGemShop() {
        DialogGems& shop = DialogGems::Create();
        shop.Show(*Menu().canvasDialog, true);
        RunSeconds(0.5f);
        return shop.GetNode();
    }

    // Searching below DialogShop keeps a node of the same name elsewhere in the scene from being
    // clicked. The two seconds let the purchase or restore run to its end before the caller checks
    // anything.
    void ClickInShopTab(std::string_view name) {
        Menu().OnShopButtonClicked();
        RunFrames(2);
        Click(name, Visible("DialogShop"));
        RunSeconds(2);
    }
};

TEST_F(ShopTest, APurchaseThatOutlivesItsShopIsGranted) {
    // With this latency the payment is still open half a second after the click, when the shop is
    // destroyed; the zero gems confirm it.
    Store().conduct.latency = 2;
    rt::Node& shop = OpenGemShop();
    Click("Gem3", shop);
    RunSeconds(0.5f);
    shop.Destroy();
    EXPECT_EQ(Wallet().GetGems(), 0);

    RunSeconds(6);
    EXPECT_EQ(Wallet().GetGems(), 600);
    EXPECT_EQ(Store().GetPaymentCount(), 1);
    EXPECT_FALSE(FindVisible("DialogWaiting"));
    EXPECT_THAT(SentNames(), Contains("in_app_purchase"));
}

TEST_F(ShopTest, ABuyPressOnTheFreeGemsCellStartsNothingAndBlocksNothing) {
    rt::Node& shop = OpenGemShop();
    // Calls the handler directly, so it runs whatever the cell's own button would do. The paid
    // Gem1 afterwards shows that no purchase was left pending to block the next one.
    shop.FindInTree<GemShopFree>()->OnBuyButtonClicked();
    RunSeconds(0.5f);
    EXPECT_FALSE(FindVisible("DialogWaiting"));
    EXPECT_EQ(Store().GetPaymentCount(), 0);

    Click("Gem1", shop);
    RunSeconds(3);
    EXPECT_EQ(Wallet().GetGems(), 50);
    EXPECT_EQ(Store().GetPaymentCount(), 1);
}

TEST_F(ShopTest, AnAdThatOutlivesItsShopIsPaidAndCounted) {
    rt::Node& shop = OpenGemShop();
    Click("FreeGems", shop);
    // The ad hangs under the persistent root, so destroying the shop leaves it on screen.
    ASSERT_TRUE(RunUntil([] { return FindVisible("HouseAd", rt::PersistentRoot()) != nullptr; }));
    shop.Destroy();
    // Click throws if Close is not visible, so the wait has to last until the ad offers it.
    RunSeconds(5.5f);
    Click("Close", Visible("HouseAd", rt::PersistentRoot()));
    RunSeconds(3);

    EXPECT_EQ(Wallet().GetGems(), 5);
    EXPECT_EQ(Resolve<FreeDataManager>().GetFreeGemsAds(), 1);
    EXPECT_THAT(SentNames(), Contains("conversion_watch_ad_hard_currency_shop"));
}

TEST_F(ShopTest, AFreeAdPeriodStartedWhileTheClockRanAheadEndsOnceItIsPutRight) {
    auto& counters = Resolve<FreeDataManager>();
    counters.SetFreeGemsAds(5);
    // A start one hour ahead is tolerated and the period goes on. One 70 years ahead is not:
    // opening the shop takes the count from 5 back to 0, and a period is running afterwards.
    counters.SetLastGemsAdsResetTime((rt::DateTime::Now() + rt::TimeSpan::FromHours(1)).ToPackedText());
    EXPECT_FALSE(FreeAllowance(Currency::kGems).IsPeriodOver());

    counters.SetLastGemsAdsResetTime((rt::DateTime::Now() + rt::TimeSpan::FromHours(70 * 365 * 24)).ToPackedText());
    OpenGemShop();
    EXPECT_EQ(counters.GetFreeGemsAds(), 0);
    EXPECT_FALSE(FreeAllowance(Currency::kGems).IsPeriodOver());
}

TEST_F(ShopTest, FailedPurchasesAreReportedByTheirKindAndEndTheSpinner) {
    Store().conduct.confirms = false;
    ClickInShopTab("Gem1");
    EXPECT_THAT(SentLines(), Contains(HasSubstr("iap_buy_cancel")));
    EXPECT_THAT(SentLines(), Not(Contains(HasSubstr("iap_buy_error"))));
    // Closes the notice of the cancelled purchase. Click throws without a visible Ok, so this also
    // proves that the notice came up.
    Click("Ok");
    RunSeconds(0.5f);

    // From here on purchases throw. The events sent so far stay in the log, which is why the
    // absence of iap_buy_error had to be checked before this.
    ServiceLocator::Register(ServiceLocator::Make<FaultyStore>());
    ClickInShopTab("Gem1");
    EXPECT_THAT(SentLines(), Contains(HasSubstr("iap_buy_error")));
    EXPECT_FALSE(FindVisible("DialogWaiting"));
    EXPECT_EQ(Wallet().GetGems(), 0);
}

TEST_F(ShopTest, OnlyAReceiptBringsNoAdsBackWithoutPaying) {
    ClickInShopTab("NoAds");
    ASSERT_TRUE(Wallet().GetNoAds());

    // Clears only the wallet's flag. The store still holds the receipt, so the next click brings
    // the flag back while the payment count stays at 1.
    Wallet().SetNoAds(false);
    Click("NoAds", OpenGemShop());
    RunSeconds(1);
    EXPECT_TRUE(Wallet().GetNoAds());
    EXPECT_EQ(Store().GetPaymentCount(), 1);

    Wallet().SetNoAds(false);
    ServiceLocator::Register(ServiceLocator::Make<FaultyStore>());
    ClickInShopTab("Restore");
    EXPECT_FALSE(Wallet().GetNoAds());
    EXPECT_FALSE(FindVisible("DialogNotEnough"));
}

TEST_F(ShopTest, APeriodEndsOnlyAfterItsHoursAndTheLastAmountRepeats) {
    // Built before the stamps below are written, yet it answers by them: the allowance reads the
    // counters on each call and keeps no copy.
    const FreeAllowance coins(Currency::kCoins);
    auto& counters = Resolve<FreeDataManager>();
    const rt::DateTime threeHoursAgo = rt::DateTime::Now() - rt::TimeSpan::FromHours(3);
    // The border itself: exactly three hours is not over, three hours and one second is. Gems keep
    // a stamp of their own and are unaffected.
    counters.SetLastCoinsAdsResetTime(threeHoursAgo.ToPackedText());
    EXPECT_FALSE(coins.IsPeriodOver());
    counters.SetLastCoinsAdsResetTime((threeHoursAgo - rt::TimeSpan::FromSeconds(1)).ToPackedText());
    EXPECT_TRUE(coins.IsPeriodOver());
    EXPECT_FALSE(FreeAllowance(Currency::kGems).IsPeriodOver());

    counters.SetFreeCoinsAds(9);
    EXPECT_EQ(coins.GetAmount(), 10000);
}

TEST_F(ShopTest, TheFifthAdOutsideAShopIsAMilestoneAndHidesTheButton) {
    const FreeAllowance gems(Currency::kGems);
    // The argument false stands for an ad watched outside a shop, so the shop's own conversion
    // must stay unsent at the end.
    for (int ad = 0; ad < 4; ++ad) gems.CountAd(false);
    RunFrames(2);
    EXPECT_EQ(TextOf("Remain", Visible("FreeGems")), "(4/5)");
    EXPECT_THAT(SentNames(), Not(Contains("conversion_gems_reward_ad_5_times")));

    gems.CountAd(false);
    RunFrames(2);
    EXPECT_FALSE(FindVisible("FreeGems"));
    EXPECT_THAT(SentNames(), Contains("conversion_gems_reward_ad_5_times"));
    EXPECT_THAT(SentNames(), Not(Contains("conversion_watch_ad_hard_currency_shop")));
}

}  // namespace
}  // namespace Tolvane
