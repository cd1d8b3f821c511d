#pragma once

#include <cstddef>
#include <vector>

namespace Vantor {

/// The objects that a frame stage steps, each keeping its slot in the list. One that leaves leaves
/// a hole, so that a walk by index goes on while objects join or leave, even from the walk itself;
/// the holes are closed once no walk is under way and they are more than half of the list.
template <class T>
class SlotList {
public:
    /// Puts `item`, whose slot is `slot` (-1: not in the list), in the list or takes it out, as
    /// `want` says. True the first time that anything joins, for the caller to install its stage.
    bool Set(T* item, int& slot, bool want) {
        if (want && slot < 0) {
            bool first = !m_Joined;
            m_Joined = true;
            slot = static_cast<int>(m_Items.size());
            m_Items.push_back(item);
            return first;
        }
        if (!want && slot >= 0) {
            Leave(slot);
            slot = -1;
        }
        return false;
    }

    /// Empties the slot of an item that is going away.
    void Leave(int slot) {
        m_Items[static_cast<size_t>(slot)] = nullptr;
        ++m_Holes;
    }

    /// Calls `step` on every item in the list, those that join during the walk included, then
    /// closes the holes, writing each item's new slot to its member `slot`.
    template <class Step>
    void Walk(int T::*slot, Step step) {
        ++m_Walking;
        for (size_t i = 0; i < m_Items.size(); ++i) {
            if (T* item = m_Items[i]) {
                step(item);
            }
        }
        --m_Walking;
        if (m_Walking == 0 && m_Holes * 2 > m_Items.size()) {
            size_t kept = 0;
            for (T* item : m_Items) {
                if (item) {
                    item->*slot = static_cast<int>(kept);
                    m_Items[kept++] = item;
                }
            }
            m_Items.resize(kept);
            m_Holes = 0;
        }
    }

private:
    std::vector<T*> m_Items;
    size_t m_Holes = 0;
    int m_Walking = 0;
    bool m_Joined = false;
};

} // namespace Vantor
