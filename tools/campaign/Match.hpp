#pragma once

#include <bitset>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "campaign/Lives.hpp"
#include "foundation/Enums.hpp"
#include "runtime/text/EnumNames.hpp"

namespace campaign {

inline constexpr float kLongestMatchSeconds = 15 * 60;

enum class Style { kIdle, kRush, kSteady };
rt::NameList NamesOf(Style);

/// A skill that the player holds at exactly that level, whatever its coins would buy.
struct SkillSetting {
    Tolvane::EntityType card = Tolvane::EntityType::kStatue;
    int skill = 0;
    int level = 0;
};

/// Everything that decides how a match goes.
struct MatchPlan {
    int level = 1;
    std::uint64_t seed = 1;
    Style style = Style::kSteady;

    /// A unit that the player neither trains nor upgrades.
    std::optional<Tolvane::EntityType> without;
    /// A booster that the player uses once.
    std::optional<Tolvane::BoosterType> booster;
    std::vector<SkillSetting> skills;
    /// Texts that replace the game's configuration documents, by key.
    std::map<std::string, std::string> documents;
    /// Where screenshots of the match go; empty for none.
    std::string filmFolder;
};

enum class Outcome { kUnfinished, kWin, kLoss };

/// A bit for each `EntityType`.
using UnitKinds = std::bitset<32>;

/// How the player's side fared, beyond the outcome.
struct Figures {
    /// The share of its health that the player's statue has left at the end.
    float ownStatue = 0;
    /// The player's soldiers that died.
    int unitsLost = 0;
    /// All the gold that came into the player's purse: mined, paid by the statue, refunded.
    int goldEarned = 0;

    bool operator==(const Figures&) const = default;
};

struct MatchResult {
    Tolvane::LevelMode mode = Tolvane::LevelMode::kDual;
    Outcome outcome = Outcome::kUnfinished;
    float seconds = 0;
    UnitKinds enemiesMet;
    Figures figures;
    Lives lives;
    /// Of every entity's place and health at the end, to the last bit.
    std::uint64_t fingerprint = 0;
    /// The first thing that went wrong, if any did: a unit's conduct or an exception.
    std::string complaint;

    bool operator==(const MatchResult&) const = default;
};

/// Starts the game on a new save, in a run of its own, and plays one level to its end.
MatchResult PlayMatch(const MatchPlan& plan);

}  // namespace campaign
