#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Callback.hpp"
#include "runtime/render/Picture.hpp"
#include "runtime/scene/Node.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

class BottomButton;
class DialogBase;
class DialogBooster;
class DialogRate;
class DialogShop;
class DialogUpgrade;
class GemBar;

/// The hub between matches: three panels behind a row of tabs, the currency bar, the pop-ups, and the ways into a
/// battle and into the duel lobby. `BuildMainMenuScene` sets its fields.
class MainMenu final : public rt::Component {
public:
    // The positions of the tabs.
    static constexpr int kShopTab = 0;
    static constexpr int kBattleTab = 1;
    static constexpr int kUpgradeTab = 2;

    rt::Ref<rt::ui::Canvas> canvasDialog;
    rt::Ref<rt::Node> langButton;
    rt::Ref<rt::Node> playButton;
    rt::Ref<DialogBooster> dialogBooster;
    /// Empty from the moment the upgrade screen has closed itself until it is rebuilt.
    rt::Ref<DialogUpgrade> dialogUpgrade;
    rt::Ref<DialogShop> dialogShop;
    rt::Ref<rt::ui::Label> upgradeText;
    rt::Ref<rt::ui::Label> shopText;
    rt::Ref<rt::ui::Label> battleText;
    rt::Ref<rt::ui::Label> levelText;
    rt::Ref<rt::Node> updatePanel;
    rt::Ref<rt::Node> notifyPanel;
    rt::Ref<rt::ui::Label> notifyText;
    std::array<rt::Ref<BottomButton>, 3> bottomButtons;
    rt::Ref<GemBar> gemBar;
    /// On the language button.
    rt::Ref<rt::ui::Image> flag;
    // For the duel's gate, which locks the button below its level.
    rt::Ref<rt::ui::Button> onlineButton;
    rt::Ref<rt::Node> unlockPanel;
    rt::Ref<rt::ui::Label> unlockText;

    // The tabs. These also work between the scene's load and its first frame.
    void OnShopButtonClicked();
    void OnBattleButtonClicked();
    void OnUpgradeButtonClicked();
    void ShowShop();
    void ShowUpgradeDialog();
    void HighLightBottomButton(int buttonId);
    /// Shows a tab's panel on `canvasDialog`: over the top bar, and under the tabs and every pop-up.
    void ShowAsPanel(DialogBase& panel);
    /// The dialogs that lie over the tabs.
    std::vector<DialogBase*> GetPopUps() const;
    void UpdateUpgradeReminder();
    /// Makes a new upgrade screen on `canvasDialog` the upgrade tab, and brings that tab to the front.
    void AdoptUpgradeDialog(DialogUpgrade& screen);

    void OnSettingsButtonClicked();
    void OnLangueClicked();
    void OnLangueChanged();
    static rt::Picture GetFlagSprite();
    /// The saved language's name, a word to a line where it is too long for one.
    static std::string GetLangueText();

    void ShowHourlyGiftDialog();
    void ShowSubscriptionGiftDialog();
    void ShowStarterPackDialog();
    DialogRate& ShowRating();
    // Each answers true at most once in a run.
    static bool CheckToShowRating();
    static bool CheckToShowHourlyGift();

    // `callback` runs when the player has closed the notice.
    void OnNotEnoughCoins(rt::Action callback);
    void OnNotEnoughGems(rt::Action callback);

    /// Leaves for the next level, by way of an interstitial. The caller has checked that the wallet holds its cost.
    void GoToPlay();
    /// Takes the cost, in the menu's last frame.
    void GoToLevelScene();
    void ZoomOutMenuButtons();

    void OnOnlineButtonClicked();
    void OnUpdateAvailable(int version);
    void OnUpdateDownloaded();
    void StartUpdate();
    static void OpenGameStore();

    // For developers: no shipped screen has these buttons.
    void OnLevelDownClick() { ChangeLevel(-1); }
    void OnLevelUpClick() { ChangeLevel(+1); }

    // Without effect: the panels have their own play buttons, and an update installs without a notice.
    void OnPlayButtonClicked() {}
    void ShowNotify(std::string_view /*content*/) {}

    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Init();
    void InitDialogBoosters();
    void InitDialogUpgrade();
    void InitDialogShop();
    void SwitchToPanel(int tab);
    void OnUpgradeDialogHiding();
    void ChangeLevel(int step);
    void StopLoopSound();

    bool updateAvailable = false;
    int iLoopSound = -1;
    int shownPanel_ = kBattleTab;
    bool hadPopUp_ = false;
};

}  // namespace Tolvane
