#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "binding/data/BindableListenerList.h"
#include "binding/data/SharedText.h"
#include "engine/core/Color.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Vector4.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/Handle.h"
#include "engine/reflect/Object.h"

namespace Vantor {

class BindableObject;
class GameObject;
template <class T>
class TypeBuilder;

namespace Detail {

/// What both generic stores share: values and key listeners under text keys, and one store-wide
/// event that hears every change. An empty key is never held; a key is in the listener map only
/// while it has a listener. Keys are listed in the order they first arrived.
template <class T>
class BindableStore : public Object {
public:
    /// Receives (new value, old value, key).
    using Listener = Callback<void(T, T, const std::string&)>;
    /// Receives (key, new value).
    using ChangeEvent = Event<void(const std::string&, T)>;

    /// The store-wide change event; the source lists of other data objects subscribe to it.
    ChangeEvent onPropertyChanged;

    /// Whether the key holds a value; value receives it, or the default of the type.
    bool Get(const std::string& key, T& value) const;
    bool Has(const std::string& key) const;
    /// A missing callback or an empty key is ignored.
    void AddListener(const std::string& key, Listener callback);
    /// Removes the first equal listener of the key.
    void RemoveListener(const std::string& key, const Listener& callback);

    /// The keys with a value, then those with listeners only, each once.
    std::vector<std::string> GetKeys() const;
    std::vector<std::string> GetValueKeys() const;
    std::vector<std::string> GetListenerKeys() const;
    bool isValueEmpty() const noexcept { return m_Values.empty(); }
    bool isListenerEmpty() const noexcept { return m_Listeners.empty(); }
    bool isEmpty() const noexcept { return isValueEmpty() && isListenerEmpty(); }

    void ClearListener();

protected:
    using ListenerList = BindableListenerList<void(T, T, const std::string&)>;

    /// A store lives and dies with its data object; destroying it as an engine object is refused.
    bool CanBeDestroyed() const override { return false; }

    void SetValue(const std::string& key, const T& value);
    /// The store-wide handlers in the order they subscribed, then the key's listeners, newest
    /// first.
    void Notify(const std::string& key, const T& newValue, const T& oldValue);
    void Replay(const BindableStore& other);
    void CopyValues(const BindableStore& other);
    /// Notifies every key as (none, old value, key) while the values are still held, then drops
    /// them.
    void DropValuesNotifying();
    void ClearAll();

    OrderedMap<std::string, T> m_Values;
    OrderedMap<std::string, ListenerList> m_Listeners;
};

} // namespace Detail

// The member functions are compiled once, in BindableProperty.cpp.
extern template class Detail::BindableStore<int32_t>;
extern template class Detail::BindableStore<float>;
extern template class Detail::BindableStore<bool>;
extern template class Detail::BindableStore<Color>;
extern template class Detail::BindableStore<Vector4>;
extern template class Detail::BindableStore<SharedText>;
extern template class Detail::BindableStore<Handle<GameObject>>;
extern template class Detail::BindableStore<Ref<Object>>;
extern template class Detail::BindableStore<Ref<BindableObject>>;

/// The generic store of the value kinds: integers, floats, booleans, colours and 4-vectors.
/// Clearing its values notifies nobody.
template <class T>
class BindablePropertyStruct : public Detail::BindableStore<T> {
public:
    /// Stores the value; an empty key or an equal value does nothing, anything else notifies
    /// (new value, old value or the default, key). A key set for the first time notifies even
    /// when the value is the default.
    void Set(const std::string& key, T value) { this->SetValue(key, value); }
    /// Runs one notification without touching the values.
    void OnValueChange(const std::string& key, T newValue, T oldValue) {
        this->Notify(key, newValue, oldValue);
    }
    /// Tells this store's handlers and listeners of every value that other holds, as (v, v, key);
    /// this store's values stay as they are.
    void RefreshValueListener(const BindablePropertyStruct& other) { this->Replay(other); }
    /// Writes every value of other into this store, each through `Set`.
    void Set(const BindablePropertyStruct& other) { this->CopyValues(other); }
    void ClearValue() { this->m_Values.Clear(); }
    /// Back to the state of a new store: values, listeners and store-wide handlers go, silently.
    void Clear() { this->ClearAll(); }
};

/// The generic store of the reference kinds: texts, scene objects, assets and nested data. A key
/// may hold none and is then present. Values are equal when they are the same object.
template <class T>
class BindablePropertyClass : public Detail::BindableStore<T> {
public:
    void Set(const std::string& key, T value) { this->SetValue(key, value); }
    void RefreshValueListener(const BindablePropertyClass& other) { this->Replay(other); }
    void Set(const BindablePropertyClass& other) { this->CopyValues(other); }
    /// With makeChange, every key first hears (none, old value, key), while the store still holds
    /// all its values; then the values go.
    void ClearValue(bool makeChange = true) {
        if (makeChange) {
            this->DropValuesNotifying();
        } else {
            this->m_Values.Clear();
        }
    }
    void Clear() { this->ClearAll(); }

private:
    void OnValueChange(const std::string& key, T newValue, T oldValue) {
        this->Notify(key, newValue, oldValue);
    }
};

/// Integers, equal when the same.
class BindableIntProperty final : public BindablePropertyStruct<int32_t> {
public:
    static void Describe(TypeBuilder<BindableIntProperty>& type);
};

/// 32-bit floats, equal when they compare equal or are both NaN.
class BindableFloatProperty final : public BindablePropertyStruct<float> {
public:
    static void Describe(TypeBuilder<BindableFloatProperty>& type);
};

class BindableBoolProperty final : public BindablePropertyStruct<bool> {
public:
    static void Describe(TypeBuilder<BindableBoolProperty>& type);
};

/// Colours, equal when every channel compares equal or is NaN in both.
class BindableColorProperty final : public BindablePropertyStruct<Color> {
public:
    static void Describe(TypeBuilder<BindableColorProperty>& type);
};

/// 4-vectors, equal when every component compares equal (a NaN component never does).
class BindableVectorProperty final : public BindablePropertyStruct<Vector4> {
public:
    static void Describe(TypeBuilder<BindableVectorProperty>& type);
};

/// Texts, equal when they are the same text object (see `SharedText`).
class BindableStringProperty final : public BindablePropertyClass<SharedText> {
public:
    static void Describe(TypeBuilder<BindableStringProperty>& type);
};

/// Scene objects, held weakly: one destroyed meanwhile reads as none.
class BindableGameObjectProperty final : public BindablePropertyClass<Handle<GameObject>> {
public:
    static void Describe(TypeBuilder<BindableGameObjectProperty>& type);
};

/// Engine objects such as textures, materials or clips, kept alive while held.
class BindableAssetProperty final : public BindablePropertyClass<Ref<Object>> {
public:
    static void Describe(TypeBuilder<BindableAssetProperty>& type);
};

/// Nested data objects.
class BindableDataProperty final : public BindablePropertyClass<Ref<BindableObject>> {
public:
    static void Describe(TypeBuilder<BindableDataProperty>& type);
};

} // namespace Vantor
