/*
 * Runs the hub: it wires the panels, the currency bar, the pop-ups and the app updates together
 * and leads out to a battle or the lobby. The fields must be filled before OnStart, which sets the
 * callbacks and brings the panel of shownPanel_ to the front. Tab taps then go through
 * SwitchToPanel, while pop-ups are laid on the same canvas and told from the panels by GetPopUps.
 * The upgrade panel can close itself, so code here has to allow for an empty dialogUpgrade.
 * GoToPlay starts the chain of callbacks that ends in GoToLevelScene.
 */
#include "menus/main/MainMenu.hpp"

#include "analytics/tracking/Module.hpp"
#include "dialogs/DialogNotEnough.hpp"
#include "dialogs/SpinnerDialogs.hpp"
#include "foundation/config/ConfigKey.hpp"
#include "foundation/config/ConfigManager.hpp"
#include "foundation/player/LevelStoreManager.hpp"
#include "foundation/player/Record.hpp"
#include "foundation/rewards/HourlyDataManager.hpp"
#include "foundation/scenes/Loading.hpp"
#include "foundation/scenes/SceneLoader.hpp"
#include "foundation/scenes/SceneNames.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "menus/boosters/DialogBooster.hpp"
#include "menus/currency/GemBar.hpp"
#include "menus/gifts/DialogHourlyReward.hpp"
#include "menus/gifts/DialogSubscriptionGift.hpp"
#include "menus/main/MenuClick.hpp"
#include "menus/rating/DialogRate.hpp"
#include "menus/rating/StorePage.hpp"
#include "menus/settings/DialogLangue.hpp"
#include "menus/settings/DialogSettings.hpp"
#include "menus/settings/Languages.hpp"
#include "menus/shop/DialogShop.hpp"
#include "menus/starter/DialogStarterPack.hpp"
#include "menus/upgrade/DialogUpgrade.hpp"
#include "menus/upgrade/UpgradeButton.hpp"
#include "menus/widgets/BottomButton.hpp"
#include "monetisation/ads/AdsContoller.hpp"
#include "monetisation/ads/AdsManager.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/tween/Tween.hpp"
#include "runtime/ui/Ui.hpp"
#include "sdk/updates/AppUpdates.hpp"

namespace Tolvane {
namespace {

/// The rating is asked for in the first launches only, and in the very first only of a player who has got this far.
constexpr int kLastRatingSession = 3;
constexpr int kFirstRatingLevel = 3;

// One pulse of 0.7 seconds: up to 1.1 times the size in 0.5, then back to 1 in 0.2.
void Swell(rt::Node& node) {
    rt::Sequence(node)
        .Then(rt::tween::Scale(node, 1.1f, 0.5f).Eased(rt::Ease::InOutSine))
        .Then(rt::tween::Scale(node, 1, 0.2f).Eased(rt::Ease::InOutSine));
}

}  // namespace

void MainMenu::OnWake() {
    sdk::GetAppUpdates().available.Add(*this, &MainMenu::OnUpdateAvailable);
    sdk::GetAppUpdates().downloaded.Add(*this, &MainMenu::OnUpdateDownloaded);
}

void MainMenu::OnStart() {
    Record::TakeBackLentBooster();
    Init();
    DialogLangue::EventLangueChanged().Add(*this, &MainMenu::OnLangueChanged);
    Module::Tracking().TrackConversion(Track::Conversion::SceneMenu);
    InitDialogBoosters();
    InitDialogUpgrade();
    InitDialogShop();
    // Comes last, since the calls above show panels of their own. It reads shownPanel_ rather than
    // naming the battle tab, so a tab tapped before the first frame is kept.
    SwitchToPanel(shownPanel_);
}

void MainMenu::OnUpdate() {
    // Not every dialog that pauses the game resumes it, and the menu's timers and clouds need it running, also under
    // a pop-up that leaves the game running.
    const auto popUps = GetPopUps();
    const bool hasPopUp = std::ranges::any_of(popUps, [](const DialogBase* popUp) { return popUp->PausesGame(); });
    // Acts just in the frame in which the last pausing pop-up has gone; setting the scale in each
    // frame would undo a pause made elsewhere. The exchange stands on the left of the && so that
    // the new value is stored whatever the outcome.
    if (std::exchange(hadPopUp_, hasPopUp) && !hasPopUp) rt::GetClock().timeScale = 1;
}

void MainMenu::OnDestroy() {
    StopLoopSound();
    // The key must be the one that Init registered with.
    gemBar->RemoveOnGemsCoinsChanged(StoreDialog::kDialogBooster);
}

void MainMenu::Init() {
    ServiceLocator::Resolve<AudioManager>().PlayMusic(Audio::kMenuScene);
    gemBar->ShowWallet();
    gemBar->SetOnGemsCoinsChanged(StoreDialog::kDialogBooster);
    gemBar->SetOnCoinsChanged({*this, &MainMenu::UpdateUpgradeReminder});
    // Fills in the captions and the flag for the first time; later calls follow a change of
    // language.
    OnLangueChanged();
}

void MainMenu::InitDialogBoosters() {
    PlaySound(Audio::kTap);
    DialogBooster& panel = *dialogBooster;
    panel.OnDidHide({*this, &MainMenu::ZoomOutMenuButtons});
    panel.SetOnGoToPlay({*this, &MainMenu::GoToPlay});
    panel.SetOnGoToUpgrade({*this, &MainMenu::ShowUpgradeDialog});
    panel.SetOnGoToHourlyGift({*this, &MainMenu::ShowHourlyGiftDialog});
    panel.SetOnGoToSubScriptionGift({*this, &MainMenu::ShowSubscriptionGiftDialog});
    panel.SetOnGoStarterPack({*this, &MainMenu::ShowStarterPackDialog});
    panel.SetOnNotEnoughGems({*this, &MainMenu::OnNotEnoughGems});
    panel.SetOnNotEnoughCoins({*this, &MainMenu::OnNotEnoughCoins});

    // The callback has to be set before ShowAsPanel below shows the panel. The rating goes first,
    // and because of the else the gift check isn't even run then, so the gift isn't marked as
    // shown in a session where the rating took its place.
    if (CheckToShowRating()) {
        panel.OnDidShow({*this, &MainMenu::ShowRating});
    } else if (CheckToShowHourlyGift()) {
        panel.OnDidShow({*this, &MainMenu::ShowHourlyGiftDialog});
    }

    const auto restoreSound = [this] {
        rt::log::Info("On dialog hide");
        StopLoopSound();
        ServiceLocator::Resolve<AudioManager>().ChangeMusic(Audio::kMenuScene);
    };
    panel.OnDidHide({*this, restoreSound});
    ShowAsPanel(panel);
}

// Runs again for each new upgrade screen, because the callbacks are set on the screen itself and
// go with it.
void MainMenu::InitDialogUpgrade() {
    if (!dialogUpgrade) return;
    DialogUpgrade& panel = *dialogUpgrade;
    panel.OnGoToPlayCallback = {*this, &MainMenu::GoToPlay};
    panel.OnNotEnoughCallback = {*this, &MainMenu::OnNotEnoughCoins};
    panel.OnWillHide({*this, &MainMenu::OnUpgradeDialogHiding});
    ShowAsPanel(panel);
}

void MainMenu::AdoptUpgradeDialog(DialogUpgrade& screen) {
    // Stored first: InitDialogUpgrade works on this field, and SwitchToPanel would build another
    // screen if it were empty.
    dialogUpgrade = screen;
    InitDialogUpgrade();
    HighLightBottomButton(kUpgradeTab);
    SwitchToPanel(kUpgradeTab);
}

void MainMenu::OnUpgradeDialogHiding() {
    // The screen destroys itself after its fade; the tab gets a new one when it is next chosen.
    dialogUpgrade = {};
    // If another tab is in front, the player stays there. Otherwise the battle panel takes over,
    // and as dialogUpgrade is already empty, SwitchToPanel doesn't deactivate the closing screen,
    // which can finish its fade.
    if (shownPanel_ != kUpgradeTab) return;
    HighLightBottomButton(kBattleTab);
    SwitchToPanel(kBattleTab);
}

void MainMenu::InitDialogShop() { dialogShop->SetCanvas(*canvasDialog); }

void MainMenu::ShowAsPanel(DialogBase& panel) {
    panel.Show(*canvasDialog, false);
    rt::Node& node = panel.GetNode();
    // The panel lies over the top bar, and a box that took taps would keep them from the bar's
    // buttons.
    node.Get<rt::ui::Box>().takesTaps = false;
    // The panel takes the index of the row that holds the tabs. With the row at 4, a panel from
    // further back in the list lands at 4 and pushes the row to 5, which keeps the tabs on top.
    node.SetSiblingIndex(bottomButtons.front()->GetNode().GetParent()->GetSiblingIndex());
}

// Makes one panel active and the others inactive, building the upgrade screen anew if it has
// closed itself. The highlight of the tabs is left to the caller.
void MainMenu::SwitchToPanel(int tab) {
    if (tab == kUpgradeTab && !dialogUpgrade) {
        dialogUpgrade = rt::Instantiate<DialogUpgrade>(DialogTemplate<DialogUpgrade>(), &canvasDialog->GetNode());
        InitDialogUpgrade();
    }
    shownPanel_ = tab;
    if (dialogShop) dialogShop->GetNode().SetActive(tab == kShopTab);
    if (dialogBooster) dialogBooster->GetNode().SetActive(tab == kBattleTab);
    if (dialogUpgrade) dialogUpgrade->GetNode().SetActive(tab == kUpgradeTab);
}

std::vector<DialogBase*> MainMenu::GetPopUps() const {
    std::vector<DialogBase*> popUps;
    for (const auto& child : canvasDialog->GetNode().GetChildren()) {
        DialogBase* dialog = child->Find<DialogBase>();
        // A closing upgrade screen is no longer in dialogUpgrade, so it counts as a pop-up until
        // it is gone. For a child without a dialog the null may match an empty field here, which
        // does no harm, as null is left out below anyway.
        const bool isPanel =
            dialog == dialogBooster.Get() || dialog == dialogShop.Get() || dialog == dialogUpgrade.Get();
        if (dialog && !isPanel) popUps.push_back(dialog);
    }
    return popUps;
}

void MainMenu::OnShopButtonClicked() {
    HighLightBottomButton(kShopTab);
    ShowShop();
}

void MainMenu::ShowShop() {
    // The shop tab and both counters of the currency bar arrive here, so this name doesn't tell
    // which of them was tapped.
    AcknowledgeMenuClick("Gems Button");
    SwitchToPanel(kShopTab);
}

void MainMenu::OnBattleButtonClicked() {
    HighLightBottomButton(kBattleTab);
    SwitchToPanel(kBattleTab);
}

void MainMenu::OnUpgradeButtonClicked() {
    HighLightBottomButton(kUpgradeTab);
    AcknowledgeMenuClick("Upgrade Button");
    ShowUpgradeDialog();
}

// Also the booster panel's way to the upgrades, which is why the click is reported in
// OnUpgradeButtonClicked and not here.
void MainMenu::ShowUpgradeDialog() { SwitchToPanel(kUpgradeTab); }

void MainMenu::HighLightBottomButton(int buttonId) {
    // A button's place in the array is its tab number: for buttonId 1 the three get false, true,
    // false.
    for (int tab = 0; const auto& button : bottomButtons) button->SetHighLight(tab++ == buttonId);
}

void MainMenu::UpdateUpgradeReminder() {
    const rt::Ref<rt::ui::Button>& tab = bottomButtons[kUpgradeTab]->button;
    if (auto* reminder = tab->GetNode().Find<UpgradeButton>()) reminder->UpdateReminder();
}

void MainMenu::OnSettingsButtonClicked() {
    AcknowledgeMenuClick("Settings Button");
    DialogSettings::Create().Show(*canvasDialog, false);
}

void MainMenu::OnLangueClicked() {
    DialogLangue::Create().Init({*this, &MainMenu::OnLangueChanged}).Show(*canvasDialog, false);
}

void MainMenu::OnLangueChanged() {
    upgradeText->SetKey("upgrade");
    shopText->SetKey("shop");
    battleText->SetKey("battle");
    // Read from the saved language, so a new choice must be saved before this method runs.
    flag->picture = GetFlagSprite();
}

rt::Picture MainMenu::GetFlagSprite() { return Languages::FlagOf(Languages::GetSaved()); }

std::string MainMenu::GetLangueText() {
    const std::string code = Languages::GetSaved();
    return code == "id" ? "Bahasa\nIndonesia" : Languages::NameOf(code);
}

void MainMenu::ShowHourlyGiftDialog() { DialogHourlyReward::Create().Show(*canvasDialog, false); }

void MainMenu::ShowSubscriptionGiftDialog() { DialogSubscriptionGift::Create().Show(*canvasDialog, false); }

void MainMenu::ShowStarterPackDialog() { DialogStarterPack::Create().Show(*canvasDialog, false); }

DialogRate& MainMenu::ShowRating() {
    DialogRate& dialog = DialogRate::Create();
    dialog.Show(*canvasDialog, false);
    return dialog;
}

// Not a mere question: a true answer marks the session as asked, so call it only when the dialog
// will follow. In session 1 a last level of 2 gives false, and level 3 gives true if there has
// been a win. Sessions 2 and 3 don't look at the level, and session 4 gives false.
bool MainMenu::CheckToShowRating() {
    auto& wallet = ServiceLocator::Resolve<StoreManager>();
    if (wallet.GetIsHadRating() || wallet.IsThisSessionHadShowRating) return false;
    if (wallet.GetSession() > kLastRatingSession) return false;

    const auto& levels = ServiceLocator::Resolve<LevelStoreManager>();
    if (wallet.GetSession() == 1 && (levels.GetLastLevel() < kFirstRatingLevel || !levels.GetHadWiner())) return false;

    wallet.IsThisSessionHadShowRating = true;
    return true;
}

// Like the rating check, it marks the session when it answers true. A false answer leaves no mark,
// so the next visit to the menu checks again.
bool MainMenu::CheckToShowHourlyGift() {
    if (!ServiceLocator::Resolve<ConfigManager>().IsOn(ConfigKey::OptionConfig, "show_popup_hourly")) return false;
    auto& wallet = ServiceLocator::Resolve<StoreManager>();
    if (wallet.IsThisSessionHadShowHourly || wallet.GetSession() < 2) return false;

    auto& gifts = ServiceLocator::Resolve<HourlyDataManager>();
    // Loads the saved gifts first, since HasReadyReward is asked about them next.
    gifts.GetDataFromSaved();
    if (!gifts.HasReadyReward()) return false;

    rt::GetClock().timeScale = 1;
    rt::tween::SetDefaultTimeBase(rt::TimeBase::Unscaled);
    wallet.IsThisSessionHadShowHourly = true;
    return true;
}

void MainMenu::OnNotEnoughCoins(rt::Action callback) {
    DialogNotEnough::CreateFor("not_enough_coins").OnDidHide(std::move(callback)).Show(*canvasDialog, true);
}

void MainMenu::OnNotEnoughGems(rt::Action callback) {
    DialogNotEnough::CreateFor("not_enough_gems").OnDidHide(std::move(callback)).Show(*canvasDialog, true);
}

// The steps hand over to each other: the spinner if an interstitial is ready, then the ad call,
// the loading screen, and last GoToLevelScene. The ad call is made even when none is ready,
// because the level is loaded from its callback.
void MainMenu::GoToPlay() {
    rt::GetClock().timeScale = 1;
    rt::log::Info("GoToPlay");

    const auto loadLevel = [this] {
        ServiceLocator::Resolve<SceneLoader>().Loading->ShowBeforeScene(SceneNames::kLevel,
                                                                        {*this, &MainMenu::GoToLevelScene});
    };
    // loadLevel is captured by value, since this may run after GoToPlay has returned and its
    // locals are gone.
    const auto showAd = [this, loadLevel] {
        AdsContoller::GetInstance().ShowStartGameInterstitial(Track::Category::SCENE_MENU_HOME, {*this, loadLevel});
    };
    if (ServiceLocator::Resolve<AdsManager>().IsInterstitialReady()) {
        // The spinner goes with the scene.
        DialogWaiting::Create().OnDidShow({*this, showAd}).Show(*canvasDialog, false);
    } else {
        showAd();
    }
}

void MainMenu::GoToLevelScene() {
    const int cost = ServiceLocator::Resolve<LevelStoreManager>().GetLevelCost();
    // The wallet has no separate call for spending here: a cost of 50 is added as -50. Nothing is
    // taken while the spinner or the ad is still up.
    ServiceLocator::Resolve<StoreManager>().AddCoins(-cost);
    dialogBooster->Hide(true);
}

void MainMenu::ZoomOutMenuButtons() {
    Swell(*playButton);
    Swell(*langButton);
}

void MainMenu::OnOnlineButtonClicked() {
    // The flag stays set when the prompt is closed, so the next tap brings the prompt back instead
    // of the lobby.
    if (updateAvailable) {
        updatePanel->SetActive(true);
    } else {
        rt::LoadScene(SceneNames::kLobby);
    }
}

void MainMenu::OnUpdateAvailable(int /*version*/) { updateAvailable = true; }

// The last step of an update: StartUpdate begins it, and this event completes it without asking
// again.
void MainMenu::OnUpdateDownloaded() {
    notifyPanel->SetActive(false);
    sdk::GetAppUpdates().CompleteUpdate();
}

void MainMenu::StartUpdate() {
    if (!updateAvailable) return;
    updatePanel->SetActive(false);
    sdk::GetAppUpdates().StartUpdate();
}

void MainMenu::OpenGameStore() { OpenStorePage(); }

void MainMenu::ChangeLevel(int step) {
    auto& levels = ServiceLocator::Resolve<LevelStoreManager>();
    levels.Setlevel(levels.GetLastLevel() + step);
    // Read back from the store, so the label shows the level that it now holds.
    levelText->SetKey("level", levels.GetLastLevel());
}

void MainMenu::StopLoopSound() {
    // A negative index stands for no loop, so callers needn't check first.
    if (iLoopSound >= 0) ServiceLocator::Resolve<AudioManager>().StopLoopSound(iLoopSound);
}

}  // namespace Tolvane
