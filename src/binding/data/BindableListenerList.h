#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/Callback.h"

namespace Vantor {

template <class Sig>
class BindableListenerList;

/// The ordered listeners of one key of a data object. A pass calls them newest first and sees
/// the list as it was when the pass began, without the entries removed meanwhile: a listener
/// added during a pass is called from the next one on, and a listener that removes itself or
/// others never causes a double call. A pass allocates nothing. A listener that fails is logged
/// and the others still run.
template <class... A>
class BindableListenerList<void(A...)> {
public:
    using Handler = Callback<void(A...)>;

    /// Appends; the same callback added twice is called twice.
    void Add(Handler handler) {
        auto entry = MakeRef<Entry>();
        entry->handler = std::move(handler);
        Writable().push_back(std::move(entry));
    }

    /// Removes the first entry equal to `handler`; false when there is none.
    bool Remove(const Handler& handler) {
        if (!m_List) {
            return false;
        }
        const auto& items = m_List->items;
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i]->handler == handler) {
                items[i]->removed = true; // A pass that holds the old list skips it.
                auto& writable = Writable();
                writable.erase(writable.begin() + static_cast<ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }

    void Clear() noexcept {
        if (m_List) {
            for (const Ref<Entry>& entry : m_List->items) {
                entry->removed = true;
            }
            m_List.Reset();
        }
    }

    size_t Count() const noexcept { return m_List ? m_List->items.size() : 0; }
    bool Empty() const noexcept { return Count() == 0; }

    void Raise(A... args) const {
        if (!m_List) {
            return;
        }
        Ref<List> list = m_List; // Changes made during the pass copy the list first.
        for (size_t i = list->items.size(); i-- > 0;) {
            Ref<Entry> entry = list->items[i];
            if (entry->removed) {
                continue;
            }
            try {
                entry->handler(args...);
            } catch (...) {
                LogCallbackFailure(std::current_exception());
            }
        }
    }

private:
    struct Entry final : RefCounted {
        Handler handler;
        bool removed = false;
    };
    struct List final : RefCounted {
        std::vector<Ref<Entry>> items;
    };

    std::vector<Ref<Entry>>& Writable() {
        if (!m_List) {
            m_List = MakeRef<List>();
        } else if (m_List->RefCount() > 1) {
            auto copy = MakeRef<List>();
            copy->items = m_List->items;
            m_List = copy;
        }
        return m_List->items;
    }

    Ref<List> m_List;
};

} // namespace Vantor
