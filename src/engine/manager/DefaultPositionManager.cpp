/*
 * Lays out one side's soldiers in rows of four, column behind column. Adding or removing a soldier
 * lays everyone out again through SetPosition, which first drops destroyed soldiers and then works
 * out the row spacing from those left. CheckFront goes by the order already stored and moves
 * nobody.
 */
#include "engine/manager/DefaultPositionManager.hpp"

#include <algorithm>

#include "engine/Hosts.hpp"
#include "engine/entities/Entity.hpp"

namespace Tolvane::Engine {
namespace {

constexpr std::size_t maxNumInRow = 4;
constexpr float dx = 1;
constexpr float dy = 1;
/// How far towards smaller x a special unit stands from its slot.
constexpr float kSpecialSetback = 10;

/// The tens tell the column, counted from the front, and the ones the order within it.
int GetEntityPriority(EntityType type) {
    switch (type) {
        case EntityType::kMinion:
            return 10;
        case EntityType::kMiner:
            return 11;
        case EntityType::kGiant:
            return 20;
        case EntityType::kBoss:
            return 21;
        case EntityType::kSpearLegend:
            return 30;
        case EntityType::kSpear:
            return 31;
        case EntityType::kSword:
            return 42;
        case EntityType::kWizard:
            return 50;
        case EntityType::kHealer:
            return 51;
        case EntityType::kArcher:
            return 60;
        case EntityType::kCatapult:
            return 70;
        default:
            throw std::invalid_argument("A formation has no place for the type " + std::string(rt::EnumName(type)));
    }
}

// The index counts within one column, so each column has a front row of its own.
bool StandsAtFront(const Entity& soldier, std::size_t index) { return index < maxNumInRow && soldier.GetRomeUnit(); }

// In a duel the second player's army stands on the right.
float FacingOf(FactionType side) {
    if (side == FactionType::kUnknown) return 1;
    const bool playsLeft = GetLocalPlayer() != PlayerID::kPlayer2;
    // For player 2 the ally side gets -1 and the enemy side +1.
    return (side == FactionType::kAlly) == playsLeft ? 1.0f : -1.0f;
}

}  // namespace

DefaultPositionManager::DefaultPositionManager(FactionType factionType, rt::Vec3 positionBase, float depth)
    : _positionBase(positionBase), depth_(depth), facing_(FacingOf(factionType)) {}

DefaultPositionManager::Column& DefaultPositionManager::ColumnOf(const Entity& soldier) {
    // A sword's 42 gives 42 / 10 - 1 = 3, the fourth column. The array has seven, so the tens must
    // stay between 1 and 7.
    return _soldiers.at(GetEntityPriority(soldier.Type) / 10 - 1);
}

void DefaultPositionManager::AddNewSoldier(Entity& newSoldier) {
    const int priority = GetEntityPriority(newSoldier.Type);
    Column& column = ColumnOf(newSoldier);
    auto place = column.end();
    // Giants to swords are sorted on entry: a giant (20) goes in front of a boss (21) but behind
    // earlier giants. Other types, such as minions and miners, keep their order of arrival.
    if (priority >= GetEntityPriority(EntityType::kGiant) && priority <= GetEntityPriority(EntityType::kSword)) {
        place = std::find_if(column.begin(), column.end(), [priority](const rt::Ref<Entity>& member) {
            return member && GetEntityPriority(member->Type) > priority;
        });
    }
    column.emplace(place, newSoldier);
    SetPosition();
}

void DefaultPositionManager::RemoveSoldier(Entity& soldier) {
    std::erase(ColumnOf(soldier), &soldier);
    SetPosition();
}

// The rows stand a step apart, closer when that would take the last one further back than the depth allows.
float DefaultPositionManager::GetRowSpacing() const {
    std::size_t rows = 0;
    // Rounded up for each column: 5 soldiers take 2 rows.
    for (const Column& column : _soldiers) rows += (column.size() + maxNumInRow - 1) / maxNumInRow;
    // 13 rows in a depth of 6 give min(1, 6 / 12) = 0.5. A single row has no gap, and would divide
    // by 0.
    return rows > 1 ? std::min(dx, depth_ / static_cast<float>(rows - 1)) : dx;
}

void DefaultPositionManager::SetPosition() {
    // Has to come first: destroyed soldiers would otherwise count towards the rows and be
    // dereferenced below.
    for (Column& column : _soldiers) std::erase(column, rt::Ref<Entity>());
    const float spacing = GetRowSpacing();
    float columnX = _positionBase.x;
    for (Column& column : _soldiers) {
        float x = columnX;
        for (std::size_t index = 0; index < column.size(); ++index) {
            Entity& soldier = *column[index];
            const std::size_t row = index / maxNumInRow;
            x = columnX - facing_ * spacing * static_cast<float>(row);
            soldier.MoveToDefensePosition(
                {soldier.IsSpecial ? x - kSpecialSetback : x, GetLaneY(soldier, index % maxNumInRow)});
            soldier.IsAtFront = StandsAtFront(soldier, index);
        }
        // Six minions at base x 0, facing +1 with spacing 1, stand at x 0 and -1, so the next
        // filled column starts at -2. An empty column takes no room.
        if (!column.empty()) columnX = x - facing_ * spacing;
    }
}

// Roman swordsmen and spearmen stand shoulder to shoulder.
float DefaultPositionManager::GetLaneY(const Entity& soldier, std::size_t lane) const {
    // The four ordinary lanes lie 1.5, 0.5, -0.5 and -1.5 from the base's y.
    constexpr float kFirstLane = (maxNumInRow - 1) * 0.5f;
    const auto k = static_cast<float>(lane);
    if (soldier.IsRome && soldier.Type == EntityType::kSword)
        return _positionBase.y - 1 + (kFirstLane - 0.35f * k) * dy;
    if (soldier.IsRome && soldier.Type == EntityType::kSpear) return _positionBase.y + (kFirstLane - 0.5f * k) * dy;
    return _positionBase.y + (kFirstLane - k) * dy;
}

void DefaultPositionManager::CheckFront() {
    for (const Column& column : _soldiers) {
        for (std::size_t index = 0; index < column.size(); ++index) {
            // Sets the flag but never clears it; only SetPosition does that. A reference may have
            // emptied since the last layout.
            if (column[index] && StandsAtFront(*column[index], index)) column[index]->IsAtFront = true;
        }
    }
}

}  // namespace Tolvane::Engine
