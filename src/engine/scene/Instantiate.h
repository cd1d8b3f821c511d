#pragma once

#include <type_traits>
#include <utility>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/Object.h"

namespace Vantor {

class Transform;

/// Copies of objects, made through their descriptions: `Object.Instantiate` to scripts.
///
/// The original may be a template or a live object. A scene object is copied with its
/// components and its whole hierarchy; a component brings its scene object along and the copy
/// of the component is returned; any other object (a data asset) is copied alone. Copies are of
/// the same classes, and their stored fields are copied through their value types; a property
/// that the fresh copy already reads as the original's value is not set again.
///
/// References (`Ref`, `Handle`, `InterfaceRef` and a stored event's targets, also inside lists,
/// map values, optionals, tuples and structs) to objects that are copied point at the copies; the
/// others are kept. An owning reference (`Ref`, `InterfaceRef`) to an object that is neither a
/// scene object, nor a component, nor a loaded asset is an embedded sub-object of the original
/// (a polymorphic sub-asset, or one made at run time) and is copied with it; loaded assets are
/// shared, and a `Handle` never copies what it points at.
///
/// The copy's root is named "<name>(Clone)" and goes into the active scene (with the original
/// root's local pose as its pose), or under `parent`.
/// Its created hooks and then its enabled hooks run inside the call, as for
/// `GameObject::SetActive`. Copied data assets get `OnBeforeSerialize` on the original,
/// `OnAfterDeserialize` and then `OnEnable` on the copy, before any component wakes.
Ref<Object> Instantiate(Object* original);
/// Under `parent`, keeping the original's local pose, or its world pose with
/// `worldPositionStays`.
Ref<Object> Instantiate(Object* original, Transform* parent);
Ref<Object> Instantiate(Object* original, Transform* parent, bool worldPositionStays);
/// At a world position and rotation, in the active scene or under `parent`.
Ref<Object> Instantiate(Object* original, const Vector3& position, const Quaternion& rotation);
Ref<Object> Instantiate(Object* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent);

/// Whether copies take the engine's own stored fields (every object's name, a scene object's layer
/// and tag, a transform's local pose, a behaviour's switch) straight from the original, as they
/// do by default, or through their descriptions like every other field. Both leave the same copy;
/// the choice is there so that this can be shown. Never while a copy is being made.
void CopyEngineFieldsDirectly(bool direct);

/// The typed forms: the copy has the original's class.
template <class T, class... Args>
requires(std::is_base_of_v<Object, T> &&
         !std::is_same_v<T, Object>) Ref<T> Instantiate(T* original, Args&&... args) {
    return StaticRefCast<T>(
        Instantiate(static_cast<Object*>(original), std::forward<Args>(args)...));
}

template <class T, class... Args>
requires std::is_base_of_v<Object, T> Ref<T> Instantiate(const Ref<T>& original, Args&&... args) {
    return Instantiate(original.Get(), std::forward<Args>(args)...);
}

} // namespace Vantor
