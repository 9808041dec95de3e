#include "runtime/core/Arena.hpp"

#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <string_view>
#include <type_traits>

#include "runtime/core/Sanitizer.hpp"

namespace rt {

#ifdef TOLVANE_ADDRESS_SANITIZER
// The sanitizer's own heap serves every block, so that its quarantine and leak check see them all.
ArenaScope::ArenaScope() = default;
ArenaScope::~ArenaScope() = default;
bool ArenaScope::Holds(const void* /*block*/) { return false; }
std::size_t ArenaScope::BytesInUse() { return 0; }
#else
namespace {

/// Every block is a whole number of these, and starts on one.
constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = ArenaScope::kLargestBlock / kGranule + 1;
/// The most that a block asked for with a larger alignment than the heap's own can have; a larger one comes from
/// the heap.
constexpr std::size_t kLine = 64;
/// Reserved at the first scope, and given pages by the system only as they are first written. A battle of 400 units
/// uses 12 MiB of it and the game about 6; what does not fit comes from the heap. The reservation still counts in
/// the process's address space and, where the system promises no more memory than it has, in what it has promised.
constexpr std::size_t kRegionBytes = std::size_t{64} << 20;

static_assert(ArenaScope::kLargestBlock % kGranule == 0 && kClasses <= 256);

constinit thread_local int scopeDepth = 0;

class Region {
public:
    bool Holds(const void* block) const {
        const auto* start = base_.load(std::memory_order_acquire);
        const auto* at = static_cast<const std::byte*>(block);
        return start && at >= start && at < start + kRegionBytes;
    }

    void Reserve() {
        const std::scoped_lock lock(mutex_);
        if (base_.load(std::memory_order_relaxed) || failed_) return;
        void* classes = Map(kRegionBytes / kGranule);
        void* blocks = classes ? Map(kRegionBytes) : nullptr;
        if (!blocks) {
            if (classes) munmap(classes, kRegionBytes / kGranule);
            failed_ = true;
            return;
        }
        // Large pages where the system grants them: a pass over many objects then also finds their addresses in
        // few entries of the processor's table of pages.
        madvise(blocks, kRegionBytes, MADV_HUGEPAGE);
        classes_ = static_cast<std::uint8_t*>(classes);
        top_ = static_cast<std::byte*>(blocks);
        freedMark_ = reinterpret_cast<std::uintptr_t>(blocks) ^ 0x9e3779b97f4a7c15U;
        base_.store(top_, std::memory_order_release);
    }

    /// Null when the block does not fit a class or the region is full or missing.
    void* Take(std::size_t size, std::size_t alignment) {
        if (size > ArenaScope::kLargestBlock || alignment > kLine) return nullptr;
        const std::size_t granules = size == 0 ? 1 : (size + kGranule - 1) / kGranule;
        const bool onLine = alignment > kGranule;

        const std::scoped_lock lock(mutex_);
        std::byte* const start = base_.load(std::memory_order_relaxed);
        if (!start) return nullptr;
        // A block that happens to start a line serves either kind of request, but is kept for those that need it.
        void* reused = onLine ? nullptr : Pop(free_[granules]);
        if (!reused) reused = Pop(freeOnLine_[granules]);
        if (reused) {
            inUse_ += granules * kGranule;
            return reused;
        }

        const auto offset = static_cast<std::size_t>(top_ - start);
        const std::size_t aligned = onLine ? (offset + kLine - 1) / kLine * kLine : offset;
        if (aligned + granules * kGranule > kRegionBytes) return nullptr;
        classes_[aligned / kGranule] = static_cast<std::uint8_t>(granules);
        std::byte* const block = start + aligned;
        top_ = block + granules * kGranule;
        inUse_ += granules * kGranule;
        return block;
    }

    void Give(void* block) {
        const std::scoped_lock lock(mutex_);
        const auto offset = static_cast<std::size_t>(static_cast<std::byte*>(block) - base_.load());
        auto* freed = static_cast<FreeBlock*>(block);
        const std::uint8_t granules = classes_[offset / kGranule];
        FreeBlock*& head = (offset % kLine == 0 ? freeOnLine_ : free_)[granules];
        // A block freed twice would be handed out twice, to two owners that would write over each other.
        if (freed->mark == freedMark_ && IsListed(head, freed)) {
            constexpr std::string_view kComplaint = "A block of the region was freed twice\n";
            [[maybe_unused]] const auto written = write(STDERR_FILENO, kComplaint.data(), kComplaint.size());
            std::abort();
        }
        freed->next = head;
        freed->mark = freedMark_;
        head = freed;
        inUse_ -= granules * kGranule;
    }

    std::size_t InUse() {
        const std::scoped_lock lock(mutex_);
        return inUse_;
    }

private:
    /// What a freed block holds: every block has room for it.
    struct FreeBlock {
        FreeBlock* next;
        /// `freedMark_` while the block is on a list.
        std::uintptr_t mark;
    };
    static_assert(sizeof(FreeBlock) <= kGranule);

    static void* Map(std::size_t bytes) {
        void* mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        return mapped == MAP_FAILED ? nullptr : mapped;
    }

    static void* Pop(FreeBlock*& head) {
        FreeBlock* block = head;
        if (block) {
            head = block->next;
            block->mark = 0;
        }
        return block;
    }

    /// Only asked when the block holds the mark, which what its owner wrote there holds by chance at most.
    static bool IsListed(const FreeBlock* head, const FreeBlock* block) {
        for (; head; head = head->next) {
            if (head == block) return true;
        }
        return false;
    }

    std::atomic<std::byte*> base_{nullptr};
    std::byte* top_ = nullptr;
    /// For each granule that starts a block, the block's size in granules: a block is freed without its size.
    std::uint8_t* classes_ = nullptr;
    /// By size in granules, newest first; those that start a cache line apart from the others.
    std::array<FreeBlock*, kClasses> free_{};
    std::array<FreeBlock*, kClasses> freeOnLine_{};
    /// The bytes of the blocks handed out and not yet freed.
    std::size_t inUse_ = 0;
    /// Differs from run to run, as the region's address does.
    std::uintptr_t freedMark_ = 0;
    bool failed_ = false;
    std::mutex mutex_;
};

// Nothing ends it, so that blocks freed during the program's exit still find it.
static_assert(std::is_trivially_destructible_v<Region>);
constinit Region region;

void* FromHeap(std::size_t size) {
    if (size == 0) size = 1;
    for (;;) {
        if (void* block = std::malloc(size)) return block;
        const std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

void* FromHeap(std::size_t size, std::align_val_t alignment) {
    // This one takes any size: rounded up to a whole number of alignments, as `aligned_alloc` wants it, a request
    // near the largest size would wrap round to a small block.
    const std::size_t bytes = std::max(static_cast<std::size_t>(alignment), sizeof(void*));
    if (size == 0) size = 1;
    for (;;) {
        void* block = nullptr;
        if (posix_memalign(&block, bytes, size) == 0) return block;
        const std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

void* Allocate(std::size_t size) {
    if (scopeDepth > 0) {
        if (void* block = region.Take(size, kGranule)) return block;
    }
    return FromHeap(size);
}

void* Allocate(std::size_t size, std::align_val_t alignment) {
    if (scopeDepth > 0) {
        if (void* block = region.Take(size, static_cast<std::size_t>(alignment))) return block;
    }
    return FromHeap(size, alignment);
}

void Release(void* block) noexcept {
    if (!block) return;
    if (region.Holds(block)) {
        region.Give(block);
    } else {
        std::free(block);
    }
}

}  // namespace

ArenaScope::ArenaScope() {
    if (scopeDepth++ == 0) region.Reserve();
}

ArenaScope::~ArenaScope() { --scopeDepth; }

bool ArenaScope::Holds(const void* block) { return region.Holds(block); }

std::size_t ArenaScope::BytesInUse() { return region.InUse(); }
#endif

}  // namespace rt

#ifndef TOLVANE_ADDRESS_SANITIZER
// The program's allocation functions, which every `new` and `delete` reaches, the standard library's included.
void* operator new(std::size_t size) { return rt::Allocate(size); }
void* operator new[](std::size_t size) { return rt::Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return rt::Allocate(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return rt::Allocate(size, alignment); }

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    try {
        return rt::Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t& /*tag*/) noexcept {
    try {
        return rt::Allocate(size, alignment);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t& tag) noexcept {
    return operator new(size, alignment, tag);
}

void operator delete(void* block) noexcept { rt::Release(block); }
void operator delete[](void* block) noexcept { rt::Release(block); }
void operator delete(void* block, std::size_t /*size*/) noexcept { rt::Release(block); }
void operator delete[](void* block, std::size_t /*size*/) noexcept { rt::Release(block); }
void operator delete(void* block, std::align_val_t /*alignment*/) noexcept { rt::Release(block); }
void operator delete[](void* block, std::align_val_t /*alignment*/) noexcept { rt::Release(block); }
void operator delete(void* block, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept { rt::Release(block); }
void operator delete[](void* block, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept {
    rt::Release(block);
}
void operator delete(void* block, const std::nothrow_t& /*tag*/) noexcept { rt::Release(block); }
void operator delete[](void* block, const std::nothrow_t& /*tag*/) noexcept { rt::Release(block); }
void operator delete(void* block, std::align_val_t /*alignment*/, const std::nothrow_t& /*tag*/) noexcept {
    rt::Release(block);
}
void operator delete[](void* block, std::align_val_t /*alignment*/, const std::nothrow_t& /*tag*/) noexcept {
    rt::Release(block);
}
#endif
