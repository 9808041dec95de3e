/*
 * Runs the upgrade screen, where coins buy levels for the skills of each unit. Init fetches the
 * services, wires the currency bar and the cards, and chooses the statue's first skill, so that a
 * choice exists before anything can be bought. OnSkillClicked stores the choice and redraws the
 * details from it. OnUpgradeButtonClicked checks the coins, the highest level and the queue, then
 * takes the price and hands the skill to UpgradeControl. The level itself rises later, in
 * OnUpgradeCompleted, which stores it and then brings the card, the details and the dots up to
 * date.
 */
#include "menus/upgrade/DialogUpgrade.hpp"

#include <algorithm>

#include "analytics/events/AnalyticsController.hpp"
#include "analytics/events/ConvertTotName.hpp"
#include "analytics/tracking/Module.hpp"
#include "dialogs/DialogCustom.hpp"
#include "dialogs/spotlight/Tutorial.hpp"
#include "engine/strategy/skill/DefaultSkillManager.hpp"
#include "foundation/audio/AudioManager.hpp"
#include "foundation/player/LevelStoreManager.hpp"
#include "foundation/player/Record.hpp"
#include "foundation/player/StoreManager.hpp"
#include "foundation/player/UpgradeManager.hpp"
#include "foundation/screen/TolvaneUI.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "menus/currency/GemBar.hpp"
#include "menus/empire/DialogEmpire.hpp"
#include "menus/main/MainMenu.hpp"
#include "menus/main/MenuClick.hpp"
#include "menus/shop/CoinShopFreeUpgrade.hpp"
#include "menus/shop/ShopPair.hpp"
#include "menus/upgrade/ButtonSkill.hpp"
#include "menus/upgrade/EntityUpgrade.hpp"
#include "menus/upgrade/UpgradeControl.hpp"
#include "monetisation/reminders/NotificationManager.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/scene/Scenes.hpp"
#include "runtime/text/EnumNames.hpp"
#include "runtime/text/Locale.hpp"
#include "runtime/ui/Interface.hpp"
#include "runtime/ui/Ui.hpp"

namespace Tolvane {
namespace {

/// Each level of a training skill takes this many seconds off a unit's training.
constexpr float kTrainingSecondsPerLevel = 0.1f;
/// The counts of presses on the buy button that are worth a conversion.
constexpr int kTapConversions[] = {10, 20};
/// The back button's slide hides the cards once the screen has nearly faded.
constexpr float kAlphaThatHidesCards = 0.9f;

const AnalyticsController& Analytics() { return AnalyticsController::GetInstance(); }

void TrackUpgradeClick(std::string_view buttonName) {
    Analytics().TrackEventClick(Track::Category::DIALOG_UPGRADE, buttonName);
}

/// A message of the tour, which waits for its "Yes".
rt::Task<> SayInTour(UI::Tutorial& tour, std::string text) {
    // The closures hold copies of this source, and completing a copy completes the task awaited
    // below. That happens when the box has finished hiding, not at the tap, so the next step of
    // the tour never starts under a closing box.
    const rt::TaskSource<> done;
    DialogCustom& box = DialogCustom::Create();
    const auto onYes = [&box, done] { box.OnDidHide([done] { done.SetResult(); }).Hide(true); };
    box.Initialize(std::move(text), {{"Yes", rt::Action(box, onYes)}});
    box.Show(tour.GetCanvas(), true);
    co_await done.GetTask();
}

// The steps run strictly one after another. The names waited for have to agree with the marks on
// the buttons, such as the "Skill" that ButtonSkill::AddTo gives its cells.
rt::Task<> RunGuidedTour(UI::Tutorial& tour) {
    co_await SayInTour(tour,
                       "Choose a skill from among the units you want to upgrade them to become even more powerful!");
    co_await tour.WaitButtonClicked("Skill");
    co_await tour.WaitButtonClicked("Buy");
    co_await SayInTour(
        tour,
        "If the waiting time for upgrading your units skills is too long, please Skip Time to complete them more");
    co_await tour.WaitButtonClicked("Skip");
}

}  // namespace

DialogUpgrade::DialogUpgrade() = default;
DialogUpgrade::~DialogUpgrade() = default;

// The price rises by kPriceStep for each level already reached: if the step were 100 and the
// skill's base price 200, level 3 would cost 3 * 100 + 200 = 500 to raise. A unit missing from the
// table, or an index beyond its skills, throws std::out_of_range.
int DialogUpgrade::GetUpgradeCost(const Engine::ISkillManager& skillManager, const UpgradeManager& upgradeManager,
                                  EntityType entityType, int index) {
    const int level = upgradeManager.GetSkillLevels(entityType).at(static_cast<std::size_t>(index));
    const Engine::EntitySkill* tree = skillManager.GetEntitySkill(entityType);
    if (!tree) throw std::out_of_range(rt::Format("The skill table has no {0}", rt::EnumName(entityType)));
    return level * kPriceStep + tree->Skills.at(static_cast<std::size_t>(index)).Price;
}

int DialogUpgrade::GetUpgradeCost() const {
    return GetUpgradeCost(*skillManager, *upgradeManager, entityChoice, skillChoice);
}

// Gives a reference to the member itself and not a copy, because OnWake tells the two card sets
// apart by address.
const std::vector<rt::Ref<EntityUpgrade>>& DialogUpgrade::Entities() const {
    return Record::GetSelectedEmpire() == "roman" ? m_RomanEntities : m_Entities;
}

void DialogUpgrade::OnWake() {
    Dialog::OnWake();
    m_EntityLayout->SetVisible(Record::IsBaseEmpire());
    m_RomanEntityLayout->SetVisible(&Entities() == &m_RomanEntities);
}

void DialogUpgrade::OnEnable() {
    // The main menu's own bar stands in for the screen's while the screen is one of its tabs.
    const MainMenu* menu = rt::FindInScenes<MainMenu>();
    gemBar->GetNode().GetParent()->SetActive(!menu);
    // The free coins work with whichever bar is visible, so this is settled again each time the
    // screen is enabled.
    freeCoins_->gemBar = menu ? menu->gemBar : gemBar;
}

void DialogUpgrade::OnUpdate() {
    constexpr float kSideGap = 4;
    // Leaves 4 units free on each side until the largest width is reached: a canvas of 500 allows
    // 500 - 2 * 4 = 492 if the board may be that wide. Doing this at every update lets the frame
    // follow a canvas that changes size.
    frame_->size.x = std::min(kLargestBoard.x, rt::ui::GetCanvasSize().x - 2 * kSideGap);
    FitAction();
}

void DialogUpgrade::OnStart() { Init(); }

void DialogUpgrade::OnDestroy() {
    Dialog::OnDestroy();
    // Undoes the registration that Init makes under the same key, so that the bar does not keep an
    // entry for a destroyed screen.
    gemBar->RemoveOnGemsCoinsChanged(StoreDialog::kDialogUpgrade);
}

void DialogUpgrade::Init() {
    // The managers come first, as the cards, the dots and the first choice below all read from
    // them.
    skillManager = std::make_unique<Engine::DefaultSkillManager>();
    upgradeManager = ServiceLocator::Resolve<UpgradeManager>();
    storeManager = ServiceLocator::Resolve<StoreManager>();
    levelStoreManager = ServiceLocator::Resolve<LevelStoreManager>();

    gemBar->ShowWallet();
    gemBar->SetOnCoinsClicked({*this, &DialogUpgrade::OnCoinButtonClicked});
    gemBar->SetOnGemsClicked({*this, &DialogUpgrade::OnGemsButtonClicked});
    gemBar->SetOnGemsCoinsChanged(StoreDialog::kDialogUpgrade);
    // What can be afforded changes with the coins, so the dots are worked out again at each
    // change.
    gemBar->SetOnCoinsChanged({*this, &DialogUpgrade::UpdateAllRedDot});

    creatorConfig = Engine::CreatorConfig::Load();
    levelText->SetKey("level", levelStoreManager->GetLastLevel());
    playCostText->SetText(rt::Readable("{0}", levelStoreManager->GetLevelCost()));

    const std::vector<rt::Ref<EntityUpgrade>>& cards = Entities();
    for (const auto& card : cards) {
        card->title->SetKey(GetEntityNameKey(card->GetEntityType()));
        card->SetOnSkillClicked({*this, &DialogUpgrade::OnSkillClicked});
    }
    const auto& unlocks = levelStoreManager->GetLevelsUnlock();
    // The first card has no unlock level, so the lists are shifted by one: unlocks[0] belongs to
    // cards[1]. The loop stops at the end of the shorter list; 5 unlock levels and 4 cards visit
    // cards[1] to cards[3].
    for (std::size_t index = 0; index < unlocks.size() && index + 1 < cards.size(); ++index) {
        EntityUpgrade& card = *cards[index + 1];
        card.GetNode().SetActive(true);
        // Reaching the level is enough: with an unlock level of 5, a last level of 4 leaves the
        // card locked and 5 opens it.
        if (levelStoreManager->GetLastLevel() < unlocks[index]) card.UpdateLockInfo(unlocks[index]);
    }

    // Has to follow the loop above, since locked cards are passed over when the dots are set.
    UpdateAllRedDot();
    // Fills the choice and the details before the first tap. No picture is passed, so
    // OnSkillClicked takes the one on the skill's own button.
    OnSkillClicked(EntityType::kStatue, 0, {});
    upgradeControl->StartTicking();
}

// Init asks for a key for every card in the set, so a unit that gets a card needs a case here too,
// or the exception ends Init halfway.
std::string DialogUpgrade::GetEntityNameKey(EntityType type) {
    switch (type) {
        case EntityType::kStatue:
            return "statue";
        case EntityType::kMiner:
            return "miner";
        case EntityType::kSword:
            return "sword";
        case EntityType::kArcher:
            return "archer";
        case EntityType::kSpear:
            return "spear";
        case EntityType::kWizard:
            return "wizard";
        case EntityType::kGiant:
            return "giant";
        case EntityType::kCatapult:
            return "catapult";
        default:
            break;
    }
    throw std::out_of_range(rt::Format("No unit name for {0}", rt::EnumName(type)));
}

// Yields a real skill or throws std::out_of_range, for a missing unit as well as a bad index, so
// callers need no check of their own.
const Engine::Skill& DialogUpgrade::GetSkill(EntityType type, int index) const {
    const Engine::EntitySkill* tree = skillManager->GetEntitySkill(type);
    if (!tree) throw std::out_of_range(rt::Format("The skill table has no {0}", rt::EnumName(type)));
    return tree->Skills.at(static_cast<std::size_t>(index));
}

int DialogUpgrade::GetCurrentLevel(EntityType type, int skillIndex) const {
    // An index outside the array counts as level 0, where GetSkill would throw. The test also
    // protects the unchecked access below.
    if (skillIndex < 0 || skillIndex >= static_cast<int>(UpgradeManager::SkillLevels{}.size())) return 0;
    return upgradeManager->GetSkillLevels(type)[static_cast<std::size_t>(skillIndex)];
}

float DialogUpgrade::GetTrainingTime(EntityType type, int index) const {
    const Engine::IEntityCreator* creator = creatorConfig.GetEntityCreator(type);
    const float seconds = creator ? creator->Time : 0;
    // A unit that trains for 5 seconds, with the skill at level 10, takes 5 - 0.1 * 10 = 4
    // seconds.
    return seconds - kTrainingSecondsPerLevel * static_cast<float>(GetCurrentLevel(type, index));
}

// Searches only the selected empire's cards and gives nullptr when none is for this unit, so
// callers have to test the result.
EntityUpgrade* DialogUpgrade::GetEntity(EntityType type) const {
    for (const auto& card : Entities()) {
        if (card->GetEntityType() == type) return card.Get();
    }
    return nullptr;
}

std::string DialogUpgrade::GetUpgradeName() const {
    return ConvertTotName::ConvertToUpgradeName(entityChoice, skillChoice);
}

void DialogUpgrade::OnSkillClicked(EntityType entityType, int index, rt::Picture icon) {
    TrackUpgradeClick(ConvertTotName::ConvertToUpgradeName(entityType, index) + " Button");
    // Cleared on all cards, because the skill chosen before may belong to another unit.
    for (const auto& card : Entities()) card->ClearAllHighlight();
    EntityUpgrade* card = GetEntity(entityType);
    if (card) card->SetHighlightOn(index);
    // Both fields must be set before the price is shown further down, since GetUpgradeCost()
    // without arguments reads them.
    entityChoice = entityType;
    skillChoice = index;

    const Engine::Skill& skill = GetSkill(entityType, index);
    skillTitle->SetKey(skill.Name);
    skillDescription->SetText(GetDescription(entityType, index));
    skillDescriptionBonus->SetText(GetBonus(entityType, index));
    skillPriceText->SetText(rt::Readable("{0}", GetUpgradeCost()));

    const int level = GetCurrentLevel(entityType, index);
    skillLevelText->SetText(rt::Readable("Level {0}", level));
    // With a Max of 10, level 9 can still be bought, while level 10 shows the skill as complete.
    UpdateButtonUpgrade(level < skill.Max);

    // Chosen by the screen rather than by a tap, the skill still shows its own picture.
    if (!icon && card) {
        for (const auto& button : card->buttons) {
            if (button->GetIndex() == index) icon = button->icon->picture;
        }
    }
    if (icon) skillIcon->picture = icon;
    upgradeControl->OnSkillClick(entityType, index);
}

// False stands for a skill at its highest level: the button stops responding, and SkillMax takes
// the place of the price and the bonus.
void DialogUpgrade::UpdateButtonUpgrade(bool value) {
    upgradeButton->interactable = value;
    SkillPrice->SetVisible(value);
    skillDescriptionBonus->GetNode().GetParent()->SetActive(value);  // With its heading.
    SkillMax->SetVisible(!value);
}

void DialogUpgrade::UpdateAllRedDot() {
    for (const auto& card : Entities()) {
        if (!card->GetIsLock()) card->UpdateAllRedDot(*skillManager, *upgradeManager);
    }
}

void DialogUpgrade::OnUpgradeButtonClicked() {
    TrackMenuClick("Buy Upgrade Button");
    // Presses are counted before any check, so those that buy nothing count as well. The count
    // grows by one each time, so the test for equality below reports 10 and 20 once each and not
    // every press after them.
    const int count = Module::User().GetUpgradeCount() + 1;
    Module::User().SetUpgradeCount(count);
    rt::log::Info("[DialogUpgrade] {}", count);
    for (const int conversion : kTapConversions) {
        if (count == conversion) Module::Tracking().TrackConversionTapUpgrade(count);
    }

    // Read once, so that the price checked, the price reported and the price taken are the same.
    const int cost = GetUpgradeCost();
    // Exactly the price is enough: 300 coins buy a level that costs 300.
    if (storeManager->GetCoins() < cost) {
        Analytics().TrackEventNotEnoughCoins(Track::Category::DIALOG_UPGRADE, GetUpgradeName());
        PlaySound(Audio::kTap);
        OnNotEnoughCallback({*this, &DialogUpgrade::OnCoinButtonClicked});
        return;
    }
    // Coins go only for a level that the queue takes: below the highest, and not on its way already.
    const bool canRise = GetCurrentLevel(entityChoice, skillChoice) < GetSkill(entityChoice, skillChoice).Max;
    if (!canRise || !upgradeControl->CanAccept(entityChoice, skillChoice)) {
        PlaySound(Audio::kBuyWrong);
        return;
    }
    Analytics().TrackEventCoinBuyUpgrade(Track::Category::DIALOG_UPGRADE, GetUpgradeName(), cost, 1);
    PlaySound(Audio::kBuySkill);
    // Every refusal has returned by now, so the coins are taken only when the skill is handed to
    // the queue on the next line.
    storeManager->AddCoins(-cost);
    upgradeControl->OnUpgradeButtonClick(entityChoice, skillChoice);
}

void DialogUpgrade::OnUpgradeCompleted(EntityType entityType, int skillIndex) {
    // Stored first, because the card's level and skin, the next price and the dots below are all
    // read back from the manager.
    upgradeManager->UpgradeSkill(entityType, skillIndex);
    if (EntityUpgrade* card = GetEntity(entityType)) {
        card->SetSkill(skillIndex, GetCurrentLevel(entityType, skillIndex));
        card->SetSkin(upgradeManager->GetTotalSkill(entityType));
    }
    // Ends the upgrading state before the dots are refreshed further down, as a skill cell keeps
    // its dot hidden while that state lasts.
    ShowUpgradingSkill(entityType, skillIndex, {}, false);
    NotificationManager::RemoveNotification(UpgradeControl::ReminderId(entityType, skillIndex));
    // The details are redrawn only when they show the finished skill; otherwise the player's
    // choice would jump to another one.
    if (entityType == entityChoice && skillIndex == skillChoice) OnSkillClicked(entityType, skillIndex, {});
    UpdateAllRedDot();
    Module::Tracking().TrackUpgradeCharacter();
}

void DialogUpgrade::ShowUpgradingSkill(EntityType entityType, int skillIndex, rt::TimeSpan timeSpan, bool isShow) {
    EntityUpgrade* card = GetEntity(entityType);
    if (!card) return;
    // Comes before the countdown, which runs in a skill cell only while the cell is marked as
    // upgrading.
    card->ShowUpgrading(skillIndex, isShow);
    card->StartCountDown(skillIndex, timeSpan);
}

void DialogUpgrade::OnPlayButtonClicked() {
    TrackUpgradeClick("Play Button");
    PlaySound(Audio::kTap);
    // Only compares the coins with the cost of the level. Nothing is taken here; the start is left
    // to OnGoToPlayCallback.
    if (storeManager->GetCoins() < levelStoreManager->GetLevelCost()) {
        Analytics().TrackEventNotEnoughCoins(Track::Category::DIALOG_UPGRADE, "Play Game");
        OnNotEnoughCallback({*this, &DialogUpgrade::OnCoinButtonClicked});
        return;
    }
    Analytics().TrackEventPlay(Track::Result::Play::PLAY_START, "", "", 0);
    OnGoToPlayCallback();
}

void DialogUpgrade::OnGemsButtonClicked() {
    TrackUpgradeClick("Gems Button");
    PlaySound(Audio::kTap);
    // This handler and OnCoinButtonClicked pass each other on, so the player can go back and forth
    // between the shops, each opened over this screen.
    ShowGemShop(*this, {*this, &DialogUpgrade::OnCoinButtonClicked});
}

void DialogUpgrade::OnCoinButtonClicked() {
    TrackUpgradeClick("Coins Button");
    PlaySound(Audio::kTap);
    ShowCoinShop(*this, {*this, &DialogUpgrade::OnGemsButtonClicked});
}

void DialogUpgrade::OnEmpireButtonClicked() {
    PlaySound(Audio::kTap);
    // The empire dialog may change the card set, so a new screen takes this one's place when it closes.
    const rt::Ref<rt::ui::Canvas> canvas = GetCanvas();
    // Runs after this screen has gone, so it captures copies of the canvas and of both callbacks
    // rather than the screen itself. The new screen needs the callbacks to start a game or report
    // a lack of coins.
    const auto rebuild = [canvas, play = OnGoToPlayCallback, notEnough = OnNotEnoughCallback] {
        if (!canvas) return;
        DialogUpgrade& screen = Create();
        screen.OnGoToPlayCallback = play;
        screen.OnNotEnoughCallback = notEnough;
        // A menu that holds this canvas takes the new screen in as its own; anywhere else the
        // screen is simply shown on the canvas.
        if (MainMenu* menu = rt::FindInScenes<MainMenu>(); menu && menu->canvasDialog == canvas) {
            menu->AdoptUpgradeDialog(screen);
        } else {
            screen.Show(*canvas, false);
        }
    };
    // Sets up a chain before Hide starts it: hiding this screen opens the empire dialog, and
    // hiding that one runs rebuild. The actions are bound to canvases, since this screen does not
    // last until the end of the chain.
    OnWillHide(rt::Action(*canvas, [rebuild] {
        DialogEmpire& empire = DialogEmpire::Create();
        empire.OnWillHide(rt::Action(TolvaneUI::GetCanvas(), rebuild));
        empire.Show(TolvaneUI::GetCanvas(), false);
    }));
    Hide(true);
}

void DialogUpgrade::OnBackButtonClicked() {
    TrackUpgradeClick("Back Button");
    PlaySound(Audio::kTap);
    // Started before Hide, so the routine is already watching the alpha when the fade begins.
    HideCardsWhenFaded();
    Hide(true);
}

rt::Routine DialogUpgrade::HideCardsWhenFaded() {
    while (canvasGroup->alpha > kAlphaThatHidesCards) co_await rt::NextFrame();
    m_EntityLayout->SetVisible(false);
}

void DialogUpgrade::HideButtonPlay() { buttonPlay->SetVisible(false); }

void DialogUpgrade::PlayGuidedTour() {
    UI::Tutorial& runner = UI::Tutorial::Create();
    GetNode().ForEachInTree(rt::Search::All, [&runner](const rt::Node& node) {
        if (auto* button = node.Find<TutorialButton>()) runner.TutorialButtons.emplace_back(*button);
    });
    // Added by hand to the buttons found in the tree. The list has to be complete before Play, as
    // the tour waits for its buttons by name.
    runner.TutorialButtons.emplace_back(m_SkipButton);
    runner.Play(RunGuidedTour(runner));
}

}  // namespace Tolvane
