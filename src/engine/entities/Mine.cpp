/*
 * Keeps the gold that is left and the ordered claims of the miners, and scales the drawn pile to
 * the share remaining.
 */
#include "engine/entities/Mine.hpp"

#include <algorithm>

#include "engine/components/FactionComponent.hpp"
#include "engine/entities/Miner.hpp"

namespace Tolvane::Engine {

void Mine::TakeGold(int value) {
    currentGold = std::max(currentGold - value, 0);
    // With 200 of 500 left the pile is drawn at 0.4 of its size. A mine whose maximum was never
    // set gets 0 instead of a division by zero.
    const float share = maxGold > 0 ? static_cast<float>(currentGold) / static_cast<float>(maxGold) : 0;
    if (Gold) Gold->scale = {share, share};
}

bool Mine::IsTheFirstMiner(const Miner& miner) const { return !miners.empty() && miners.front() == &miner; }

bool Mine::IsHadChoiceBy(const Miner& miner) const {
    return std::ranges::count(miners, &miner, &rt::Ref<Miner>::Get) > 0;
}

bool Mine::IsHadChoiceByAnotherFaction(FactionType faction) const {
    return std::ranges::any_of(miners, [faction](const rt::Ref<Miner>& miner) {
        return miner && miner->Get<FactionComponent>().GetFaction() != faction;
    });
}

void Mine::AddMiner(Miner& miner) { miners.emplace_back(miner); }

// Drops one claim and keeps the order of the rest, so the next in line becomes first. A miner
// without a claim changes nothing.
void Mine::RemoveMiner(const Miner& miner) {
    const auto claim = std::ranges::find(miners, &miner, &rt::Ref<Miner>::Get);
    if (claim != miners.end()) miners.erase(claim);
}

}  // namespace Tolvane::Engine
