#pragma once

#include <vector>

#include "engine/entities/Entity.hpp"

namespace Tolvane::Engine {

class Miner;

/// A gold deposit of one side. Its pile shrinks as it is dug out.
class Mine final : public Entity {
public:
    Mine() : Entity(EntityType::kMine) {}

    bool IsFromAlly = false;
    /// How many miners may hold it at once, walking or digging.
    int maxMiner = 0;
    /// The drawn pile.
    rt::Ref<rt::Node> Gold;

    bool IsMineFromAlly() const { return IsFromAlly; }

    /// Also fills it.
    void SetMaxGold(int gold) { maxGold = currentGold = gold; }
    int GetCurrentGold() const { return currentGold; }
    bool IsEmptyOfGold() const { return currentGold <= 0; }
    void TakeGold(int value);

    int GetMinerCount() const { return static_cast<int>(miners.size()); }
    bool IsFullOfMiner() const { return GetMinerCount() >= maxMiner; }
    bool IsTheFirstMiner(const Miner& miner) const;
    bool IsHadChoiceBy(const Miner& miner) const;
    bool IsHadChoiceByAnotherFaction(FactionType faction) const;
    void AddMiner(Miner& miner);
    void RemoveMiner(const Miner& miner);

private:
    int maxGold = 0;
    int currentGold = 0;
    /// In the order of their claims.
    std::vector<rt::Ref<Miner>> miners;
};

}  // namespace Tolvane::Engine
