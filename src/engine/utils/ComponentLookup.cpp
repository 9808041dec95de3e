/*
 * Numbers component classes from 0 upwards; relaxed order suffices, since only uniqueness matters.
 */
#include "engine/utils/ComponentLookup.hpp"

#include <atomic>

namespace Tolvane::Engine {
namespace {

std::atomic<std::size_t> slotsGiven{0};

}  // namespace

std::size_t ComponentSlots::NextSlot() { return slotsGiven.fetch_add(1, std::memory_order_relaxed); }

}  // namespace Tolvane::Engine
