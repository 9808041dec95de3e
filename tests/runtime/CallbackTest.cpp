/*
 * Checks what a callback keeps alive and when it turns empty: while its function replaces it, when
 * it is copied or moved, and when the object it is bound to is destroyed. Calling an empty
 * callback is allowed and returns a zero value, which the tests use as a result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "runtime/core/Callback.hpp"

namespace rt {
namespace {

class Thing final : public Object {
public:
    int Add(int amount) { return total += amount; }
    int total = 0;
};

TEST(CallbackTest, AFunctionThatReplacesItsOwnCallbackRunsOnAsItWas) {
    int first = 0;
    int second = 0;
    Action action;
    // Both of the same size, so that the replacement lies where the running one was.
    action = [&action, &first, &second] {
        action = [left = &second, middle = &second, right = &second] { ++*left, ++*middle, ++*right; };
        ++first;
        EXPECT_EQ(second, 0);
    };
    action();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    action();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 3);

    // The same for one too large to lie inside, which its call keeps alive.
    const std::string text(100, 'x');
    std::string seen;
    action = [&action, &seen, text] {
        // Drops the callback's own hold on the running function. The captured text is read
        // afterwards, so it has to survive until the call returns.
        action = nullptr;
        seen = text;
    };
    action();
    EXPECT_EQ(seen, text);
    EXPECT_FALSE(action);
}

TEST(CallbackTest, CopiesShareAFunctionThatChangesAsItRuns) {
    Callback<int()> counter = [count = 0]() mutable { return ++count; };
    const Callback<int()> copy = counter;
    EXPECT_EQ(counter(), 1);
    // The copy continues the same count; a function copied along with its state would return 1
    // here.
    EXPECT_EQ(copy(), 2);

    Callback<int()> moved = std::move(counter);
    EXPECT_FALSE(counter);  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(moved(), 3);
}

TEST(CallbackTest, AMemberCallbackEndsWithItsObjectWhereverItWasCopiedOrMoved) {
    auto thing = std::make_unique<Thing>();
    Callback<int(int)> add(*thing, &Thing::Add);
    Callback<int(int)> copy = add;
    Callback<int(int)> moved = std::move(add);
    EXPECT_FALSE(add);  // NOLINT(bugprone-use-after-move)
    // The moved-from callback does not reach Add: the total is still 0, so the next call returns 2
    // and not 7.
    EXPECT_EQ(add(5), 0);
    EXPECT_EQ(copy(2), 2);
    EXPECT_EQ(moved(3), 5);
    copy = moved;
    moved = std::move(copy);
    EXPECT_EQ(moved(1), 6);

    thing.reset();
    EXPECT_FALSE(moved);
    EXPECT_EQ(moved(1), 0);
    moved = [](int amount) { return -amount; };
    EXPECT_EQ(moved(4), -4);
}

}  // namespace
}  // namespace rt
