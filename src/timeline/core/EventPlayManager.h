#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "binding/data/BindableObject.h"
#include "engine/core/OrderedMap.h"
#include "engine/reflect/Callback.h"
#include "stage/SingletonDontDestroy.h"

namespace Vantor {

class GameObject;

/// A string-keyed event bus with deferred delivery: an event raised with a data object is
/// delivered at the bus's next update to every listener of its key, newest listener first. A
/// second raise of a key before delivery replaces the pending event. A data object raised with
/// plain values is made and owned by the bus; one passed in is owned only when the caller says
/// so. A data object that the bus does not own and that is deleted (or reused) before delivery
/// reaches the listeners as a deleted, empty object.
class EventPlayManager : public SingletonDontDestroy<EventPlayManager> {
public:
    static void Describe(TypeBuilder<EventPlayManager>& type);

    using Listener = Callback<void(BindableObject*)>;

    /// One raised event, pooled.
    class Request final : public Object {
    public:
        static void Describe(TypeBuilder<Request>& type);

        static Ref<Request> New();
        /// Deletes an owned data object, resets the record and returns it to the pool.
        void Delete();

        bool cancel = false;
        std::string key;
        Ref<BindableObject> args;
        bool deleteArgs = false;

    private:
        friend class EventPlayManager;
        /// The data object's id at the raise: a different one at delivery means it was deleted.
        int32_t m_ArgsId = -1;
        static inline std::deque<Ref<Request>> m_Pools;
    };

    static void Register(const std::string& key, Listener listener);
    static void Unregister(const std::string& key, const Listener& listener);
    static void Raise(const std::string& key, int32_t value);
    static void Raise(const std::string& key, bool value);
    static void Raise(const std::string& key, float value);
    static void Raise(const std::string& key, GameObject* value);
    static void Raise(const std::string& key, const std::string& value);
    static void Raise(const std::string& key, int32_t first, const std::string& second);
    static void Raise(const std::string& key, int32_t first, int32_t second);
    static void Raise(const std::string& key, GameObject* go, BindableObject* data);
    static void Raise(const std::string& key, BindableObject* args = nullptr,
                      bool deleteArgs = false);
    static void RaiseNewCustom(const std::string& key, Listener setAction);
    static void Clear();

    void DoRegister(const std::string& key, Listener listener);
    void DoUnregister(const std::string& key, const Listener& listener);
    void DoRaise(const std::string& key, BindableObject* args, bool deleteArgs);
    void DoClear();

    /// Pending events, oldest first.
    const std::vector<Ref<Request>>& requests() const noexcept { return m_Requests; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Deliver(Request& request);
    static BindableObject* NewOwned();

    std::vector<Ref<Request>> m_Requests;
    std::vector<Ref<Request>> m_PlayRequests;
    OrderedMap<std::string, std::vector<Listener>> m_EventHandles;
    std::deque<std::vector<Listener>> m_RaiseActionListQueue;
};

} // namespace Vantor
