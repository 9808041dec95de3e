/*
 * Gives the shared enumerations their tables of names, for conversion between members and text.
 * The unnamed argument only selects the overload by its type; its value is not read. Names stand
 * in the order of the enumerators, so a name's position is the member's number, and both lists
 * must grow together. The arrays are static, so they outlive the call.
 */
#include "foundation/Enums.hpp"

namespace Tolvane {

// Position 9 is "ArcherTower", the number of kArcherTower.
rt::NameList NamesOf(EntityType) {
    static constexpr std::string_view kNames[] = {"Unknown", "Miner", "Sword",       "Archer", "Spear",
                                                  "Wizard",  "Giant", "Mine",        "Statue", "ArcherTower",
                                                  "Minion",  "Boss",  "SpearLegend", "Healer", "Catapult"};
    return kNames;
}

rt::NameList NamesOf(FactionType) {
    static constexpr std::string_view kNames[] = {"Unknown", "Ally", "Enemy"};
    return kNames;
}

rt::NameList NamesOf(ReceiverType) {
    static constexpr std::string_view kNames[] = {"NotReceiver", "Soldier", "Statue", "Other"};
    return kNames;
}

// There is no unknown member here: 0 is a real order, "Retreat".
rt::NameList NamesOf(ControlCommand) {
    static constexpr std::string_view kNames[] = {"Retreat", "Defense", "Attack"};
    return kNames;
}

rt::NameList NamesOf(BoosterType) {
    static constexpr std::string_view kNames[] = {"MinerHarder", "SwordRage",    "Healer",  "RainArrow", "SpearMadness",
                                                  "GoldenSpear", "StatueTurret", "Griffon", "Ambush",    "Training"};
    return kNames;
}

// "Ambush" is 9 here but 8 among the BoosterType names, so numbers of the two must not be mixed.
rt::NameList NamesOf(IDBooster) {
    static constexpr std::string_view kNames[] = {"Unknown", "SpeedDig", "SpeedAttack", "Provider",      "Defense",
                                                  "Damage",  "Health",   "LaserAttack", "SpeedTraining", "Ambush"};
    return kNames;
}

rt::NameList NamesOf(IDSkill) {
    static constexpr std::string_view kNames[] = {"Unknown", "Health",      "Gold",      "Damage",   "Defense", "Range",
                                                  "Bag",     "SpeedAttack", "SpeedMove", "SpeedBuy", "Minion"};
    return kNames;
}

rt::NameList NamesOf(LevelMode) {
    static constexpr std::string_view kNames[] = {"Dual", "Defense", "Boss"};
    return kNames;
}

// Upper case, unlike the enumerators: kPlayer1 is "PLAYER1".
rt::NameList NamesOf(PlayerID) {
    static constexpr std::string_view kNames[] = {"NONE", "PLAYER1", "PLAYER2"};
    return kNames;
}

// Success is 3 and 0 is a failure, so the number is no truth value.
rt::NameList NamesOf(AdsResult) {
    static constexpr std::string_view kNames[] = {"NoInternet",  "NotInitialized", "NotLoaded",
                                                  "ShowSuccess", "ShowCancel",     "ShowError"};
    return kNames;
}

}  // namespace Tolvane
