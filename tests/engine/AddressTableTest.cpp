#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <random>
#include <unordered_map>

#include "engine/utils/AddressTable.hpp"

namespace Tolvane::Engine {
namespace {

struct alignas(64) Object {
    int value = 0;
};

// Many adds, re-pointings and erases in a random order, checked at every step against a map: an erase that left a
// hole in a run of probes would lose the entries behind it.
TEST(AddressTableTest, AgreesWithAMapThroughAddsRepointingsAndErases) {
    static std::array<Object, 3000> objects;
    static std::array<Object, 4> values;
    AddressTable<Object, Object> table;
    std::unordered_map<const Object*, Object*> expected;
    std::mt19937 random(7);

    for (int round = 0; round < 40000; ++round) {
        // Few keys in use at the start and the end, many in the middle, so the table grows and empties again.
        const std::size_t span = round < 20000 ? 50 + round / 8 : 50 + (40000 - round) / 8;
        const Object* key = &objects[random() % span];
        Object* value = &values[random() % values.size()];
        if (random() % 3 == 0) {
            table.Erase(key);
            expected.erase(key);
        } else {
            table.Set(key, value);
            expected[key] = value;
        }
        ASSERT_EQ(table.size(), expected.size()) << "round " << round;
        if (round % 97 == 0) {
            for (std::size_t index = 0; index < span; ++index) {
                const auto found = expected.find(&objects[index]);
                ASSERT_EQ(table.Find(&objects[index]), found == expected.end() ? nullptr : found->second)
                    << "round " << round << ", object " << index;
            }
        }
    }
    const AddressTable<Object, Object> empty;
    EXPECT_EQ(empty.Find(&objects[0]), nullptr);
}

}  // namespace
}  // namespace Tolvane::Engine
