#pragma once

#include <cstdint>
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

/// Marks a call out of the engine into game code (a hook, a handler, a callback or a script) for
/// as long as it lasts. The engine code that called out may still point at what was there when
/// the call began, so what such a call destroys keeps its memory until the frame's end. A script
/// reaches objects only through references that hold them, so what is made during the innermost
/// call under way, when that call is a script's, and destroyed in it can go at once.
class CallUnderWay {
public:
    enum Kind : bool { Native, Script };

    explicit CallUnderWay(Kind kind = Native) noexcept
        : m_OuterSerial(s_Innermost)
        , m_OuterKind(s_InnermostKind) {
        s_Innermost = ++s_Latest;
        s_InnermostKind = kind;
    }
    ~CallUnderWay() {
        s_Innermost = m_OuterSerial;
        s_InnermostKind = m_OuterKind;
    }
    CallUnderWay(const CallUnderWay&) = delete;
    CallUnderWay& operator=(const CallUnderWay&) = delete;

    /// Whether an object made when the latest call began (`bornIn`, the serial it took) was made
    /// during the innermost call under way, and that call is a script's.
    static bool MadeInScriptCall(uint64_t bornIn) noexcept {
        return s_InnermostKind == Script && bornIn >= s_Innermost;
    }
    /// The serial of the latest call begun; every object takes it when made.
    static uint64_t Latest() noexcept { return s_Latest; }

private:
    static uint64_t s_Latest;
    static uint64_t s_Innermost;
    static Kind s_InnermostKind;

    uint64_t m_OuterSerial;
    Kind m_OuterKind;
};

/// The root of everything that the registry describes by reference: scene objects, components and
/// assets. Destroying is not freeing: a destroyed object is marked, tests false through every
/// `Handle`, and stays valid memory while a `Ref` holds it, and until the frame's end unless a
/// script made and destroyed it within one call (`CallUnderWay`).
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
    /// Takes the type that `original`, an object of the very same class, has already looked up.
    void ShareTypeOf(const Object& original) const noexcept;
    WeakAnchor& GetAnchor() const;

    std::string ToString() const;

    /// Destroys at the end of the frame, or after `delay` seconds of game time.
    static void Destroy(Object* object, float delay = 0.0f);
    /// Destroys now: runs the destroy hooks, then marks the object and drops its callbacks. An
    /// object that the innermost call under way made, when that call is a script's, goes at the
    /// end of this call when nothing holds it and its kind leaves nothing pointing at it
    /// (`FreesAtOnce`); any other is kept until the end of the frame.
    static void DestroyImmediate(Object* object);
    /// Keeps an object's memory until the frame's deferred destroys. Every destroy does this but
    /// those above, so that a call that a callback destroyed its object in the middle of can end
    /// without it.
    static void KeepUntilEndOfFrame(Object* object);
    /// Runs the destroys that are due; the frame calls it once at its end.
    static void RunDeferredDestroys();
    /// Destroys everything that is still pending, due or not (at quit).
    static void RunAllPendingDestroys();
    static bool IsPendingDestroy(const Object* object);
    /// True from a destroy that may free the object at once until that destroy has settled.
    bool IsFreeingAtOnce() const noexcept { return m_FreeingAtOnce; }

protected:
    /// What destroying this kind of object means (a scene object takes its components and children
    /// along; a component runs its hook). Runs while the object still counts as alive.
    virtual void OnDestroyObject() {}
    /// False refuses a destroy, which is then logged as an error and does nothing.
    virtual bool CanBeDestroyed() const { return true; }
    /// Whether this kind of object leaves no pointer to itself in the engine's lists once its
    /// destroy has run, so that its memory may go at once when nothing holds it.
    virtual bool FreesAtOnce() const { return false; }
    /// Whether a destroyed object that may free at once is held only by its destroy and by what
    /// it holds in turn (a scene object and its components hold each other).
    virtual bool HeldOnlyByItself() const { return RefCount() == 1; }
    /// Lets go of what a destroyed object holds of itself when nothing else holds it (`unheld`),
    /// or hands it to whatever keeps such objects otherwise.
    virtual void SettleDestroyed(bool unheld) { (void)unheld; }

private:
    friend struct DestroyScope;

    mutable Ref<WeakAnchor> m_Anchor;
    mutable const TypeInfo* m_Type = nullptr;
    uint64_t m_BornIn;
    int m_InstanceID;
    bool m_Destroyed = false;
    bool m_Destroying = false;
    bool m_Embedded = false;
    bool m_FreeingAtOnce = false;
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
