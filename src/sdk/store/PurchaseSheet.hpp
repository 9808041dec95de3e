#pragma once

#include "runtime/core/Callback.hpp"

namespace sdk {

struct Listing;

/// Asks the player, above everything else, to confirm a purchase. `answer` is called once, with whether they did.
void ShowPurchaseSheet(const Listing& listing, rt::Callback<void(bool)> answer);

}  // namespace sdk
