#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "runtime/core/Ref.hpp"
#include "runtime/core/Sanitizer.hpp"

namespace rt {
namespace {

class Thing final : public Object {
public:
    int value = 0;
};

TEST(RefTest, AHandleOfAnEndedObjectStaysEmptyWhileTheBlocksOfOthersAreReused) {
    auto first = std::make_unique<Thing>();
    const Ref<Thing> kept = *first;
    const Owner keptOwner = *first;
    first.reset();

    // Many more than one slab's worth, each of whose blocks goes back as soon as its object ends.
    std::vector<std::unique_ptr<Thing>> living;
    for (int round = 0; round < 3; ++round) {
        for (int made = 0; made < 5000; ++made) {
            auto passing = std::make_unique<Thing>();
            const Ref<Thing> handle = *passing;
            if (made % 7 == 0) living.push_back(std::move(passing));
        }
        EXPECT_FALSE(kept);
        EXPECT_EQ(kept.Get(), nullptr);
        EXPECT_FALSE(keptOwner.IsAlive());
    }
    EXPECT_THROW(static_cast<void>(kept->value), std::logic_error);

    for (std::size_t index = 0; index < living.size(); ++index) {
        living[index]->value = static_cast<int>(index);
        const Ref<Thing> handle = *living[index];
        ASSERT_EQ(handle.Get(), living[index].get());
        EXPECT_EQ(handle->value, static_cast<int>(index));
    }
}

TEST(RefTest, ABlockIsReusedOnlyOnceTheObjectAndEveryHandleHaveLetGo) {
    auto first = std::make_unique<Thing>();
    const detail::Life* block = first->GetLife().Get();
    auto handle = std::make_unique<Ref<Thing>>(*first);
    first.reset();

    auto second = std::make_unique<Thing>();
    EXPECT_NE(second->GetLife().Get(), block);
    EXPECT_FALSE(*handle);
    handle.reset();

    // The freed block goes out first, as a new life; under the address sanitizer lives come from the heap.
    auto third = std::make_unique<Thing>();
    const Owner owner = *third;
#ifndef TOLVANE_ADDRESS_SANITIZER
    EXPECT_EQ(third->GetLife().Get(), block);
#endif
    EXPECT_TRUE(owner.Is(*third));
    EXPECT_TRUE(owner.KeepsTimers());
    third->CancelTimers();
    EXPECT_FALSE(owner.KeepsTimers());
    third.reset();
    EXPECT_FALSE(owner.IsAlive());
    EXPECT_TRUE(second->GetLife().GetObject() == second.get());
}

// A life read after its end is caught by the address sanitizer even once newer lives have been made.
TEST(RefDeathTest, TheSanitizerSeesALifeReadAfterItsEnd) {
#ifdef TOLVANE_ADDRESS_SANITIZER
    EXPECT_DEATH(
        {
            auto ended = std::make_unique<Thing>();
            const volatile detail::Life* stale = ended->GetLife().Get();
            ended.reset();
            std::vector<std::unique_ptr<Thing>> newer;
            for (int made = 0; made < 16; ++made) {
                newer.push_back(std::make_unique<Thing>());
                newer.back()->GetLife();
            }
            static_cast<void>(stale->holders);
        },
        "use-after-free");
#else
    GTEST_SKIP() << "only the address sanitizer can see it";
#endif
}

}  // namespace
}  // namespace rt
