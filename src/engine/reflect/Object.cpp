#include "engine/reflect/Object.h"

#include <typeinfo>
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

/// Destroyed objects that may go once the outermost destroy under way has ended.
std::vector<Ref<Object>>& AtOnce() {
    static std::vector<Ref<Object>> atOnce;
    return atOnce;
}

int s_DestroyDepth = 0;
bool s_Settling = false;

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

uint64_t CallUnderWay::s_Latest = 0;
uint64_t CallUnderWay::s_Innermost = 0;
CallUnderWay::Kind CallUnderWay::s_InnermostKind = CallUnderWay::Native;

/// One destroy under way. When the outermost ends, every object that it and the destroys inside
/// it may free at once goes if nothing but itself holds it, and is kept to the frame's end
/// otherwise; a scene object's children are held by its walk over them until then.
struct DestroyScope {
    DestroyScope() noexcept { ++s_DestroyDepth; }
    ~DestroyScope() {
        if (--s_DestroyDepth == 0 && !AtOnce().empty()) {
            Settle();
        }
    }
    DestroyScope(const DestroyScope&) = delete;
    DestroyScope& operator=(const DestroyScope&) = delete;

    static bool MayFreeAtOnce(const Object& object) {
        return !s_Settling && CallUnderWay::MadeInScriptCall(object.m_BornIn) &&
               object.FreesAtOnce();
    }

    static void Settle() {
        // Reused from one destroy to the next, so that a steady run of them allocates nothing.
        static std::vector<Ref<Object>> settling;
        static std::vector<bool> unheld;
        s_Settling = true;
        settling.swap(AtOnce());
        // Every verdict comes first: letting one object go changes what holds the others.
        unheld.clear();
        for (const Ref<Object>& object : settling) {
            unheld.push_back(object->HeldOnlyByItself());
        }
        for (size_t i = 0; i < settling.size(); ++i) {
            Object& object = *settling[i];
            object.m_FreeingAtOnce = false;
            object.SettleDestroyed(unheld[i]);
            if (!unheld[i]) {
                Kept().push_back(std::move(settling[i]));
            }
        }
        // What a freed object's destructor destroys in turn is kept to the frame's end.
        settling.clear();
        s_Settling = false;
    }
};

Object::Object() : m_BornIn(CallUnderWay::Latest()), m_InstanceID(s_NextRuntimeId--) {}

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

void Object::ShareTypeOf(const Object& original) const noexcept {
    if (m_Type == nullptr && original.m_Type != nullptr && typeid(*this) == typeid(original)) {
        m_Type = original.m_Type;
    }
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
    // further up that a callback destroyed: it stays until the end of the frame, unless no
    // caller can still point at it.
    DestroyScope scope;
    if (DestroyScope::MayFreeAtOnce(*object)) {
        object->m_FreeingAtOnce = true;
        AtOnce().emplace_back(object);
    } else {
        KeepUntilEndOfFrame(object);
    }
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
