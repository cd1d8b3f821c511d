/*
 * Implements the keyed store behind every kind of bindable value, and registers the concrete
 * stores for scripts. A write compares the new value with the held one, stores it if it differs,
 * then tells the store-wide handlers and after them the listeners of that key. Copying goes
 * through the same write path, while replaying and dropping values notify directly. Handlers may
 * write back into a store during a pass, so walks that notify run over a copy of the values.
 * Values and listeners sit in separate maps, so a key can have either one without the other.
 */
#include "binding/data/BindableProperty.h"

#include <cmath>

#include "binding/data/BindableObject.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

namespace {

// NaN never equals itself, so without the second test writing NaN over NaN would count as a change
// each time. 0.0 and -0.0 count as the same, so the held sign stays.
bool SameFloat(float a, float b) noexcept {
    return a == b || (std::isnan(a) && std::isnan(b));
}

/// The equality of each kind: the value kinds compare their numbers, the reference kinds their
/// identity.
template <class T>
bool SameValue(const T& a, const T& b) noexcept {
    return a == b;
}
template <>
bool SameValue(const float& a, const float& b) noexcept {
    return SameFloat(a, b);
}
// Compares channel by channel so that a NaN channel is treated as it is for single floats.
template <>
bool SameValue(const Color& a, const Color& b) noexcept {
    return SameFloat(a.r, b.r) && SameFloat(a.g, b.g) && SameFloat(a.b, b.b) && SameFloat(a.a, b.a);
}
// Plain comparison: a vector with a NaN component differs even from itself.
template <>
bool SameValue(const Vector4& a, const Vector4& b) noexcept {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

} // namespace

namespace Detail {

template <class T>
bool BindableStore<T>::Get(const std::string& key, T& value) const {
    // Reset first, so after a false result the caller holds the kind's default and not what was
    // there before.
    value = T();
    if (key.empty()) {
        return false;
    }
    const T* found = m_Values.Find(key);
    if (found == nullptr) {
        return false;
    }
    value = *found;
    return true;
}

template <class T>
bool BindableStore<T>::Has(const std::string& key) const {
    return !key.empty() && m_Values.Contains(key);
}

template <class T>
void BindableStore<T>::AddListener(const std::string& key, Listener callback) {
    // A callback that tests as empty is still accepted if it carries a script function; it is
    // refused only when it has neither.
    if (key.empty() || (!callback && callback.GetScriptFunction() == nullptr)) {
        return;
    }
    m_Listeners[key].Add(std::move(callback));
}

template <class T>
void BindableStore<T>::RemoveListener(const std::string& key, const Listener& callback) {
    if (key.empty() || (!callback && callback.GetScriptFunction() == nullptr)) {
        return;
    }
    ListenerList* list = m_Listeners.Find(key);
    // The key goes with its last listener, so GetListenerKeys and GetKeys do not report keys that
    // nobody listens to.
    if (list != nullptr && list->Remove(callback) && list->Empty()) {
        m_Listeners.Erase(key);
    }
}

template <class T>
std::vector<std::string> BindableStore<T>::GetKeys() const {
    // Keys with values come first, then those that only have listeners, each key once. Values
    // under a and b with listeners on b and c give a, b, c.
    std::vector<std::string> keys = GetValueKeys();
    for (const auto& [key, list] : m_Listeners) {
        if (!m_Values.Contains(key)) {
            keys.push_back(key);
        }
    }
    return keys;
}

template <class T>
std::vector<std::string> BindableStore<T>::GetValueKeys() const {
    std::vector<std::string> keys;
    keys.reserve(m_Values.size());
    for (const auto& [key, value] : m_Values) {
        keys.push_back(key);
    }
    return keys;
}

template <class T>
std::vector<std::string> BindableStore<T>::GetListenerKeys() const {
    std::vector<std::string> keys;
    keys.reserve(m_Listeners.size());
    for (const auto& [key, list] : m_Listeners) {
        keys.push_back(key);
    }
    return keys;
}

template <class T>
void BindableStore<T>::ClearListener() {
    for (auto& [key, list] : m_Listeners) {
        list.Clear(); // A pass under way calls none of them any more.
    }
    m_Listeners.Clear();
}

// Stores and notifies only on a real change. For an integer key never written, setting 5 tells
// listeners 5 with old value 0, setting 5 again tells nobody, and setting 7 tells them 7 with old
// value 5. Writing 0 to a missing key still notifies, because there is no held value to compare
// with.
template <class T>
void BindableStore<T>::SetValue(const std::string& key, const T& value) {
    if (key.empty()) {
        return;
    }
    T oldValue{};
    if (T* held = m_Values.Find(key)) {
        if (SameValue(*held, value)) {
            return;
        }
        // The old value has to be taken out before the overwrite, as the listeners receive it next
        // to the new one.
        oldValue = std::move(*held);
        *held = value;
    } else {
        m_Values[key] = value;
    }
    // Comes after the store is updated, so a listener that reads the key gets the new value.
    Notify(key, value, oldValue);
}

template <class T>
void BindableStore<T>::Notify(const std::string& key, const T& newValue, const T& oldValue) {
    // Store-wide handlers run first and get the key and the new value; only the key's own
    // listeners also get the old value.
    if (!onPropertyChanged.Empty()) {
        onPropertyChanged(key, newValue);
    }
    // The list is found again after the store-wide handlers ran: they may have changed the map.
    if (const ListenerList* list = m_Listeners.Find(key)) {
        list->Raise(newValue, oldValue, key);
    }
}

// Tells this store's handlers the values of other without storing any. New and old are the same
// value, so a held 7 arrives as 7 and 7.
template <class T>
void BindableStore<T>::Replay(const BindableStore& other) {
    // A handler may write into other meanwhile; the replay covers the values it began with.
    OrderedMap<std::string, T> values = other.m_Values;
    for (const auto& [key, value] : values) {
        Notify(key, value, value);
    }
}

// Writes through SetValue, so values already equal stay silent. Keys that other lacks keep their
// values here.
template <class T>
void BindableStore<T>::CopyValues(const BindableStore& other) {
    if (&other == this) {
        return;
    }
    // Copied first, because a listener run by SetValue may write into other and disturb the walk.
    OrderedMap<std::string, T> values = other.m_Values;
    for (const auto& [key, value] : values) {
        SetValue(key, value);
    }
}

// Tells listeners the default as the new value and the held one as the old: an integer 7 arrives
// as 0 and 7.
template <class T>
void BindableStore<T>::DropValuesNotifying() {
    // The walk covers the keys held when it began, even if a listener writes meanwhile.
    OrderedMap<std::string, T> values = m_Values;
    for (const auto& [key, value] : values) {
        Notify(key, T(), value);
    }
    // Cleared after the walk, so Get still returns the held values while the listeners run.
    m_Values.Clear();
}

// Values go without any notification, unlike in DropValuesNotifying, and the listeners and
// store-wide handlers go too.
template <class T>
void BindableStore<T>::ClearAll() {
    m_Values.Clear();
    ClearListener();
    onPropertyChanged.Clear();
}

// The member templates are defined in this source file, so other sources can link only against the
// kinds instantiated here. A store of a new kind needs its own line in this list.
template class BindableStore<int32_t>;
template class BindableStore<float>;
template class BindableStore<bool>;
template class BindableStore<Color>;
template class BindableStore<Vector4>;
template class BindableStore<SharedText>;
template class BindableStore<Handle<GameObject>>;
template class BindableStore<Ref<Object>>;
template class BindableStore<Ref<BindableObject>>;

} // namespace Detail

namespace {

// Scripts reach the keyed operations; copying and replaying between stores stays native.
template <class Store, class Generic, class T>
TypeBuilder<Store>& DescribeShared(TypeBuilder<Store>& type) {
    using Base = Detail::BindableStore<T>;
    // Set and Clear are taken from the Generic layer and the rest from the base store. The cast
    // fixes which Set is meant, the one taking a key and a value. The registered base is Object,
    // not the store template, so each concrete store registers the full set of names itself.
    type.template Base<Object>()
        .Field("onPropertyChanged", &Base::onPropertyChanged, Script)
        .Method("Set", static_cast<void (Generic::*)(const std::string&, T)>(&Generic::Set), Script)
        .Method("Get", &Base::Get, Script)
        .Method("Has", &Base::Has, Script)
        .Method("AddListener", &Base::AddListener, Script)
        .Method("RemoveListener", &Base::RemoveListener, Script)
        .Method("GetKeys", &Base::GetKeys, Script)
        .Method("GetValueKeys", &Base::GetValueKeys, Script)
        .Method("GetListenerKeys", &Base::GetListenerKeys, Script)
        .Property("isValueEmpty", &Base::isValueEmpty, Script)
        .Property("isListenerEmpty", &Base::isListenerEmpty, Script)
        .Property("isEmpty", &Base::isEmpty, Script)
        .Method("Clear", &Generic::Clear, Script)
        .Method("ClearListener", &Base::ClearListener, Script);
    // Returned so that the callers can chain the members of their own kind.
    return type;
}

// Used for the number, boolean, colour and vector stores, which add OnValueChange to the shared
// members.
template <class Store, class T>
void DescribeStructStore(TypeBuilder<Store>& type) {
    using Generic = BindablePropertyStruct<T>;
    DescribeShared<Store, Generic, T>(type)
        .Method("OnValueChange", &Generic::OnValueChange, Script)
        .Method("ClearValue", &Generic::ClearValue, Script);
}

// Used for texts, scene objects, assets and nested data; these stores register no OnValueChange.
template <class Store, class T>
void DescribeClassStore(TypeBuilder<Store>& type) {
    using Generic = BindablePropertyClass<T>;
    DescribeShared<Store, Generic, T>(type)
        .Method("ClearValue", &Generic::ClearValue, Script)
        .Defaults(true);
}

} // namespace

// Each concrete store only picks its template and value type; the type must match the one its
// store is built on, or the member pointers do not fit.
void BindableIntProperty::Describe(TypeBuilder<BindableIntProperty>& type) {
    DescribeStructStore<BindableIntProperty, int32_t>(type);
}

void BindableFloatProperty::Describe(TypeBuilder<BindableFloatProperty>& type) {
    DescribeStructStore<BindableFloatProperty, float>(type);
}

void BindableBoolProperty::Describe(TypeBuilder<BindableBoolProperty>& type) {
    DescribeStructStore<BindableBoolProperty, bool>(type);
}

void BindableColorProperty::Describe(TypeBuilder<BindableColorProperty>& type) {
    DescribeStructStore<BindableColorProperty, Color>(type);
}

void BindableVectorProperty::Describe(TypeBuilder<BindableVectorProperty>& type) {
    DescribeStructStore<BindableVectorProperty, Vector4>(type);
}

void BindableStringProperty::Describe(TypeBuilder<BindableStringProperty>& type) {
    DescribeClassStore<BindableStringProperty, SharedText>(type);
}

void BindableGameObjectProperty::Describe(TypeBuilder<BindableGameObjectProperty>& type) {
    DescribeClassStore<BindableGameObjectProperty, Handle<GameObject>>(type);
}

void BindableAssetProperty::Describe(TypeBuilder<BindableAssetProperty>& type) {
    DescribeClassStore<BindableAssetProperty, Ref<Object>>(type);
}

void BindableDataProperty::Describe(TypeBuilder<BindableDataProperty>& type) {
    DescribeClassStore<BindableDataProperty, Ref<BindableObject>>(type);
}

} // namespace Vantor
