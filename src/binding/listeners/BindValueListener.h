#pragma once

#include <cstdint>
#include <string>

#include "binding/data/BindBaseListener.h"
#include "engine/core/Color.h"
#include "engine/core/Vector4.h"

namespace Vantor {

/// The work of every typed value listener: it follows one `key` of the bound data and hands each
/// value to `OnUpdate` (new, old), first the value present at bind time, then every change. `V` is
/// the kind of value that the subclass sees. The member functions are compiled once, for the eight
/// kinds, in the source file.
template <class V>
class BindValueListener : public BindBaseListener {
public:
    /// The key of the bound data that this listener follows.
    std::string key;

protected:
    /// Each value of the key: the present one at bind time, then every change.
    virtual void OnUpdate(V newValue, V oldValue) = 0;
    /// What a subclass makes of each value before `OnUpdate`; unchanged in the base.
    virtual V Adjust(V value) const { return value; }
    /// The old value passed with the value present at bind time, before `Adjust`.
    virtual V BindOldValue() const { return V(); }

    /// Registers the change callback, then pushes the present value if the data holds one.
    void OnBind(BindableObject& data) override;
    /// Removes the callback; the scene keeps what the listener made of the last value.
    void OnUnbind(BindableObject& data) override;

private:
    template <class Stored>
    void OnChanged(Stored newValue, Stored oldValue, const std::string& changedKey);
};

/// Follows an integer key.
class BindIntListener : public BindValueListener<int32_t> {
public:
    static void Describe(TypeBuilder<BindIntListener>& type);
};

/// Follows a float key.
class BindFloatListener : public BindValueListener<float> {
public:
    static void Describe(TypeBuilder<BindFloatListener>& type);
};

/// Follows a boolean key, inverted with `isInvert` (also the bind-time old value, which is then
/// true).
class BindBoolListener : public BindValueListener<bool> {
public:
    static void Describe(TypeBuilder<BindBoolListener>& type);

    bool isInvert = false;

protected:
    bool Adjust(bool value) const override { return isInvert ? !value : value; }
};

/// Follows a text key. A text that the data holds as none arrives as the empty string.
class BindStringListener : public BindValueListener<std::string> {
public:
    static void Describe(TypeBuilder<BindStringListener>& type);
};

/// Follows a colour key. The old value at bind time is opaque white.
class BindColorListener : public BindValueListener<Color> {
public:
    static void Describe(TypeBuilder<BindColorListener>& type);

protected:
    void OnUpdate(Color, Color) override {}
    Color BindOldValue() const override { return Color(1.0f, 1.0f, 1.0f, 1.0f); }
};

/// Follows a 4-vector key.
class BindVectorListener : public BindValueListener<Vector4> {
public:
    static void Describe(TypeBuilder<BindVectorListener>& type);
};

/// Follows a scene-object key; a cleared or destroyed object arrives as none.
class BindGameObjectListener : public BindValueListener<Handle<GameObject>> {
public:
    static void Describe(TypeBuilder<BindGameObjectListener>& type);
};

/// Follows an asset key: textures, sprites, materials or any other engine object.
class BindAssetListener : public BindValueListener<Ref<Object>> {
public:
    static void Describe(TypeBuilder<BindAssetListener>& type);

protected:
    void OnUpdate(Ref<Object>, Ref<Object>) override {}
};

extern template class BindValueListener<int32_t>;
extern template class BindValueListener<float>;
extern template class BindValueListener<bool>;
extern template class BindValueListener<std::string>;
extern template class BindValueListener<Color>;
extern template class BindValueListener<Vector4>;
extern template class BindValueListener<Handle<GameObject>>;
extern template class BindValueListener<Ref<Object>>;

} // namespace Vantor
