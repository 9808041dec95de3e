#include <array>

#include "dialogs/kit/Kit.hpp"
#include "dialogs/spotlight/TutorialButton.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/strategy/skill/DefaultSkillManager.hpp"
#include "menus/currency/GemBar.hpp"
#include "menus/shop/CoinShopFreeUpgrade.hpp"
#include "menus/upgrade/DialogUpgrade.hpp"
#include "menus/upgrade/EntityUpgrade.hpp"
#include "menus/upgrade/UpgradeControl.hpp"
#include "runtime/ui/ScrollView.hpp"

namespace Tolvane {
namespace {

using kit::Hue;

constexpr std::array kCardTypes{EntityType::kStatue, EntityType::kMiner,  EntityType::kSword, EntityType::kArcher,
                                EntityType::kSpear,  EntityType::kWizard, EntityType::kGiant};
constexpr float kDetailsWidth = 290;
/// The buy button's place at the foot of the details. The queue's panels stand in a taller place, which the texts above
/// give up while one shows.
constexpr float kActionHeight = 62;
constexpr float kQueuePanelHeight = 120;
constexpr rt::Vec2 kSkipSize{226, 52};

/// A row of cards that scrolls sideways and fills its place.
ui::Stack& AddCardRow(ui::Parent parent, std::string name) {
    ui::Stack& items = kit::List(parent, std::move(name), ui::Axis::Horizontal, 0);
    items.GetNode().GetParent()->Get<ui::ScrollView>().Fill();
    items.At(ui::kLeft);
    return items;
}

}  // namespace

std::span<const EntityType> DialogUpgrade::CardTypes() { return kCardTypes; }

void DialogUpgrade::Build() {
    upgradeControl = GetNode().Add<UpgradeControl>();
    upgradeControl->dialogUpgrade = *this;

    gemBar = GemBar::AddOnPlank(GetNode());
    ui::Stack& board = kit::Board(*this, "Board", {},
                                  {.width = DialogUpgrade::kLargestBoard.x, .height = DialogUpgrade::kLargestBoard.y});
    board.Padded({14, 6, 14, 12}).spacing = 6;
    frame_ = kit::FrameOf(board).At(0, 1);

    BuildHeader(board);
    ui::Stack& body = ui::AddRow(board, "Body", 10).Fill();
    BuildCards(body);
    BuildDetails(body);
}

void DialogUpgrade::BuildHeader(ui::Stack& board) {
    ui::Stack& header = ui::AddRow(board, "Header", 14).FillWidth().Height(56);
    kit::IconButton(header, "Back", kit::Icon("back"), Hue::kBlue, 46)
        .OnClick(*this, &DialogUpgrade::OnBackButtonClicked);
    levelText = kit::Text(header, "Level", {}, kit::kHeading.Sized(26));
    ui::AddArea(header, "Gap").FillWidth();

    freeCoins_ = CoinShopFreeUpgrade::AddTo(header.GetNode(), *this, 44);
    freeCoins_->GetNode().Get<kit::Tile>().At(ui::kTop);  // Its amount hangs below it.
    buttonEmpire = kit::Button(header, "Empire", "upgrade_empire", Hue::kBlue, {150, 46})
                       .WithIcon(kit::Icon("crown"))
                       .OnClick(*this, &DialogUpgrade::OnEmpireButtonClicked);
    kit::TextButton& play = kit::Button(header, "Play", "menu_play", Hue::kGreen, {200, 46});
    play.WithPrice(kit::Icon("coin")).OnClick(*this, &DialogUpgrade::OnPlayButtonClicked);
    buttonPlay = play;
    playCostText = play.price->label;
}

void DialogUpgrade::BuildCards(ui::Stack& row) {
    ui::Area& place = ui::AddArea(row, "Cards").Fill();
    const Engine::DefaultSkillManager skills;
    // Both sets wear the look that the army marches in, whichever empire was chosen.
    const auto addSet = [&](std::string name, auto& cards) -> ui::Box& {
        ui::Stack& items = AddCardRow(place, std::move(name));
        for (const EntityType type : kCardTypes) {
            EntityUpgrade& card = EntityUpgrade::AddTo(items.GetNode(), type, skills, Engine::AllySkinPrefix(type));
            // The level record decides which of the others show.
            if (!cards.empty()) card.GetNode().SetActive(false);
            cards.emplace_back(card);
        }
        return items.GetNode().GetParent()->Get<ui::Box>();
    };
    m_EntityLayout = addSet("Units", m_Entities);
    m_RomanEntityLayout = addSet("RomanUnits", m_RomanEntities);
}

void DialogUpgrade::BuildDetails(ui::Stack& row) {
    ui::Stack& details =
        ui::AddColumn(row, "Details", 3).Backed(kit::Piece("well")).Padded(12).Width(kDetailsWidth).FillHeight();
    details_ = details;

    ui::Stack& heading = ui::AddRow(details, "Heading", 10).FillWidth();
    skillIcon = kit::Cell(heading, "Icon", {}, Hue::kPurple, 64).icon;
    ui::Stack& names = ui::AddColumn(heading, "Names", 0).Fill();
    skillTitle = kit::Text(names, "Title", {}, kit::kHeading.Sized(22)).Aligned(ui::kLeft).FillWidth();
    skillLevelText = kit::Text(names, "SkillLevel", {}, kit::kNote).Aligned(ui::kLeft).FillWidth();
    kit::Divider(details);

    skillDescription = kit::Paragraph(details, "Description", {}, kit::kBody.Sized(17)).Aligned(ui::kTopLeft);
    // The next level's bonus stands in the middle of the room that the description and the foot leave.
    ui::AddArea(details, "Gap").FillHeight();
    ui::Stack& next = ui::AddColumn(details, "NextLevel", 2).FillWidth();
    kit::Divider(next, "upgrade_next_level");
    skillDescriptionBonus = kit::Text(next, "Bonus", {}, kit::kBody.Sized(22).Colored(kit::kGain)).FillWidth();
    ui::AddArea(details, "Gap").FillHeight();

    ui::Area& action = ui::AddArea(details, "Action").FillWidth().Height(kActionHeight);
    action_ = action;
    ui::Stack& buy = ui::AddColumn(action, "Buy", 6).Fill().Packed(ui::Pack::End);
    SkillMax = kit::Text(buy, "Max", "upgrade_max", kit::kHeading.Sized(20).Colored(kit::kGain)).FillWidth().Hidden();
    kit::TextButton& button = kit::Button(buy, "Upgrade", "upgrade_buy", Hue::kGreen, {240, 58});
    button.WithPrice(kit::Icon("coin")).OnClick(*this, &DialogUpgrade::OnUpgradeButtonClicked);
    TutorialButton::Mark(button, "Buy");
    upgradeButton = button;
    SkillPrice = button.price;
    skillPriceText = button.price->label;

    BuildQueuePanels(action);
}

// Each lies over the buy button, which must be out of reach while a skill waits or the queue is full. The skip buttons
// stand above the buy button's place, so that a second tap on it spends nothing.
void DialogUpgrade::BuildQueuePanels(ui::Box& action) {
    UpgradeControl& queue = *upgradeControl;
    ui::Stack& timing = ui::AddColumn(action, "Timing", 4).Backed(kit::Piece("card")).Padded(8);
    queue.timingPanel = timing.Floating().Fill().TakingTaps().Hidden();
    ui::Area& skips = ui::AddArea(timing, "Skips").FillWidth().Height(kSkipSize.y);
    kit::TextButton& free = kit::Button(skips, "SkipFree", "upgrade_skip_free", Hue::kGreen, kSkipSize);
    queue.skipFreePanel = free.OnClick(queue, &UpgradeControl::OnSkipFreeButtonClick).Hidden();
    m_SkipButton = TutorialButton::Mark(free, "Skip");

    kit::TextButton& byAd = kit::Button(skips, "SkipByAds", "upgrade_skip", Hue::kBlue, kSkipSize);
    queue.skipByAdsPanel =
        byAd.WithIcon(kit::Icon("video")).OnClick(queue, &UpgradeControl::OnSkipByAdsButtonClick).Hidden();
    TutorialButton::Mark(byAd, "Skip");

    kit::TextButton& byGems = kit::Button(skips, "SkipByGems", "upgrade_skip", Hue::kPurple, kSkipSize);
    byGems.WithPrice(kit::Icon("gem")).OnClick(queue, &UpgradeControl::OnSkipByGemButtonClick);
    queue.skipByGemsPanel = byGems.Hidden();
    queue.gemsText = byGems.price->label;
    TutorialButton::Mark(byGems, "Skip");

    ui::Stack& clock = ui::AddRow(timing, "Clock", 6);
    ui::AddImage(clock, "Hourglass", kit::Icon("hourglass")).Sized(34);
    queue.timingText = ui::AddLabel(clock, "Time", {}, kit::kHeading.Sized(26));

    ui::Stack& full = ui::AddColumn(action, "FullQueue", 4).Backed(kit::Piece("card")).Padded({12, 8});
    queue.fullQueuePanel = full.Floating().Fill().TakingTaps().Hidden();
    ui::AddImage(full, "Hourglass", kit::Icon("hourglass")).Sized(34);
    kit::Paragraph(full, "Text", "upgrade_queue_full", kit::kBody.Sized(17));
}

// A queue's panel is taller than the buy button. Where the texts cannot make room for it, the description gives way
// while the panel shows: the name, the level and the next level's bonus are what a wait is about.
void DialogUpgrade::FitAction() {
    const bool queueShows = upgradeControl->timingPanel->IsVisible() || upgradeControl->fullQueuePanel->IsVisible();
    action_->size.y = queueShows ? kQueuePanelHeight : kActionHeight;

    skillDescription->SetVisible(true);
    if (!queueShows) return;
    const ui::Stack& column = *details_;
    const float width = column.GetRect().width - column.padding.Total().x;
    float wanted = column.padding.Total().y;
    int shown = 0;
    for (const auto& child : column.GetNode().GetChildren()) {
        const auto* box = child->Find<ui::Box>();
        if (!box || !child->IsActive()) continue;
        wanted += box->Stretches(ui::Axis::Vertical) ? 0 : box->GetWantedHeight(width);
        ++shown;
    }
    wanted += column.spacing * static_cast<float>(shown - 1);
    skillDescription->SetVisible(wanted <= column.GetRect().height);
}

}  // namespace Tolvane
