/*
 * Queues events by key and delivers them later, from one current bus. The static calls forward to
 * that bus, where DoRaise fills a pooled Request, cancels pending ones of the same key and appends
 * it to m_Requests. Update drops the cancelled records, moves the rest to m_PlayRequests and
 * passes each to Deliver, which calls a copy of the key's listener list. Request::Delete then
 * deletes an owned data object and returns the record to the pool. An event raised by a listener
 * waits for the next Update.
 */
#include "timeline/core/EventPlayManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

// Records.

Ref<EventPlayManager::Request> EventPlayManager::Request::New() {
    // The pool is static, so it outlives a single bus. The record that has waited longest is
    // reused first, and a new one is allocated only when none is left.
    if (m_Pools.empty()) {
        return Ref<Request>(new Request());
    }
    Ref<Request> record = std::move(m_Pools.front());
    m_Pools.pop_front();
    return record;
}

void EventPlayManager::Request::Delete() {
    if (std::find(m_Pools.begin(), m_Pools.end(), Ref<Request>(this)) != m_Pools.end()) {
        return; // Deleting twice is harmless.
    }
    // The data object is detached before it is deleted, so the record no longer refers to it if
    // that deletion calls back into the bus. The record joins the pool last, so New cannot hand it
    // out half reset.
    Ref<BindableObject> owned = std::move(args);
    args.Reset();
    if (deleteArgs && owned) {
        owned->Delete();
    }
    cancel = false;
    deleteArgs = false;
    key.clear();
    m_ArgsId = -1;
    m_Pools.push_back(Ref<Request>(this));
}

// Static forms.

void EventPlayManager::Register(const std::string& key, Listener listener) {
    // Without a current bus the registration is dropped, not kept for a later one, so the bus must
    // exist first.
    if (EventPlayManager* bus = current()) {
        bus->DoRegister(key, std::move(listener));
    }
}

void EventPlayManager::Unregister(const std::string& key, const Listener& listener) {
    if (EventPlayManager* bus = current()) {
        bus->DoUnregister(key, listener);
    }
}

BindableObject* EventPlayManager::NewOwned() {
    return BindableObject::New();
}

// The plain-value forms store their values by position, under "0" and then "1", and hand the
// object over as owned. Raise(key, 7) with an int32_t reaches listeners as an object whose "0" is
// 7.
void EventPlayManager::Raise(const std::string& key, int32_t value) {
    BindableObject* data = NewOwned();
    data->SetInt("0", value);
    Raise(key, data, true);
}

void EventPlayManager::Raise(const std::string& key, bool value) {
    BindableObject* data = NewOwned();
    data->SetBool("0", value);
    Raise(key, data, true);
}

void EventPlayManager::Raise(const std::string& key, float value) {
    BindableObject* data = NewOwned();
    data->SetFloat("0", value);
    Raise(key, data, true);
}

void EventPlayManager::Raise(const std::string& key, GameObject* value) {
    BindableObject* data = NewOwned();
    data->SetGameObject("0", Handle<GameObject>(value));
    Raise(key, data, true);
}

void EventPlayManager::Raise(const std::string& key, const std::string& value) {
    BindableObject* data = NewOwned();
    data->SetString("0", SharedText(value));
    Raise(key, data, true);
}

void EventPlayManager::Raise(const std::string& key, int32_t first, const std::string& second) {
    BindableObject* data = NewOwned();
    data->SetInt("0", first);
    data->SetString("1", SharedText(second));
    Raise(key, data, true);
}

void EventPlayManager::Raise(const std::string& key, int32_t first, int32_t second) {
    BindableObject* data = NewOwned();
    data->SetInt("0", first);
    data->SetInt("1", second);
    Raise(key, data, true);
}

// Only the new outer object is handed over as owned; `nested` travels inside it as a reference
// under "1".
void EventPlayManager::Raise(const std::string& key, GameObject* go, BindableObject* nested) {
    BindableObject* data = NewOwned();
    data->SetGameObject("0", Handle<GameObject>(go));
    data->SetData("1", Ref<BindableObject>(nested));
    Raise(key, data, true);
}

void EventPlayManager::Raise(const std::string& key, BindableObject* args, bool deleteArgs) {
    // With no bus, no Request takes the object over, so an owned one has to be deleted here.
    EventPlayManager* bus = current();
    if (bus) {
        bus->DoRaise(key, args, deleteArgs);
    } else if (deleteArgs && args) {
        args->Delete();
    }
}

// setAction runs at once, before the event is queued, and also when there is no bus. The local
// reference holds the object while it is being filled.
void EventPlayManager::RaiseNewCustom(const std::string& key, Listener setAction) {
    Ref<BindableObject> data(NewOwned());
    if (setAction) {
        setAction(data.Get());
    }
    Raise(key, data.Get(), true);
}

void EventPlayManager::Clear() {
    if (EventPlayManager* bus = current()) {
        bus->DoClear();
    }
}

// Listeners.

void EventPlayManager::DoRegister(const std::string& key, Listener listener) {
    if (key.empty() || !listener) {
        return;
    }
    std::vector<Listener>& listeners = m_EventHandles[key];
    // A listener is kept once per key, so a single Unregister undoes repeated registrations.
    if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) {
        listeners.push_back(std::move(listener));
    }
}

void EventPlayManager::DoUnregister(const std::string& key, const Listener& listener) {
    if (key.empty() || !listener) {
        return;
    }
    std::vector<Listener>* listeners = m_EventHandles.Find(key);
    if (!listeners) {
        return;
    }
    // The match is by equality, so a caller can pass a newly built callback for the same target
    // and method, as EventPlayHandler does.
    auto found = std::find(listeners->begin(), listeners->end(), listener);
    if (found != listeners->end()) {
        listeners->erase(found);
    }
    // Dropping the key with its last listener lets Deliver return early for it.
    if (listeners->empty()) {
        m_EventHandles.Erase(key);
    }
}

// Raising and delivery.

void EventPlayManager::DoRaise(const std::string& key, BindableObject* args, bool deleteArgs) {
    if (key.empty()) {
        // Nothing is raised, but an owned data object is still the bus's to delete.
        if (deleteArgs && args) {
            args->Delete();
        }
        return;
    }
    // The older event is only marked, and Update removes it. Raising a, b, a leaves the first a
    // cancelled, so b is delivered before the second a: a replacement goes to the end and does not
    // inherit the old place.
    for (const Ref<Request>& pending : m_Requests) {
        if (!pending->cancel && pending->key == key) {
            pending->cancel = true;
        }
    }
    Ref<Request> request = Request::New();
    request->key = key;
    request->args = args;
    request->deleteArgs = deleteArgs;
    request->m_ArgsId = args ? args->id : -1;
    m_Requests.push_back(request);
}

void EventPlayManager::Update() {
    // Walking backwards keeps an erase at i from shifting the entries still to be checked.
    for (size_t i = m_Requests.size(); i-- > 0;) {
        if (m_Requests[i]->cancel) {
            Ref<Request> dropped = m_Requests[i];
            m_Requests.erase(m_Requests.begin() + static_cast<ptrdiff_t>(i));
            dropped->Delete();
        }
    }
    // Delivery works on a separate list, so a raise from a listener goes to m_Requests and neither
    // extends this round nor cancels an event in it.
    for (Ref<Request>& request : m_Requests) {
        m_PlayRequests.push_back(std::move(request));
    }
    m_Requests.clear();
    // A listener may clear the bus, which empties this list too: walk by index.
    for (size_t i = 0; i < m_PlayRequests.size(); ++i) {
        Ref<Request> request = m_PlayRequests[i];
        // Tested just before delivery, because a listener of an earlier event in this round may
        // have cleared the bus.
        if (!request->cancel) {
            Deliver(*request);
        }
        request->Delete();
    }
    m_PlayRequests.clear();
}

void EventPlayManager::Deliver(Request& request) {
    std::vector<Listener>* listeners = m_EventHandles.Find(request.key);
    if (!listeners) {
        return;
    }
    // Listeners may register, unregister or clear the bus while being called, so the calls run
    // over a copy. Such changes count from the next delivery on. The copy's buffer comes from a
    // queue of used ones to save allocations.
    std::vector<Listener> snapshot;
    if (!m_RaiseActionListQueue.empty()) {
        snapshot = std::move(m_RaiseActionListQueue.front());
        m_RaiseActionListQueue.pop_front();
    }
    snapshot.clear();
    // Going from the end puts the newest listener first and allows erasing on the way. With A, B,
    // C stored and B no longer valid, the copy holds C, A and the stored list becomes A, C.
    for (size_t i = listeners->size(); i-- > 0;) {
        if (!(*listeners)[i]) {
            listeners->erase(listeners->begin() + static_cast<ptrdiff_t>(i));
        } else {
            snapshot.push_back((*listeners)[i]);
        }
    }
    // After this erase `listeners` points to nothing usable; the code below works on the copy
    // only.
    if (listeners->empty()) {
        m_EventHandles.Erase(request.key);
    }
    // A data object deleted since the raise may already serve someone else: listeners get a
    // deleted, empty object instead.
    Ref<BindableObject> args = request.args;
    // If the raise recorded id 7 and the object now has id 9, it has changed hands. A null object
    // skips the test, so its recorded -1 is never compared.
    if (args && args->id != request.m_ArgsId) {
        args = BindableObject::Deleted();
    }
    for (const Listener& listener : snapshot) {
        try {
            listener(args.Get());
        } catch (const std::exception& failure) {
            // One failing listener does not keep the event from the others.
            Log::Error(Format("[EventPlayManager] A listener of \"{}\" failed.", request.key));
            Log::WriteException(failure);
        }
    }
    // Clearing releases the callbacks but keeps the vector's capacity for the next delivery.
    snapshot.clear();
    m_RaiseActionListQueue.push_back(std::move(snapshot));
}

void EventPlayManager::DoClear() {
    m_EventHandles = {};
    // The list is taken out of the member first, so a raise caused by deleting a data object
    // cannot change the list being walked.
    std::vector<Ref<Request>> pending = std::move(m_Requests);
    m_Requests.clear();
    for (const Ref<Request>& request : pending) {
        request->Delete();
    }
    // Events being delivered right now are deleted by the delivery loop.
    for (const Ref<Request>& request : m_PlayRequests) {
        request->cancel = true;
    }
}

void EventPlayManager::OnDestroy() {
    // Undelivered events are dropped while the bus is still whole, which also deletes the data
    // objects it owns.
    DoClear();
    SingletonDontDestroy::OnDestroy();
}

// Script surface.

void EventPlayManager::Request::Describe(TypeBuilder<Request>& type) {
    using R = Request;
    type.Base<Object>()
        .Method("New", &R::New, Script)
        .Method("Delete", &R::Delete, Script)
        .Field("cancel", &R::cancel, Script)
        .Field("key", &R::key, Script)
        .Field("args", &R::args, Script)
        .Field("deleteArgs", &R::deleteArgs, Script);
}

void EventPlayManager::Describe(TypeBuilder<EventPlayManager>& type) {
    using E = EventPlayManager;
    // Each cast picks one Raise overload, since the bare name is ambiguous. The defaults given for
    // the last overload repeat those in the class declaration and must change together with them.
    type.Base<Behaviour>()
        .Property("current", &E::current, Script)
        .Method("Register", &E::Register, Script)
        .Method("Unregister", &E::Unregister, Script)
        .Method("Raise", static_cast<void (*)(const std::string&, int32_t)>(&E::Raise), Script)
        .Method("Raise", static_cast<void (*)(const std::string&, bool)>(&E::Raise), Script)
        .Method("Raise", static_cast<void (*)(const std::string&, float)>(&E::Raise), Script)
        .Method("Raise", static_cast<void (*)(const std::string&, GameObject*)>(&E::Raise), Script)
        .Method("Raise", static_cast<void (*)(const std::string&, const std::string&)>(&E::Raise),
                Script)
        .Method("Raise",
                static_cast<void (*)(const std::string&, int32_t, const std::string&)>(&E::Raise),
                Script)
        .Method("Raise", static_cast<void (*)(const std::string&, int32_t, int32_t)>(&E::Raise),
                Script)
        .Method("Raise",
                static_cast<void (*)(const std::string&, GameObject*, BindableObject*)>(&E::Raise),
                Script)
        .Method("Raise",
                static_cast<void (*)(const std::string&, BindableObject*, bool)>(&E::Raise), Script)
        .Defaults(static_cast<BindableObject*>(nullptr), false)
        .Method("RaiseNewCustom", &E::RaiseNewCustom, Script)
        .Method("Clear", &E::Clear, Script)
        .Property("requests", &E::requests, Script);
}

} // namespace Vantor
