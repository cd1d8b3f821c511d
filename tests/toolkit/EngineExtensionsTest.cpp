/*
 * Checks the EngineExtensions helpers by direct calls on small local containers: ordered maps,
 * vectors, index walks, joins, comparisons, integer powers and animation curves. The tests share
 * no state, so they can run in any order. Within a test the statements do depend on order, because
 * later expectations read the map, list or curve as the earlier calls left it. Null pointers,
 * empty callbacks and out-of-range indexes are passed on purpose, to fix which of them are
 * tolerated and which raise.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Log.h"
#include "toolkit/EngineExtensions.h"

namespace Vantor::QKToolKit::Utilities {
namespace {

using X = EngineExtensions;

TEST(EngineExtensions, Dictionaries) {
    OrderedMap<std::string, int> map;
    X::AddOrUpdate(map, "a", 1);
    X::AddOrUpdate(map, "b", 2);
    X::AddOrUpdate(map, "a", 3);
    EXPECT_EQ(map, (OrderedMap<std::string, int>{{"a", 3}, {"b", 2}}));
    EXPECT_FALSE(X::AddIfNotExist(map, "a", 9));
    EXPECT_TRUE(X::AddIfNotExist(map, "c", 4));
    EXPECT_TRUE(X::RemoveIfExist(map, "c"));
    EXPECT_FALSE(X::RemoveIfExist(map, "c"));
    // Building a string from the walk proves the order: updating "a" to 3 left it in front of "b"
    // instead of moving it to the end.
    std::string order;
    X::Foreach(map, [&](const std::string& key, int value) { order += key + ToString(value); });
    EXPECT_EQ(order, "a3b2");
    // An empty std::function would throw if called, so the walk has to skip it.
    std::function<void(const std::string&, int)> none;
    X::Foreach(map, none);
    EXPECT_TRUE(X::IsNullOrEmpty(static_cast<const decltype(map)*>(nullptr)));
    EXPECT_FALSE(X::IsNullOrEmpty(&map));

    std::map<int, std::pair<int, std::string>> pairs;
    // The arguments after the key build the mapped value together: 2 and "x" become one pair under
    // key 1.
    EXPECT_TRUE(X::AddIfNotExist(pairs, 1, 2, std::string("x")));
    EXPECT_EQ(pairs.at(1), (std::pair<int, std::string>{2, "x"}));
}

TEST(EngineExtensions, Lists) {
    std::vector<int> list = {1, 2, 3};
    // In a list, updating a value that is already there moves it to the end: {1, 2, 3} becomes {2,
    // 3, 1}. A new value such as 4 is simply appended.
    X::AddOrUpdate(list, 1);
    EXPECT_EQ(list, (std::vector<int>{2, 3, 1}));
    X::AddOrUpdate(list, 4);
    EXPECT_EQ(list, (std::vector<int>{2, 3, 1, 4}));
    EXPECT_FALSE(X::AddIfNotExist(list, 4));
    EXPECT_TRUE(X::RemoveIfExist(list, 4));
    EXPECT_FALSE(X::RemoveIfExist(list, 4));

    std::vector<int> empty;
    EXPECT_FALSE(X::VerifyIndex(&empty, 0));
    // The element type is spelled out because it cannot be deduced from a bare nullptr.
    EXPECT_FALSE(X::VerifyIndex<int>(nullptr, 0));
    EXPECT_TRUE(X::VerifyIndex(&list, 2));
    EXPECT_FALSE(X::VerifyIndex(&list, 3));
    EXPECT_FALSE(X::VerifyIndex(&list, -1));
    EXPECT_EQ(X::TryGet<int>(nullptr, 0, 7), 7);
    // The list is {2, 3, 1} by now, so index 1 yields 3 and the fallback 7 goes unused.
    EXPECT_EQ(X::TryGet(&list, 1, 7), 3);
    int element = 5;
    // A failed lookup overwrites the output with 0, so a caller cannot keep a preset value in it.
    EXPECT_FALSE(X::TryGet(&list, 9, &element));
    EXPECT_EQ(element, 0);
    EXPECT_TRUE(X::TryGet(&list, 0, &element));
    EXPECT_EQ(element, 2);

    // Pop takes an index, not a value. It leaves two elements, which makes index 2 the first
    // invalid one below.
    EXPECT_EQ(X::Pop(list, 0), 2);
    EXPECT_EQ(list, (std::vector<int>{3, 1}));
    EXPECT_THROW(X::Pop(list, 2), IndexError);

    std::vector<int> merged = {1};
    std::vector<int> more = {1, 2, 2, 3};
    // Values already in the target are skipped, including repeats within the source: {1} merged
    // with {1, 2, 2, 3} gives {1, 2, 3}. The result is the target itself, so calls can be chained.
    EXPECT_EQ(&X::Merge(merged, &more), &merged);
    EXPECT_EQ(merged, (std::vector<int>{1, 2, 3}));
    X::Merge(merged, static_cast<const std::vector<int>*>(nullptr));
    // Reset replaces the whole content, and a null source empties the list.
    X::Reset(merged, &list);
    EXPECT_EQ(merged, list);
    X::Reset(merged, static_cast<const std::vector<int>*>(nullptr));
    EXPECT_TRUE(merged.empty());

    std::vector<int> same = {3, 1};
    std::vector<int> other = {1, 3};
    // Order matters, as {3, 1} and {1, 3} differ. The flag is the opposite of the expected result
    // in the three non-null calls, which shows that it does not decide them.
    EXPECT_TRUE(X::Compare(&list, &same, false));
    EXPECT_FALSE(X::Compare(&list, &other, true));
    EXPECT_FALSE(X::Compare(&list, &more, true));
    EXPECT_TRUE(X::Compare<int>(nullptr, &list, true));

    std::vector<std::string> letters = {"a", "b", "a", "c", "b", "a"};
    // A repeated value is listed once however often it occurs: "a" appears three times, and "c",
    // seen once, is left out.
    EXPECT_EQ(X::GetRepeatedItems(&letters), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(X::GetRepeatedItems<int>(nullptr).empty());
}

TEST(EngineExtensions, ForeachReadsTheCountOnce) {
    std::vector<int> list = {10, 20, 30};
    std::vector<std::pair<int, int>> seen;
    X::Foreach(list, [&](int index, int& item) {
        // The item is read before push_back, because growth may reallocate the vector and leave
        // the reference dangling.
        seen.emplace_back(index, item);
        if (index == 0) {
            list.push_back(40); // Not visited: the count was read before the first call.
        }
    });
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 10}, {1, 20}, {2, 30}}));

    // A list that shrinks under the walk raises.
    EXPECT_THROW(X::Foreach(list,
                            [&](int& item) {
                                // The walk starts with four items. After the first call only index
                                // 0 is left, so index 1 raises.
                                if (item == 10) {
                                    list.resize(1);
                                }
                            }),
                 IndexError);

    // The reverse walk may remove the current item.
    std::vector<int> numbers = {1, 2, 3, 4};
    X::ForeachReverse(numbers, [&](int index, int& item) {
        if (item % 2 == 0) {
            // Going backwards, an erase shifts only items already visited: 4 goes at index 3, then
            // 2 at index 1.
            numbers.erase(numbers.begin() + index);
        }
    });
    EXPECT_EQ(numbers, (std::vector<int>{1, 3}));
    void (*none)(int&) = nullptr;
    X::Foreach(numbers, none);
    X::ForeachReverse(numbers, none);
}

TEST(EngineExtensions, SequencesAndValues) {
    std::vector<int> empty;
    std::vector<int> numbers = {1, 2, 3};
    std::vector<std::string> words = {"a", "b"};
    // An empty sequence joins to an empty string, while a null one gives no value at all.
    EXPECT_EQ(X::Join(&empty, ","), "");
    EXPECT_EQ(X::Join<std::vector<int>>(nullptr, ","), std::nullopt);
    EXPECT_EQ(X::Join(&numbers, ", "), "1, 2, 3");
    EXPECT_EQ(X::Join(&words, ""), "ab");

    EXPECT_TRUE(X::IsEqualTo(2, 2));
    EXPECT_TRUE(X::IsGreaterThan(3, 2));
    EXPECT_TRUE(X::IsLessThan(std::string("a"), std::string("b")));
    EXPECT_TRUE(X::IsGreaterThanOrEqualTo(2, 2));
    EXPECT_FALSE(X::IsLessThanOrEqualTo(3, 2));
    EXPECT_EQ(X::Clamp(5, 0, 1), 1);
    EXPECT_EQ(X::Clamp(-5, 0, 1), 0);
    // The integer bounds must not turn the value into an integer, or 0.5 would come back as 0.
    EXPECT_EQ(X::Clamp(0.5, 0, 1), 0.5);

    EXPECT_TRUE(X::IsWithinBounds(numbers, 2));
    EXPECT_FALSE(X::IsWithinBounds(numbers, 3));
    EXPECT_FALSE(X::IsWithinBounds(numbers, -1));
    std::vector<std::vector<int>> grid = {{1, 2, 3, 4}};
    // The last argument picks the dimension. The grid is 1 by 4, so index 3 fits dimension 1 but
    // index 1 does not fit dimension 0.
    EXPECT_TRUE(X::IsWithinBounds(grid, 3, 1));
    EXPECT_FALSE(X::IsWithinBounds(grid, 1, 0));

    struct Power {
        int32_t value, base;
        bool is;
    };
    // The table centres on the edges: 1 is a power of any base here (7 to the 0), bases 0 and 1
    // must not loop forever, and 2147483647 would overflow a 32-bit product that keeps doubling
    // past 1 << 30.
    const Power powers[] = {{1, 7, true},           {0, 2, false},      {8, 0, false},
                            {5, 1, false},          {1, 1, true},       {81, 3, true},
                            {2147483647, 2, false}, {1 << 30, 2, true}, {-8, 2, false}};
    for (const Power& p : powers) {
        EXPECT_EQ(X::IsPowerN(p.value, p.base), p.is) << p.value << " " << p.base;
    }
    EXPECT_TRUE(X::IsPower2(1));
    EXPECT_TRUE(X::IsPower2(1 << 30));
    EXPECT_FALSE(X::IsPower2(0));
    EXPECT_FALSE(X::IsPower2(6));
    // INT32_MIN has a single bit set, so a bit test alone would not be enough to reject it.
    EXPECT_FALSE(X::IsPower2(INT32_MIN));
}

std::vector<float> Times(const AnimationCurve& curve) {
    std::vector<float> times;
    for (const Keyframe& key : curve.keys()) {
        times.push_back(key.time);
    }
    return times;
}

TEST(EngineExtensions, CurveIndexes) {
    AnimationCurve curve{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
    struct Case {
        float time;
        int index;
    };
    // The result is the last key at or before the time, held to the valid range: 2.99 gives 2, -1
    // gives 0 and 9 gives 3.
    for (Case c : {Case{-1, 0}, Case{0, 0}, Case{0.5f, 0}, Case{1, 1}, Case{1.5f, 1}, Case{2, 2},
                   Case{2.99f, 2}, Case{3, 3}, Case{9, 3}}) {
        EXPECT_EQ(X::GetIndex(c.time, curve.keys()), c.index) << c.time;
    }
    EXPECT_EQ(X::GetIndex(1, {}), 0);
    EXPECT_EQ(X::GetTimeSpan(curve), 3);
    EXPECT_EQ(X::GetTimeSpan(AnimationCurve{{5, 1}}), 0);
    // The second argument scales the time span. With a span of 3, ratio 2 asks for time 6, past
    // the last key, and 0.5 asks for 1.5, which belongs to key 1.
    EXPECT_EQ(X::GetKeyIndx(curve, 2.0f), 3);
    EXPECT_EQ(X::GetKeyIndx(curve, 0.5f), 1);
    // The ratio is not offset by the first key's time.
    AnimationCurve late{{10, 0}, {12, 0}};
    // The span is 2, so ratio 1 looks up time 2, ahead of the first key at 10, and the index stays
    // 0.
    EXPECT_EQ(X::GetKeyIndx(late, 1.0f), 0);

    // Non-zero fields make it visible that a failed call resets the output.
    Keyframe last(9, 9, 9, 9);
    EXPECT_FALSE(X::GetLastFrame(AnimationCurve(), last));
    EXPECT_EQ(last, Keyframe(0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(X::GetLastFrame(curve, last));
    EXPECT_EQ(last.time, 3);
}

TEST(EngineExtensions, CurveEdits) {
    AnimationCurve curve{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
    X::Replace(curve, AnimationCurve{{1, 10}, {2, 20}});
    EXPECT_EQ(Times(curve), (std::vector<float>{0, 1, 2, 3}));
    EXPECT_EQ(curve[1].value, 10);
    EXPECT_EQ(curve[2].value, 20);

    // From before the first key: that key is inside the range and goes too.
    AnimationCurve early{{0, 0}, {1, 1}, {5, 5}};
    X::Replace(early, AnimationCurve{{-1, 7}, {2, 8}});
    EXPECT_EQ(Times(early), (std::vector<float>{-1, 2, 5}));

    AnimationCurve untouched{{0, 0}};
    X::Replace(untouched, AnimationCurve());
    EXPECT_EQ(untouched.length(), 1);

    // On equal times the existing key wins: time 0 keeps value 0, not 5, and only time 1 is added.
    X::Merge(untouched, AnimationCurve{{0, 5}, {1, 1}});
    EXPECT_EQ(Times(untouched), (std::vector<float>{0, 1}));
    EXPECT_EQ(untouched[0].value, 0);
    X::Clear(untouched);
    EXPECT_EQ(untouched.length(), 0);

    AnimationCurve appended;
    // In a run of equal values only the two ends survive: the keys at 1 and 2 are dropped, leaving
    // 0 and 3.
    for (int t = 0; t < 4; ++t) {
        X::AppendKey(appended, float(t), 5);
    }
    EXPECT_EQ(Times(appended), (std::vector<float>{0, 3}));
    // Two equal values are not enough to drop a key, so both 4 and 5 stay.
    X::AppendKey(appended, 4, 6);
    X::AppendKey(appended, 5, 6);
    EXPECT_EQ(Times(appended), (std::vector<float>{0, 3, 4, 5}));
}

} // namespace
} // namespace Vantor::QKToolKit::Utilities
