#pragma once

#include <string>

#include "binding/listeners/BindValueListener.h"
#include "engine/core/Vector3.h"

namespace Vantor {

class Camera;
class RectTransform;

/// Pins its interface rectangle over the scene object that a data key names, or over a bind point
/// of that object's character, each frame or once.
class BindGameObjectToRectTransformScreenPosition final : public BindGameObjectListener {
public:
    static void Describe(TypeBuilder<BindGameObjectToRectTransformScreenPosition>& type);

    bool updateOnce = false;
    std::string bindPoint;
    std::string bindPointRuntimeKey = "OverridePoint";
    Vector3 bindOffset;
    std::string bindOffsetRuntimeKey = "OverrideOffset";
    bool useRoleOffset = false;
    std::string useUICameraPropName = "useUICamera";

    /// Places the rectangle over the point now.
    void Place();

protected:
    void OnUpdate(Handle<GameObject> value, Handle<GameObject> old) override;
    void LateUpdate() override;

private:
    Handle<GameObject> m_Source;
    Handle<Transform> m_Point;
    Vector3 m_Offset;
    bool m_FirstFrame = true;
    Handle<RectTransform> m_Rect;
};

} // namespace Vantor
