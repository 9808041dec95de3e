#pragma once

#include "foundation/Enums.hpp"

namespace Tolvane::Engine {

/// What a soldier is doing about its side's order.
enum class SoldierState { kIdle, kRetreat, kDefense, kAttack, kPrepair, kFight, kBeaten };

enum class WeaponType { kMelee, kArrow, kMagic, kHealer, kSpawn, kRay };

/// A statistic of a side.
enum class StatId { kTrainingTime };

/// A source of increments to a side's statistics.
enum class StatLevel { kEmpireTalent };

/// The animations that a battle object can be asked for. The numbers travel in duels: add members only at the end.
enum class ActionAnimation {
    kNone,
    kDie,
    kDie1,
    kDie2,
    kDie3,
    kFall,
    kIdle,
    kIdle2,
    kWalk,
    kGoBack,
    kGoOut,
    kRun,
    kMoveSlowly,
    kDefenseIdle1,
    kDefenseIdle2,
    kDefenseRun1,
    kDefenseRun2,
    kWorking,
    kWorking1,
    kWorking2,
    kAim1,
    kAim2,
    kShot,
    kDefend,
    kReady,
    kJumpSlash,
    kPushUp,
    kRelax,
    kSlash,
    kStab,
    kStab2,
    kAttack,
    kAttack1,
    kAttack2,
    kAttack3,
    kAttackRunning,
    kRunning,
    kMagic,
    kMagic2,
    kHealing,
    kAttack1_1,
    kAttack1_2,
    kStun,
    kThrown,
    kSlashCombo,
    kCatapultRun,
    kCatapultMoveSlowly,
    kCatapultBroken,
};

rt::NameList NamesOf(SoldierState);
rt::NameList NamesOf(ActionAnimation);

/// The name under which a rig holds the action's animation.
std::string_view GetAnimationName(ActionAnimation action);

}  // namespace Tolvane::Engine
