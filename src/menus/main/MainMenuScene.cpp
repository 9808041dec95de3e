/*
 * Builds the main menu's node tree and hands its parts to MainMenu, which runs them. The order of
 * the calls matters twice. Siblings added later lie over earlier ones, so the top bar comes first
 * and the update prompt last. And the online button and the tabs both reach into the booster
 * panel, so AddPanels has to run before them.
 */
#include "menus/main/MainMenuScene.hpp"

#include "analytics/SceneMarkers.hpp"
#include "dialogs/kit/Kit.hpp"
#include "menus/boosters/DialogBooster.hpp"
#include "menus/currency/GemBar.hpp"
#include "menus/main/MainMenu.hpp"
#include "menus/main/Town.hpp"
#include "menus/shop/DialogShop.hpp"
#include "menus/upgrade/DialogUpgrade.hpp"
#include "menus/upgrade/UpgradeButton.hpp"
#include "menus/widgets/BottomButton.hpp"
#include "menus/widgets/Shortcut.hpp"

namespace Tolvane {
namespace {

void AddTopMenu(MainMenu& menu, rt::Node& canvas) {
    GemBar& bar = GemBar::AddOnPlank(canvas);
    // Gems and coins both lead to the shop, by the same handler as the shop tab, so the highlight
    // moves along.
    bar.SetOnGemsClicked({menu, &MainMenu::OnShopButtonClicked});
    bar.SetOnCoinsClicked({menu, &MainMenu::OnShopButtonClicked});
    menu.gemBar = bar;

    rt::Node& plank = *bar.GetNode().GetParent();
    ui::Button& language = ui::AddButton(plank, "Language").Sized(56, 50).OnClick(menu, &MainMenu::OnLangueClicked);
    menu.langButton = language.GetNode();
    menu.flag = ui::AddImage(language, "Flag").Sized(52, 36);
    kit::IconButton(plank, "Settings", kit::Icon("settings"), kit::Hue::kBlue, 50)
        .OnClick(menu, &MainMenu::OnSettingsButtonClicked);
}

void AddPanels(MainMenu& menu, rt::Node& canvas) {
    menu.dialogBooster = rt::Instantiate<DialogBooster>(DialogTemplate<DialogBooster>(), &canvas);
    // The label belongs to the booster panel; MainMenu keeps a reference to write the level into
    // it.
    menu.levelText = menu.dialogBooster->levelText;
    menu.dialogShop = rt::Instantiate<DialogShop>(DialogTemplate<DialogShop>(), &canvas);
    // The shop and the upgrades start inactive, which matches the battle tab that MainMenu begins
    // with.
    menu.dialogShop->GetNode().SetActive(false);
    menu.dialogUpgrade = rt::Instantiate<DialogUpgrade>(DialogTemplate<DialogUpgrade>(), &canvas);
    menu.dialogUpgrade->GetNode().SetActive(false);
}

// Puts the duel button among the booster panel's shortcuts, so it shows and hides with the battle
// tab.
void AddOnlineButton(MainMenu& menu) {
    kit::Tile& button =
        AddShortcut(*menu.dialogBooster->leftShortcuts, "Online", "menu_online", kit::Icon("duel"), kit::Hue::kRed)
            .button;
    // Moves it ahead of the shortcuts that the panel already has.
    button.GetNode().SetSiblingIndex(0);
    menu.onlineButton = button.OnClick(menu, &MainMenu::OnOnlineButtonClicked);

    kit::Tag& lock = kit::PriceTag(button, "Lock", kit::Icon("lock")).Floating().At(0, 4).Hidden();
    menu.unlockPanel = lock.GetNode();
    menu.unlockText = lock.label;
}

void AddTabs(MainMenu& menu, rt::Node& canvas) {
    ui::Stack& row = kit::Plank(canvas, "Tabs", ui::kBottom).Height(54).Padded({0, 0, 0, 8});
    row.spacing = 6;
    const auto addTab = [&](int index, std::string name, const char* icon, void (MainMenu::*onClick)()) {
        BottomButton& tab = BottomButton::AddTo(row.GetNode(), std::move(name), kit::Icon(icon));
        tab.button->OnClick(menu, onClick);
        // The index must be the tab's number, because MainMenu finds its tabs by place in this
        // array. The row itself follows the order of the calls below, so they go from 0 to 2.
        menu.bottomButtons.at(static_cast<std::size_t>(index)) = tab;
        return tab.caption;
    };
    menu.shopText = addTab(MainMenu::kShopTab, "ShopTab", "shop", &MainMenu::OnShopButtonClicked);
    menu.battleText = addTab(MainMenu::kBattleTab, "BattleTab", "battle", &MainMenu::OnBattleButtonClicked);
    menu.upgradeText = addTab(MainMenu::kUpgradeTab, "UpgradeTab", "upgrade", &MainMenu::OnUpgradeButtonClicked);
    // Waits until the three tabs exist, since it goes through the whole array and would meet empty
    // references before that.
    menu.HighLightBottomButton(MainMenu::kBattleTab);
    // Sits on the tab's button, which is where MainMenu::UpdateUpgradeReminder looks for it.
    UpgradeButton::AddTo(*menu.bottomButtons[MainMenu::kUpgradeTab]->button);
    // The panel's own play button has gone with the panel by the time that this one pulses.
    menu.playButton = menu.bottomButtons[MainMenu::kBattleTab]->GetNode();

    DialogBooster& panel = *menu.dialogBooster;
    panel.bottomButtons = row;
    panel.shopText = menu.shopText;
    panel.battleText = menu.battleText;
    panel.upgradeText = menu.upgradeText;
    panel.buttonUpgrade = menu.bottomButtons[MainMenu::kUpgradeTab]->button;
}

void AddUpdatePanels(MainMenu& menu, rt::Node& canvas) {
    ui::Area& prompt = ui::AddArea(canvas, "UpdatePanel").Fill().Hidden();
    menu.updatePanel = prompt.GetNode();
    kit::Dimmer(prompt);
    ui::Stack& board = kit::Board(prompt, "Panel", "update_title");
    kit::Paragraph(board, "Description", "update_needed", kit::kBody.Sized(22));
    kit::Button(board, "Update", "update_button").OnClick(menu, &MainMenu::StartUpdate);
    // Closing just hides the prompt, which can be opened again. The handler may capture prompt by
    // reference, since prompt names the area in the scene tree and not a local object.
    kit::IconButton(kit::FrameOf(board), "Close", kit::Icon("close"), kit::Hue::kRed, 54)
        .Floating()
        .At(ui::kTopRight, 12, 12)
        .OnClick(prompt, [&prompt] { prompt.SetVisible(false); });

    ui::Stack& notice = kit::Tray(canvas, "NotifyPanel").At(ui::kTop, 0, -66).Hidden();
    menu.notifyPanel = notice.GetNode();
    menu.notifyText = kit::Text(notice, "Text", "update_ready", kit::kLight);
}

}  // namespace

void BuildMainMenuScene(rt::Node& root) {
    root.Add<SceneMainMenu>();
    // The fields are still empty at this point. OnWake doesn't use them, but OnStart does, so the
    // building has to be finished by then.
    auto& menu = root.Add<MainMenu>();
    AddTown(ui::AddCanvas(root, "Backdrop", 0).GetNode());

    // Canvas 1 lies over the backdrop's 0. MainMenu shows its pop-ups on this one too, after the
    // parts below, and so over them.
    menu.canvasDialog = ui::AddCanvas(root, "Menu", 1);
    rt::Node& canvas = menu.canvasDialog->GetNode();
    AddTopMenu(menu, canvas);
    AddPanels(menu, canvas);
    AddOnlineButton(menu);
    AddTabs(menu, canvas);
    AddUpdatePanels(menu, canvas);
}

}  // namespace Tolvane
