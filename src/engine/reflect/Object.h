#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace Vantor {

class Object;
class TypeInfo;

/// The shared cell that weak references point at. It outlives its object and forgets it when the
/// object is destroyed.
class WeakAnchor final : public RefCounted {
public:
    Object* object = nullptr;
};

/// Bits that keep an object out of saves, searches or the hierarchy's listings.
enum class HideFlags : uint32_t {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,
    HideAndDontSave = 61,
};

/// The root of everything that the registry describes by reference: scene objects, components and
/// assets. Destroying is not freeing: a destroyed object is marked, tests false through every
/// `Handle`, and stays valid memory while a `Ref` holds it.
class Object : public RefCounted {
public:
    Object();
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;
    HideFlags hideFlags = HideFlags::None;

    /// Negative for objects made at run time, positive for loaded assets.
    int GetInstanceID() const noexcept { return m_InstanceID; }
    /// Gives a freshly loaded asset its positive id.
    void MarkAsLoadedAsset();
    /// Whether a stored document embeds this object in its owner (or it is the copy of such an
    /// object): copying the owner copies it, whereas an object that is merely referred to, such
    /// as a font or a material made at run time, is shared.
    bool IsEmbedded() const noexcept { return m_Embedded; }
    void MarkAsEmbedded() noexcept { m_Embedded = true; }

    bool IsDestroyed() const noexcept { return m_Destroyed; }
    /// False once destroyed; an object counts as alive inside its own destroy hooks.
    bool IsAlive() const noexcept { return !m_Destroyed; }
    /// True from the start of a destroy until its end: the hooks are running.
    bool IsBeingDestroyed() const noexcept { return m_Destroying && !m_Destroyed; }

    /// The registered type of this object's class, or of its nearest registered base.
    const TypeInfo& GetType() const;
    WeakAnchor& GetAnchor() const;

    std::string ToString() const;

    /// Destroys at the end of the frame, or after `delay` seconds of game time.
    static void Destroy(Object* object, float delay = 0.0f);
    /// Destroys now: runs the destroy hooks, then marks the object and drops its callbacks.
    static void DestroyImmediate(Object* object);
    /// Keeps an object's memory until the frame's deferred destroys. Every destroy does this, so
    /// that a call that a callback destroyed its object in the middle of can end without it.
    static void KeepUntilEndOfFrame(Object* object);
    /// Runs the destroys that are due; the frame calls it once at its end.
    static void RunDeferredDestroys();
    /// Destroys everything that is still pending, due or not (at quit).
    static void RunAllPendingDestroys();
    static bool IsPendingDestroy(const Object* object);

protected:
    /// What destroying this kind of object means (a scene object takes its components and children
    /// along; a component runs its hook). Runs while the object still counts as alive.
    virtual void OnDestroyObject() {}
    /// False refuses a destroy, which is then logged as an error and does nothing.
    virtual bool CanBeDestroyed() const { return true; }

private:
    mutable Ref<WeakAnchor> m_Anchor;
    mutable const TypeInfo* m_Type = nullptr;
    int m_InstanceID;
    bool m_Destroyed = false;
    bool m_Destroying = false;
    bool m_Embedded = false;
};

/// True for a live object, false for null and destroyed ones: the engine-aware null test.
inline bool IsAlive(const Object* object) noexcept {
    return object != nullptr && object->IsAlive();
}
template <class T>
bool IsAlive(const Ref<T>& object) noexcept {
    return IsAlive(object.Get());
}

} // namespace Vantor
