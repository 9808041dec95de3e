#pragma once

#include <array>
#include <string>
#include <utility>

#include "foundation/Enums.hpp"
#include "runtime/tasks/Task.hpp"

/// A busy battle on the real battle screen, for measuring what it costs to show.
namespace Tolvane::bench {

/// Both sides together.
inline constexpr int kMeleeUnits = 100;

/// One side of a melee, half of `kMeleeUnits`.
inline constexpr std::array<std::pair<EntityType, int>, 7> kArmy{{{EntityType::kSword, 16},
                                                                  {EntityType::kSpear, 10},
                                                                  {EntityType::kArcher, 12},
                                                                  {EntityType::kMinion, 5},
                                                                  {EntityType::kWizard, 3},
                                                                  {EntityType::kHealer, 2},
                                                                  {EntityType::kGiant, 2}}};

/// Ends in the first frame in which that scene has woken.
rt::Task<> UntilScene(std::string name);

/// From a game whose start-up is over: opens the battle screen of an ordinary level, lets its opening notice go, and
/// sends in half of `kMeleeUnits` a side, who fight in view and never die. What the level sends comes on top.
rt::Task<> OpenMelee();

}  // namespace Tolvane::bench
