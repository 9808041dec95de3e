#pragma once

#include <string>
#include <vector>

namespace rt {
class JsonFields;
}

namespace Tolvane::Engine {

/// What the enemy has to fight one level with. The arrays of units are in the order of `EnemyControl`'s indices.
struct EnemyStrategy {
    int Level = 0;
    /// A note for the document's reader: "level_mode" decides how a level is played.
    std::string Mode;
    /// The most units that the enemy keeps; in a defense level, the units of a wave.
    std::vector<int> Soldiers;
    /// The sum of the skill levels of each kind of unit; the statue's comes after the giant's.
    std::vector<int> Skills;
    std::vector<int> Reinforcements;
    /// The waves that follow the first.
    int AttackTime = 0;
    /// The seconds before each wave.
    float AttackDelay = 0;

    bool IsHadReinforcement() const;

    void Describe(rt::JsonFields& fields);
};

}  // namespace Tolvane::Engine
