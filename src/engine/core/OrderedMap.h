#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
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
/// Iteration yields `std::pair<K, V>`; keys must not be changed through it.
template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;
    using value_type = Entry;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    OrderedMap() = default;
    /// Later entries with the same key replace earlier ones' values.
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) {
            Set(entry.first, entry.second);
        }
    }

    size_t size() const noexcept { return m_Entries.size(); }
    bool empty() const noexcept { return m_Entries.empty(); }
    iterator begin() noexcept { return m_Entries.begin(); }
    iterator end() noexcept { return m_Entries.end(); }
    const_iterator begin() const noexcept { return m_Entries.begin(); }
    const_iterator end() const noexcept { return m_Entries.end(); }

    /// The entry at index in insertion order; an index past the end raises `IndexError`.
    const Entry& EntryAt(size_t index) const { return m_Entries[CheckedIndex(index)]; }
    const K& KeyAt(size_t index) const { return m_Entries[CheckedIndex(index)].first; }
    V& ValueAt(size_t index) { return m_Entries[CheckedIndex(index)].second; }
    const V& ValueAt(size_t index) const { return m_Entries[CheckedIndex(index)].second; }

    /// The value under key, or null.
    V* Find(const K& key) {
        ptrdiff_t index = IndexOf(key);
        return index < 0 ? nullptr : &m_Entries[static_cast<size_t>(index)].second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(const K& key) const { return IndexOf(key) >= 0; }
    /// The value under key; a missing key raises `KeyError`.
    V& At(const K& key) {
        if (V* value = Find(key)) {
            return *value;
        }
        throw KeyError("the key is not in the map");
    }
    const V& At(const K& key) const { return const_cast<OrderedMap*>(this)->At(key); }

    /// The entry's position in insertion order, or -1.
    ptrdiff_t IndexOf(const K& key) const {
        if (m_Slots.empty()) {
            for (size_t i = 0; i < m_Entries.size(); ++i) {
                if (m_Equal(m_Entries[i].first, key)) {
                    return static_cast<ptrdiff_t>(i);
                }
            }
            return -1;
        }
        size_t mask = m_Slots.size() - 1;
        for (size_t slot = SlotOf(key); m_Slots[slot] != 0; slot = (slot + 1) & mask) {
            size_t index = m_Slots[slot] - 1;
            if (m_Equal(m_Entries[index].first, key)) {
                return static_cast<ptrdiff_t>(index);
            }
        }
        return -1;
    }

    /// The value under key, default-made and appended when new.
    V& operator[](const K& key) {
        if (V* value = Find(key)) {
            return *value;
        }
        return Append(key, V());
    }
    /// Sets the value; a new key goes last, an existing one keeps its place.
    V& Set(const K& key, V value) {
        if (V* existing = Find(key)) {
            return *existing = std::move(value);
        }
        return Append(key, std::move(value));
    }
    /// Appends the entry unless the key is there already; returns whether it was added.
    bool TryAdd(const K& key, V value) {
        if (Contains(key)) {
            return false;
        }
        Append(key, std::move(value));
        return true;
    }

    /// Removes key, keeping the order of the rest; false when it was not there.
    bool Erase(const K& key) {
        ptrdiff_t index = IndexOf(key);
        if (index < 0) {
            return false;
        }
        EraseAt(static_cast<size_t>(index));
        return true;
    }
    /// Removes the entry at index; an index past the end raises `IndexError`.
    void EraseAt(size_t index) {
        CheckedIndex(index);
        if (!m_Slots.empty()) {
            RemoveFromIndex(index);
        }
        m_Entries.erase(m_Entries.begin() + static_cast<ptrdiff_t>(index));
    }

    void Clear() noexcept {
        m_Entries.clear();
        m_Slots.clear();
    }
    void Reserve(size_t count) {
        m_Entries.reserve(count);
        if (count > kLinearLimit && m_Slots.size() < SlotCountFor(count)) {
            Rehash(SlotCountFor(count));
        }
    }

    /// Equal when the entries are, in the same order.
    bool operator==(const OrderedMap& other) const { return m_Entries == other.m_Entries; }

private:
    // Up to this many entries a linear search beats hashing, and no index is kept.
    static constexpr size_t kLinearLimit = 8;

    static size_t SlotCountFor(size_t entries) {
        size_t slots = 16;
        while (slots < entries * 2) {
            slots *= 2;
        }
        return slots;
    }

    size_t SlotOf(const K& key) const {
        // Fibonacci hashing spreads hashes that differ only in a few bits (as std::hash of an
        // integer, which is the integer itself, does).
        uint64_t mixed = static_cast<uint64_t>(m_Hash(key)) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(mixed >> 32) & (m_Slots.size() - 1);
    }

    size_t CheckedIndex(size_t index) const {
        if (index >= m_Entries.size()) {
            throw IndexError(
                Format("map entry index {} is out of range for {} entries", index, size()));
        }
        return index;
    }

    V& Append(const K& key, V value) {
        m_Entries.emplace_back(key, std::move(value));
        size_t index = m_Entries.size() - 1;
        if (!m_Slots.empty() && m_Entries.size() * 2 <= m_Slots.size()) {
            Place(index);
        } else if (m_Entries.size() > kLinearLimit) {
            Rehash(SlotCountFor(m_Entries.size()));
        }
        return m_Entries[index].second;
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

    void RemoveFromIndex(size_t index) {
        size_t mask = m_Slots.size() - 1;
        size_t slot = SlotOf(m_Entries[index].first);
        while (m_Slots[slot] != index + 1) {
            slot = (slot + 1) & mask;
        }
        // Backward-shift deletion: later members of the probe run move into the hole, so that no
        // tombstones are needed.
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

    std::vector<Entry> m_Entries;
    std::vector<uint32_t> m_Slots; // Entry index + 1; 0 is empty.
    [[no_unique_address]] Hash m_Hash;
    [[no_unique_address]] KeyEqual m_Equal;
};

} // namespace Vantor
