#include "runtime/core/Ref.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <vector>

#include "runtime/core/Sanitizer.hpp"

namespace rt {

#ifdef TOLVANE_ADDRESS_SANITIZER
// Under the address sanitizer each life is a block of the heap, so that its quarantine catches a handle that reads a
// life after its end even once newer lives have been made, and its leak check sees lives that are never given back:
// the pool would hand a freed block out again at once.
void* detail::Life::operator new(std::size_t size) { return ::operator new(size); }

void detail::Life::operator delete(void* block) noexcept { ::operator delete(block); }
#else
namespace {

/// Blocks of one size, handed out from large slabs and taken back into a list of free ones, newest first. The
/// slabs stay for the whole run, so a freed block is only ever reused as the same kind of block.
template <std::size_t Size>
class BlockPool {
public:
    void* Take() {
        const std::scoped_lock lock(mutex_);
        if (!free_) Grow();
        FreeBlock* block = free_;
        free_ = block->next;
        return block;
    }

    void Give(void* block) {
        const std::scoped_lock lock(mutex_);
        auto* freed = static_cast<FreeBlock*>(block);
        freed->next = free_;
        free_ = freed;
    }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    static_assert(Size >= sizeof(FreeBlock));

    static constexpr std::size_t kBlocksInSlab = 4096;

    void Grow() {
        auto& slab = slabs_.emplace_back(std::make_unique<Slot[]>(kBlocksInSlab));
        // Handed out from the slab's start, so that blocks taken one after another lie side by side.
        for (std::size_t index = kBlocksInSlab; index-- > 0;) {
            auto* block = reinterpret_cast<FreeBlock*>(slab[index].bytes);
            block->next = free_;
            free_ = block;
        }
    }

    struct Slot {
        alignas(std::max_align_t) std::byte bytes[Size];
    };
    std::vector<std::unique_ptr<Slot[]>> slabs_;
    FreeBlock* free_ = nullptr;
    /// Objects are the main thread's, but a block costs so little more with it that no other thread can break
    /// the list either.
    std::mutex mutex_;
};

BlockPool<sizeof(detail::Life)>& LifePool() {
    // Never destroyed, so that objects that end during the program's exit can still give their lives back.
    static auto* pool = new BlockPool<sizeof(detail::Life)>();
    return *pool;
}

}  // namespace

void* detail::Life::operator new([[maybe_unused]] std::size_t size) { return LifePool().Take(); }

void detail::Life::operator delete(void* block) noexcept {
    if (block) LifePool().Give(block);
}
#endif

std::string ShortTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void detail::ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = ShortTypeName(pointerType);
    name.pop_back();  // The asterisk: a pointer's type is known even where the class is only declared.
    throw std::logic_error("Used an empty reference to " + name);
}

}  // namespace rt
