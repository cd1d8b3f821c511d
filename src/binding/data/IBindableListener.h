#pragma once

namespace Vantor {

class BindableObject;
template <class T>
class TypeBuilder;

/// What a listener component offers the data registry: it is bound to a data object, or none,
/// and unbound again. The registry finds listeners on a scene object and all its descendants.
class IBindableListener {
public:
    static void Describe(TypeBuilder<IBindableListener>& type);

    virtual ~IBindableListener() = default;
    virtual void Bind(BindableObject* data) = 0;
    virtual void Unbind() = 0;
};

} // namespace Vantor
