#pragma once

#include <string>
#include <vector>

#include "binding/data/BindableObject.h"
#include "engine/core/OrderedMap.h"
#include "engine/reflect/Handle.h"

namespace Vantor {

class GameObject;
template <class T>
class TypeBuilder;

/// The registries of shared data. Key data: data objects under text keys, made on first request,
/// through which scripts and components meet. Scene-object data: the data bound to a scene
/// object, which is pushed into every listener component on it and below it, inactive ones
/// included. A scene object that is gone counts as missing, and its entry is dropped.
class BindableObjectManager {
public:
    static void Describe(TypeBuilder<BindableObjectManager>& type);

    /// The key data, made on first request; none for an empty key.
    static BindableObject* GetKeyData(const std::string& key);
    /// Deletes the key data and forgets the key.
    static void DeleteKeyData(const std::string& key);
    /// The first key under which data is registered; empty when none, or when data is deleted.
    static std::string QueryKeyByData(const BindableObject* data);
    static std::vector<std::string> allKeyDataKeys();

    /// Unbinds the listeners from the scene object's previous data, binds them to data and
    /// records it; nothing when data is already the scene object's data.
    static void BindDataToGameObject(GameObject* gameObject, BindableObject* data);
    static void UnbindDataToGameObject(GameObject* gameObject);
    /// Rebinds the listeners of a part to data without recording anything.
    static void BindDataToPartGameObject(GameObject* part, BindableObject* data);
    static void UnbindDataToPartGameObject(GameObject* part);
    /// For a scene object without data: unbinds every listener, then binds each to none, which
    /// brings those with a key back to their key data.
    static void RefreshBindable(GameObject* gameObject);

    static BindableObject* GetData(GameObject* gameObject);
    /// The data of the scene object or of its nearest parent that has some.
    static BindableObject* GetDataInParent(GameObject* gameObject);
    /// The data of the scene object or of its first descendant with data, depth first.
    static BindableObject* GetDataInChildren(GameObject* gameObject);
    static GameObject* QueryGameObjectByData(const BindableObject* data);
    static std::vector<GameObject*> allGameObjectToDataKeys();
    /// Back to program start: no key data, no scene object's data (see `ClassState`).
    static void ResetClassState();

private:
    static OrderedMap<std::string, Ref<BindableObject>>& KeyDatas();
    static OrderedMap<Handle<GameObject>, Ref<BindableObject>>& GameObjectDatas();
    /// The same, without the entries of scene objects that are gone.
    static OrderedMap<Handle<GameObject>, Ref<BindableObject>>& LiveGameObjectDatas();
};

} // namespace Vantor
