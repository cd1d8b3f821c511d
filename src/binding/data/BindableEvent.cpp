/*
 * Keeps handlers per text key and raises events to them. Adding creates a key's list on demand,
 * while removing and triggering only look one up, so neither makes a key appear in `GetKeys`. The
 * lists are copied on change, which lets handlers add, remove or clear during a trigger.
 */
#include "binding/data/BindableEvent.h"

#include "binding/data/BindableObject.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

void BindEventData::Describe(TypeBuilder<BindEventData>& type) {
    type.Constructor<>()
        .Method("New", &BindEventData::New, Script)
        .Field("key", &BindEventData::key, Script)
        .Field("sender", &BindEventData::sender, Script);
}

BindEventData BindEventData::New(std::string key, Ref<BindableObject> sender) {
    return BindEventData{std::move(key), std::move(sender)};
}

void BindableEvent::Describe(TypeBuilder<BindableEvent>& type) {
    type.Base<Object>()
        .Field("onEventTrigger", &BindableEvent::onEventTrigger, Script)
        .Method("AddListener", &BindableEvent::AddListener, Script)
        .Method("RemoveListener", &BindableEvent::RemoveListener, Script)
        .Method("Trigger", &BindableEvent::Trigger, Script)
        .Method("Clear", &BindableEvent::Clear, Script)
        .Method("GetKeys", &BindableEvent::GetKeys, Script);
}

void BindableEvent::AddListener(const std::string& key, Handler callback) {
    // A callback that tests false is still accepted when it carries a script function; only one
    // with neither is dropped.
    if (key.empty() || (!callback && callback.GetScriptFunction() == nullptr)) {
        return;
    }
    m_Listeners[key].Add(std::move(callback));
}

void BindableEvent::RemoveListener(const std::string& key, const Handler& callback) {
    if (key.empty() || (!callback && callback.GetScriptFunction() == nullptr)) {
        return;
    }
    if (auto* list = m_Listeners.Find(key)) {
        list->Remove(callback);
    }
}

void BindableEvent::Trigger(const BindEventData& data) {
    // A handler may let go of the last reference to this table; the list lookup below still needs
    // it.
    Ref<BindableEvent> keep(this);
    if (!onEventTrigger.Empty()) {
        onEventTrigger(data);
    }
    if (data.key.empty()) {
        return;
    }
    if (const auto* list = m_Listeners.Find(data.key)) {
        list->Raise(data);
    }
}

void BindableEvent::Clear() {
    // Emptying each list first marks its entries as removed. Dropping the map alone would let a
    // pass that is already running go on calling them.
    for (auto& [key, list] : m_Listeners) {
        list.Clear();
    }
    m_Listeners.Clear();
}

std::vector<std::string> BindableEvent::GetKeys() const {
    std::vector<std::string> keys;
    keys.reserve(m_Listeners.size());
    for (const auto& [key, list] : m_Listeners) {
        keys.push_back(key);
    }
    return keys;
}

} // namespace Vantor
