/*
 * Groups dealers by the receiver they fight, and drops the pairs that no longer hold. Pairs come
 * in through AddNewMatch and leave through RemoveMatch or the pruning in ProcessFighting. The list
 * and the address table point at the same Match, so a match is freed in one place alone, at the
 * end of ProcessFighting, where its table entry goes with it.
 */
#include "engine/manager/DefaultFightManager.hpp"

#include "engine/components/DamageDealer.hpp"
#include "engine/components/DamageReceiver.hpp"

namespace Tolvane::Engine {

DefaultFightManager::Match* DefaultFightManager::FindMatch(const DamageReceiver& receiver) const {
    Match* match = byReceiver_.Find(&receiver);
    // A new receiver may have the address of one that is gone and not yet pruned.
    return match && match->receiver ? match : nullptr;
}

void DefaultFightManager::AddNewMatch(DamageReceiver& receiver, DamageDealer& dealer) {
    Match* match = FindMatch(receiver);
    if (!match) {
        match = matches.emplace_back(std::make_unique<Match>(Match{&receiver, receiver})).get();
        byReceiver_.Set(&receiver, match);
    }
    if (std::find(match->dealers.begin(), match->dealers.end(), &dealer) == match->dealers.end())
        match->dealers.emplace_back(dealer);
}

void DefaultFightManager::RemoveMatch(DamageReceiver& receiver, DamageDealer& dealer) {
    // A match left without dealers stays until the next ProcessFighting, and GetNumOfDealer gives
    // 0 for it meanwhile.
    if (Match* match = FindMatch(receiver)) std::erase(match->dealers, &dealer);
}

int DefaultFightManager::GetNumOfDealer(const DamageReceiver& receiver) const {
    const Match* match = FindMatch(receiver);
    return match ? static_cast<int>(match->dealers.size()) : 0;
}

void DefaultFightManager::ProcessFighting() {
    // Matches that callbacks append meanwhile lie past the index and wait for the next step.
    for (std::size_t index = matches.size(); index-- > 0;) {
        // The match a few places on, then its receiver and dealers once it has come.
        if (index >= 2 * rt::kPrefetchAhead) rt::Prefetch(matches[index - 2 * rt::kPrefetchAhead].get());
        if (index >= rt::kPrefetchAhead) {
            const Match& ahead = *matches[index - rt::kPrefetchAhead];
            ahead.receiver.Prefetch();
            rt::Prefetch(ahead.dealers.data());
        }
        Prune(*matches[index]);
    }

    std::erase_if(matches, [this](const std::unique_ptr<Match>& match) {
        if (!match->dealers.empty()) return false;
        // A newer match may have taken over this address, and its table entry has to stay.
        if (byReceiver_.Find(match->key) == match.get()) byReceiver_.Erase(match->key);
        return true;
    });
}

void DefaultFightManager::Prune(Match& match) {
    DamageReceiver* receiver = match.receiver.Get();
    const bool inBattle = receiver && receiver->IsAlive() && !receiver->IsBehindTheBase();

    for (std::size_t index = match.dealers.size(); index-- > 0;) {
        if (index >= match.dealers.size()) continue;  // A dealer that was told has taken others out too.
        DamageDealer* dealer = match.dealers[index].Get();
        if (dealer && dealer->IsAlive()) {
            if (inBattle && dealer->IsStillInRange(*receiver, dealer->GetRangeByState(FightState))) continue;
            rt::Contain(*dealer, [dealer, receiver] { dealer->RemoveReceiver(receiver); });
        }
        // Erased by value, since the callback may have shifted the indices. A null dealer takes
        // every emptied reference with it.
        std::erase(match.dealers, dealer);
    }
}

}  // namespace Tolvane::Engine
