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
    map.insert_or_assign("apple", 20);
    EXPECT_FALSE(map.insert({"zebra", 100}).second);
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"zebra", "apple", "mango", "kiwi"}));
    EXPECT_EQ(map.at("apple"), 20);
    EXPECT_EQ(map.at("zebra"), 1);
    EXPECT_EQ(map.erase("apple"), 1u);
    EXPECT_EQ(map.erase("apple"), 0u);
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"zebra", "mango", "kiwi"}));
    EXPECT_EQ(map.EntryAt(1).first, "mango");
    EXPECT_EQ(map.IndexOf("kiwi"), 2u);
    EXPECT_EQ(map.IndexOf("apple"), std::nullopt);
    map.erase(map.begin());
    EXPECT_EQ(map.begin()->first, "mango");
    EXPECT_THROW(map.at("apple"), KeyError);
    EXPECT_THROW(map.EntryAt(2), IndexError);
    EXPECT_EQ(map, (OrderedMap<std::string, int>{{"mango", 3}, {"kiwi", 4}}));
    EXPECT_NE(map, (OrderedMap<std::string, int>{{"kiwi", 4}, {"mango", 3}}));
}

TEST(OrderedMap, AgreesWithAPlainListUnderManyChanges) {
    // Past a few entries the map keeps a hash index; drive it through growth and erasure and
    // compare it with a list searched by hand.
    OrderedMap<int, int> map;
    std::vector<std::pair<int, int>> reference;
    Random random(5);
    for (int step = 0; step < 20000; ++step) {
        int key = random.Range(0, 300);
        auto found = std::find_if(reference.begin(), reference.end(),
                                  [key](const auto& entry) { return entry.first == key; });
        if (random.Range(0, 3) == 0) {
            EXPECT_EQ(map.erase(key), found != reference.end() ? 1u : 0u);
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
            ASSERT_EQ((std::vector<std::pair<int, int>>(map.begin(), map.end())), reference);
        }
    }
    for (const auto& [key, value] : reference) {
        ASSERT_EQ(map.at(key), value);
    }
    EXPECT_FALSE(map.contains(300));
    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_FALSE(map.contains(reference.front().first));
}

} // namespace
} // namespace Vantor
