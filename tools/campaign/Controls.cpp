/*
 * Connects a player to a LevelView without a screen: the level reports costs, counts, gold and the
 * result into this object, and orders, training and boosters go back to the level. The constructor
 * hands over the buttons and callbacks and starts the match, after which the getters answer from
 * what was last reported. Look is different, as it goes through the units and mines anew at each
 * call.
 */
#include "campaign/Controls.hpp"

#include <algorithm>
#include <vector>

#include "battle/level/LevelGeometry.hpp"
#include "battle/level/LevelView.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/components/Health.hpp"
#include "engine/entities/Mine.hpp"
#include "engine/manager/ILevelManager.hpp"
#include "foundation/player/LevelStoreManager.hpp"
#include "foundation/services/ServiceLocator.hpp"

using namespace Tolvane;

namespace campaign {
namespace {

constexpr float kContactDistance = 7;
/// Units that cannot be bought are valued by their health.
constexpr float kGoldPerHealth = 0.25f;

// A type that is not in kTrainable gives the array's size, one past the last valid index.
std::size_t ButtonIndex(EntityType type) { return std::ranges::find(kTrainable, type) - kTrainable.begin(); }

// Gold value of a soldier in his present state. One who costs 150 and has half his health left
// counts 75; one without a price and with 400 full health is worth 100 unhurt and 50 at half
// health.
float Appraise(const Engine::FactionComponent& soldier, const Engine::CreatorConfig& table) {
    const Engine::IEntityCreator& kind = *table.GetEntityCreator(soldier.GetEntity().Type);
    const float price =
        kind.Cost > 0 ? static_cast<float>(kind.Cost) : static_cast<float>(kind.Health) * kGoldPerHealth;
    return price * soldier.Health->GetCurrentHealth() / static_cast<float>(kind.Health);
}

}  // namespace

bool IsUnlocked(EntityType type, int level) {
    // The statue has no place in kTrainable, so it must be answered before the index is looked up.
    if (type == EntityType::kStatue) return true;
    return level >= ServiceLocator::Resolve<LevelStoreManager>().GetLevelsUnlock().at(ButtonIndex(type));
}

// The level receives pointers into buttons_ and callbacks that capture this object, so it must
// stay at its address while the level uses them.
Controls::Controls(LevelView& level, int number, LevelMode mode) : level_(level), number_(number), mode_(mode) {
    std::vector<ICreateButton*> buttons;
    buttons.reserve(buttons_.size());
    for (Button& button : buttons_) buttons.push_back(&button);
    SceneCallback scene;
    // The callback brings the new total, not the change. Going from 100 to 150 earns 50; going
    // from 150 to 30 is spending and adds nothing, though gold_ follows both.
    scene.GoldCallback = [this](int gold) { goldEarned_ += std::max(gold - std::exchange(gold_, gold), 0); };
    scene.OnLevelCompleted = [this](bool win) { victory_ = win; };
    level.Initialize(number, mode, buttons, nullptr, scene, {});
    goldEarned_ = 0;  // The purse the match begins with was not earned.
}

bool Controls::IsFull() const { return level_.GetSoldierCount() >= level_.GetMaxSoldier(); }

Survey Controls::Look() const {
    Survey survey;
    // Each front starts at its own end of the field, so a side without living soldiers neither
    // invades nor draws the other into contact from afar.
    float ownFront = 0;
    float enemyFront = 2 * LevelGeometry::kCenter.x;
    for (const auto* unit : level_.FindComponents<Engine::FactionComponent>()) {
        if (unit->Receiver != ReceiverType::kSoldier || !unit->IsAlive()) continue;
        const float worth = Appraise(*unit, level_.GetCreatorConfig());
        if (unit->IsAlly()) {
            survey.ownStrength += worth;
            ownFront = std::max(ownFront, unit->GetPosition().x);
        } else {
            survey.enemyStrength += worth;
            enemyFront = std::min(enemyFront, unit->GetPosition().x);
        }
    }
    // Also true once the fronts have passed each other, since the difference is then negative.
    survey.inContact = enemyFront - ownFront < kContactDistance;
    survey.invaded = enemyFront < LevelGeometry::kCenter.x;

    for (const auto* mine : level_.FindEntities<Engine::Mine>()) {
        if (mine->IsFromAlly) survey.goldInOwnMines += mine->GetCurrentGold();
    }
    const Engine::ILevelManager& manager = level_.GetLevelManager();
    survey.ownStatue = manager.GetStatuePercentHealth(FactionType::kAlly);
    if (level_.EnemyStatue) survey.enemyStatue = manager.GetStatuePercentHealth(FactionType::kEnemy);
    return survey;
}

// A button whose training display is off counts as zero, whatever waiting number it last received.
int Controls::CountWaiting() const {
    int waiting = 0;
    for (const Button& button : buttons_) waiting += button.GetWaiting();
    return waiting;
}

// The price is not taken off here: gold_ changes only when the level reports a new total through
// GoldCallback.
void Controls::Train(EntityType type) {
    if (Offers(type) && !IsFull() && gold_ >= GetCost(type)) level_.CreateNewCreator(type, FactionType::kAlly, "");
}

// Repeating the current order does not reach the level. As order_ starts at kDefense, a first
// order to defend changes nothing either.
void Controls::GiveOrder(ControlCommand order) {
    if (std::exchange(order_, order) == order) return;
    switch (order) {
        case ControlCommand::kRetreat:
            return level_.Retreat();
        case ControlCommand::kDefense:
            return level_.Defense();
        case ControlCommand::kAttack:
            return level_.Attack();
    }
}

void Controls::UseBooster(BoosterType type) { level_.ApplyBooster(type); }

const Controls::Button& Controls::ButtonOf(EntityType type) const { return buttons_.at(ButtonIndex(type)); }

}  // namespace campaign
