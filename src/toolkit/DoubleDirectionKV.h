#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "toolkit/EngineExtensions.h"

namespace Vantor::QKToolKit::Utilities {

namespace Detail {

/// Writes the dump files of a declaration with repeated items, and logs their difference.
void DumpDiff(std::span<const std::string> original, std::span<const std::string> current,
              std::string_view tag);

} // namespace Detail

/// A small fixed table that turns keys into values and back. Look-ups take the first
/// occurrence. A declaration with repeated keys or values is refused and written to text files
/// in the working folder for comparison.
template <class K, class V>
class DoubleDirectionKV {
public:
    using Pair = std::pair<K, V>;

    DoubleDirectionKV() = default;
    DoubleDirectionKV(std::initializer_list<Pair> pairs) {
        Add(std::span(pairs.begin(), pairs.size()));
    }

    /// Without `fastMode`, false when the very pair is already stored (key and value found at one
    /// index).
    bool Add(const K& key, const V& value, bool fastMode = false) {
        if (!fastMode) {
            ptrdiff_t k = IndexOf(_keyList, key);
            if (k >= 0 && k == IndexOf(_valueList, value)) {
                return false;
            }
        }
        _keyList.push_back(key);
        _valueList.push_back(value);
        return true;
    }

    /// All or nothing: false, with the dump files written, when a key or a value repeats.
    bool Add(std::span<const Pair> pairs) {
        if (pairs.empty()) {
            return false;
        }
        std::vector<K> keys;
        std::vector<V> values;
        for (const Pair& pair : pairs) {
            EngineExtensions::AddIfNotExist(keys, pair.first);
            EngineExtensions::AddIfNotExist(values, pair.second);
        }
        if (keys.size() == pairs.size() && values.size() == pairs.size()) {
            for (const Pair& pair : pairs) {
                Add(pair.first, pair.second, true);
            }
            return true;
        }
        Log::Warning("[DoubleDirectionKV] key or value has repeated items!");
        std::vector<std::string> original, current;
        for (const Pair& pair : pairs) {
            original.push_back(Detail::TextOf(pair.first));
        }
        for (const K& key : keys) {
            current.push_back(Detail::TextOf(key));
        }
        Detail::DumpDiff(original, current, "key");
        original.clear();
        current.clear();
        for (const Pair& pair : pairs) {
            original.push_back(Detail::TextOf(pair.second));
        }
        for (const V& value : values) {
            current.push_back(Detail::TextOf(value));
        }
        Detail::DumpDiff(original, current, "value");
        return false;
    }

    bool Remove(const K& key, const V& value) {
        ptrdiff_t k = IndexOf(_keyList, key);
        if (k < 0 || k != IndexOf(_valueList, value)) {
            return false;
        }
        EraseAt(size_t(k));
        return true;
    }
    bool RemoveByKey(const K& key) { return EraseIndex(IndexOf(_keyList, key)); }
    bool RemoveByValue(const V& value) { return EraseIndex(IndexOf(_valueList, value)); }
    void Clear() noexcept {
        _keyList.clear();
        _valueList.clear();
    }
    bool ContainsKey(const K& key) const { return IndexOf(_keyList, key) >= 0; }
    bool ContainsValue(const V& value) const { return IndexOf(_valueList, value) >= 0; }
    V Key2Value(const K& key, V defaultValue) const {
        return EngineExtensions::TryGet(&_valueList, IndexOf(_keyList, key),
                                        std::move(defaultValue));
    }
    K Value2Key(const V& value, K defaultValue) const {
        return EngineExtensions::TryGet(&_keyList, IndexOf(_valueList, value),
                                        std::move(defaultValue));
    }
    std::pair<bool, V> Key2ValueEx(const K& key, V defaultValue) const {
        return {ContainsKey(key), Key2Value(key, std::move(defaultValue))};
    }
    std::pair<bool, K> Value2KeyEx(const V& value, K defaultValue) const {
        return {ContainsValue(value), Value2Key(value, std::move(defaultValue))};
    }
    size_t Count() const noexcept { return _keyList.size(); }

private:
    template <class T>
    static ptrdiff_t IndexOf(const std::vector<T>& list, const T& item) {
        auto found = std::find(list.begin(), list.end(), item);
        return found == list.end() ? -1 : found - list.begin();
    }
    bool EraseIndex(ptrdiff_t index) {
        if (index < 0) {
            return false;
        }
        EraseAt(size_t(index));
        return true;
    }
    void EraseAt(size_t index) {
        _keyList.erase(_keyList.begin() + ptrdiff_t(index));
        _valueList.erase(_valueList.begin() + ptrdiff_t(index));
    }

    std::vector<K> _keyList;
    std::vector<V> _valueList;
};

} // namespace Vantor::QKToolKit::Utilities
