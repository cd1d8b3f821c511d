#pragma once

#include <string>

#include "binding/data/BindableObject.h"
#include "engine/scene/Component.h"

namespace Vantor {

/// Gives its scene object a data object when the object is made, and binds it to every listener
/// below: its own, or with `id` set the shared key data of that key. Destroying the component
/// unbinds the object and deletes the data, the shared key data included, for every user of it.
class BindableComponent : public Behaviour {
public:
    static void Describe(TypeBuilder<BindableComponent>& type);

    /// When not empty, the key of the shared data to use.
    std::string id;

    BindableObject* data() const noexcept { return m_Data.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Ref<BindableObject> m_Data;
};

} // namespace Vantor
