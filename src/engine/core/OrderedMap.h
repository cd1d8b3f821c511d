#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vantor {

/// A map that keeps its entries in insertion order, for every map whose order can be seen.
/// Erasing keeps the order of the rest. Look-ups go through a hash index.
template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    size_t size() const noexcept { return m_Entries.size(); }
    bool empty() const noexcept { return m_Entries.empty(); }
    auto begin() noexcept { return m_Entries.begin(); }
    auto end() noexcept { return m_Entries.end(); }
    auto begin() const noexcept { return m_Entries.begin(); }
    auto end() const noexcept { return m_Entries.end(); }

    const K& KeyAt(size_t index) const { return m_Entries[index].first; }
    V& ValueAt(size_t index) { return m_Entries[index].second; }
    const V& ValueAt(size_t index) const { return m_Entries[index].second; }

    V* Find(const K& key) {
        auto found = m_Index.find(key);
        return found == m_Index.end() ? nullptr : &m_Entries[found->second].second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(const K& key) const { return m_Index.contains(key); }
    /// The entry's position, or -1.
    ptrdiff_t IndexOf(const K& key) const {
        auto found = m_Index.find(key);
        return found == m_Index.end() ? -1 : static_cast<ptrdiff_t>(found->second);
    }

    /// The value under key, default-made and appended when new.
    V& operator[](const K& key) {
        auto [found, added] = m_Index.try_emplace(key, m_Entries.size());
        if (added) {
            m_Entries.emplace_back(key, V());
        }
        return m_Entries[found->second].second;
    }
    /// Sets the value; a new key goes last, an existing one keeps its place.
    V& Set(const K& key, V value) { return (*this)[key] = std::move(value); }

    bool Erase(const K& key) {
        auto found = m_Index.find(key);
        if (found == m_Index.end()) {
            return false;
        }
        size_t index = found->second;
        m_Index.erase(found);
        m_Entries.erase(m_Entries.begin() + static_cast<ptrdiff_t>(index));
        for (auto& [_, position] : m_Index) {
            if (position > index) {
                --position;
            }
        }
        return true;
    }

    void Clear() noexcept {
        m_Entries.clear();
        m_Index.clear();
    }

    bool operator==(const OrderedMap& other) const { return m_Entries == other.m_Entries; }

private:
    std::vector<Entry> m_Entries;
    std::unordered_map<K, size_t, Hash> m_Index;
};

} // namespace Vantor
