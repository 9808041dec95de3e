#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <vector>

#include "runtime/core/Arena.hpp"
#include "runtime/core/Sanitizer.hpp"
#include "runtime/scene/Node.hpp"
#include "runtime/scene/Scenes.hpp"
#include "runtime/scene/Template.hpp"
#include "support/RuntimeTest.hpp"

namespace rt {
namespace {

std::uintptr_t AddressOf(const void* block) { return reinterpret_cast<std::uintptr_t>(block); }

// The sizes are ones that nothing else here makes in a scope, so that no block freed by another test is reused.
class ArenaTest : public RuntimeTest {
protected:
    void SetUp() override {
#ifdef TOLVANE_ADDRESS_SANITIZER
        GTEST_SKIP() << "The sanitizer's heap serves every block";
#endif
    }
};

struct alignas(64) Lined {
    std::byte bytes[2900];
};

TEST_F(ArenaTest, BlocksMadeInAScopeFollowEachOtherAndOthersComeFromTheHeap) {
    auto outside = std::make_unique<int>(1);
    EXPECT_FALSE(ArenaScope::Holds(outside.get()));

    std::vector<std::unique_ptr<std::byte[]>> made;
    made.reserve(4);  // Else its own growth would come between.
    std::unique_ptr<Lined> lined;
    std::unique_ptr<std::byte[]> large;
    {
        const ArenaScope scope;
        {
            const ArenaScope nested;  // Only the outer one counts: its end does not end the grouping.
        }
        for (const std::size_t size : {3000, 3100, 3200, 3300}) made.push_back(std::make_unique<std::byte[]>(size));
        lined = std::make_unique<Lined>();
        large = std::make_unique<std::byte[]>(ArenaScope::kLargestBlock + 1);
    }
    auto after = std::make_unique<int>(2);

    for (const auto& block : made) EXPECT_TRUE(ArenaScope::Holds(block.get()));
    // In the order asked for, each a whole number of 16 bytes after the one before.
    EXPECT_EQ(AddressOf(made[1].get()) - AddressOf(made[0].get()), 3008U);
    EXPECT_EQ(AddressOf(made[2].get()) - AddressOf(made[1].get()), 3104U);
    EXPECT_EQ(AddressOf(made[3].get()) - AddressOf(made[2].get()), 3200U);
    EXPECT_TRUE(ArenaScope::Holds(lined.get()));
    EXPECT_EQ(AddressOf(lined.get()) % 64, 0U);
    EXPECT_GE(AddressOf(lined.get()), AddressOf(made[3].get()) + 3300);
    EXPECT_FALSE(ArenaScope::Holds(large.get()));
    EXPECT_FALSE(ArenaScope::Holds(after.get()));
}

TEST_F(ArenaTest, AFreedBlockServesOnlyALaterBlockOfItsOwnSizeAndAlignment) {
    const ArenaScope scope;
    auto first = std::make_unique<std::byte[]>(2800);
    auto second = std::make_unique<std::byte[]>(2800);
    const void* freed = second.get();
    second.reset();

    auto larger = std::make_unique<std::byte[]>(2816);
    EXPECT_NE(larger.get(), freed);

    // Of two blocks of a cache line's alignment and a half, one does not start a line; once freed, it serves no
    // object that must.
    auto pair = std::make_unique<std::byte[]>(2900);
    auto other = std::make_unique<std::byte[]>(2900);
    auto& offLine = AddressOf(pair.get()) % 64 != 0 ? pair : other;
    ASSERT_NE(AddressOf(offLine.get()) % 64, 0U);
    const void* freedOffLine = offLine.get();
    offLine.reset();
    auto lined = std::make_unique<Lined>();
    EXPECT_EQ(AddressOf(lined.get()) % 64, 0U);
    auto plain = std::make_unique<std::byte[]>(2900);
    EXPECT_EQ(plain.get(), freedOffLine);

    auto same = std::make_unique<std::byte[]>(2790);  // Rounded to the same 2800 bytes.
    EXPECT_EQ(same.get(), freed);
    auto next = std::make_unique<std::byte[]>(2800);
    EXPECT_NE(next.get(), freed);
    EXPECT_NE(next.get(), first.get());
}

TEST_F(ArenaTest, ABlockFreedOnAnotherThreadOrAfterTheScopeIsReused) {
    std::unique_ptr<std::byte[]> passed;
    std::unique_ptr<std::byte[]> kept;
    {
        const ArenaScope scope;
        passed = std::make_unique<std::byte[]>(2700);
        kept = std::make_unique<std::byte[]>(2700);
    }
    const void* first = passed.get();
    const void* second = kept.get();
    std::thread([&passed] { passed.reset(); }).join();
    kept.reset();

    const ArenaScope scope;
    auto reused = std::make_unique<std::byte[]>(2700);
    auto reusedToo = std::make_unique<std::byte[]>(2700);
    // Both come back, in either order: one that starts a cache line is kept apart from one that does not.
    const std::vector<const void*> given{reused.get(), reusedToo.get()};
    EXPECT_TRUE((given == std::vector<const void*>{first, second}) ||
                (given == std::vector<const void*>{second, first}));
}

TEST_F(ArenaTest, ACopyOfATemplateLiesInOneStretchWithWhatItOwns) {
    const Template recipe{"Thing", [](Node& node) {
                              node.name.assign(100, 'x');  // A block of its own.
                              node.AddChild("Part").AddChild("Piece");
                          }};
    const Node& copy = Instantiate(recipe);
    const Node& part = *copy.GetChildren()[0];
    const Node& piece = *part.GetChildren()[0];

    std::vector<std::uintptr_t> addresses{AddressOf(&copy), AddressOf(copy.name.data()), AddressOf(&part),
                                          AddressOf(&piece)};
    for (const std::uintptr_t address : addresses) EXPECT_TRUE(ArenaScope::Holds(reinterpret_cast<void*>(address)));
    const auto [lowest, highest] = std::minmax_element(addresses.begin(), addresses.end());
    EXPECT_LT(*highest - *lowest, 2048U);
}

int handlerCalls = 0;

// A request that no heap can meet, in a scope or outside one, in every form: the handler is asked once, then the
// throwing form throws and the other gives nothing, instead of a block smaller than asked for.
TEST_F(ArenaTest, ARequestTooLargeForAnyHeapFailsInEveryForm) {
    constexpr std::size_t kHuge = std::numeric_limits<std::size_t>::max() - 8;
    for (const bool inScope : {false, true}) {
        for (const std::size_t alignment : {std::size_t{0}, std::size_t{64}, std::size_t{4096}}) {
            std::optional<ArenaScope> scope;
            if (inScope) scope.emplace();
            const auto ask = [&](const auto&... tag) {
                return alignment ? ::operator new(kHuge, std::align_val_t{alignment}, tag...)
                                 : ::operator new(kHuge, tag...);
            };
            handlerCalls = 0;
            std::set_new_handler([] {
                ++handlerCalls;
                std::set_new_handler(nullptr);
            });
            EXPECT_THROW(
                {
                    void* const block = ask();
                    if (alignment) {
                        ::operator delete(block, std::align_val_t{alignment});
                    } else {
                        ::operator delete(block);
                    }
                },
                std::bad_alloc)
                << alignment << (inScope ? " in a scope" : "");
            EXPECT_EQ(handlerCalls, 1) << alignment;
            EXPECT_EQ(ask(std::nothrow), nullptr) << alignment;
        }
    }
}

// In a process of its own, which the full region does not outlive. The exit code says which check failed.
TEST_F(ArenaTest, AFullRegionLeavesBlocksToTheHeapAndStillReusesWhatIsFreed) {
    constexpr std::size_t kSize = 4000;
    constexpr std::size_t kBound = std::size_t{100} << 20;  // So that a much larger reservation fails here.
    const auto fill = [] {
        const ArenaScope scope;
        std::vector<void*> taken;
        void* outside = nullptr;
        while (!outside && taken.size() * kSize < kBound) {
            void* block = ::operator new(kSize);
            (ArenaScope::Holds(block) ? taken.push_back(block) : void(outside = block));
        }
        if (!outside || taken.empty()) return 1;
        void* const last = taken.back();
        ::operator delete(last);
        if (::operator new(kSize) != last) return 2;
        void* const lined = ::operator new(kSize, std::align_val_t{64});
        if (ArenaScope::Holds(lined) || AddressOf(lined) % 64 != 0) return 3;
        ::operator delete(outside);
        ::operator delete(lined, std::align_val_t{64});
        return 0;
    };
    EXPECT_EXIT(std::_Exit(fill()), testing::ExitedWithCode(0), "");
}

// Threads that each open scopes and free blocks of every size and alignment, some of them made by another thread: a
// block handed out twice would find another's marks in it.
TEST_F(ArenaTest, ThreadsInScopesNeverShareABlock) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 10000;
    struct Block {
        std::uint32_t* words;
        std::size_t count;
        std::size_t alignment;
    };
    std::mutex passedMutex;
    std::vector<Block> passed;  // Made by one thread, freed by the next to come by.
    std::atomic<int> spoiled{0};
    const auto release = [&spoiled](const Block& block, std::uint32_t mark) {
        for (std::size_t word = 0; word < block.count; ++word) spoiled += block.words[word] != mark;
        if (block.alignment) {
            ::operator delete(block.words, std::align_val_t{block.alignment});
        } else {
            ::operator delete(block.words);
        }
    };
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&, thread] {
            std::vector<std::pair<Block, std::uint32_t>> live;
            std::uint32_t next = static_cast<std::uint32_t>(thread) << 24;
            for (int round = 0; round < kRounds; ++round) {
                const ArenaScope scope;
                const std::size_t bytes = 4 + (next * 2654435761U >> 7) % ArenaScope::kLargestBlock / 4 * 4;
                const std::size_t alignment = next % 7 == 0 ? 64 : next % 5 == 0 ? 32 : 0;
                void* memory = alignment ? ::operator new(bytes, std::align_val_t{alignment}) : ::operator new(bytes);
                const Block block{static_cast<std::uint32_t*>(memory), bytes / 4, alignment};
                const std::uint32_t mark = next++;
                std::fill_n(block.words, block.count, mark);
                if (round % 3 == 0) {
                    const std::scoped_lock lock(passedMutex);
                    passed.push_back(block);
                    for (std::size_t word = 0; word < block.count; ++word) block.words[word] = 0xAAAAAAAA;
                } else {
                    live.emplace_back(block, mark);
                }
                if (live.size() > 64) {
                    const std::size_t at = mark % live.size();
                    release(live[at].first, live[at].second);
                    live[at] = live.back();
                    live.pop_back();
                }
                const std::scoped_lock lock(passedMutex);
                if (passed.size() > 16) {
                    release(passed.front(), 0xAAAAAAAA);
                    passed.erase(passed.begin());
                }
            }
            for (const auto& [block, mark] : live) release(block, mark);
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (const Block& block : passed) release(block, 0xAAAAAAAA);
    EXPECT_EQ(spoiled, 0);
}

// Blocks that static objects free while the program ends still find the region.
TEST_F(ArenaTest, BlocksFreedAsTheProgramEndsGoBackToTheRegion) {
    const auto keepOne = [] {
        static std::unique_ptr<std::byte[]> kept;
        const ArenaScope scope;
        kept = std::make_unique<std::byte[]>(2600);
        return ArenaScope::Holds(kept.get()) ? 0 : 1;
    };
    EXPECT_EXIT(std::exit(keepOne()), testing::ExitedWithCode(0), "");
}

// As the C library's heap does, instead of handing the block out twice later.
TEST_F(ArenaTest, ABlockFreedTwiceStopsTheProgram) {
    const auto freeTwice = [] {
        const ArenaScope scope;
        void* const block = ::operator new(2500);
        void* const other = ::operator new(2500);
        ::operator delete(block);
        ::operator delete(other);
        ::operator delete(block);
    };
    EXPECT_DEATH(freeTwice(), "freed twice");
}

}  // namespace
}  // namespace rt
