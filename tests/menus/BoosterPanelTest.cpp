/*
 * Plays through the booster panel, its battle variant and the starter pack by clicking named nodes
 * and letting simulated time pass, then checks the wallet, the booster store and the sent events.
 * The fixture opens the menu for each test; the battle tests replace it with a bare scene through
 * OpenAsBattleShop. Purchases for money go through the local storefront, whose conduct decides
 * whether and when they are confirmed.
 */
#include <gmock/gmock.h>

#include "engine/strategy/booster/DefaultBoosterManager.hpp"
#include "foundation/player/BoosterStoreManager.hpp"
#include "foundation/rewards/BoosterPackDataManager.hpp"
#include "menus/MenuTest.hpp"
#include "menus/boosters/DialogBooster.hpp"
#include "menus/currency/GemBar.hpp"
#include "menus/starter/DialogStarterPack.hpp"
#include "runtime/json/Json.hpp"
#include "sdk/store/LocalStorefront.hpp"
#include "support/SentEvents.hpp"

namespace Tolvane {
namespace {

class BoosterPanelTest : public MenuTest {
protected:
    BoosterPanelTest() { OpenQuietMenu(); }

    // Resolves the store anew on each call and needs no menu, so it also works after the scene has
    // been replaced.
    static int Owned(BoosterType type) { return Resolve<BoosterStoreManager>().GetBoosterValue(type); }

    /// Opens the panel as a battle does, in a scene without the main menu.
    DialogBooster& OpenAsBattleShop() {
        rt::RegisterScene("Field", [](rt::Node& root) { rt::ui::AddCanvas(root, "Dialogs", 0, kLevelSceneTag); });
        rt::LoadScene("Field");
        // The load takes effect over the next frames. The canvas looked up below has to be the new
        // scene's, not the menu's.
        RunFrames(2);

        DialogBooster& shop = DialogBooster::Create();
        shop.SetBackButtonVisible(true);
        // The handler must be attached before Show, since it hides the play button as the dialog
        // is about to appear.
        shop.OnWillShow({shop, &DialogBooster::HideButtonPlay}).Show(*rt::FindInScenes<rt::ui::Canvas>(), true);
        RunSeconds(0.5f);
        return shop;
    }
};

TEST_F(BoosterPanelTest, DescriptionsTakeTheirNumbersFromTheRightEffects) {
    // All four numbers differ, so a value taken from the wrong element shows up in the text.
    Engine::EntityBooster booster{.Description = "booster_statue_turret_description",
                                  .Elements = {{.Amount = 11, .TimeEffect = 22}, {.Amount = 33, .TimeEffect = 44}}};
    // Both texts use the first element's amount, 11. The turret takes its seconds from the second
    // element, 44, and the arrow rain from the first, 22.
    for (const auto& [type, seconds] : {std::pair{BoosterType::kStatueTurret, 44}, {BoosterType::kRainArrow, 22}}) {
        booster.Type = type;
        EXPECT_EQ(DialogBooster::GetDescription(booster).Resolve(),
                  rt::Localize(booster.Description, 11, seconds).Resolve());
    }

    const Engine::DefaultBoosterManager table;
    // Relies on the types running without gaps from zero to kTraining; a type added after that one
    // would not be covered.
    for (int index = 0; index <= static_cast<int>(BoosterType::kTraining); ++index) {
        const std::string text =
            DialogBooster::GetDescription(table.GetBooster(static_cast<BoosterType>(index))).Resolve();
        // A brace would be a placeholder left unfilled, and an underscore a key that found no
        // translation.
        EXPECT_EQ(text.find_first_of("{_"), std::string::npos) << text;
        // A lone zero would mean that the number came from an effect that does not set it.
        EXPECT_EQ(text.find(" 0 "), std::string::npos) << text;
    }
}

TEST_F(BoosterPanelTest, APurchaseAndARefusalReportTheirMilestones) {
    Wallet().SetGems(30);
    Click("Healer", Visible("Boosters"));
    // A healer costs 15 gems, so 30 pay for the first two presses and the third is refused.
    for (int press = 0; press < 3; ++press) Click("Buy", Visible("BoosterPopup"));
    RunFrames(2);

    EXPECT_EQ(Owned(BoosterType::kHealer), 2);
    EXPECT_EQ(Wallet().GetGems(), 0);
    const std::vector<std::string> sent = SentNames();
    for (const char* name :
         {"conversion_buy_booster_healer", "conversion_buy_booster_by_gems_2_times", "conversion_buy_booster_fail"}) {
        // Each milestone must be sent exactly once, although Buy was pressed three times.
        EXPECT_EQ(std::ranges::count(sent, name), 1) << name;
    }
}

TEST_F(BoosterPanelTest, TheChosenIconFloatsAndReturnsToItsPlace) {
    const rt::Node& icon = *Visible("Healer", Visible("Boosters")).FindChild("Icon");
    const float rest = icon.position.y;

    Click("Healer", Visible("Boosters"));
    RunSeconds(0.25f);
    // A second click on the chosen booster must not take the raised position as the new resting
    // place, or the icon would climb higher than 20.
    Click("Healer", Visible("Boosters"));
    RunSeconds(0.25f);
    EXPECT_NEAR(icon.position.y, rest + 20, 0.5f);

    Click("Griffon", Visible("Boosters"));
    RunSeconds(0.25f);
    // Choosing another booster puts the first icon back exactly where it was, hence the tighter
    // comparison.
    EXPECT_FLOAT_EQ(icon.position.y, rest);
}

TEST_F(BoosterPanelTest, TheBattleShopHasItsOwnBarAndNoWayOutOfTheMatch) {
    Wallet().SetGems(20);
    OpenAsBattleShop();
    // These controls lead to other parts of the menu or to gifts, and must not show during a
    // match.
    for (const char* name : {"Play", "FreeGems", "HourlyGift", "SubscriptionGift", "StarterPack"}) {
        EXPECT_FALSE(FindVisible(name)) << name;
    }

    Click("Healer");
    Click("Buy");
    RunSeconds(1.5f);
    // One healer at 15 gems leaves 5 of the 20.
    EXPECT_EQ(TextOf("Gems"), "5");
    // The match is still stopped, so the panel and its bar have to animate without relying on the
    // scaled clock.
    EXPECT_EQ(rt::GetClock().timeScale, 0);
}

TEST_F(BoosterPanelTest, LeavingTheBattleShopResumesTheMatchWhileCoinsStillFly) {
    DialogBooster& shop = OpenAsBattleShop();
    GemBar& bar = shop.GetGemBar();
    // Starts the coins just before leaving, so that they are still in the air when the dialog
    // closes.
    bar.DoFlyObject(FlyObject::kFlyCoins, *bar.gemIcon, shop.GetCanvas()->GetNode());

    Click("Back");
    RunSeconds(0.4f);
    EXPECT_TRUE(FindVisible("flyContainer"));
    // Time must run again without waiting for the coins, whose container is still visible at this
    // point.
    EXPECT_EQ(rt::GetClock().timeScale, 1);
}

TEST_F(BoosterPanelTest, APaidPackArrivesEvenIfTheMenuHasGone) {
    auto& store = rt::Global<sdk::LocalStorefront>();
    store.conduct.confirms = true;
    // The confirmation takes a second, which leaves time to change scenes between the click and
    // the grant.
    store.conduct.latency = 1;
    Click("StarterPack");
    RunSeconds(0.3f);
    Click("Buy", Visible("DialogStarterPack"));
    RunSeconds(0.4f);
    // Makes sure the pack has not arrived yet; otherwise the rest would not test a late delivery.
    ASSERT_EQ(Owned(BoosterType::kSwordRage), 0);

    rt::RegisterScene("Elsewhere", [](rt::Node&) {});
    // The new scene is empty, so the grant cannot depend on the dialog or the menu still being
    // there.
    rt::LoadScene("Elsewhere");
    RunSeconds(4);

    EXPECT_EQ(Owned(BoosterType::kSwordRage), 5);
    EXPECT_TRUE(Resolve<BoosterPackDataManager>().GetBoughtFirst());
}

// A pack that holds fewer kinds than the usual five, one of them twice over, and one kind more.
TEST_F(BoosterPanelTest, TheStarterPackShowsGrantsAndReportsWhatThePackHoldsAndNothingElse) {
    auto& store = rt::Global<sdk::LocalStorefront>();
    store.conduct.confirms = true;
    DialogStarterPack& offer = DialogStarterPack::Create();
    // Set before Show, so that the slots are built from this pack.
    offer.packManager = Engine::BoosterPackManager(rt::Json::Parse(R"({"booster_packs": [{"type": "first", "elements": [
        {"Reward": "Healer", "Amount": 2}, {"Reward": "Griffon", "Amount": 2}, {"Reward": "Healer", "Amount": 1},
        {"Reward": "SpearMadness", "Amount": 0}, {"Reward": "Ambush", "Amount": 4}]}]})"));
    offer.Show(*rt::FindInScenes<rt::ui::Canvas>(), false);
    RunSeconds(0.5f);

    const rt::Node& slots = Visible("Slots", Visible("DialogStarterPack"));
    std::vector<std::string> shown;
    for (const auto& cell : slots.GetChildren()) shown.push_back(cell->name + " " + TextOf("Amount", *cell));
    // Healer 2 and 1 merge into x3 at the place of the first entry, and SpearMadness with amount 0
    // gets no slot.
    EXPECT_THAT(shown, testing::ElementsAre("Healer x3", "Griffon x2", "Ambush x4"));
    const Engine::DefaultBoosterManager table;
    const int worth = 3 * table.GetBooster(BoosterType::kHealer).Price +
                      2 * table.GetBooster(BoosterType::kGriffon).Price +
                      4 * table.GetBooster(BoosterType::kAmbush).Price;
    // The worth has to follow from this pack's amounts and the table's prices, not from a fixed
    // figure.
    EXPECT_EQ(TextOf("Worth"), std::to_string(worth));

    Click("Buy", Visible("DialogStarterPack"));
    RunSeconds(2);
    // Goes through all types up to kTraining, so that a booster granted beyond the pack is noticed
    // as well.
    for (int type = 0; type <= static_cast<int>(BoosterType::kTraining); ++type) {
        const auto booster = static_cast<BoosterType>(type);
        const int expected = booster == BoosterType::kHealer    ? 3
                             : booster == BoosterType::kGriffon ? 2
                             : booster == BoosterType::kAmbush  ? 4
                                                                : 0;
        EXPECT_EQ(Owned(booster), expected) << rt::EnumName(booster);
    }
    std::vector<std::string> reported;
    for (const rt::Json& event : SentEvents()) {
        // Other events may be sent along with the purchase; only the booster reports matter here.
        if (event.Get("event", "") != "track_booster") continue;
        const rt::Json& fields = event["parameters"];
        // Dump would put quotes around a string, so the comparison also requires the value to be a
        // number.
        reported.push_back(fields["booster_name"].AsString() + " " + fields["value"].Dump());
    }
    // One report for each kind, with the merged amount: healer once with 3, and none for the zero
    // entry.
    EXPECT_THAT(reported, testing::ElementsAre("healer 3", "griffon 2", "ambush 4"));
}

}  // namespace
}  // namespace Tolvane
