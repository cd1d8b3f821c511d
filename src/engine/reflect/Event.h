#pragma once

#include <vector>

#include "engine/reflect/Callback.h"

namespace Vantor {

template <class Sig>
class Event;

/// A list of callbacks raised together. Duplicates are allowed and removal takes the last equal
/// one. A raise sees the list as it was when it began: callbacks added or removed meanwhile take
/// effect from the next raise, and raising allocates nothing. A callback that fails is logged and
/// the others still run.
template <class... A>
class Event<void(A...)> {
public:
    using Handler = Callback<void(A...)>;

    void Add(Handler handler) {
        if (handler.GetScriptFunction() == nullptr && !handler) {
            return;
        }
        Writable().push_back(std::move(handler));
    }

    /// Removes the last handler equal to `handler`; false when there is none.
    bool Remove(const Handler& handler) {
        if (!m_List) {
            return false;
        }
        auto& items = m_List->items;
        for (size_t i = items.size(); i-- > 0;) {
            if (items[i] == handler) {
                Writable().erase(Writable().begin() + static_cast<ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }

    void Clear() noexcept { m_List.Reset(); }
    size_t Count() const noexcept { return m_List ? m_List->items.size() : 0; }
    bool Empty() const noexcept { return Count() == 0; }

    void operator()(A... args) const {
        if (!m_List) {
            return;
        }
        Ref<List> list = m_List; // Changes made during the raise copy the list first.
        CallUnderWay call;
        for (const Handler& handler : list->items) {
            try {
                handler(args...);
            } catch (...) {
                LogCallbackFailure(std::current_exception());
            }
        }
    }

    /// A raise in which the first failure ends the raise and reaches the caller, for a caller
    /// whose own steps depend on every handler having run.
    void RaiseUnguarded(A... args) const {
        if (!m_List) {
            return;
        }
        Ref<List> list = m_List;
        CallUnderWay call;
        for (const Handler& handler : list->items) {
            handler(args...);
        }
    }

private:
    struct List final : RefCounted {
        std::vector<Handler> items;
    };

    std::vector<Handler>& Writable() {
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

template <class... A>
struct ValueTraits<Event<void(A...)>> {
    using Type = Event<void(A...)>;
    static ValueType Make() {
        ValueType type = Detail::BasicValueType<Type>(ValueKind::Event);
        static const EventOps ops{
            &Detail::SignatureOf<void, A...>,
            [](const void* at) { return static_cast<const Type*>(at)->Count(); },
            [](void* at) { static_cast<Type*>(at)->Clear(); },
            [](void* at, Ref<ScriptFunction> function) {
                static_cast<Type*>(at)->Add(typename Type::Handler(std::move(function)));
            },
            [](void* at, const Ref<ScriptFunction>& function) {
                return static_cast<Type*>(at)->Remove(typename Type::Handler(function));
            },
            [](const void* at, void* const* args) {
                const Type& event = *static_cast<const Type*>(at);
                Detail::CallFromSlots<Type, A...>(event, args, std::index_sequence_for<A...>());
            },
        };
        type.event = &ops;
        return type;
    }
};

} // namespace Vantor
