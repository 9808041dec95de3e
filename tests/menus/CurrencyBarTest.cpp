/*
 * Drives the coin and gem counters, the flying coins and the drifting clouds in a running menu,
 * and reads back what the player would see. The fixture opens the menu as each test is
 * constructed; a test then changes the wallet or the bar, lets time pass and compares labels,
 * scales and positions. Some tests set the game clock's scale to zero, which must not hold up the
 * counters or the coins but must halt the clouds.
 */
#include "menus/MenuTest.hpp"
#include "menus/currency/FlyingCoin.hpp"
#include "menus/currency/GemBar.hpp"
#include "menus/widgets/Cloud.hpp"

namespace Tolvane {
namespace {

class CurrencyBarTest : public MenuTest {
protected:
    CurrencyBarTest() { OpenQuietMenu(); }

    static GemBar& Bar() { return *Menu().gemBar; }
};

TEST_F(CurrencyBarTest, CountsToTheWalletsAmountWhileTheGameIsPaused) {
    int changes = 0;
    Bar().SetOnCoinsChanged([&changes] { ++changes; });
    rt::GetClock().timeScale = 0;

    Wallet().AddCoins(500);
    EXPECT_EQ(changes, 1);
    RunSeconds(0.6f);
    // Label and bounds have the same number of characters, so comparing them as text gives the
    // order of the numbers.
    EXPECT_GT(TextOf("Coins"), "5,000");
    EXPECT_LT(TextOf("Coins"), "5,500");
    EXPECT_FLOAT_EQ(Bar().coinsText->GetNode().scale.x, 1.2f);

    // The count started from 5,000, so 5,000 + 500 - 1,500 has to end at 4,000.
    Wallet().AddCoins(-1500);
    RunSeconds(1.5f);
    EXPECT_EQ(TextOf("Coins"), "4,000");
    EXPECT_FLOAT_EQ(Bar().coinsText->GetNode().scale.x, 1);
}

TEST_F(CurrencyBarTest, AnAmountSetAtOnceIsNotOverwrittenByAnOlderCount) {
    Bar().SetGemsAnimate(900);
    RunSeconds(0.5f);
    Bar().SetGems(7);
    // Long enough for a count towards 900 that was still alive to write over the 7.
    RunSeconds(2);
    EXPECT_EQ(TextOf("Gems"), "7");
}

TEST_F(CurrencyBarTest, AtMostThirtyObjectsFlyToTheIconAndTheLastCallsBack) {
    rt::GetClock().timeScale = 0;
    // Asking for 5 gives 5 objects, while asking for 100 stops at the cap of 30.
    for (const auto& [asked, flying] : {std::pair{5, 5u}, {100, 30u}}) {
        int calls = 0;
        FlyingCoin::FlyCoinsFromPoint({0, -200, 0}, *Bar().coinIcon, Bar().flyCoins, Menu().canvasDialog->GetNode(),
                                      asked, [&calls] { ++calls; });
        const auto objects = Visible("flyContainer").GetChildren();
        ASSERT_EQ(objects.size(), flying);
        const rt::Ref<rt::Node> first = *objects.front();

        RunSeconds(1.2f);
        const rt::Vec2 miss = first->GetWorldPosition().XY() - Bar().coinIcon->GetNode().GetWorldPosition().XY();
        EXPECT_LT(miss.Length(), 0.1f);
        // The first object is at the icon by now, but the callback waits for the last one.
        EXPECT_EQ(calls, 0);

        RunSeconds(1.4f);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(FindVisible("flyContainer"));
    }
}

TEST_F(CurrencyBarTest, CloudsWrapAroundAndStandStillInAPause) {
    auto& box = rt::ui::AddArea(*Menu().canvasDialog, "Band").Sized(100).At(-85, 0);
    box.GetNode().Add<Cloud>().speed = 10;
    RunFrames(2);
    EXPECT_FLOAT_EQ(box.GetOffset().x, 100);

    rt::GetClock().timeScale = 0;
    RunFrames(5);
    EXPECT_FLOAT_EQ(box.GetOffset().x, 100);
}

}  // namespace
}  // namespace Tolvane
