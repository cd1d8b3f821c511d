#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Format.h"

namespace Vantor {

/// A map that keeps its entries in insertion order, for every map whose order can be seen
/// (fields, lists in content, script tables). Entries live in one vector, so iteration is a walk
/// over memory and entries are reachable by index; an open-addressing index of positions finds
/// keys once there are more than a few. Erasing keeps the order of the rest (and so costs the
/// entries after it).
///
/// The operations named as in the standard containers behave as theirs do. Keys must not be
/// changed through an iterator.
template <class Key, class Value, class Hash = std::hash<Key>, class KeyEqual = std::equal_to<Key>>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using size_type = size_t;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const value_type& entry : entries) {
            insert_or_assign(entry.first, entry.second);
        }
    }

    size_t size() const noexcept { return m_Entries.size(); }
    bool empty() const noexcept { return m_Entries.empty(); }
    void clear() noexcept {
        m_Entries.clear();
        m_Slots.clear();
    }
    void reserve(size_t count) {
        m_Entries.reserve(count);
        if (count > kLinearLimit) {
            Rehash(SlotCountFor(count));
        }
    }

    iterator begin() noexcept { return m_Entries.begin(); }
    iterator end() noexcept { return m_Entries.end(); }
    const_iterator begin() const noexcept { return m_Entries.begin(); }
    const_iterator end() const noexcept { return m_Entries.end(); }
    const_iterator cbegin() const noexcept { return m_Entries.cbegin(); }
    const_iterator cend() const noexcept { return m_Entries.cend(); }

    iterator find(const Key& key) {
        std::optional<size_t> index = IndexOf(key);
        return index ? begin() + *index : end();
    }
    const_iterator find(const Key& key) const {
        std::optional<size_t> index = IndexOf(key);
        return index ? begin() + *index : end();
    }
    bool contains(const Key& key) const { return IndexOf(key).has_value(); }
    size_t count(const Key& key) const { return contains(key) ? 1 : 0; }

    /// The value of key; a missing key raises `KeyError`.
    Value& at(const Key& key) { return m_Entries[CheckedIndexOf(key)].second; }
    const Value& at(const Key& key) const { return m_Entries[CheckedIndexOf(key)].second; }
    /// The value of key, added at the end (default constructed) when missing.
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        if (std::optional<size_t> index = IndexOf(key)) {
            return {begin() + *index, false};
        }
        m_Entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                               std::forward_as_tuple(std::forward<Args>(args)...));
        AddToIndex(m_Entries.size() - 1);
        return {end() - 1, true};
    }
    std::pair<iterator, bool> insert(const value_type& entry) {
        return try_emplace(entry.first, entry.second);
    }
    std::pair<iterator, bool> insert(value_type&& entry) {
        return try_emplace(entry.first, std::move(entry.second));
    }
    template <class V>
    std::pair<iterator, bool> insert_or_assign(const Key& key, V&& value) {
        auto [it, inserted] = try_emplace(key, std::forward<V>(value));
        if (!inserted) {
            it->second = std::forward<V>(value);
        }
        return {it, inserted};
    }

    /// Removes key, keeping the order of the rest. Returns the number removed (0 or 1).
    size_t erase(const Key& key) {
        std::optional<size_t> index = IndexOf(key);
        if (!index) {
            return 0;
        }
        EraseAt(*index);
        return 1;
    }
    iterator erase(const_iterator position) {
        size_t index = static_cast<size_t>(position - cbegin());
        EraseAt(index);
        return begin() + index;
    }

    /// The position of key in insertion order.
    std::optional<size_t> IndexOf(const Key& key) const {
        if (m_Slots.empty()) {
            for (size_t i = 0; i < m_Entries.size(); ++i) {
                if (m_Equal(m_Entries[i].first, key)) {
                    return i;
                }
            }
            return std::nullopt;
        }
        size_t mask = m_Slots.size() - 1;
        for (size_t slot = SlotOf(key); m_Slots[slot] != 0; slot = (slot + 1) & mask) {
            size_t index = m_Slots[slot] - 1;
            if (m_Equal(m_Entries[index].first, key)) {
                return index;
            }
        }
        return std::nullopt;
    }
    /// The entry at index in insertion order; an index past the end raises `IndexError`.
    value_type& EntryAt(size_t index) { return m_Entries[CheckedIndex(index)]; }
    const value_type& EntryAt(size_t index) const { return m_Entries[CheckedIndex(index)]; }

    /// The forms that the reflection layer's map operations use.
    const Key& KeyAt(size_t index) const { return EntryAt(index).first; }
    Value& ValueAt(size_t index) { return EntryAt(index).second; }
    const Value& ValueAt(size_t index) const { return EntryAt(index).second; }
    /// The value of key, or null.
    Value* Find(const Key& key) {
        std::optional<size_t> index = IndexOf(key);
        return index ? &m_Entries[*index].second : nullptr;
    }
    const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(const Key& key) const { return contains(key); }
    /// Sets the value; a new key goes last, an existing one keeps its place.
    Value& Set(const Key& key, Value value) {
        return insert_or_assign(key, std::move(value)).first->second;
    }
    bool Erase(const Key& key) { return erase(key) == 1; }
    void Clear() noexcept { clear(); }

    /// Equal when the entries are, in the same order.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) {
        return a.m_Entries == b.m_Entries;
    }

private:
    // Below this many entries a linear search beats hashing; no index is kept.
    static constexpr size_t kLinearLimit = 8;

    static size_t SlotCountFor(size_t entries) {
        size_t slots = 16;
        while (slots < entries * 2) {
            slots *= 2;
        }
        return slots;
    }

    size_t SlotOf(const Key& key) const {
        // Fibonacci hashing spreads hashes that differ only in their high or low bits (as
        // std::hash of integers does).
        uint64_t mixed = static_cast<uint64_t>(m_Hash(key)) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(mixed >> 32) & (m_Slots.size() - 1);
    }

    size_t CheckedIndexOf(const Key& key) const {
        std::optional<size_t> index = IndexOf(key);
        if (!index) {
            throw KeyError("the key is not in the map");
        }
        return *index;
    }

    size_t CheckedIndex(size_t index) const {
        if (index >= m_Entries.size()) {
            throw IndexError(
                Format("map entry index {} is out of range for {} entries", index, size()));
        }
        return index;
    }

    void Rehash(size_t slotCount) {
        m_Slots.assign(slotCount, 0);
        for (size_t i = 0; i < m_Entries.size(); ++i) {
            Place(i);
        }
    }

    void Place(size_t index) {
        size_t mask = m_Slots.size() - 1;
        size_t slot = SlotOf(m_Entries[index].first);
        while (m_Slots[slot] != 0) {
            slot = (slot + 1) & mask;
        }
        m_Slots[slot] = static_cast<uint32_t>(index + 1);
    }

    void AddToIndex(size_t index) {
        if (m_Slots.empty()) {
            if (m_Entries.size() > kLinearLimit) {
                Rehash(SlotCountFor(m_Entries.size()));
            }
            return;
        }
        if (m_Entries.size() * 2 > m_Slots.size()) {
            Rehash(m_Slots.size() * 2);
            return;
        }
        Place(index);
    }

    void EraseAt(size_t index) {
        if (!m_Slots.empty()) {
            RemoveFromIndex(index);
        }
        m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(index));
    }

    void RemoveFromIndex(size_t index) {
        size_t mask = m_Slots.size() - 1;
        size_t slot = SlotOf(m_Entries[index].first);
        while (m_Slots[slot] != index + 1) {
            slot = (slot + 1) & mask;
        }
        // Backward-shift deletion: pull later members of the probe run into the hole, so that
        // no tombstones are needed.
        size_t hole = slot;
        for (size_t next = (hole + 1) & mask; m_Slots[next] != 0; next = (next + 1) & mask) {
            size_t home = SlotOf(m_Entries[m_Slots[next] - 1].first);
            bool movable =
                hole <= next ? (home <= hole || home > next) : (home <= hole && home > next);
            if (movable) {
                m_Slots[hole] = m_Slots[next];
                hole = next;
            }
        }
        m_Slots[hole] = 0;
        // The entries after the erased one each move down by one.
        for (uint32_t& stored : m_Slots) {
            if (stored > index + 1) {
                --stored;
            }
        }
    }

    std::vector<value_type> m_Entries;
    std::vector<uint32_t> m_Slots; // Entry index + 1; 0 is empty.
    [[no_unique_address]] Hash m_Hash;
    [[no_unique_address]] KeyEqual m_Equal;
};

} // namespace Vantor
