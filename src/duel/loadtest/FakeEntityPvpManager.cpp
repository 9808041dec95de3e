/*
 * Imitates one player's traffic: on a repeating timer it updates its units, then sends the queued
 * bundles as a single message.
 */
#include "duel/loadtest/FakeEntityPvpManager.hpp"

#include <stdexcept>

#include "runtime/tasks/Waits.hpp"

namespace Tolvane {

FakePvpEntity& FakeEntityPvpManager::AddNewEntityPvp(const std::string& id) {
    // A map does not move its entries, so the returned reference stays valid as others are added.
    const auto [entry, isNew] = entities.try_emplace(id, *this, id);
    if (!isNew) throw std::invalid_argument("The id " + id + " is taken");
    return entry->second;
}

void FakeEntityPvpManager::OnStart() {
    rt::CallRepeatedly(0, BundleQueue::kSecondsBetweenSends, {*this, &FakeEntityPvpManager::SendBundle});
}

void FakeEntityPvpManager::SendBundle() {
    // Updated first, so that a bundle added during an update goes out in this same message.
    for (const auto& [id, entity] : entities) entity.UpdateBeforeSend();
    if (!queue_.IsEmpty()) client->SendToRoom(DuelCommand::SEND_BUNDLE, queue_.TakeMessage());
}

}  // namespace Tolvane
