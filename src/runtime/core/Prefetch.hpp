#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

namespace rt {

inline constexpr std::size_t kCacheLine = 64;

/// How many places ahead a walk over objects that lie apart asks for what it will read: far enough for a line to
/// come from the shared cache while the objects before it are read, near enough that it is still there. Walks that
/// follow a pointer from one object to the next ask in stages, each this far behind the one before.
inline constexpr std::size_t kPrefetchAhead = 4;

/// Asks for the cache line that holds `address`, so that a walk over many objects reads one while the next is on its
/// way. It changes nothing else, and an address that is not to be read, null included, is harmless.
inline void Prefetch(const void* address) { __builtin_prefetch(address); }

/// Asks for each line that the `size` bytes from `begin` touch, the first `most` of them, and says how many it asked
/// for. Every address it forms lies inside those bytes: one past them, or any offset from null, would be undefined
/// even if nothing is read there.
inline std::size_t PrefetchBytes(const void* begin, std::size_t size,
                                 std::size_t most = std::numeric_limits<std::size_t>::max()) {
    const auto* bytes = static_cast<const char*>(begin);
    std::size_t asked = 0;
    for (std::size_t offset = 0; offset < size && asked < most; ++asked) {
        const char* line = bytes + offset;
        Prefetch(line);
        offset += kCacheLine - reinterpret_cast<std::uintptr_t>(line) % kCacheLine;
    }
    return asked;
}

}  // namespace rt
