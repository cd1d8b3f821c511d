/*
 * Checks a map that remembers insertion order. One test walks a small map through adds, overwrites
 * and erasures and reads it by key and by position. The other applies the same seeded random
 * changes to the map and to a plain vector, then requires both to hold the same pairs in the same
 * order.
 */
#include "engine/core/OrderedMap.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

#include "engine/core/Error.h"
#include "engine/core/Random.h"

namespace Vantor {
namespace {

template <class Map>
std::vector<std::string> Keys(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) {
        keys.push_back(key);
    }
    return keys;
}

TEST(OrderedMap, KeepsInsertionOrderThroughErase) {
    OrderedMap<std::string, int> map{{"zebra", 1}, {"apple", 2}, {"mango", 3}};
    map["kiwi"] = 4;
    map.Set("apple", 20);
    // TryAdd refuses a key that is present and leaves its value alone, so zebra still reads 1
    // below.
    EXPECT_FALSE(map.TryAdd("zebra", 100));
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"zebra", "apple", "mango", "kiwi"}));
    EXPECT_EQ(map.At("apple"), 20);
    EXPECT_EQ(*map.Find("zebra"), 1);
    EXPECT_TRUE(map.Erase("apple"));
    EXPECT_FALSE(map.Erase("apple"));
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"zebra", "mango", "kiwi"}));
    // Erasing apple closes the gap: mango moves from position 2 to 1 and kiwi from 3 to 2.
    EXPECT_EQ(map.KeyAt(1), "mango");
    EXPECT_EQ(map.IndexOf("kiwi"), 2);
    EXPECT_EQ(map.IndexOf("apple"), -1);
    EXPECT_EQ(map.Find("apple"), nullptr);
    map.EraseAt(0);
    EXPECT_EQ(map.begin()->first, "mango");
    EXPECT_THROW(map.At("apple"), KeyError);
    // Two entries remain, so position 2 is one past the end.
    EXPECT_THROW(map.ValueAt(2), IndexError);
    EXPECT_THROW(map.EraseAt(2), IndexError);
    // Equality covers order as well as content.
    EXPECT_EQ(map, (OrderedMap<std::string, int>{{"mango", 3}, {"kiwi", 4}}));
    EXPECT_FALSE(map == (OrderedMap<std::string, int>{{"kiwi", 4}, {"mango", 3}}));
}

TEST(OrderedMap, AgreesWithAPlainListUnderManyChanges) {
    // Past a few entries the map keeps a hash index; drive it through growth and erasure and
    // compare it with a list searched by hand.
    OrderedMap<int, int> map;
    std::vector<std::pair<int, int>> reference;
    Random random(5);
    for (int step = 0; step < 20000; ++step) {
        // The upper bound is exclusive, so keys run from 0 to 299 and 300 can never be present.
        int key = random.Range(0, 300);
        auto found = std::find_if(reference.begin(), reference.end(),
                                  [key](const auto& entry) { return entry.first == key; });
        // About one step in three erases, often a key that is absent.
        if (random.Range(0, 3) == 0) {
            EXPECT_EQ(map.Erase(key), found != reference.end());
            if (found != reference.end()) {
                reference.erase(found);
            }
        } else {
            map[key] = step;
            if (found != reference.end()) {
                found->second = step;
            } else {
                reference.emplace_back(key, step);
            }
        }
        if (step % 97 == 0) {
            // Comparing everything on each step would be slow, so a sample of steps is compared in
            // full.
            ASSERT_EQ((std::vector<std::pair<int, int>>(map.begin(), map.end())), reference);
        }
    }
    for (size_t i = 0; i < reference.size(); ++i) {
        ASSERT_EQ(map.At(reference[i].first), reference[i].second);
        ASSERT_EQ(map.IndexOf(reference[i].first), static_cast<ptrdiff_t>(i));
    }
    EXPECT_FALSE(map.Contains(300));
    map.Clear();
    EXPECT_TRUE(map.empty());
    // This key was in the map until Clear, so finding it would mean a stale index.
    EXPECT_FALSE(map.Contains(reference.front().first));
}

} // namespace
} // namespace Vantor
