/*
 * Reads the game's configuration both as raw JSON and through the loaders the engine uses, then
 * checks each entry against the rules that other code depends on. The loops put the current entry
 * into a scoped trace, so a failed check names the level, unit, skill or booster at fault. The
 * first tests work on the documents as the fixture supplies them, while the last one overwrites
 * single keys and expects the loaders to throw.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "analytics/events/ConvertTotName.hpp"
#include "engine/strategy/booster/DefaultBoosterManager.hpp"
#include "engine/strategy/level/EnemyStrategy.hpp"
#include "engine/strategy/level/LevelModeConfig.hpp"
#include "engine/strategy/provider/CreatorConfig.hpp"
#include "engine/strategy/rewards/BoosterPackManager.hpp"
#include "engine/strategy/rewards/DefaultVipManager.hpp"
#include "engine/strategy/skill/DefaultSkillManager.hpp"
#include "foundation/config/ConfigManager.hpp"
#include "foundation/player/Record.hpp"
#include "runtime/json/JsonRecord.hpp"
#include "runtime/text/Locale.hpp"
#include "support/FoundationTest.hpp"

// The shipped documents against what the engine and the menus rely on, and the readers against broken ones.

namespace Tolvane::Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using BalanceDocumentsTest = FoundationTest;

// Takes a key that resolves to itself as one without a text, so a text spelled exactly like its
// key would fail as well.
void ExpectText(const std::string& key) { EXPECT_NE(rt::Localize(key).Resolve(), key); }

TEST_F(BalanceDocumentsTest, EveryLevelHasAStrategyThatFitsItsMode) {
    const rt::Json& document = Resolve<ConfigManager>().GetDocument(ConfigKey::EnemyStratergy);
    const auto strategies = rt::FromJson<std::vector<EnemyStrategy>>(document["levels"]);
    const auto modes = LevelModeConfig::Load();
    ASSERT_EQ(strategies.size(), 120u);
    // Levels count from 1, so the entry at position 0 must carry Level 1 and the last one Level
    // 120. An entry out of place would give a level the soldiers and mode of another.
    for (int number = 1; const EnemyStrategy& strategy : strategies) {
        SCOPED_TRACE(number);
        EXPECT_EQ(strategy.Level, number);
        const LevelMode mode = modes.GetLevelMode(number);
        EXPECT_EQ(rt::ParseEnum<LevelMode>(strategy.Mode), mode);
        EXPECT_LE(strategy.Skills.size(), 7u);
        // A defense level above 25 needs a largest count of at least 10, while level 25 itself,
        // like the levels of other modes, passes with 1.
        const int smallestThatIsSent = mode == LevelMode::kDefense && number > 25 ? 10 : 1;
        // The first element is left out of the maximum, so a strategy whose only soldiers stand
        // there does not pass. The list needs a second element, because the maximum of an empty
        // range cannot be dereferenced.
        EXPECT_GE(*std::max_element(strategy.Soldiers.begin() + 1, strategy.Soldiers.end()), smallestThatIsSent);
        ++number;
    }
}

TEST_F(BalanceDocumentsTest, EveryUnitRecordGivesWholeNumbersWhereTheTableAsksForThem) {
    // Health, damage, range, price and training time are whole numbers (the training time in whole seconds); only the
    // speeds and the mine's dig time may be fractions.
    const rt::Json& document = Resolve<ConfigManager>().GetDocument(ConfigKey::EntityCreator);
    // Compares as doubles so that a fraction is not lost before the check: 12.0 equals its floor,
    // 12.5 does not.
    const auto expectWhole = [](const rt::Json& value) { EXPECT_EQ(value.AsDouble(), std::floor(value.AsDouble())); };
    for (const rt::JsonMember& unit : document.Members()) {
        // Members without a type are not held to the rules for units.
        if (!unit.value.Has("type")) continue;
        SCOPED_TRACE(unit.name);
        for (const char* name : {"health", "damage_charge", "range", "cost", "time"}) {
            SCOPED_TRACE(name);
            expectWhole(unit.value[name]);
        }
        for (const rt::Json& damage : unit.value["damage"].Items()) expectWhole(damage);
    }
}

TEST_F(BalanceDocumentsTest, EverySkillHasItsTextsAnEffectAndANameInAnalytics) {
    using enum EntityType;
    for (const bool roman : {false, true}) {
        // The flag has to be set before the table is built, so that each pass checks what is
        // loaded under its own setting.
        Record::SetRoman(roman);
        const DefaultSkillManager table;
        // Both units must be in the table in either mode, although the loop below visits just the
        // one that the mode uses.
        ASSERT_TRUE(table.GetEntitySkill(kGiant) && table.GetEntitySkill(kCatapult));
        for (const EntityType type : {kStatue, kMiner, kSword, kArcher, kSpear, kWizard, roman ? kCatapult : kGiant}) {
            for (int index = 0; const Skill& skill : table.GetEntitySkill(type)->Skills) {
                SCOPED_TRACE(skill.Name);
                ExpectText(skill.Name);
                ExpectText(skill.Description);
                // The analytics name is found by the skill's position in its list, so a skill
                // added or moved in the document needs the conversion to match.
                EXPECT_NO_THROW(ConvertTotName::ConvertToUpgradeName(type, index++));
                for (const ElementSkill& element : skill.Elements) EXPECT_NE(element.GetEffect(), IDSkill::kUnknown);
            }
        }
    }
}

TEST_F(BalanceDocumentsTest, EveryBoosterHasItsTextsAndKnownEffects) {
    const DefaultBoosterManager table;
    // Walks the booster types from 0 until a number has no enumerator. A gap in the numbering
    // would end the loop early and leave the later boosters unchecked.
    for (int number = 0; const auto type = rt::EnumFromNumber<BoosterType>(number); ++number) {
        const EntityBooster& booster = table.GetBooster(*type);
        SCOPED_TRACE(booster.Name);
        ExpectText(booster.Name);
        ExpectText(booster.Description);
        for (const ElementBooster& element : booster.Elements) {
            EXPECT_NE(DefaultBoosterManager::ConvertToIDBooster(element.Id), IDBooster::kUnknown);
            EXPECT_NE(DefaultBoosterManager::ConvertToEntityType(element.Target), EntityType::kUnknown);
        }
    }
}

TEST_F(BalanceDocumentsTest, PacksAndGiftsHoldOnlyWhatTheirDialogsCanShow) {
    using enum BoosterType;
    const BoosterPackManager packs;
    for (const BoosterPackType pack : {BoosterPackType::kFirst, BoosterPackType::kSecond}) {
        for (const BoosterPack::ElementReward& reward : packs.GetPackReward(pack).Elements) {
            EXPECT_THAT(reward.GetBoosterType(),
                        testing::AnyOf(kSwordRage, kHealer, kSpearMadness, kGoldenSpear, kGriffon));
        }
    }
    const DefaultVipManager track;
    for (const SubscriptionType row : {SubscriptionType::kNormal, SubscriptionType::kVip}) {
        for (const Subscription::ElementReward& gift : track.GetVipReward(row).Elements) {
            if (gift.GetRewardType() != RewardType::kBooster) continue;
            // A misspelt booster falls back to the first type, whose name then differs from the
            // reward text. Comparing the names is what exposes the typo.
            EXPECT_EQ(rt::EnumName(gift.GetBoosterType()), gift.Reward);
            // Compares by the order of the enumerators, so a booster type inserted before kGriffon
            // is accepted here without further notice.
            EXPECT_LE(gift.GetBoosterType(), kGriffon);
        }
    }
}

TEST_F(BalanceDocumentsTest, ARewardThatNamesNoBoosterIsTheFirstBooster) {
    using enum BoosterType;
    EXPECT_EQ(BoosterPack::ElementReward{.Reward = "Griffon"}.GetBoosterType(), kGriffon);
    // The fallback gives a real booster and no error, which is why the gifts above are compared by
    // name.
    EXPECT_EQ(BoosterPack::ElementReward{.Reward = "Unknown"}.GetBoosterType(), kMinerHarder);

    const Subscription::ElementReward gems{.Reward = "gem"};
    const Subscription::ElementReward ambush{.Reward = "Ambush"};
    EXPECT_EQ(Subscription::ElementReward{.Reward = "gold"}.GetRewardType(), RewardType::kGold);
    EXPECT_EQ(gems.GetRewardType(), RewardType::kGem);
    EXPECT_EQ(ambush.GetRewardType(), RewardType::kBooster);
    EXPECT_EQ(ambush.GetBoosterType(), kAmbush);
}

TEST_F(BalanceDocumentsTest, AnUnknownTypeFailsTheWholeDocumentAndSaysWhere) {
    // The type must match an enumerator exactly; "Mine" is close to a unit's name but is none, and
    // the error has to give the path to the bad field.
    SetConfig(ConfigKey::EntityCreator, "giant", rt::Json::Parse(R"({"type": "Mine", "damage": [1, 2]})"));
    EXPECT_THAT(CreatorConfig::Load, ThrowsMessage<rt::JsonError>(HasSubstr("giant.type")));

    SetConfig(ConfigKey::EntitySkills, "entities", rt::Json::Parse(R"([{"type": "Boss", "skills": []}])"));
    // A constructor cannot be handed to the matcher directly, so a lambda builds the table. For an
    // entry in a list the path includes its index.
    EXPECT_THAT([] { DefaultSkillManager(); }, ThrowsMessage<rt::JsonError>(HasSubstr("entities[0].type")));

    SetConfig(ConfigKey::EntityBooster, "boosters", rt::Json::Parse(R"([{"type": "Dragon"}])"));
    EXPECT_THAT([] { DefaultBoosterManager(); }, ThrowsMessage<rt::JsonError>(HasSubstr("boosters[0].type")));
}

}  // namespace
}  // namespace Tolvane::Engine
