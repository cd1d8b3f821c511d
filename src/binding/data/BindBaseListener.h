#pragma once

#include <string>

#include "binding/data/BindableObject.h"
#include "binding/data/IBindableListener.h"
#include "engine/scene/Component.h"

namespace Vantor {

/// The base of every listener component: it holds the data object it is bound to and tells its
/// subclass when that changes, through `OnBind` and `OnUnbind`. With an `id` set on the template
/// it always binds to the shared key data of that key instead of the data it is given. Destroying
/// it unbinds it.
class BindBaseListener : public Behaviour, public IBindableListener {
public:
    static void Describe(TypeBuilder<BindBaseListener>& type);

    /// When not empty, the key of the shared data that this listener binds to.
    std::string id;

    /// The data object it is bound to, or none.
    BindableObject* curData() const noexcept { return m_Data.Get(); }

    /// Binds to data (or to the key data of `id`); nothing when that is already the current data.
    void Bind(BindableObject* data) override;
    void Unbind() override;

protected:
    /// Where a typed listener adds its key listeners; the base does nothing.
    virtual void OnBind(BindableObject& data);
    /// Where it removes them again.
    virtual void OnUnbind(BindableObject& data);

    void OnDestroyObject() override;

private:
    Ref<BindableObject> m_Data;
};

} // namespace Vantor
