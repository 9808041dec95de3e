#pragma once

namespace relay_bench {

/// The least that any relay can cost: pairs its connections in the order they come and copies their bytes across,
/// unread. Prints its port as the duel server does, and runs until it is killed.
void RunBareRelay();

}  // namespace relay_bench
