/*
 * Turns game enums into the texts that analytics reports carry, taking most of them from Track.
 * The booster overload looks its value up in a fixed table, the bonus overload uses a switch, and
 * the upgrade lookup goes first by unit and then by slot. Only the upgrade lookup depends on game
 * state, because the player's variant decides which units and slots exist.
 */
#include "analytics/events/ConvertTotName.hpp"

#include <map>
#include <vector>

#include "analytics/events/Track.hpp"
#include "foundation/player/Record.hpp"
#include "runtime/core/Log.hpp"

namespace Tolvane::ConvertTotName {

std::string ConvertToBoosterName(BoosterType type) {
    using enum BoosterType;
    using namespace Track::booster;
    // Built once, on the first call. A new booster needs a row here, or `at` below throws for it.
    static const std::map<BoosterType, const char*> kNames{
        {kMinerHarder, MINE_HARDER},
        {kSwordRage, SWORDMAN_RAGE},
        {kHealer, HEALER},
        {kRainArrow, RAIN_ARROW},
        {kSpearMadness, SPEAR_MADNESS},
        {kGoldenSpear, GOLDEN_SPEAR},
        {kStatueTurret, STATUE_TURRET},
        {kGriffon, GRIFFON},
        {kAmbush, AMBUSH},
        {kTraining, TRAINING},
    };
    return kNames.at(type);
}

std::string ConvertToBoosterName(DefeatBonus bonus) {
    switch (bonus) {
        case DefeatBonus::kMinerArmy:
            return "miner_army";
        case DefeatBonus::kReinforcement:
            return "reinforcement";
        case DefeatBonus::kSpearmen:
            return "shield_wall";
        case DefeatBonus::kGiant:
            return "giant_call";
    }
    // Reached only by a value outside the cases above, such as a number cast to the enum; the
    // number is logged because it has no name.
    rt::log::Error("{}", static_cast<int>(bonus));
    return {};
}

std::string ConvertToUpgradeName(EntityType entityType, int skillIndex) {
    using enum EntityType;
    using namespace Track::Upgrade;

    // Several units report their training speed under the miner's name.
    std::map<EntityType, std::vector<const char*>> names{
        {kStatue, {statue::SIZE, statue::CROWN, statue::ARCHER_DEFENSE, statue::DEFENSE_UNIT}},
        {kMiner, {miner::BAG, miner::SPEED, miner::ENDURANCE, miner::BUY_SPEED}},
        {kArcher, {archer::BOW_ARROW, archer::BUY_SPEED}},
        {kSpear, {spear::HELMET, spear::SHIELD, spear::SPEAR, miner::BUY_SPEED}},
    };
    // The variant can differ between calls, so the table is a fresh local each time and not a
    // static. Slot 2 of kSword is "sword_shield" for a Roman player and "buy_speed_sword"
    // otherwise.
    if (Record::IsRoman()) {
        names[kSword] = {sword::HELMET, sword::SWORD, sword::SHIELD, sword::BUY_SPEED};
        names[kWizard] = {wizzard::STAFF, miner::BUY_SPEED};
        names[kCatapult] = {catapult::FIRE_RANGE, catapult::STONE, catapult::FIRE_RATE, miner::BUY_SPEED};
    } else {
        names[kSword] = {sword::HELMET, sword::SWORD, sword::BUY_SPEED};
        names[kWizard] = {wizzard::HAT, wizzard::STAFF, miner::BUY_SPEED};
        names[kGiant] = {giant::GROWTH, giant::WEAPON, miner::BUY_SPEED};
    }
    // Both lookups are checked: kGiant throws for a Roman player, kCatapult for any other. A
    // negative index becomes a huge unsigned one and throws as well.
    return names.at(entityType).at(skillIndex);
}

}  // namespace Tolvane::ConvertTotName
