#pragma once

#include <cstddef>

namespace rt {

inline constexpr std::size_t kCacheLine = 64;

/// How many places ahead a walk over objects that lie apart asks for what it will read: far enough for a line to
/// come from the shared cache while the objects before it are read, near enough that it is still there. Walks that
/// follow a pointer from one object to the next ask in stages, each this far behind the one before.
inline constexpr std::size_t kPrefetchAhead = 4;

/// Asks for the cache line that holds `address`, so that a walk over many objects reads one while the next is on its
/// way. It changes nothing else, and an address that is not to be read, null included, is harmless.
inline void Prefetch(const void* address) { __builtin_prefetch(address); }

}  // namespace rt
