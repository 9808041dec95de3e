#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/Enums.hpp"

namespace Tolvane {

struct GameplayStatisticalValue {
    EntityType Entity;
    std::string Result;  ///< One of `Track::Result::Play::ClassResult`.
    int Value = 1;
};

/// Counts the player's units of one match by type and origin, and reports them when it ends.
class GameplayStatistical {
public:
    /// Begins a match's count, in place of any that was never reported.
    static GameplayStatistical& Create();
    /// Null between matches.
    static GameplayStatistical* Instance();
    static void Release();

    /// Does nothing between matches.
    static void OnSpawn(EntityType entity, std::string_view classResult);

    /// Sends one play event for each count, then releases the instance.
    void OnGameOver(std::string_view category, std::string_view result);

    /// A unit type's name in analytics; logs an error and answers "" for anything else.
    static std::string_view Convert(EntityType entity);

private:
    std::vector<GameplayStatisticalValue> m_Values;
};

}  // namespace Tolvane
