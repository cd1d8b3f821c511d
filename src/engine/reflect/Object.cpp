#include "engine/reflect/Object.h"

#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

namespace {

int s_NextRuntimeId = -1;
int s_NextAssetId = 1;

struct PendingDestroy {
    Ref<Object> object;
    double due; ///< Game time at which it goes; 0 means at the end of this frame.
};

std::vector<PendingDestroy>& Pending() {
    static std::vector<PendingDestroy> pending;
    return pending;
}

/// Objects destroyed during this frame, kept as memory until its end.
std::vector<Ref<Object>>& Kept() {
    static std::vector<Ref<Object>> kept;
    return kept;
}

void ReleaseKept() {
    // Releasing one may destroy others (its components), which join the list meanwhile.
    while (!Kept().empty()) {
        std::vector<Ref<Object>> batch = std::move(Kept());
        Kept().clear();
        batch.clear();
    }
}

/// Clears the callbacks and events that the object's description lists, so that script
/// functions that captured the object no longer keep it, or themselves, alive.
void DropCallbacks(Object& object) {
    for (const MemberInfo* member : object.GetType().CallbackFields()) {
        const ValueType& value = *member->valueType;
        if (value.kind == ValueKind::Function) {
            value.function->clear(member->address(*member, &object));
        } else if (value.kind == ValueKind::Event) {
            value.event->clear(member->address(*member, &object));
        }
    }
}

} // namespace

Object::Object() : m_InstanceID(s_NextRuntimeId--) {}

Object::~Object() {
    if (m_Anchor) {
        m_Anchor->object = nullptr;
    }
}

void Object::MarkAsLoadedAsset() {
    if (m_InstanceID < 0) {
        m_InstanceID = s_NextAssetId++;
    }
}

const TypeInfo& Object::GetType() const {
    if (m_Type == nullptr) {
        m_Type = Registry::Instance().FindNearest(typeid(*this));
        if (m_Type == nullptr) {
            m_Type = &TypeOf<Object>();
        }
    }
    return *m_Type;
}

WeakAnchor& Object::GetAnchor() const {
    if (!m_Anchor) {
        m_Anchor = MakeRef<WeakAnchor>();
        m_Anchor->object = m_Destroyed ? nullptr : const_cast<Object*>(this);
    }
    return *m_Anchor;
}

std::string Object::ToString() const {
    return name + " (" + GetType().Name() + ")";
}

void Object::Destroy(Object* object, float delay) {
    if (object == nullptr || object->m_Destroyed) {
        return;
    }
    double due = delay > 0.0f ? Time::timeAsDouble() + static_cast<double>(delay) : 0.0;
    Pending().push_back({Ref<Object>(object), due});
}

void Object::DestroyImmediate(Object* object) {
    if (object == nullptr || object->m_Destroyed || object->m_Destroying) {
        return;
    }
    if (!object->CanBeDestroyed()) {
        Log::Error(Format("{} cannot be destroyed on its own", object->ToString()), object);
        return;
    }
    // Memory never goes during one of the object's own calls, nor during a call of a caller
    // further up that a callback destroyed: it stays until the end of the frame.
    KeepUntilEndOfFrame(object);
    object->m_Destroying = true;
    object->OnDestroyObject();
    object->m_Destroyed = true;
    if (object->m_Anchor) {
        object->m_Anchor->object = nullptr;
    }
    DropCallbacks(*object);
}

void Object::KeepUntilEndOfFrame(Object* object) {
    if (object != nullptr) {
        Kept().emplace_back(object);
    }
}

void Object::RunDeferredDestroys() {
    auto& pending = Pending();
    if (pending.empty()) {
        ReleaseKept();
        return;
    }
    double now = Time::timeAsDouble();
    // Destroys requested by destroy hooks join the list and are handled in this same pass.
    for (size_t i = 0; i < pending.size();) {
        if (pending[i].due == 0.0 || pending[i].due <= now) {
            Ref<Object> object = std::move(pending[i].object);
            pending.erase(pending.begin() + static_cast<ptrdiff_t>(i));
            DestroyImmediate(object.Get());
        } else {
            ++i;
        }
    }
    ReleaseKept();
}

void Object::RunAllPendingDestroys() {
    auto& pending = Pending();
    while (!pending.empty()) {
        Ref<Object> object = std::move(pending.front().object);
        pending.erase(pending.begin());
        DestroyImmediate(object.Get());
    }
    ReleaseKept();
}

bool Object::IsPendingDestroy(const Object* object) {
    for (const auto& entry : Pending()) {
        if (entry.object.Get() == object) {
            return true;
        }
    }
    return false;
}

void LogCallbackFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        Log::WriteException(error);
    } catch (...) {
        Log::Error("a callback failed with an unknown exception");
    }
}

void ThrowDestroyedHandle(const char* typeName) {
    (void)typeName;
    throw NullReferenceError("the object has been destroyed");
}

} // namespace Vantor
