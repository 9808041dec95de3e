#pragma once

#include "runtime/text/EnumNames.hpp"

// The enumerations that every layer shares. Their numbers and names are in saves, configuration and duel messages:
// add members only at the end. `rt::EnumName` and `rt::ParseEnum` convert between members and names.

namespace Tolvane {

enum class EntityType {
    kUnknown,
    kMiner,
    kSword,
    kArcher,
    kSpear,
    kWizard,
    kGiant,
    kMine,
    kStatue,
    kArcherTower,
    kMinion,
    kBoss,
    kSpearLegend,
    kHealer,
    kCatapult
};

enum class FactionType { kUnknown, kAlly, kEnemy };

/// What a battle object counts as when it is hit.
enum class ReceiverType { kNotReceiver, kSoldier, kStatue, kOther };

/// The order that a whole army follows.
enum class ControlCommand { kRetreat, kDefense, kAttack };

/// The boosters that the player can own.
enum class BoosterType {
    kMinerHarder,
    kSwordRage,
    kHealer,
    kRainArrow,
    kSpearMadness,
    kGoldenSpear,
    kStatueTurret,
    kGriffon,
    kAmbush,
    kTraining
};

/// The effects that a booster can have.
enum class IDBooster {
    kUnknown,
    kSpeedDig,
    kSpeedAttack,
    kProvider,
    kDefense,
    kDamage,
    kHealth,
    kLaserAttack,
    kSpeedTraining,
    kAmbush
};

/// The effects that an upgrade can have.
enum class IDSkill {
    kUnknown,
    kHealth,
    kGold,
    kDamage,
    kDefense,
    kRange,
    kBag,
    kSpeedAttack,
    kSpeedMove,
    kSpeedBuy,
    kMinion
};

/// How a level is won: by felling the enemy statue, by surviving, or by felling the boss.
enum class LevelMode { kDual, kDefense, kBoss };

/// A side in a duel. Outside duels the player is the first.
enum class PlayerID { kNone, kPlayer1, kPlayer2 };

/// How a request to show an ad ended.
enum class AdsResult { kNoInternet, kNotInitialized, kNotLoaded, kShowSuccess, kShowCancel, kShowError };

rt::NameList NamesOf(EntityType);
rt::NameList NamesOf(FactionType);
rt::NameList NamesOf(ReceiverType);
rt::NameList NamesOf(ControlCommand);
rt::NameList NamesOf(BoosterType);
rt::NameList NamesOf(IDBooster);
rt::NameList NamesOf(IDSkill);
rt::NameList NamesOf(LevelMode);
rt::NameList NamesOf(PlayerID);
rt::NameList NamesOf(AdsResult);

}  // namespace Tolvane
