/*
 * Implements the bind, change and unbind work once for eight kinds of value. `KeyKind` maps a kind
 * to the data object's calls for it, and `ValueOf` turns the stored form into the one that
 * subclasses see. The value present at bind time and the later changes both go through `ValueOf`
 * and `Adjust` into `OnUpdate`. The member bodies live only here, so the explicit instantiations
 * are what other sources link against.
 */
#include "binding/listeners/BindValueListener.h"

#include "binding/data/BindableObject.h"
#include "engine/reflect/Registry.h"

namespace Vantor {
namespace {

/// How a listener of one kind reaches the data object's store of that kind.
template <class V>
struct KeyKind;

// `Name` is pasted into the member names: `Int` yields `IntListener`, `AddIntListener`,
// `RemoveIntListener` and `GetInt`. The data object must offer all four under that pattern.
// `StoredType` is the form that its callbacks and getter use, which differs from `ValueType` only
// for text.
#define VANTOR_KEY_KIND(ValueType, StoredType, Name)                                               \
    template <>                                                                                    \
    struct KeyKind<ValueType> {                                                                    \
        using Stored = StoredType;                                                                 \
        using Listener = BindableObject::Name##Listener;                                           \
        static void Add(BindableObject& data, const std::string& key, Listener callback) {         \
            data.Add##Name##Listener(key, std::move(callback));                                    \
        }                                                                                          \
        static void Remove(BindableObject& data, const std::string& key,                           \
                           const Listener& callback) {                                             \
            data.Remove##Name##Listener(key, callback);                                            \
        }                                                                                          \
        static bool Get(const BindableObject& data, const std::string& key, Stored& value) {       \
            return data.Get##Name(key, value);                                                     \
        }                                                                                          \
    };

// `KeyKind` has no general definition, so a kind without a line here fails to compile rather than
// binding wrongly.
VANTOR_KEY_KIND(int32_t, int32_t, Int)
VANTOR_KEY_KIND(float, float, Float)
VANTOR_KEY_KIND(bool, bool, Bool)
VANTOR_KEY_KIND(std::string, SharedText, String)
VANTOR_KEY_KIND(Color, Color, Color)
VANTOR_KEY_KIND(Vector4, Vector4, Vector)
VANTOR_KEY_KIND(Handle<GameObject>, Handle<GameObject>, GameObject)
VANTOR_KEY_KIND(Ref<Object>, Ref<Object>, Asset)

#undef VANTOR_KEY_KIND

template <class V, class S>
V ValueOf(S stored) {
    // Decided at compile time: `String()` is compiled for `SharedText` alone, since a type such as
    // `int32_t` has no such member.
    if constexpr (std::is_same_v<S, SharedText>) {
        return stored.String();
    } else {
        return stored;
    }
}

} // namespace

template <class V>
template <class Stored>
void BindValueListener<V>::OnChanged(Stored newValue, Stored oldValue, const std::string&) {
    // `OnUpdate` is subclass code that may release this listener; the reference holds it until the
    // call is over.
    Ref<Object> keep(this);
    // Both values are adjusted, so an inverted bool that changes from false to true arrives as new
    // false, old true.
    OnUpdate(Adjust(ValueOf<V>(std::move(newValue))), Adjust(ValueOf<V>(std::move(oldValue))));
}

template <class V>
void BindValueListener<V>::OnBind(BindableObject& data) {
    using Kind = KeyKind<V>;
    using Stored = typename Kind::Stored;
    // The callback is in place before the present value is pushed, so it is already registered if
    // `OnUpdate` writes to the same key.
    Kind::Add(data, key, typename Kind::Listener(this, &BindValueListener::OnChanged<Stored>));
    Stored present{};
    // Without a value under the key nothing is pushed, and `OnUpdate` first runs at the first
    // change. An integer key that holds 5 gives `OnUpdate(5, 0)` here, the 0 coming from
    // `BindOldValue`.
    if (Kind::Get(data, key, present)) {
        OnUpdate(Adjust(ValueOf<V>(std::move(present))), Adjust(BindOldValue()));
    }
}

template <class V>
void BindValueListener<V>::OnUnbind(BindableObject& data) {
    using Kind = KeyKind<V>;
    // A fresh callback of the same receiver and method takes out the one made at bind time.
    Kind::Remove(
        data, key,
        typename Kind::Listener(this, &BindValueListener::OnChanged<typename Kind::Stored>));
}

// These must follow the member bodies above, because an explicit instantiation generates only
// members already defined at that point. A new kind needs a line here as well as its `KeyKind`.
template class BindValueListener<int32_t>;
template class BindValueListener<float>;
template class BindValueListener<bool>;
template class BindValueListener<std::string>;
template class BindValueListener<Color>;
template class BindValueListener<Vector4>;
template class BindValueListener<Handle<GameObject>>;
template class BindValueListener<Ref<Object>>;

namespace {

// Names `BindBaseListener` as the reflected base and leaves out the template layer between, which
// is why `key` is described anew for each concrete listener.
template <class T>
void DescribeKey(TypeBuilder<T>& type) {
    type.template Base<BindBaseListener>().Field("key", &T::key, Stored | Script);
}

} // namespace

void BindIntListener::Describe(TypeBuilder<BindIntListener>& type) {
    DescribeKey(type);
}

void BindFloatListener::Describe(TypeBuilder<BindFloatListener>& type) {
    DescribeKey(type);
}

void BindBoolListener::Describe(TypeBuilder<BindBoolListener>& type) {
    DescribeKey(type);
    // Read whenever a value arrives: changing it while bound does not push the present value
    // again, but takes effect with the next change.
    type.Field("isInvert", &BindBoolListener::isInvert, Stored | Script);
}

void BindStringListener::Describe(TypeBuilder<BindStringListener>& type) {
    DescribeKey(type);
}

void BindColorListener::Describe(TypeBuilder<BindColorListener>& type) {
    DescribeKey(type);
}

void BindVectorListener::Describe(TypeBuilder<BindVectorListener>& type) {
    DescribeKey(type);
}

void BindGameObjectListener::Describe(TypeBuilder<BindGameObjectListener>& type) {
    DescribeKey(type);
}

void BindAssetListener::Describe(TypeBuilder<BindAssetListener>& type) {
    DescribeKey(type);
}

} // namespace Vantor
