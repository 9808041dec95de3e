#include "engine/utils/ComponentLookup.hpp"

#include <algorithm>
#include <atomic>

namespace Tolvane::Engine {
namespace {

std::atomic<std::size_t> slotsGiven{0};

}  // namespace

std::size_t ComponentLookup::NextSlot() { return slotsGiven.fetch_add(1, std::memory_order_relaxed); }

void ComponentLookup::Forget(const rt::Node& node) {
    std::fill(answers_.begin(), answers_.end(), Unasked());
    version_ = node.GetComponentsVersion();
}

}  // namespace Tolvane::Engine
