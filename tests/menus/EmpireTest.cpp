/*
 * Checks how the empire dialog shows, selects and refuses empires, using the real menu, wallet and
 * configuration. The fixture opens the menu first, and Open then puts the dialog on the shared
 * canvas and waits for it to settle. Tests click a toggle or call a button's handler, then compare
 * the dialog with the saved record and the coins. Configuration has to be changed before Open, as
 * the test with its own empires does.
 */
#include "foundation/config/ConfigManager.hpp"
#include "foundation/player/Record.hpp"
#include "foundation/screen/TolvaneUI.hpp"
#include "menus/MenuTest.hpp"
#include "menus/empire/DialogEmpire.hpp"
#include "runtime/storage/Preferences.hpp"

namespace Tolvane {
namespace {

class EmpireTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        OpenQuietMenu();
    }

    DialogEmpire& Open() {
        DialogEmpire& dialog = DialogEmpire::Create();
        dialog.Show(TolvaneUI::GetCanvas(), false);
        RunSeconds(0.5f);
        return dialog;
    }

    static bool IsShown(std::string_view name, const DialogEmpire& dialog) {
        return FindVisible(name, dialog.GetNode()) != nullptr;
    }
};

TEST_F(EmpireTest, AFirstLookShowsTheBaseEmpireAndSelectSavesIt) {
    DialogEmpire& dialog = Open();
    EXPECT_EQ(dialog.GetSelectedEmpire(), "");
    EXPECT_TRUE(IsShown("BaseEmpire", dialog));
    EXPECT_TRUE(IsShown("Select", dialog));
    EXPECT_FALSE(IsShown("Unlock", dialog));
    dialog.OnSelectButtonClicked();
    EXPECT_EQ(Record::GetSelectedEmpire(), "base");
    EXPECT_TRUE(Record::IsBaseEmpire());
}

TEST_F(EmpireTest, TheRomanEmpireShowsItsPriceYetIsOpenAndSellsNothing) {
    // More than the 10,000 on the label, so an unchanged balance later means that nothing was sold
    // and not that the coins fell short.
    Wallet().SetCoins(25000);
    DialogEmpire& dialog = Open();
    Click("Roman", dialog.GetNode());
    RunFrames(2);
    EXPECT_EQ(dialog.GetUnlockPrize(), DialogEmpire::kRomanPrize);
    const rt::Node* unlock = nullptr;
    // The unlock button is hidden here and FindVisible would miss it, so the search takes in
    // hidden nodes too and keeps the first match.
    dialog.GetNode().ForEachInTree(rt::Search::All, [&unlock](const rt::Node& node) {
        if (!unlock && node.name == "Unlock") unlock = &node;
    });
    ASSERT_TRUE(unlock);
    EXPECT_EQ(unlock->FindInTree<rt::ui::Label>(rt::Search::All)->GetText(), "Unlock now\n10,000");
    EXPECT_TRUE(IsShown("Select", dialog));
    EXPECT_FALSE(IsShown("Unlock", dialog));
    EXPECT_FALSE(FindVisible("Lock", Visible("Roman", dialog.GetNode())));

    // A hidden button cannot be clicked, so the handler is called directly to show that it sells
    // nothing on its own.
    dialog.OnUnlockButtonClicked();
    RunSeconds(0.5f);
    EXPECT_EQ(Wallet().GetCoins(), 25000);
    dialog.OnSelectButtonClicked();
    EXPECT_EQ(Record::GetSelectedEmpire(), "roman");
}

TEST_F(EmpireTest, AnEmpireWithoutAPriceIsStillToComeAndCostsNothing) {
    // The entry for "norse" makes its toggle selectable, and leaving out a price is what turns the
    // offer into "COMING SOON".
    Resolve<ConfigManager>().SetDefaultString(ConfigKey::Empire,
                                              R"({"roman": {"Name": "Roman Empire"}, "norse": {"Name": "North"}})");
    Wallet().SetCoins(20000);
    DialogEmpire& dialog = Open();
    Click("Norse", dialog.GetNode());
    RunFrames(2);
    EXPECT_EQ(dialog.GetSelectedEmpire(), "norse");
    EXPECT_EQ(dialog.GetUnlockPrize(), DialogEmpire::kNoPrize);
    EXPECT_EQ(TextOf("Unlock", dialog.GetNode()), "COMING SOON");

    dialog.OnUnlockButtonClicked();
    RunSeconds(0.5f);
    EXPECT_EQ(Wallet().GetCoins(), 20000);
    EXPECT_FALSE(Record::IsEmpireUnlocked("norse"));
    EXPECT_EQ(TextOf("Description", Visible("DialogNotEnough", TolvaneUI::GetCanvas().GetNode())), "COMING SOON");
}

TEST_F(EmpireTest, AToggleWithoutAnEmpireKeepsTheOneOnDisplay) {
    DialogEmpire& dialog = Open();
    Click("Roman", dialog.GetNode());
    RunFrames(2);
    // With the default configuration this toggle has no empire behind it. The dialog must answer
    // with the notice and hand the selection back, so that "roman" keeps its toggle, its talents
    // and its larger size.
    Click("Norse", dialog.GetNode());
    RunSeconds(0.5f);
    EXPECT_EQ(dialog.GetSelectedEmpire(), "roman");
    EXPECT_TRUE(Visible("Roman", dialog.GetNode()).Get<rt::ui::Toggle>().IsOn());
    EXPECT_FALSE(Visible("Norse", dialog.GetNode()).Get<rt::ui::Toggle>().IsOn());
    EXPECT_TRUE(IsShown("Talents", dialog));
    EXPECT_EQ(Visible("Roman", dialog.GetNode()).Get<rt::ui::Box>().size.x, DialogEmpire::kChosenSide);
    EXPECT_EQ(TextOf("Description", Visible("DialogNotEnough", TolvaneUI::GetCanvas().GetNode())), "COMING SOON");
}

}  // namespace
}  // namespace Tolvane
