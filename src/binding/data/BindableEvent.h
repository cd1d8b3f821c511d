#pragma once

#include <string>
#include <vector>

#include "binding/data/BindableListenerList.h"
#include "engine/core/OrderedMap.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/Object.h"

namespace Vantor {

class BindableObject;
template <class T>
class TypeBuilder;

/// One raised event: its name and the data object on which it was first raised. Copied wherever
/// it goes, so an event forwarded from a source keeps its first sender.
struct BindEventData {
    static void Describe(TypeBuilder<BindEventData>& type);

    std::string key;
    Ref<BindableObject> sender;

    static BindEventData New(std::string key, Ref<BindableObject> sender);

    bool operator==(const BindEventData& other) const = default;
};

/// The named events of a data object: per key an ordered list of handlers, and one table-wide
/// event that hears every trigger. A key stays listed once it had a handler, even when its list
/// is empty again.
class BindableEvent final : public Object {
public:
    static void Describe(TypeBuilder<BindableEvent>& type);

    using Handler = Callback<void(BindEventData)>;

    /// Hears every trigger, before the key's handlers. Clearing the table keeps these.
    Event<void(BindEventData)> onEventTrigger;

    /// An empty key or a missing callback is ignored; a callback added twice is called twice.
    void AddListener(const std::string& key, Handler callback);
    /// Removes the first equal handler of the key.
    void RemoveListener(const std::string& key, const Handler& callback);
    /// The table-wide handlers in the order they subscribed, then the key's handlers, newest
    /// first. A record without a key reaches only the table-wide handlers.
    void Trigger(const BindEventData& data);
    /// Drops every keyed list; the table-wide handlers stay.
    void Clear();
    std::vector<std::string> GetKeys() const;

private:
    bool CanBeDestroyed() const override { return false; }

    OrderedMap<std::string, BindableListenerList<void(BindEventData)>> m_Listeners;
};

} // namespace Vantor
