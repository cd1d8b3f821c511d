#pragma once

#include <cstdint>
#include <string>

#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"

namespace Vantor {

class BindableObject;
class GameObject;

/// The base of components that write into a data object they find themselves instead of being
/// bound: shared key data, or the data bound to a scene object (set on the template, or registered
/// under a key in the scene-object manager). The target is looked up on first use, again on each
/// use while it is missing, and kept once found.
class BaseBindValueToBindableObject : public Behaviour {
public:
    /// Where the target data comes from. The values are those of stored templates.
    enum class Type : int32_t {
        KeyData = 0,
        GameObjectData = 1,
    };

    static void Describe(TypeBuilder<BaseBindValueToBindableObject>& type);

    Type type = Type::KeyData;
    std::string dataKey;
    Handle<GameObject> dataGameObject;
    std::string runtimeGameObjectKey;

    /// The target, or none while it cannot be found. A target that has been deleted since,
    /// and maybe handed out again for another use, answers as the deleted object.
    BindableObject* data();

private:
    Ref<BindableObject> m_Data;
    int32_t m_DataId = -1;
};

void Describe(TypeBuilder<BaseBindValueToBindableObject::Type>& type);

} // namespace Vantor
