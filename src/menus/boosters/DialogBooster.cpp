/*
 * Runs the booster panel: shows the next level and its cost, sells boosters for gems, and passes
 * other requests on through callbacks that its owner sets. `Init` fetches the stores and fills the
 * cells, and the click handlers rely on it having run. A click on a cell sets `boosterChoice`,
 * which the popup, the purchase and its tracking all read. Counts are written to the booster store
 * first and then shown in the cell. `HideButtonPlay` switches the same panel to its use inside a
 * battle.
 */
#include "menus/boosters/DialogBooster.hpp"

#include "analytics/tracking/Module.hpp"
#include "engine/strategy/booster/DefaultBoosterManager.hpp"
#include "foundation/player/BoosterStoreManager.hpp"
#include "foundation/player/LevelStoreManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "menus/boosters/ShopBoosterButton.hpp"
#include "menus/currency/GemBar.hpp"
#include "menus/main/MainMenu.hpp"
#include "menus/main/MenuClick.hpp"
#include "menus/settings/DialogLangue.hpp"
#include "menus/settings/DialogSettings.hpp"
#include "menus/shop/ShopPair.hpp"
#include "menus/upgrade/UpgradeButton.hpp"
#include "runtime/scene/Scenes.hpp"
#include "runtime/text/Locale.hpp"
#include "runtime/ui/Ui.hpp"

namespace Tolvane {
namespace {

// Added per click by both developer buttons, once as gems and once as coins.
constexpr int kDeveloperGift = 5000;

const AnalyticsController& Analytics() { return AnalyticsController::GetInstance(); }

/// Answers how many the player has then.
int AddOwned(BoosterType type, int count) {
    // The store adds one booster per call, hence the loop. A count of zero or less adds nothing
    // and just reads the current number.
    auto& owned = ServiceLocator::Resolve<BoosterStoreManager>();
    for (int added = 0; added < count; ++added) owned.AddBooster(type);
    return owned.GetBoosterValue(type);
}

}  // namespace

DialogBooster::DialogBooster() = default;
DialogBooster::~DialogBooster() = default;

DialogBooster* DialogBooster::FindInScene() { return rt::SceneRoot().FindInTree<DialogBooster>(rt::Search::All); }

// Going through the panel also refreshes the number on its cell; without a panel only the stored
// count changes.
void DialogBooster::Grant(BoosterType type, int count) {
    if (DialogBooster* panel = FindInScene()) {
        panel->OnAddBooster(type, count);
    } else {
        AddOwned(type, count);
    }
}

void DialogBooster::OnEnable() {
    // The channel is remembered, because `OnDisable` needs it to stop this very loop.
    _idLoopSound.push_back(ServiceLocator::Resolve<AudioManager>().PlayLoopSound(Audio::kMarketAmbient));
}

void DialogBooster::OnStart() {
    Init();
    _mainMenu = rt::FindInScenes<MainMenu>();
    DialogLangue::EventLangueChanged().Add(*this, &DialogBooster::OnLangueChanged);
    Module::Tracking().TrackConversion(Track::Conversion::DialogBooster);
}

void DialogBooster::OnDisable() {
    // Looked up with `Find` and tested, so that a panel that is disabled when the audio service is
    // already gone just skips this step.
    if (auto* audio = ServiceLocator::Find<AudioManager>()) {
        for (const int channel : _idLoopSound) audio->StopLoopSound(channel);
    }
    // Emptied so that the next disable stops only the loops begun since.
    _idLoopSound.clear();
}

void DialogBooster::OnDestroy() {
    Dialog::OnDestroy();
    // Undoes the registration that `HideButtonPlay` makes under the same key.
    gemBar->RemoveOnGemsCoinsChanged(StoreDialog::kDialogBooster);
}

void DialogBooster::Init() {
    boosterManager = std::make_unique<Engine::DefaultBoosterManager>();
    storeManager = ServiceLocator::Resolve<StoreManager>();
    boosterStoreManager = ServiceLocator::Resolve<BoosterStoreManager>();
    levelStoreManager = ServiceLocator::Resolve<LevelStoreManager>();

    // Has to follow the lookups above, since the labels read the level and its cost from
    // `levelStoreManager`.
    UpdateLabels();
    for (const auto& cell : boosters) {
        cell->SetOnClicked({*this, &DialogBooster::OnBoosterClicked});
        // The count comes from the player's store, the price from the booster definitions.
        cell->SetValue(boosterStoreManager->GetBoosterValue(cell->GetType()));
        cell->SetCost(boosterManager->GetBooster(cell->GetType()).Price);
    }
}

void DialogBooster::UpdateLabels() {
    // Tests only `bottomButtons`, so the main menu must lend the three tab labels together with
    // it.
    if (bottomButtons) {
        upgradeText->SetKey("upgrade");
        shopText->SetKey("shop");
        battleText->SetKey("battle");
    }
    levelText->SetKey("level", levelStoreManager->GetLastLevel());
    playCostText->SetText(rt::Readable("{0}", levelStoreManager->GetLevelCost()));
    hourlyGiftText->SetKey("hourly_gift");
}

// Reads `boosterChoice`, which has a default, so a language change before the first click on a
// cell still finds a booster.
void DialogBooster::UpdatePopupTexts() {
    const Engine::EntityBooster& booster = boosterManager->GetBooster(boosterChoice);
    boosterTitle->SetKey(booster.Name);
    boosterDescription->SetText(GetDescription(booster));
}

void DialogBooster::OnLangueChanged() {
    UpdateLabels();
    specialOfferText->SetKey("special_offer");
    subscriptionText->SetKey("hourly_gift");
    UpdatePopupTexts();
}

// Fills the placeholders of a booster's text from its effects. Where amount and time sit depends
// on the type: `kSwordRage` takes both from the first effect, `kSpearMadness` the amount from the
// first and the time from the second. `at` throws if a definition has too few effects. A new type
// needs its own case here.
rt::LocalText DialogBooster::GetDescription(const Engine::EntityBooster& booster) {
    const auto& effects = booster.Elements;
    switch (booster.Type) {
        case BoosterType::kMinerHarder:
        case BoosterType::kHealer:
            return rt::Localize(booster.Description, effects.at(0).TimeEffect);
        case BoosterType::kSwordRage:
        case BoosterType::kRainArrow:
        case BoosterType::kTraining:
            return rt::Localize(booster.Description, effects.at(0).Amount, effects.at(0).TimeEffect);
        case BoosterType::kSpearMadness:
        case BoosterType::kStatueTurret:
            return rt::Localize(booster.Description, effects.at(0).Amount, effects.at(1).TimeEffect);
        case BoosterType::kGoldenSpear:
        case BoosterType::kGriffon:
            return rt::Localize(booster.Description);
        case BoosterType::kAmbush:
            return rt::Localize(booster.Description, effects.at(0).Amount);
    }
    // Reached only by a type without a case, which gets an empty text.
    return {};
}

void DialogBooster::HideButtonPlay() {
    gemBar->ShowWallet();
    // From here on the panel's own bar follows changes of gems and coins; `OnDestroy` ends that.
    gemBar->SetOnGemsCoinsChanged(StoreDialog::kDialogBooster);
    dimBackground->SetVisible(true);
    topMenu->SetVisible(true);
    buttonPlay->SetVisible(false);
    for (const auto& button : {buttonUpgrade, buttonGemeFree, buttonHourlyGift, buttonSubscriptionGift, buttonOffer}) {
        // Some of these can be empty, such as `buttonUpgrade`, which the main menu lends.
        if (button) button->SetVisible(false);
    }
}

void DialogBooster::SetBackButtonVisible(bool visible) { m_BackButton->SetVisible(visible); }

void DialogBooster::OnAddBooster(BoosterType type, int count) {
    // Goes through the service locator instead of `boosterStoreManager`, so a grant also works on
    // a panel whose `Init` has not run yet.
    const int owned = AddOwned(type, count);
    // The enum value is the index, so `boosters` must keep the order of `BoosterType`.
    boosters.at(static_cast<std::size_t>(type))->SetValue(owned);
}

GemBar& DialogBooster::GetGemBar() const {
    // A panel that has been behind another tab from the first frame on has not started yet.
    const MainMenu* menu = _mainMenu ? _mainMenu.Get() : rt::FindInScenes<MainMenu>();
    return menu ? *menu->gemBar : *gemBar;
}

void DialogBooster::UpdateUpgradeReminder() {
    // In a battle there is no upgrade button, and a hidden one needs no reminder.
    if (!buttonUpgrade || !buttonUpgrade->IsVisible()) return;
    if (auto* reminder = buttonUpgrade->GetNode().Find<UpgradeButton>()) reminder->UpdateReminder();
}

void DialogBooster::OnPlayButtonClicked() {
    // Switched off first, so that a second tap cannot start the level twice. Only the branch for
    // too few coins switches it on again.
    buttonPlay->interactable = false;
    AcknowledgeMenuClick("Play Button");

    const int cost = levelStoreManager->GetLevelCost();
    // Having exactly the cost is enough: with 100 coins, a level for 100 starts and one for 101
    // does not.
    if (storeManager->GetCoins() < cost) {
        Analytics().TrackEventNotEnoughCoins(GetCategory(), "Play Game");
        // Once the notice has been read, the player is led on to the coin shop.
        OnNotEnoughCoinsCallback({*this, &DialogBooster::OnCoinButtonClicked});
        buttonPlay->interactable = true;
        return;
    }
    // The cost is only reported here; this method does not change the coin balance.
    Analytics().TrackEventSoftCurrency(GetCategory(), AnalyticsController::NewId(), Track::sinktype::COIN,
                                       Track::sourcetype::PLAY, cost, Track::Result::iap::Reason::PlayBySoftCurrency);
    Analytics().TrackEventPlay(Track::Result::Play::PLAY_START, "", "", 0);
    OnGoToPlayCallback();
}

void DialogBooster::OnBoosterClicked(BoosterType type, rt::Picture icon) {
    TrackMenuClick(ConvertTotName::ConvertToBoosterName(type) + " Button");
    boosterChoice = type;
    // Every cell is visited, so the highlight of the previous choice goes out as the new one
    // lights up.
    for (const auto& cell : boosters) cell->Highlight(cell->GetType() == type);

    UpdatePopupTexts();
    boosterPrice->SetText(rt::Readable("{0:N0}", boosterManager->GetBooster(type).Price));
    // Without an icon the popup keeps the picture it had.
    if (icon) boosterIcon->picture = icon;
    boosterPopup->SetVisible(true);
}

void DialogBooster::OnHideBoosterPopup() { boosterPopup->SetVisible(false); }

void DialogBooster::OnBuyBoosterClicked() {
    TrackMenuClick("Buy Booster Button");
    const int price = boosterManager->GetBooster(boosterChoice).Price;
    // With 50 gems and a price of 30 the check passes, 30 gems are taken and one booster is added.
    // With 20 gems the method ends here with the notice, and nothing is taken.
    if (storeManager->GetGems() < price) {
        Analytics().TrackEventNotEnoughGems(GetCategory(), ConvertTotName::ConvertToBoosterName(boosterChoice));
        Module::Tracking().TrackBuyBoosterFail();
        PlaySound(Audio::kTap);
        OnNotEnoughGemsCallback({*this, &DialogBooster::OnGemsButtonClicked});
        return;
    }
    TrackPurchase(price);
    PlaySound(Audio::kBuyBooster);
    // Spending is adding a negative amount.
    storeManager->AddGems(-price);
    OnAddBooster(boosterChoice, 1);
}

// Uses the current `boosterChoice`, so it must be called before the choice can change. The fixed 1
// matches the single booster that each purchase adds.
void DialogBooster::TrackPurchase(int price) const {
    const std::string name = ConvertTotName::ConvertToBoosterName(boosterChoice);
    Analytics().TrackEventGemsBuyBooster(GetCategory(), name, price, 1,
                                         Track::Result::iap::Reason::BoosterByHardCurrency);
    Module::Tracking().TrackBoosterBoughtWithGems(name);
}

void DialogBooster::OnSettingsButtonClicked() {
    AcknowledgeMenuClick("Settings Button");
    DialogSettings::Create().Show(*GetCanvas(), false);
}

void DialogBooster::OnHourlyGiftButtonClicked() {
    AcknowledgeMenuClick("Hourly Gift Button");
    OnGoToHourlyGiftCallback();
}

void DialogBooster::OnSubscriptionGiftButtonClicked() {
    AcknowledgeMenuClick("Subscription Gift Button");
    OnGoToSubscriptionGiftCallback();
}

void DialogBooster::OnStartPackButtonClicked() {
    AcknowledgeMenuClick("Starter Pack Button");
    OnGoToStarterPackCallback();
}

void DialogBooster::OnGemsButtonClicked() {
    AcknowledgeMenuClick("Gems Button");
    // Each shop is handed the handler that opens the other one, so the player can get from gems to
    // coins and back.
    ShowGemShop(*this, {*this, &DialogBooster::OnCoinButtonClicked});
}

void DialogBooster::OnCoinButtonClicked() {
    AcknowledgeMenuClick("Coins Button");
    ShowCoinShop(*this, {*this, &DialogBooster::OnGemsButtonClicked});
}

void DialogBooster::OnBackButtonClicked() {
    // Logged under the category of the playing scene, not under `GetCategory` as the panel's
    // purchases are.
    Analytics().TrackEventClick(Track::Category::SCENE_PLAYING, "Back Button");
    PlaySound(Audio::kTap);
    Hide(true);
}

void DialogBooster::ChangeLevel(int step) {
    // The step counts from the last level: from 7, a step of -1 stores 6. The labels are then
    // redrawn, because the cost belongs to the level.
    levelStoreManager->Setlevel(levelStoreManager->GetLastLevel() + step);
    UpdateLabels();
}

// Changes the stored balance only; no label of the panel is touched here.
void DialogBooster::OnGiveGemsClicked() { storeManager->AddGems(kDeveloperGift); }

void DialogBooster::OnGiveCoinsClicked() { storeManager->AddCoins(kDeveloperGift); }

}  // namespace Tolvane
