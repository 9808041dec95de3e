/*
 * Builds one unit's card and keeps it in step with the player's progress. AddTo lays out the nodes
 * and makes a cell for each skill without reading any saved state; OnStart then takes the levels
 * from UpgradeManager, fills the cells, hooks up their taps and picks the skin from the levels'
 * sum. Later changes come through the setters, which find a cell by its skill index. That same
 * index addresses the unit's skill tree and its saved levels, so the three must stay in the same
 * order. Taps leave through skillClickedCallback.
 */
#include "menus/upgrade/EntityUpgrade.hpp"

#include <array>

#include "dialogs/kit/Kit.hpp"
#include "engine/strategy/skill/EntitySkill.hpp"
#include "engine/strategy/skill/ISkillManager.hpp"
#include "foundation/audio/AudioManager.hpp"
#include "foundation/player/StoreManager.hpp"
#include "foundation/player/UpgradeManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "menus/upgrade/ButtonSkill.hpp"
#include "menus/upgrade/DialogUpgrade.hpp"
#include "runtime/rig/Rig.hpp"
#include "runtime/text/EnumNames.hpp"
#include "runtime/text/Locale.hpp"

namespace Tolvane {
namespace {

// Sizes both the grid's cells and the buttons made for them, so the two change together.
constexpr float kCellSide = 58;
// Its width also sets the card's width: 188 + 24 = 212.
constexpr rt::Vec2 kPortraitSize{188, 114};
/// Levels that one look lasts, and the last look.
constexpr int kLevelsPerTier = 10;
constexpr int kTopTier = 3;

struct Likeness {
    EntityType type;
    const char* rig;
    /// So that all stand in the portrait: the statue is three soldiers high, a giant nearly two.
    float scale;
};

// Looked up by type, so the order of the rows is free.
constexpr std::array kLikenesses{
    Likeness{EntityType::kStatue, "Rigs/statue", 0.27f}, Likeness{EntityType::kMiner, "Rigs/miner", 0.6f},
    Likeness{EntityType::kSword, "Rigs/sword", 0.6f},    Likeness{EntityType::kArcher, "Rigs/archer", 0.6f},
    Likeness{EntityType::kSpear, "Rigs/spear", 0.6f},    Likeness{EntityType::kWizard, "Rigs/wizard", 0.56f},
    Likeness{EntityType::kGiant, "Rigs/giant", 0.36f},   Likeness{EntityType::kCatapult, "Rigs/catapult", 0.45f},
};

// A type without a row throws rather than showing an empty portrait, so a unit that gets a card
// needs a row in kLikenesses first.
const Likeness& LikenessOf(EntityType type) {
    for (const Likeness& likeness : kLikenesses) {
        if (likeness.type == type) return likeness;
    }
    throw std::invalid_argument(rt::Format("No unit card shows a {0}", rt::EnumName(type)));
}

}  // namespace

// There is no default case, so a compiler that checks enum switches can point out a new effect
// that has no icon yet. Until it gets one, it falls through to the general upgrade icon, as
// kUnknown does.
rt::Picture SkillIcon(IDSkill effect) {
    switch (effect) {
        case IDSkill::kHealth:
            return kit::Icon("skill_health");
        case IDSkill::kGold:
            return kit::Icon("skill_gold");
        case IDSkill::kDamage:
            return kit::Icon("skill_damage");
        case IDSkill::kDefense:
            return kit::Icon("skill_defense");
        case IDSkill::kRange:
            return kit::Icon("skill_range");
        case IDSkill::kBag:
            return kit::Icon("skill_bag");
        case IDSkill::kSpeedAttack:
            return kit::Icon("skill_speed_attack");
        case IDSkill::kSpeedMove:
            return kit::Icon("skill_speed_move");
        case IDSkill::kSpeedBuy:
            return kit::Icon("skill_speed_buy");
        case IDSkill::kMinion:
            return kit::Icon("skill_minion");
        case IDSkill::kUnknown:
            break;
    }
    return kit::Icon("upgrade");
}

EntityUpgrade& EntityUpgrade::AddTo(rt::Node& parent, EntityType type, const Engine::ISkillManager& skills,
                                    std::string skinPrefix) {
    ui::Stack& card = kit::Card(parent, std::string(rt::EnumName(type))).Width(kPortraitSize.x + 24);
    auto& entity = card.GetNode().Add<EntityUpgrade>();
    entity.entityType = type;
    entity.m_SkinPrefix = std::move(skinPrefix);
    // Stays blank until SetTitle is called; the fixed height keeps its place.
    entity.title = kit::Text(card, "Title", {}, kit::kHeading.Sized(22)).FillWidth().Height(26);

    ui::Image& portrait = ui::AddImage(card, "Portrait", kit::Piece("cell", kit::Hue::kBlue));
    portrait.BorderScale(0.8f).Sized(kPortraitSize.x, kPortraitSize.y);
    ui::Area& window = ui::AddArea(portrait, "Window").Fill(7).Clipping();
    kit::Rays(window, 260, rt::kWhite.WithAlpha(0.25f)).At(0, -10);
    ui::Area& stage = ui::AddArea(window, "Stage").Fill({0, 0, 0, 10});
    const Likeness& likeness = LikenessOf(type);
    entity.skeletonGraphic = kit::Figure(stage, "Figure", likeness.rig, likeness.scale);

    ui::Grid& grid = ui::AddGrid(card, "Skills", 2, {kCellSide, kCellSide}, {28, 20});
    const Engine::EntitySkill* tree = skills.GetEntitySkill(type);
    // A unit without a skill tree gets a card with no cells, and the loops over the buttons then
    // do nothing.
    const int count = tree ? static_cast<int>(tree->Skills.size()) : 0;
    for (int index = 0; index < count; ++index) {
        const auto& elements = tree->Skills[static_cast<std::size_t>(index)].Elements;
        // Only the first element picks the icon, even where a skill has several, as the sword's
        // first skill does. A skill without elements gets the general icon.
        const IDSkill effect = elements.empty() ? IDSkill::kUnknown : elements.front().GetEffect();
        entity.buttons.emplace_back(ButtonSkill::AddTo(grid.GetNode(), index, SkillIcon(effect), kCellSide));
    }

    ui::AddArea(card, "RoomForLevels").Height(8);

    // Lies over the whole card and takes the taps, so that the skills of a locked unit cannot be
    // chosen. It stays hidden until UpdateLockInfo.
    ui::Image& lock = ui::AddImage(card, "Locked", kit::Piece("rounded")).Tinted(kit::kInk.WithAlpha(0.7f));
    entity.unlockPanel = lock.Floating().Fill(4).TakingTaps().Hidden();
    ui::Stack& notice = ui::AddColumn(lock, "Notice", 6).FillWidth(10, 10);
    ui::AddImage(notice, "Lock", kit::Icon("lock")).Sized(64);
    entity.unlockText = ui::AddLabel(notice, "Text", {}, kit::kLight.Sized(20)).FillWidth();
    return entity;
}

// Needs the cells and m_SkinPrefix that AddTo sets. Levels of 4, 5 and 3, for example, add up to
// 12, which gives the skin of tier 1.
void EntityUpgrade::OnStart() {
    const UpgradeManager::SkillLevels levels = ServiceLocator::Resolve<UpgradeManager>().GetSkillLevels(entityType);
    int total = 0;
    for (const auto& button : buttons) {
        const int level = levels.at(static_cast<std::size_t>(button->GetIndex()));
        button->SetSkill(level);
        total += level;
        button->SetOnClick({*this, &EntityUpgrade::OnButtonClicked});
    }
    SetSkin(total);
}

void EntityUpgrade::OnButtonClicked(int index, rt::Picture icon) {
    PlaySound(Audio::kTap);
    // A cell reports only its index and icon; the card adds its unit, so that one handler can tell
    // several cards apart.
    skillClickedCallback(entityType, index, icon);
}

void EntityUpgrade::SetTitle(const rt::LocalText& text) { title->SetText(text); }

// Changes the cell alone. The skin depends on the sum of all levels, so it follows only when
// SetSkin is called with the new total.
void EntityUpgrade::SetSkill(int index, int value) {
    if (ButtonSkill* button = GetButton(index)) button->SetSkill(value);
}

void EntityUpgrade::SetSkin(int skill) {
    std::string name = "Level0";
    if (entityType != EntityType::kStatue) {
        // Tiers turn after each full ten: totals 1 to 10 give 0, 11 to 20 give 1, 21 to 30 give 2,
        // and from 31 on it is 3. A total of 0 also gives 0, because -1 / 10 rounds towards zero.
        // The bound is 40, so 41 and more stay at the top tier instead of naming a skin of tier 4.
        const int tier =
            skill - 1 < kTopTier * kLevelsPerTier + kLevelsPerTier ? (skill - 1) / kLevelsPerTier : kTopTier;
        name = m_SkinPrefix + std::to_string(tier);
    }
    // The first skin is set in silence, since SkinName is still empty then. Afterwards only a real
    // change sounds: going from 10 to 11 does, from 11 to 12 does not.
    if (!SkinName.empty() && SkinName != name) PlaySound(Audio::kChangeSkin);
    SkinName = name;
    skeletonGraphic->SetSkin(SkinName);
}

// Nothing in this class sets IsLock back to false, so a card once locked reports itself locked for
// as long as it lives.
void EntityUpgrade::UpdateLockInfo(int levelUnlock) {
    IsLock = true;
    unlockPanel->SetVisible(true);
    unlockText->SetText(rt::Readable("Unlock in level {0}", levelUnlock));
}

void EntityUpgrade::UpdateAllRedDot(const Engine::ISkillManager& skillManager, const UpgradeManager& upgradeManager) {
    const Engine::EntitySkill* tree = skillManager.GetEntitySkill(entityType);
    if (!tree) return;
    const int coins = ServiceLocator::Resolve<StoreManager>().GetCoins();
    const UpgradeManager::SkillLevels levels = upgradeManager.GetSkillLevels(entityType);
    for (const auto& button : buttons) {
        const auto index = static_cast<std::size_t>(button->GetIndex());
        const int cost = DialogUpgrade::GetUpgradeCost(skillManager, upgradeManager, entityType, button->GetIndex());
        // Coins equal to the cost are enough. A skill at its Max never gets a dot, however many
        // coins there are: with the price covered, level 4 of 5 shows one and level 5 of 5 does
        // not.
        button->ShowRedDot(coins >= cost && levels.at(index) < tree->Skills.at(index).Max);
    }
}

void EntityUpgrade::ClearAllHighlight() {
    for (const auto& button : buttons) button->SetHighlight(false);
}

// Leaves other highlights as they are, so call ClearAllHighlight first when only one cell should
// stand out.
void EntityUpgrade::SetHighlightOn(int index) {
    if (ButtonSkill* button = GetButton(index)) button->SetHighlight(true);
}

// Switches only the icon; the clock is started separately by StartCountDown.
void EntityUpgrade::ShowUpgrading(int skillIndex, bool isShow) {
    if (ButtonSkill* button = GetButton(skillIndex)) button->ShowUpgradingIcon(isShow);
}

void EntityUpgrade::StartCountDown(int skillIndex, rt::TimeSpan timeSpan) {
    if (ButtonSkill* button = GetButton(skillIndex)) button->StartCountDown(timeSpan);
}

// Compares the index each button holds, not its place in the vector. Null means that no cell has
// that index, and the callers above then do nothing.
ButtonSkill* EntityUpgrade::GetButton(int index) const {
    for (const auto& button : buttons) {
        if (button->GetIndex() == index) return button.Get();
    }
    return nullptr;
}

}  // namespace Tolvane
