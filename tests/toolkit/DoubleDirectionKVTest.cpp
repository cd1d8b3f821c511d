/*
 * Looks up pairs from either side and checks how repeats are treated. Adding refuses a repeated
 * pair unless told otherwise, while a constructor list with repeats leaves the map empty and
 * writes reports to the working directory.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/os/File.h"
#include "toolkit/DoubleDirectionKV.h"

namespace Vantor::QKToolKit::Utilities {
namespace {

using Map = DoubleDirectionKV<int, std::string>;

TEST(DoubleDirectionKV, LooksUpBothWays) {
    Map map{{1, "a"}, {2, "b"}};
    EXPECT_EQ(map.Key2Value(2, "?"), "b");
    EXPECT_EQ(map.Value2Key("a", -1), 1);
    EXPECT_EQ(map.Key2ValueEx(3, "?"), (std::pair<bool, std::string>{false, "?"}));
    // The Ex forms also say whether something was found, which a default equal to a real value
    // could not.
    EXPECT_EQ(map.Value2KeyEx("b", -1), (std::pair<bool, int>{true, 2}));
    EXPECT_TRUE(map.ContainsKey(1));
    EXPECT_FALSE(map.ContainsValue("z"));
}

TEST(DoubleDirectionKV, AddsAndRemovesPairs) {
    Map map;
    EXPECT_TRUE(map.Add(1, "a"));
    EXPECT_FALSE(map.Add(1, "a"));
    EXPECT_TRUE(map.Add(1, "a", true));
    EXPECT_EQ(map.Count(), 2u);
    // A new key with a new value is always welcome; so is a known key with a new value.
    EXPECT_TRUE(map.Add(2, "b"));
    EXPECT_TRUE(map.Add(1, "c"));
    // Key 1 now holds "a" twice and "c" once; the lookup gives the value added first.
    EXPECT_EQ(map.Key2Value(1, "?"), "a");

    Map pairs{{1, "a"}, {2, "b"}};
    // Key and value both exist but not as one pair, so nothing is removed.
    EXPECT_FALSE(pairs.Remove(1, "b"));
    EXPECT_EQ(pairs.Count(), 2u);
    EXPECT_TRUE(pairs.Remove(1, "a"));
    EXPECT_FALSE(pairs.RemoveByKey(1));
    EXPECT_TRUE(pairs.RemoveByValue("b"));
    EXPECT_EQ(pairs.Count(), 0u);
    EXPECT_FALSE(pairs.Add(std::span<const Map::Pair>()));
    pairs.Add(3, "c");
    pairs.Clear();
    EXPECT_FALSE(pairs.ContainsKey(3));
}

TEST(DoubleDirectionKV, DumpsRepeatedDeclarations) {
    auto folder = std::filesystem::path(std::getenv("VANTOR_TEST_DIR")) / "dumps";
    std::filesystem::create_directories(folder);
    auto previous = std::filesystem::current_path();
    // The reports land in the working directory, so the test moves into its own folder and goes
    // back before it checks anything; otherwise later tests would run there.
    std::filesystem::current_path(folder);
    std::vector<std::string> warnings;
    Log::SetOutput([&](LogType type, std::string_view text) {
        if (type == LogType::Warning) {
            warnings.emplace_back(text);
        }
    });
    Map map{{1, "a"}, {1, "b"}, {2, "a"}, {1, "c"}};
    Log::SetOutput(nullptr);
    std::filesystem::current_path(previous);

    // Keys 1, 1, 2, 1 reduce to 1, 2 and leave the repeats 1, 1; values a, b, a, c reduce to a, b,
    // c and leave one a.
    EXPECT_EQ(map.Count(), 0u);
    EXPECT_EQ(warnings, (std::vector<std::string>{"[DoubleDirectionKV] key or value has repeated "
                                                  "items!",
                                                  "key_diff = 1, 1", "value_diff = a"}));
    auto read = [&](const char* name) { return File::ReadAllText((folder / name).string()); };
    EXPECT_EQ(read("key_original.txt"), "1\n1\n2\n1");
    EXPECT_EQ(read("key_current.txt"), "1\n2");
    EXPECT_EQ(read("key_diff.txt"), "1\n1");
    EXPECT_EQ(read("value_original.txt"), "a\nb\na\nc");
    EXPECT_EQ(read("value_current.txt"), "a\nb\nc");
    EXPECT_EQ(read("value_diff.txt"), "a");
}

} // namespace
} // namespace Vantor::QKToolKit::Utilities
