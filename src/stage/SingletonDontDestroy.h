#pragma once

#include <cstdint>

#include "engine/reflect/Handle.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Component.h"
#include "toolkit/SingletonCore.h"

namespace Vantor {

namespace Detail {

/// Where a kept singleton's scene object lives.
enum class KeptSingletonPlace : uint8_t {
    UnderPersistentRoot, ///< Parked under `DontDestroyOnLoadRoot` with the other managers.
    OwnRoot,             ///< A root object of its own, kept across scene loads by the engine.
};

/// Keeps the new singleton's object across scene loads.
void KeepSingleton(Component& singleton, KeptSingletonPlace place);
/// Destroys the scene object of a second instance, at once.
void DestroyDuplicate(Component& duplicate);

/// The shared base of the two kept singleton bases below.
template <class T, KeptSingletonPlace Place>
class KeptSingleton : public Behaviour {
public:
    /// The one instance, made on first use and made afresh once it has been destroyed. Null,
    /// without making anything, while the engine shuts down.
    static T* current() {
        if (T* live = m_Current.TryGet()) {
            return live;
        }
        T* made = static_cast<T*>(MakeKeptSingleton(TypeOf<T>()));
        if (made) {
            m_Current = made;
            KeepSingleton(*made, Place);
        }
        return made;
    }

protected:
    /// The creation hook: a T made while another is current destroys its own scene object.
    void Awake() override {
        T* live = m_Current.TryGet();
        if (live && live != static_cast<T*>(this)) {
            DestroyDuplicate(*this);
        }
    }
    /// The destruction hook: the current instance leaves its place.
    void OnDestroy() override {
        if (m_Current.TryGet() == static_cast<T*>(this)) {
            m_Current.Reset();
        }
    }

private:
    static inline Handle<T> m_Current;
};

} // namespace Detail

/// The base of a long-lived manager component with one shared, lazily made instance, on a scene
/// object of its own named after the class ("DialogueUIManager") and parked under the persistent
/// root, so that it survives scene changes and goes with the root.
///
/// Only `current` makes the current instance: a T placed in a scene or on a template is not
/// found by it, and one made while an instance is current destroys its own scene object at once.
/// T derives from `SingletonDontDestroy<T>` and describes `Behaviour` as its base; an override of
/// `Awake` or `OnDestroy` calls this class's.
template <class T>
class SingletonDontDestroy
    : public Detail::KeptSingleton<T, Detail::KeptSingletonPlace::UnderPersistentRoot> {};

namespace DovuDurizuvizu {

/// `SingletonDontDestroy`, except that the scene object is a root object of its own that the
/// engine keeps across scene loads.
template <class T>
class Singleton : public Detail::KeptSingleton<T, Detail::KeptSingletonPlace::OwnRoot> {};

} // namespace DovuDurizuvizu

} // namespace Vantor
