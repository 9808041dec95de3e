#pragma once

#include <memory>

#include "dialogs/Dialog.hpp"
#include "foundation/Enums.hpp"
#include "runtime/render/Picture.hpp"
#include "runtime/text/Locale.hpp"

namespace Tolvane {

namespace Engine {
class IBoosterManager;
struct EntityBooster;
}  // namespace Engine

class BoosterStoreManager;
class GemBar;
class LevelStoreManager;
class MainMenu;
class ShopBoosterButton;
class StoreManager;

/// The main menu's battle tab: the next level with its cost, the boosters for sale, and the ways to the gifts. After
/// `HideButtonPlay` it is the booster shop of a battle.
class DialogBooster final : public Dialog<DialogBooster> {
public:
    /// Shows a notice, and runs its argument when the player has read it.
    using NoticeCallback = rt::Callback<void(rt::Action)>;

    // The main menu lends its tabs to the panel; in a battle these are empty.
    rt::Ref<rt::ui::Label> upgradeText;
    rt::Ref<rt::ui::Label> shopText;
    rt::Ref<rt::ui::Label> battleText;
    rt::Ref<rt::ui::Box> buttonUpgrade;
    rt::Ref<rt::ui::Box> bottomButtons;

    rt::Ref<rt::ui::Label> levelText;
    rt::Ref<rt::ui::Button> buttonPlay;
    /// The column of round buttons at the left edge.
    rt::Ref<rt::ui::Stack> leftShortcuts;

    NoticeCallback OnNotEnoughGemsCallback;
    NoticeCallback OnNotEnoughCoinsCallback;
    rt::Action OnGoToPlayCallback;
    rt::Action OnGoToUpgradeCallback;
    rt::Action OnGoToHourlyGiftCallback;
    rt::Action OnGoToSubscriptionGiftCallback;
    rt::Action OnGoToStarterPackCallback;

    DialogBooster();
    ~DialogBooster() override;

    /// The scene's panel, also while another tab is in front; null if there is none.
    static DialogBooster* FindInScene();
    /// Gives boosters through the scene's panel, or directly when a reward has outlived it.
    static void Grant(BoosterType type, int count);

    std::string GetScreen() const override { return "dialog_booster"; }
    std::string GetCategory() const override { return "dialog_shop_booster"; }

    void Init();
    /// Turns the panel into a battle's shop: its own currency bar over a dimmed screen, and no way out of the match.
    void HideButtonPlay();
    void SetBackButtonVisible(bool visible);
    void OnAddBooster(BoosterType type, int count);
    /// The bar that is in view with the panel: the main menu's, or in a battle its own.
    GemBar& GetGemBar() const;
    void UpdateUpgradeReminder();
    static rt::LocalText GetDescription(const Engine::EntityBooster& booster);

    void SetOnNotEnoughGems(NoticeCallback callback) { OnNotEnoughGemsCallback = std::move(callback); }
    void SetOnNotEnoughCoins(NoticeCallback callback) { OnNotEnoughCoinsCallback = std::move(callback); }
    void SetOnGoToPlay(rt::Action callback) { OnGoToPlayCallback = std::move(callback); }
    void SetOnGoToUpgrade(rt::Action callback) { OnGoToUpgradeCallback = std::move(callback); }
    void SetOnGoToHourlyGift(rt::Action callback) { OnGoToHourlyGiftCallback = std::move(callback); }
    void SetOnGoToSubScriptionGift(rt::Action callback) { OnGoToSubscriptionGiftCallback = std::move(callback); }
    void SetOnGoStarterPack(rt::Action callback) { OnGoToStarterPackCallback = std::move(callback); }

    void OnPlayButtonClicked();
    void OnBoosterClicked(BoosterType type, rt::Picture icon);
    void OnHideBoosterPopup();
    void OnBuyBoosterClicked();
    void OnSettingsButtonClicked();
    void OnHourlyGiftButtonClicked();
    void OnSubscriptionGiftButtonClicked();
    void OnStartPackButtonClicked();
    void OnGemsButtonClicked();
    void OnCoinButtonClicked();
    void OnBackButtonClicked();
    void OnLangueChanged();

    // For developers: no shipped screen has these buttons.
    void OnPrevLevelClicked() { ChangeLevel(-1); }
    void OnNextLevelClicked() { ChangeLevel(+1); }
    void OnGiveGemsClicked();
    void OnGiveCoinsClicked();

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // In DialogBoosterLayout.cpp.
    void Build() override;
    void BuildTopMenu();
    void BuildBoard();
    void BuildPopup(rt::ui::Stack& frame);
    void BuildShortcuts();

    void UpdateLabels();
    void UpdatePopupTexts();
    void TrackPurchase(int price) const;
    void ChangeLevel(int step);

    rt::Ref<GemBar> gemBar;
    rt::Ref<rt::ui::Label> playCostText;
    rt::Ref<rt::ui::Label> hourlyGiftText;
    rt::Ref<rt::ui::Image> hourlyGiftNotify;
    rt::Ref<rt::ui::Label> specialOfferText;
    rt::Ref<rt::ui::Label> subscriptionText;
    /// In the order of `BoosterType`.
    std::vector<rt::Ref<ShopBoosterButton>> boosters;

    rt::Ref<rt::ui::Label> boosterTitle;
    rt::Ref<rt::ui::Image> boosterIcon;
    rt::Ref<rt::ui::Label> boosterDescription;
    rt::Ref<rt::ui::Label> boosterPrice;
    rt::Ref<rt::ui::Box> boosterPopup;

    rt::Ref<rt::ui::Box> m_BackButton;
    rt::Ref<rt::ui::Box> m_Settings;
    rt::Ref<rt::ui::Box> dimBackground;
    rt::Ref<rt::ui::Box> topMenu;
    rt::Ref<rt::ui::Box> buttonGemeFree;
    rt::Ref<rt::ui::Box> buttonHourlyGift;
    rt::Ref<rt::ui::Box> buttonSubscriptionGift;
    rt::Ref<rt::ui::Box> buttonOffer;

    BoosterType boosterChoice = BoosterType::kMinerHarder;
    std::unique_ptr<Engine::IBoosterManager> boosterManager;
    rt::Ref<StoreManager> storeManager;
    rt::Ref<BoosterStoreManager> boosterStoreManager;
    rt::Ref<LevelStoreManager> levelStoreManager;
    rt::Ref<MainMenu> _mainMenu;
    std::vector<int> _idLoopSound;
};

}  // namespace Tolvane
