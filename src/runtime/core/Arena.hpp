#pragma once

#include <cstddef>

namespace rt {

/// While one lives on a thread, the blocks of up to `kLargestBlock` bytes that the thread allocates with `new` come
/// one after another from one large region, in the order asked for, instead of from wherever the heap has room. So
/// an object built inside one, such as a unit with its components, children and what they own, lies in one stretch
/// of memory, and a pass over many such objects reads few lines of each and finds them close together.
///
/// A block freed from the region, on any thread, goes back to a list of its size and alignment, from which the next
/// block of that size made inside a scope is taken: nothing in the region is ever returned to the system, so its
/// size is that of the most that was alive at once. Blocks made outside a scope, larger ones and all of them once the
/// region is full come from the heap as usual; under the address sanitizer every block does.
///
/// Scopes nest, and only the outermost one counts.
class ArenaScope {
public:
    ArenaScope();
    ~ArenaScope();
    ArenaScope(const ArenaScope&) = delete;
    ArenaScope& operator=(const ArenaScope&) = delete;

    static constexpr std::size_t kLargestBlock = 4080;

    /// Whether `block` lies in the region: one that a scope handed out.
    static bool Holds(const void* block);

    /// The bytes of the region's blocks that are in use, which the C library's count of its heap does not see.
    static std::size_t BytesInUse();
};

}  // namespace rt
