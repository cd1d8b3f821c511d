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
///
/// Data objects are pooled: the one it is bound to may be deleted and handed out again under a new
/// id for another use. The listener remembers the id it bound to, so such an object counts as
/// deleted here, and binding it again in its new life really binds.
class BindBaseListener : public Behaviour, public IBindableListener {
public:
    static void Describe(TypeBuilder<BindBaseListener>& type);

    /// When not empty, the key of the shared data that this listener binds to.
    std::string id;

    /// The data object it is bound to, or none; the shared deleted object once the bound one was
    /// deleted or handed out again.
    BindableObject* curData() const noexcept;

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
    int32_t m_DataId = -1; ///< The id of m_Data when it was bound.
};

} // namespace Vantor
