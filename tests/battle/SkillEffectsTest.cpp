// Every skill of the seven base cards against a real unit of the shipped tables: what each of its elements brings
// at a level is what the upgrade screen's description says of it, the level times the element's amount.

#include <gmock/gmock.h>
#include <algorithm>

#include "battle/MatchTest.hpp"
#include "engine/components/GoldSpawnable.hpp"
#include "engine/components/Health.hpp"
#include "engine/components/Mining.hpp"
#include "engine/components/Move.hpp"
#include "engine/components/Shootable.hpp"
#include "engine/entities/Statue.hpp"
#include "engine/entities/Wizard.hpp"
#include "engine/strategy/skill/DefaultSkillManager.hpp"
#include "foundation/player/UpgradeManager.hpp"

namespace Tolvane {
namespace {

using enum EntityType;
using Engine::Entity;
using FactionType::kAlly;
using FactionType::kEnemy;

/// What the description promises of an element, in the words of the unit's components.
enum class Promise {
    kHealth,    // "{0} more health"
    kIncome,    // "earns {0} gold a second"
    kBlock,     // "block {0}% of blows"
    kDamage,    // "deals {0} more damage"
    kBag,       // "carry {0} more gold"
    kDig,       // "dig {0}% faster"
    kWalk,      // "walk {0}% faster"
    kTraining,  // "train in {0} seconds", a tenth of a second less a level
    kMinions,   // "keep more minions (+{0})"
};

struct Card {
    EntityType type;
    /// By skill, then by element.
    std::vector<std::vector<Promise>> skills;
};

const std::vector<Card>& Cards() {
    using enum Promise;
    static const std::vector<Card> cards{
        {kStatue, {{kHealth}, {kIncome}, {kBlock}, {kDamage}}},
        {kMiner, {{kBag}, {kDig}, {kWalk}, {kTraining}}},
        {kSword, {{kHealth, kBlock}, {kDamage}, {kTraining}}},
        {kArcher, {{kDamage}, {kTraining}}},
        {kSpear, {{kHealth}, {kBlock}, {kDamage}, {kTraining}}},
        {kWizard, {{kMinions, kHealth, kBlock}, {kDamage}, {kTraining}}},
        {kGiant, {{kHealth}, {kDamage}, {kTraining}}},
    };
    return cards;
}

class SkillEffectsTest : public MatchTest {
protected:
    /// Each skill gets a level of its own, so that a skill read for another shows.
    static int LevelOf(std::size_t skill) { return static_cast<int>(skill) + 2; }

    /// A unit of the type on each side; the enemy's has no skill at all.
    std::pair<Entity*, Entity*> Pair(EntityType type) {
        if (type == kStatue) return {level->AllyStatue.Get(), level->EnemyStatue.Get()};
        if (type == kMiner) return {Units(kMiner, kAlly).at(0), Units(kMiner, kEnemy).at(0)};
        return {&Spawn(type, kAlly), &Spawn(type, kEnemy)};
    }

    /// How far the promise has come on the player's unit beyond the enemy's.
    float Measure(Promise promise, EntityType type, const Entity& mine, const Entity& theirs) {
        using enum Promise;
        switch (promise) {
            case kHealth:
                return mine.Get<Engine::Health>().MaxHealth - theirs.Get<Engine::Health>().MaxHealth;
            case kBlock:
                return static_cast<float>(mine.Get<Engine::Shootable>().SkillDefense -
                                          theirs.Get<Engine::Shootable>().SkillDefense);
            case kDamage:
                return mine.Get<Engine::Shootable>().SkillDamage - theirs.Get<Engine::Shootable>().SkillDamage;
            case kBag:
                return static_cast<float>(mine.Get<Engine::Mining>().bagGolds - theirs.Get<Engine::Mining>().bagGolds);
            case kDig:
                return 100 * (mine.Get<Engine::Mining>().SkillDig / theirs.Get<Engine::Mining>().SkillDig - 1);
            case kWalk:
                return 100 * (mine.Get<Engine::Move>().SkillSpeed / theirs.Get<Engine::Move>().SkillSpeed - 1);
            case kMinions:
                return static_cast<float>(dynamic_cast<const Engine::Wizard&>(mine).MaxMinion -
                                          dynamic_cast<const Engine::Wizard&>(theirs).MaxMinion);
            case kTraining:
                return 10 * (level->GetCreatorConfig().GetEntityCreator(type)->Time -
                             level->GetTrainingTime(type, true).seconds);
            case kIncome:  // Measured last, for it takes the miners off the field.
                break;
        }
        return 0;
    }

    /// The statue's gold a second, with the miners out of the way.
    float MeasureIncome() {
        for (Entity* miner : Units(kMiner, kAlly)) miner->KillMe();
        Gold() = 0;
        const float seconds = level->AllyStatue->Get<Engine::GoldSpawnable>().Speed;
        RunSeconds(seconds + 0.5f);
        return static_cast<float>(Gold()) / seconds;
    }
};

TEST_F(SkillEffectsTest, EverySkillDoesWhatItsDescriptionSays) {
    SetPeacefulEnemy();
    for (const Card& card : Cards()) {
        for (std::size_t skill = 0; skill < card.skills.size(); ++skill) {
            for (int raised = 0; raised < LevelOf(skill); ++raised) {
                Resolve<UpgradeManager>().UpgradeSkill(card.type, static_cast<int>(skill));
            }
        }
    }
    StartLevel(30);
    const Engine::DefaultSkillManager table;
    std::optional<float> promisedIncome;

    for (const Card& card : Cards()) {
        const auto& skills = table.GetEntitySkill(card.type)->Skills;
        ASSERT_EQ(skills.size(), card.skills.size()) << rt::EnumName(card.type);
        for (std::size_t skill = 0; skill < skills.size(); ++skill) {
            const auto& elements = skills[skill].Elements;
            ASSERT_EQ(elements.size(), card.skills[skill].size()) << skills[skill].Name;
            for (std::size_t element = 0; element < elements.size(); ++element) {
                SCOPED_TRACE(skills[skill].Name + ", element " + std::to_string(element));
                const Promise promise = card.skills[skill][element];
                // The watchtower's skill sits on the statue's card but arms the archers on the towers.
                const EntityType unit = skills[skill].Name == "skill_statue_unit" ? kArcherTower : card.type;
                const auto [mine, theirs] = Pair(unit);
                ASSERT_TRUE(mine && theirs);
                // A skill with fewer levels than its place on the card stops at its highest.
                const int held = std::min(LevelOf(skill), skills[skill].Max);
                // The training skills count in thousandths of a second, with the sign of their effect.
                const int strength = elements[element].GetStrength(held);
                const auto promised = static_cast<float>(promise == Promise::kTraining ? -strength / 100 : strength);
                if (promise == Promise::kIncome) {
                    promisedIncome = promised;
                } else {
                    EXPECT_NEAR(Measure(promise, unit, *mine, *theirs), promised, 1e-3);
                }
            }
        }
    }
    ASSERT_TRUE(promisedIncome.has_value());
    EXPECT_EQ(MeasureIncome(), *promisedIncome);
}

TEST_F(SkillEffectsTest, ALevelSavedBeyondASkillsHighestGivesTheHighest) {
    // A save from before a skill's table was shortened may hold more levels than the skill now has.
    SetPeacefulEnemy();
    const Engine::DefaultSkillManager table;
    const Engine::Skill& blade = table.GetEntitySkill(kSword)->Skills.at(1);
    for (int raised = 0; raised < blade.Max + 3; ++raised) Resolve<UpgradeManager>().UpgradeSkill(kSword, 1);
    StartLevel(30);
    const auto [mine, theirs] = Pair(kSword);
    EXPECT_NEAR(Measure(Promise::kDamage, kSword, *mine, *theirs),
                static_cast<float>(blade.Elements.at(0).GetStrength(blade.Max)), 1e-3);
}

}  // namespace
}  // namespace Tolvane
