/*
 * Loads the skill table and turns skill levels into effects for the units of both sides. Init must
 * run first, because both lists are built from its trees: the enemy's from the level strategy's
 * totals, the ally's from the player's upgrades. Each list is keyed by the unit type that receives
 * the effect. ApplyEnemySkill and ApplyAllySkill look up an entity's type there and change its
 * components.
 */
#include "engine/strategy/skill/DefaultSkillManager.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/components/GoldSpawnable.hpp"
#include "engine/components/Health.hpp"
#include "engine/components/Mining.hpp"
#include "engine/components/Move.hpp"
#include "engine/components/Shootable.hpp"
#include "engine/entities/Wizard.hpp"
#include "engine/manager/IEntityManager.hpp"
#include "engine/manager/ILevelManager.hpp"
#include "engine/strategy/level/EnemyStrategy.hpp"
#include "engine/utils/NameTable.hpp"
#include "foundation/config/ConfigManager.hpp"
#include "foundation/player/Record.hpp"
#include "foundation/player/UpgradeManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "runtime/json/JsonRecord.hpp"

namespace Tolvane::Engine {
namespace {

// A skill may benefit another type than its owner. If a statue's skill names the archer tower as
// its target, the effect is stored under the tower, and the statue itself gets nothing from it.
void AddEffects(SkillList& list, EntityType owner, const Skill& skill, int level) {
    for (const ElementSkill& element : skill.Elements) {
        list[element.GetTarget().value_or(owner)].push_back({element.GetEffect(), level, element.GetStrength(level)});
    }
}

// The span points into the list, so it must not be kept across a rebuild. A type without effects
// gives an empty span.
std::span<const SkillElement> GetEffects(const SkillList& list, EntityType type) {
    const auto found = list.find(type);
    if (found == list.end()) return {};
    return found->second;
}

// Raises compound: a factor of 1 becomes 1.2 after 20 percent, and 1.32 after another 10 percent.
void RaiseByPercent(float& factor, const SkillElement& effect) {
    factor += static_cast<float>(effect.Strength) / 100 * factor;
}

// An effect whose component is missing is skipped. Several cases add to the present value, so
// apply a list only once to an entity, and only after its default values are set.
void Apply(const SkillElement& effect, Entity& entity) {
    const int strength = effect.Strength;
    auto* shootable = entity.Find<Shootable>();
    auto* mining = entity.Find<Mining>();
    switch (effect.Id) {
        case IDSkill::kHealth:
            if (auto* health = entity.Find<Health>()) health->MaxHealth += static_cast<float>(strength);
            break;
        case IDSkill::kGold:
            if (auto* income = entity.Find<GoldSpawnable>()) {
                // Set before BeginSpawn, so that the amount is in place when spawning starts.
                income->SkillAmount = strength;
                if (income->Spawner) income->Spawner->BeginSpawn();
            }
            break;
        case IDSkill::kDamage:
            if (shootable) shootable->SkillDamage = static_cast<float>(strength);
            break;
        case IDSkill::kDefense:
            if (shootable) shootable->SkillDefense = strength;
            break;
        case IDSkill::kBag:
            if (mining) mining->bagGolds += strength;
            break;
        case IDSkill::kSpeedAttack:
            // For a miner, attack speed means digging speed, so a `Shootable` on it is left alone.
            if (entity.Type == EntityType::kMiner) {
                if (mining) RaiseByPercent(mining->SkillDig, effect);
            } else if (shootable) {
                RaiseByPercent(shootable->SkillSpeed, effect);
            }
            break;
        case IDSkill::kSpeedMove:
            if (auto* move = entity.Find<Move>()) RaiseByPercent(move->SkillSpeed, effect);
            break;
        case IDSkill::kMinion:
            if (auto* wizard = entity.Find<Wizard>()) wizard->MaxMinion += strength;
            break;
        case IDSkill::kSpeedBuy:  // The level object reads it when it times a unit's training.
        case IDSkill::kRange:
        case IDSkill::kUnknown:
            break;
    }
}

}  // namespace

// Delegating to the default constructor loads the table before the lists are drawn from it.
DefaultSkillManager::DefaultSkillManager(IEntityManager& entityManager) : DefaultSkillManager() {
    SetupSkillListForCurrentLevel(entityManager);
}

std::string_view DefaultSkillManager::GetKey() {
    return Record::IsRoman() ? "roman_entity_skills" : ConfigKey::EntitySkills;
}

void DefaultSkillManager::Init() {
    using enum EntityType;
    // The types that may own a tree. Others can still receive effects as the target of a skill.
    const auto owners = {kStatue, kMiner, kSword, kArcher, kArcherTower, kSpear, kWizard, kGiant, kCatapult};
    const rt::Json& document = ServiceLocator::Resolve<ConfigManager>().GetDocument(GetKey());
    for (const rt::Json& tree : document["entities"].Items()) {
        const EntityType type = RequireKnown(FindAmong(owners, tree["type"].AsString()), tree["type"]);
        skillConfig.EntitySkills[type] = {type, rt::FromJson<std::vector<Skill>>(tree["skills"])};
        // Amounts that differ by level are written one a level, so a list of another length is a mistake.
        for (std::size_t position = 0; const Skill& skill : skillConfig.EntitySkills[type].Skills) {
            // `position` advances with the loop, so that `written` is the JSON of the same skill
            // and an error points at the right entry.
            const rt::Json& written = tree["skills"][position++];
            for (const ElementSkill& element : skill.Elements) {
                // An empty list is allowed and skips the check. With a `Max` of 5, four amounts
                // are refused. The comparison is made by `std::cmp_not_equal` because a size is
                // unsigned and `Max` is not.
                if (!element.Amounts.empty() && std::cmp_not_equal(element.Amounts.size(), skill.Max)) {
                    written.Fail("\"Amounts\" needs one entry for each of the " + std::to_string(skill.Max) +
                                 " levels");
                }
            }
        }
    }
}

void DefaultSkillManager::SetupSkillListForCurrentLevel(IEntityManager& entityManager) {
    BuildEnemyList(entityManager.LevelManager->GetEnemyStrategy().Skills);
    BuildAllyList();
}

void DefaultSkillManager::BuildEnemyList(std::span<const int> totals) {
    using enum EntityType;
    const EntityType heavy = Record::GetSelectedEmpire() == "roman" ? kCatapult : kGiant;
    // The order is part of the strategy data: the first total belongs to the miner, the last to
    // the statue. Fewer totals leave the remaining types without levels, and an eighth makes `at`
    // throw.
    const std::array types{kMiner, kSword, kArcher, kSpear, kWizard, heavy, kStatue};

    enemySkillList.clear();
    for (std::size_t index = 0; index < totals.size(); ++index) {
        const EntityType type = types.at(index);
        const std::vector<Skill>& tree = GetTree(type);
        const int count = static_cast<int>(tree.size());
        // The total is dealt out evenly, and what is left over goes to the first skills.
        for (int position = 0; const Skill& skill : tree) {
            // A total of 7 over three skills gives 7 / 3 = 2 each and 7 % 3 = 1 left over, so the
            // levels are 3, 2 and 2. An empty tree never reaches this division, as the loop has no
            // turn.
            const int level = totals[index] / count + (position++ < totals[index] % count ? 1 : 0);
            AddEffects(enemySkillList, type, skill, level);
        }
    }
}

// Saved levels are matched to skills by position, so reordering a tree in the table would hand the
// player's levels to other skills.
void DefaultSkillManager::BuildAllyList() {
    AllySkillList.clear();
    for (const auto& [type, levels] : ServiceLocator::Resolve<UpgradeManager>().GetSkills()) {
        const std::vector<Skill>& tree = GetTree(type);
        for (std::size_t position = 0; position < tree.size(); ++position) {
            // A save may hold more levels than a skill has since its table was shortened: it gets the highest.
            const int level = levels[position < levels.size() ? position : 0];
            AddEffects(AllySkillList, type, tree[position], std::min(level, tree[position].Max));
        }
    }
}

// The pointer leads into this manager's own table and is valid only while the manager lives. Null
// means that the type has no tree.
const EntitySkill* DefaultSkillManager::GetEntitySkill(EntityType type) const {
    const auto found = skillConfig.EntitySkills.find(type);
    return found == skillConfig.EntitySkills.end() ? nullptr : &found->second;
}

// For callers that cannot go on without a tree. It names the table and the type in the error,
// where GetEntitySkill would return null.
const std::vector<Skill>& DefaultSkillManager::GetTree(EntityType type) const {
    if (const EntitySkill* tree = GetEntitySkill(type)) return tree->Skills;
    throw std::out_of_range(std::string(GetKey()) + " has no skills for " + std::string(rt::EnumName(type)));
}

// The lookup goes by `entity.Type`, so the type must be set before this call.
void DefaultSkillManager::ApplyEnemySkill(Entity& entity) {
    for (const SkillElement& effect : GetEffects(enemySkillList, entity.Type)) Apply(effect, entity);
}

void DefaultSkillManager::ApplyAllySkill(Entity& entity) {
    for (const SkillElement& effect : GetEffects(AllySkillList, entity.Type)) Apply(effect, entity);
}

int DefaultSkillManager::GetTotalSkill(const Entity& entity, FactionType factionType) const {
    // Every faction other than `kAlly` is read from the enemy's list.
    const SkillList& list = factionType == FactionType::kAlly ? AllySkillList : enemySkillList;
    int total = 0;
    // Adds up one value for each stored effect, so a type without effects gives 0.
    for (const SkillElement& effect : GetEffects(list, entity.Type)) total += effect.Value;
    return total;
}

}  // namespace Tolvane::Engine
