/*
 * Runs the purchase service against the simulated storefront through payments, refusals, failures,
 * relaunches and the passing of days. Launch restarts the runtime and builds a new service, while
 * the saved accounts and the fixture's revenue log carry over, so a test can follow a payment from
 * one launch to the next. The storefront's conduct decides how each step replies, and its payment
 * count shows how often the player was charged since the last launch.
 */
#include <gmock/gmock.h>

#include "framework/analytics/IAnalyticsManager.hpp"
#include "monetisation/purchases/DefaultIapManager.hpp"
#include "runtime/scene/Scenes.hpp"
#include "runtime/storage/Preferences.hpp"
#include "runtime/ui/Button.hpp"
#include "sdk/store/LocalStorefront.hpp"
#include "support/RuntimeTest.hpp"

namespace Tolvane {
namespace {

using sdk::Reply;
using testing::ElementsAre;
using testing::Pair;

// Keeps the name and dollar amount of each reported purchase and ignores all other analytics
// calls.
struct RevenueLog final : Kolbrin::IAnalyticsManager {
    std::vector<std::pair<std::string, double>> reports;

    void LogIapRevenue(const std::string& eventName, const std::string&, double usd) override {
        reports.emplace_back(eventName, usd);
    }
    rt::Task<> Initialize(float) override { return rt::CompletedTask(); }
    void PushScreen(std::string) override {}
    bool PopScreen() override { return false; }
    void PushParameter(std::string, Kolbrin::Value) override {}
    bool PopParameter(std::string_view) override { return false; }
    void LogEventInPlace(const std::string&, Kolbrin::Parameters&) override {}
    void LogAdRevenue(const Kolbrin::AdRevenue&) override {}
};

class PurchasesTest : public RuntimeTest {
protected:
    static sdk::LocalStorefront& Store() { return rt::Global<sdk::LocalStorefront>(); }

    // The old service goes before the runtime restarts beneath it. The conduct is set after the
    // restart and before Initialize, so that it already governs how the store opens.
    void Launch(sdk::LocalStorefront::Conduct conduct = {.confirms = true}) {
        shop.reset();
        RestartRuntime();
        Store().conduct = conduct;
        shop.emplace(revenue);
        Await(shop->Initialize());
    }

    // Runs the game until the task is done, then returns its result. The task must stay alive
    // meanwhile, since the condition refers to it.
    template <class T>
    T Await(const rt::Task<T>& task) {
        RunUntil([&task] { return task.IsDone(); });
        return task.GetResult();
    }

    bool Buy(IapItem item) { return Await(shop->Purchase(item)) == PurchasingError::kSuccess; }

    // Reads the answer right after the call, so it relies on the callback being called before
    // HasSubscription returns; otherwise it says false.
    bool IsSubscribed() const {
        bool answer = false;
        shop->HasSubscription([&answer](bool subscribed) { answer = subscribed; });
        return answer;
    }

    // Declared before the shop, which is given this log, so that it is destroyed after it.
    RevenueLog revenue;
    std::optional<DefaultIapManager> shop;
};

TEST_F(PurchasesTest, NothingIsSoldBeforeTheServiceHasInitialised) {
    shop.emplace(revenue);
    // Before Initialize the price is empty; afterwards a product without a price reads "--".
    EXPECT_EQ(shop->GetItemPrice(IapItem::kGem1), "");
    EXPECT_EQ(shop->Purchase(IapItem::kGem1).GetResult(), PurchasingError::kUnknown);
    EXPECT_FALSE(IsSubscribed());
}

TEST_F(PurchasesTest, EveryProductIsOnTheShelf) {
    Launch();
    // Walks the enum by number, from 0 to its last product. Only the gems earned by ads have no
    // price and cannot be bought.
    for (int number = 0; number <= static_cast<int>(IapItem::kBundle2); ++number) {
        const auto item = static_cast<IapItem>(number);
        EXPECT_EQ(shop->GetItemPrice(item) == "--", item == IapItem::kFreeGemAds) << number;
        EXPECT_EQ(Buy(item), item != IapItem::kFreeGemAds) << number;
    }
    // Gems are used up when bought, so they leave no receipt.
    EXPECT_FALSE(shop->HasReceipt(IapItem::kGem1));
    EXPECT_FALSE(Await(shop->RestoreTransactions()));
}

TEST_F(PurchasesTest, OnlyAPaymentSucceedsAndItIsReportedOnce) {
    // The first four cases each break one step: the player's consent, the payment, the connection,
    // the opening. The last is merely slow and must still succeed.
    const struct {
        sdk::LocalStorefront::Conduct conduct;
        bool paid;
    } cases[] = {
        {{.confirms = false}, false},
        {{.payment = Reply::Fail, .confirms = true}, false},
        {{.connect = Reply::Fail, .confirms = true}, false},
        {{.open = Reply::Fail, .confirms = true}, false},
        {{.latency = 3, .confirms = true}, true},
    };
    for (const auto& [conduct, paid] : cases) {
        Launch(conduct);
        EXPECT_EQ(Buy(IapItem::kBundle1), paid);
        EXPECT_EQ(Store().GetPaymentCount(), paid ? 1 : 0);
    }
    // The log spans all five launches, so its single entry shows that the four failures reported
    // nothing.
    EXPECT_THAT(revenue.reports, ElementsAre(Pair("conv_buy_iap_com.kolbrin.tolvane4.bundle_pack_1", 0.3)));
}

TEST_F(PurchasesTest, AStoreThatDoesNotStartHoldsNothingUpAndAFailedOneIsTriedAgain) {
    Launch({.open = Reply::Stall});
    // A store that never answers holds the start up for two seconds, after which the game goes on
    // without prices.
    EXPECT_NEAR(rt::GetClock().Elapsed(), 2, 0.05);
    EXPECT_EQ(shop->GetItemPrice(IapItem::kGem1), "--");

    Launch({.open = Reply::Fail, .confirms = true});
    // The store failed to open at launch and works from now on; the purchase itself has to try the
    // opening again.
    Store().conduct.open = Reply::Succeed;
    EXPECT_TRUE(Buy(IapItem::kGem1));
}

TEST_F(PurchasesTest, OnePaymentAnswersOnlyItsOwnProduct) {
    Launch({});
    // Stops game time, since a purchase has to go through while the game is paused.
    rt::GetClock().timeScale = 0;
    const auto first = shop->Purchase(IapItem::kGem1);
    const auto other = shop->Purchase(IapItem::kGem5);
    const auto again = shop->Purchase(IapItem::kGem1);
    // Another product is turned away at once while a payment is open. A second request for the
    // same product joins the first and shares its result.
    EXPECT_EQ(other.GetResult(), PurchasingError::kCancelled);

    RunSeconds(1);
    auto& confirm = rt::PersistentRoot().FindChild("PurchaseSheet/Card/Choices/ConfirmPurchase")->Get<rt::ui::Button>();
    confirm.Click();
    // The second click must not charge again: one payment, one report.
    confirm.Click();
    EXPECT_EQ(Await(first), PurchasingError::kSuccess);
    EXPECT_EQ(Await(again), PurchasingError::kSuccess);
    RunSeconds(1);
    EXPECT_EQ(Store().GetPaymentCount(), 1);
    EXPECT_EQ(revenue.reports.size(), 1u);
    EXPECT_FALSE(rt::PersistentRoot().FindChild("PurchaseSheet"));
}

TEST_F(PurchasesTest, APaymentThatWasNeverReportedIsTakenLaterWithoutASecondCharge) {
    for (const IapItem item : {IapItem::kGem2, IapItem::kNoAds}) {
        // The payment goes through, but the answer never arrives, as if the game had died in
        // between.
        Launch({.payment = Reply::Stall, .confirms = true});
        shop->Purchase(item);
        RunSeconds(1);
        ASSERT_EQ(Store().GetPaymentCount(), 1);

        Launch();
        // This store refuses new payments, as the failed Gem1 shows. The stalled item still
        // succeeds with no payment in this launch, so it comes from the earlier charge, and only
        // once.
        Launch({.confirms = false});
        EXPECT_FALSE(Buy(IapItem::kGem1));
        EXPECT_TRUE(Buy(item));
        EXPECT_EQ(Store().GetPaymentCount(), 0);
        EXPECT_FALSE(Buy(item));
    }
}

TEST_F(PurchasesTest, ReceiptsLastAndTheSubscriptionRunsOut) {
    Launch();
    EXPECT_FALSE(shop->HasReceipt(IapItem::kNoAds));
    Buy(IapItem::kNoAds);
    Buy(IapItem::kSubscription_Weekly);

    // 6.9 days are still within the weekly subscription. Neither it nor the no-ads product can be
    // bought again while owned.
    rt::GetClock().SkipWallClock(6.9 * 86400);
    Launch();
    EXPECT_TRUE(shop->HasReceipt(IapItem::kNoAds));
    EXPECT_TRUE(IsSubscribed());
    EXPECT_FALSE(Buy(IapItem::kNoAds));
    EXPECT_FALSE(Buy(IapItem::kSubscription_Weekly));

    // Now 7.1 days have passed. The subscription ends without a relaunch and can be bought again.
    rt::GetClock().SkipWallClock(0.2 * 86400);
    EXPECT_FALSE(IsSubscribed());
    EXPECT_TRUE(Buy(IapItem::kSubscription_Weekly));
}

TEST_F(PurchasesTest, AccountsThatDoNotParseCloseTheStoreAndAreLeftAlone) {
    rt::Preferences::Plain().SetString("local_store_accounts", "{broken");
    Launch();
    EXPECT_FALSE(Buy(IapItem::kGem1));
    // The damaged text stays exactly as it was; the closed store does not write empty accounts
    // over it.
    EXPECT_EQ(rt::Preferences::Plain().GetString("local_store_accounts"), "{broken");
}

}  // namespace
}  // namespace Tolvane
