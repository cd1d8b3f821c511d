#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Number.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/StringComparison.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Registry.h"
#include "toolkit/BindingFlags.h"

namespace Vantor::QKToolKit::Utilities {

namespace Detail {

template <class M>
struct IsOrderedMap : std::false_type {};
template <class K, class V, class H, class E>
struct IsOrderedMap<OrderedMap<K, V, H, E>> : std::true_type {};

/// A dictionary: the engine's ordered map, or a standard map.
template <class M>
concept Dictionary = IsOrderedMap<std::remove_cvref_t<M>>::value || requires {
    typename std::remove_cvref_t<M>::key_type;
    typename std::remove_cvref_t<M>::mapped_type;
};

template <class M, class K>
bool MapContains(const M& map, const K& key) {
    if constexpr (IsOrderedMap<M>::value) {
        return map.Contains(key);
    } else {
        return map.find(key) != map.end();
    }
}

template <class M, class K>
bool MapErase(M& map, const K& key) {
    if constexpr (IsOrderedMap<M>::value) {
        return map.Erase(key);
    } else {
        return map.erase(key) != 0;
    }
}

/// Whether a callback is present: a null function pointer or an empty `std::function` is not.
template <class F>
bool IsSet(const F& callback) {
    if constexpr (std::is_pointer_v<F> || requires { callback == nullptr; }) {
        return !(callback == nullptr);
    } else {
        return true;
    }
}

/// The text form of an item, as `Join` writes it.
template <class T>
std::string TextOf(const T& item) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(item));
    } else if constexpr (std::is_same_v<T, bool>) {
        return item ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<T>) {
        if constexpr (std::is_floating_point_v<T>) {
            return Vantor::ToString(item);
        } else if constexpr (std::is_signed_v<T>) {
            return Vantor::ToString(static_cast<int64_t>(item));
        } else {
            return Vantor::ToString(static_cast<uint64_t>(item));
        }
    } else if constexpr (requires { item.ToString(); }) {
        return item.ToString();
    } else if constexpr (requires { item->ToString(); }) {
        return item->ToString();
    } else {
        return Vantor::Format("{}", item);
    }
}

[[noreturn]] void ThrowShrunk(size_t index, size_t count);

} // namespace Detail

/// Free utility functions over lists, dictionaries, sequences, comparisons and animation curves.
/// Nothing is caught: a failing callback or collection reaches the caller. An absent collection
/// is a null pointer where a function accepts one.
class EngineExtensions {
public:
    // Dictionaries.

    template <Detail::Dictionary M, class K, class V>
    static void AddOrUpdate(M& map, const K& key, V&& value) {
        map[key] = std::forward<V>(value);
    }
    template <Detail::Dictionary M, class K, class V>
    static bool AddIfNotExist(M& map, const K& key, V&& value) {
        if (Detail::MapContains(map, key)) {
            return false;
        }
        map[key] = std::forward<V>(value);
        return true;
    }
    /// The value given as a pair of two items, stored as that pair.
    template <Detail::Dictionary M, class K, class A, class B>
    static bool AddIfNotExist(M& map, const K& key, A first, B second) {
        return AddIfNotExist(map, key, std::pair<A, B>(std::move(first), std::move(second)));
    }
    template <Detail::Dictionary M, class K>
    static bool RemoveIfExist(M& map, const K& key) {
        return Detail::MapErase(map, key);
    }
    template <Detail::Dictionary M>
    static bool IsNullOrEmpty(const M* map) {
        return map == nullptr || map->empty();
    }
    /// Calls back with each pair in the dictionary's own order.
    template <Detail::Dictionary M, class F>
    static void Foreach(M& map, F&& callback) {
        if (!Detail::IsSet(callback)) {
            return;
        }
        for (auto& [key, value] : map) {
            callback(key, value);
        }
    }

    // Lists.

    /// Moves the item to the end: the first equal item is removed, then the item appended.
    template <class T, class U>
    static void AddOrUpdate(std::vector<T>& list, U&& item) requires(!Detail::Dictionary<U>) {
        auto found = std::find(list.begin(), list.end(), item);
        if (found != list.end()) {
            list.erase(found);
        }
        list.push_back(std::forward<U>(item));
    }
    template <class T, class U>
    static bool AddIfNotExist(std::vector<T>& list, U&& item) {
        if (std::find(list.begin(), list.end(), item) != list.end()) {
            return false;
        }
        list.push_back(std::forward<U>(item));
        return true;
    }
    template <class T, class U>
    static bool RemoveIfExist(std::vector<T>& list, const U& item) {
        auto found = std::find(list.begin(), list.end(), item);
        if (found == list.end()) {
            return false;
        }
        list.erase(found);
        return true;
    }
    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>* list) {
        return list == nullptr || list->empty();
    }
    template <class T>
    static bool VerifyIndex(const std::vector<T>* list, int64_t index) {
        return list != nullptr && !list->empty() && index >= 0 &&
               static_cast<size_t>(index) < list->size();
    }
    template <class T>
    static T TryGet(const std::vector<T>* list, int64_t index, T defaultValue) {
        return VerifyIndex(list, index) ? (*list)[static_cast<size_t>(index)]
                                        : std::move(defaultValue);
    }
    /// True and the item, or false and the item type's empty value.
    template <class T>
    static bool TryGet(const std::vector<T>* list, int64_t index, T* element) {
        if (VerifyIndex(list, index)) {
            *element = (*list)[static_cast<size_t>(index)];
            return true;
        }
        *element = T{};
        return false;
    }
    /// `IndexError` for an index outside the list.
    template <class T>
    static T Pop(std::vector<T>& list, int64_t index) {
        if (index < 0 || static_cast<size_t>(index) >= list.size()) {
            throw IndexError(Format("index {} is outside a list of {}", index, list.size()));
        }
        T item = std::move(list[static_cast<size_t>(index)]);
        list.erase(list.begin() + static_cast<ptrdiff_t>(index));
        return item;
    }
    /// Index order, the count read once: a list that shrinks meanwhile raises `IndexError`.
    template <class T, class F>
    static void Foreach(std::vector<T>& list, F&& callback) {
        if (!Detail::IsSet(callback)) {
            return;
        }
        const size_t count = list.size();
        for (size_t i = 0; i < count; ++i) {
            if (i >= list.size()) {
                Detail::ThrowShrunk(i, list.size());
            }
            Call(callback, i, list[i]);
        }
    }
    /// From the last index down: the current item may be removed.
    template <class T, class F>
    static void ForeachReverse(std::vector<T>& list, F&& callback) {
        if (!Detail::IsSet(callback)) {
            return;
        }
        for (size_t i = list.size(); i-- > 0;) {
            if (i < list.size()) {
                Call(callback, i, list[i]);
            }
        }
    }
    template <class T, class S>
    static std::vector<T>& Merge(std::vector<T>& list, const S* sequence) {
        if (sequence != nullptr) {
            for (const auto& item : *sequence) {
                AddIfNotExist(list, item);
            }
        }
        return list;
    }
    template <class T, class S>
    static void Reset(std::vector<T>& list, const S* sequence) {
        list.clear();
        if (sequence != nullptr) {
            list.insert(list.end(), sequence->begin(), sequence->end());
        }
    }
    /// Items paired by position, equal when neither orders before the other.
    template <class T>
    static bool Compare(const std::vector<T>* list, const std::vector<T>* another,
                        bool defaultValue) {
        if (list == nullptr || another == nullptr) {
            return defaultValue;
        }
        if (list->size() != another->size()) {
            return false;
        }
        for (size_t i = 0; i < list->size(); ++i) {
            if ((*list)[i] < (*another)[i] || (*another)[i] < (*list)[i]) {
                return false;
            }
        }
        return true;
    }
    /// The items that occur more than once, each once, in the order of their first occurrence.
    template <class T>
    static std::vector<T> GetRepeatedItems(const std::vector<T>* list) {
        std::vector<T> repeated;
        if (list == nullptr) {
            return repeated;
        }
        for (size_t i = 0; i < list->size(); ++i) {
            const T& item = (*list)[i];
            bool seenBefore = std::find(list->begin(), list->begin() + ptrdiff_t(i), item) !=
                              list->begin() + ptrdiff_t(i);
            if (!seenBefore &&
                std::find(list->begin() + ptrdiff_t(i) + 1, list->end(), item) != list->end()) {
                repeated.push_back(item);
            }
        }
        return repeated;
    }

    // Sequences, values and types.

    /// Absent for an absent sequence.
    template <class S>
    static std::optional<std::string> Join(const S* sequence, std::string_view separator) {
        if (sequence == nullptr) {
            return std::nullopt;
        }
        std::string text;
        bool first = true;
        for (const auto& item : *sequence) {
            if (!first) {
                text += separator;
            }
            first = false;
            text += Detail::TextOf(item);
        }
        return text;
    }
    template <class T>
    static bool IsEqualTo(const T& first, const T& second) {
        return first == second;
    }
    template <class T>
    static bool IsGreaterThan(const T& first, const T& second) {
        return second < first;
    }
    template <class T>
    static bool IsLessThan(const T& first, const T& second) {
        return first < second;
    }
    template <class T>
    static bool IsGreaterThanOrEqualTo(const T& first, const T& second) {
        return IsEqualTo(first, second) || IsGreaterThan(first, second);
    }
    template <class T>
    static bool IsLessThanOrEqualTo(const T& first, const T& second) {
        return IsEqualTo(first, second) || IsLessThan(first, second);
    }
    /// A copy through the stored fields of a type marked serialisable: `ArgumentError` for any
    /// other type, checked first; an absent object gives an absent copy. Stored references to
    /// other objects cannot be copied this way and raise `InvalidOperationError`.
    template <class T>
    static T DeepClone(const T& source) {
        if constexpr (requires {
                          source.Get();
                          typename T::element_type;
                      }) {
            using U = typename T::element_type;
            CheckSerializable(TypeOf<U>());
            if (!source) {
                return T();
            }
            Ref<Object> copy = CloneObject(*source);
            return T(static_cast<U*>(copy.Get()));
        } else {
            CheckSerializable(TypeOf<T>());
            T copy{};
            Json::FromTree(Json::ToTree(&source, ValueTypeOf<T>()), &copy, ValueTypeOf<T>());
            return copy;
        }
    }
    /// Empties the handler list of the first event of that name that the flags see, on the
    /// target (a static event when it is null). Nothing for no type, an empty name or an event
    /// the flags do not see.
    static void ClearStaticEvent(const TypeInfo* type, std::string_view eventName, Object* target,
                                 BindingFlags flags);
    static void ClearInstanceEvent(Object* target, std::string_view eventName, BindingFlags flags);
    /// Whether the type, a base of it or an interface it implements is made from the generic
    /// definition.
    static bool IsImplementedGenericType(const TypeInfo* type, const TypeInfo* genericDefinition);

    static double Clamp(double value, double min, double max) noexcept {
        return value < min ? min : value > max ? max : value;
    }
    /// Lower bound <= index <= upper bound of the dimension; a nested list's deeper dimensions
    /// are those of its first row.
    template <class T>
    static bool IsWithinBounds(const std::vector<T>& array, int64_t index, int dimension = 0) {
        if (dimension > 0) {
            if constexpr (requires { array.front().size(); }) {
                return !array.empty() && IsWithinBounds(array.front(), index, dimension - 1);
            } else {
                throw IndexError(Format("the array has no dimension {}", dimension));
            }
        }
        return index >= 0 && index <= static_cast<int64_t>(array.size()) - 1;
    }
    static bool IsPower2(int32_t value) noexcept { return value > 0 && (value & (value - 1)) == 0; }
    static bool IsPowerN(int32_t value, int32_t base) noexcept;

    // Text. Absent text is an empty optional; lengths and positions count UTF-16 units.

    /// The whole-text patterns of the pattern tests. Digit and word classes are Unicode's.
    struct RegularExp {
        static constexpr std::string_view IP =
            R"(^((2[0-4]\d|25[0-5]|[01]?\d\d?)\.){3}(2[0-4]\d|25[0-5]|[01]?\d\d?)$)";
        static constexpr std::string_view MAIL =
            R"(^([a-zA-Z0-9_\.\-])+\@(([a-zA-Z0-9\-])+\.)+([a-zA-Z0-9]{2,4})+$)";
        /// The path's class escapes its hyphen, which would otherwise make a range of "\w"
        /// and " ".
        static constexpr std::string_view URL =
            R"(^http(s)?://([\w-]+\.)+[\w-]+(/[\w\- ./?%&=]*)?$)";
        static constexpr std::string_view FLOAT = R"(^\d+\.\d+$)";
        static constexpr std::string_view INTEGER = R"(^[0-9]*$)";
        static constexpr std::string_view RICH_TEXT_TAG = "<.*?>";
    };

    static bool IsNullOrEmpty(const std::optional<std::string>& text) noexcept {
        return !text || text->empty();
    }
    static bool IsNullOrWhiteSpace(const std::optional<std::string>& text);
    static bool IsIP(const std::optional<std::string>& text);
    /// A match that would take too long is no match.
    static bool IsMail(const std::optional<std::string>& text);
    static bool IsUrl(const std::optional<std::string>& text);
    static bool IsFloat(const std::optional<std::string>& text);
    static bool IsInteger(const std::optional<std::string>& text);
    /// Digits of any script, a leading sign and one ".": empty and blank texts are numeric.
    static bool IsNumeric(std::string_view text);
    static std::optional<std::string> StripRichTextTag(const std::optional<std::string>& text);
    static std::string Block(std::string_view text, std::string_view begin, std::string_view end,
                             bool exceptTags);
    /// Nothing is escaped; the caller escapes what needs it.
    static std::string AppendQueryParameter(std::string_view url,
                                            const OrderedMap<std::string, std::string>& query);
    static std::string WithColor(std::string_view text, const Color& color);
    static std::string WithSize(std::string_view text, float size);
    static std::string WithQuotationMark(const std::optional<std::string>& text,
                                         std::string_view defaultValue);
    static std::string WithSquareBracket(const std::optional<std::string>& text,
                                         std::string_view defaultValue);
    static std::string AsLuaTableKey(const std::optional<std::string>& text,
                                     std::string_view defaultValue);
    /// The UTF-16 positions of the non-overlapping occurrences from startIndex on; absent for
    /// an absent or empty text or value.
    static std::optional<std::vector<int64_t>>
    IndexOfAll(const std::optional<std::string>& text, const std::optional<std::string>& value,
               int64_t startIndex = 0, StringComparison mode = StringComparison::Ordinal);
    /// Any code unit within U+4E00..U+9FBB.
    static bool ContainsChinese(std::string_view text);
    /// A log line, coloured unless the application runs in batch mode.
    static void Print(const std::optional<std::string>& text,
                      std::optional<Color> color = std::nullopt);
    static bool ToBool(const std::optional<std::string>& text, bool defaultValue);
    static int32_t ToInt(const std::optional<std::string>& text, int32_t defaultValue);
    static uint32_t ToUInt(const std::optional<std::string>& text, uint32_t defaultValue);
    static int64_t ToLong(const std::optional<std::string>& text, int64_t defaultValue);
    /// "," between digits of the integer part is a group separator.
    static float ToFloat(const std::optional<std::string>& text, float defaultValue);
    static double ToDouble(const std::optional<std::string>& text, double defaultValue);
    /// "(x, y)" or "(x, y, z)": a missing or bad part gives 0.
    static Vector3 ToVector2(std::string_view text);
    static Vector3 ToVector3(std::string_view text);

    // Animation curves.

    static void Clear(AnimationCurve& curve) noexcept { curve.ClearKeys(); }
    /// Adds each of the other's keys; one at an occupied time is not added.
    static void Merge(AnimationCurve& curve, const AnimationCurve& other);
    /// Splices the other curve's keys over the time range they cover; every old key inside it
    /// goes.
    static void Replace(AnimationCurve& curve, const AnimationCurve& other);
    static int GetIndex(float time, std::span<const Keyframe> keys);
    static int GetIndex(float time, std::span<const Keyframe> keys, int min, int max);
    static float GetTimeSpan(const AnimationCurve& curve) noexcept;
    static bool GetLastFrame(const AnimationCurve& curve, Keyframe& keyframe) noexcept;
    /// Adds a flat key, first dropping the last key when the two last equal the new value.
    static void AppendKey(AnimationCurve& curve, float time, float value);
    /// The key at a fraction of the time span, not offset by the first key's time.
    static int GetKeyIndx(const AnimationCurve& curve, float lengthRatio);

private:
    static void CheckSerializable(const TypeInfo& type);
    static Ref<Object> CloneObject(const Object& source);

    template <class F, class T>
    static void Call(F& callback, size_t index, T& item) {
        if constexpr (std::is_invocable_v<F&, int32_t, T&>) {
            callback(static_cast<int32_t>(index), item);
        } else {
            callback(item);
        }
    }
};

} // namespace Vantor::QKToolKit::Utilities
