/*
 * Keeps a rectangle over a point in the world by projecting that point through the main camera and
 * converting the result into the parent rectangle's space. OnUpdate picks the point and the
 * offset, letting values in the current data object override the stored settings, and places at
 * once. LateUpdate then repeats Place from the kept handles, unless updateOnce is set and a
 * placement has been made.
 */
#include "binding/components/RectScreenPosition.h"

#include "binding/components/ScreenPlacement.h"
#include "binding/data/BindableObject.h"
#include "character/SkeletonBind.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/gfx/Camera.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

void BindGameObjectToRectTransformScreenPosition::OnUpdate(Handle<GameObject> value,
                                                           Handle<GameObject>) {
    m_Source = value;
    m_Point = nullptr;
    m_FirstFrame = true;
    GameObject* source = value.TryGet();
    if (source == nullptr) {
        return; // The rectangle stays where it is.
    }
    BindableObject* data = curData();
    m_Offset = bindOffset;
    // The data's offset replaces bindOffset only if the key is set and the data holds a vector
    // under it. It is read here once per value, so a later change in the data waits for the next
    // OnUpdate.
    if (Vector3 offset;
        data && !bindOffsetRuntimeKey.empty() && data->GetVector3(bindOffsetRuntimeKey, offset)) {
        m_Offset = offset;
    }
    std::string name = bindPoint;
    // Text from the data replaces bindPoint even when it is empty, in which case the object's own
    // transform becomes the point.
    if (SharedText point; data && data->GetString(bindPointRuntimeKey, point)) {
        name = std::string(point.View());
    }
    Transform* found = source->transform();
    if (!name.empty()) {
        auto* helper = static_cast<SkeletonBindHelper*>(
            source->GetComponentInChildren(TypeOf<SkeletonBindHelper>(), false));
        // The name counts only for objects with a bind helper: first its bind points, then a child
        // of that name. Otherwise the object itself is followed.
        if (helper != nullptr) {
            if (Transform* bind = helper->FindBind(name)) {
                found = bind;
            } else if (Transform* child = source->transform()->Find(name)) {
                found = child;
            }
        }
    }
    m_Point = found;
    Place();
}

void BindGameObjectToRectTransformScreenPosition::LateUpdate() {
    if (m_Point && !(updateOnce && !m_FirstFrame)) {
        Place();
    }
}

void BindGameObjectToRectTransformScreenPosition::Place() {
    Transform* point = m_Point.TryGet();
    Camera* camera = Camera::main();
    if (!m_Rect) {
        m_Rect = dynamic_cast<RectTransform*>(transform());
    }
    RectTransform* own = m_Rect.TryGet();
    auto* parent = own ? dynamic_cast<RectTransform*>(own->parent()) : nullptr;
    // Returning here leaves m_FirstFrame set, so even with updateOnce LateUpdate keeps trying
    // until the main camera and a parent rectangle exist.
    if (point == nullptr || camera == nullptr || parent == nullptr) {
        return;
    }
    Vector3 world;
    GameObject* source = m_Source.TryGet();
    if (useRoleOffset && source != nullptr) {
        // The offset follows the turn of the whole object rather than that of the bone, so it
        // stays steady while the bone is animated.
        world = point->position() + source->transform()->TransformVector(m_Offset);
    } else {
        world = point->TransformPoint(m_Offset);
    }
    Vector3 projected = camera->WorldToScreenPoint(world);
    BindableObject* data = curData();
    // Read again on each placement, so the data can switch between the UI camera and none while
    // the rectangle is being followed.
    Camera* uiCamera = data && data->GetBool(useUICameraPropName) ? FindUICamera() : nullptr;
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(
            parent, Vector2(projected.x, projected.y), uiCamera, local)) {
        own->SetAnchoredPosition(local);
    }
    m_FirstFrame = false;
}

void BindGameObjectToRectTransformScreenPosition::Describe(
    TypeBuilder<BindGameObjectToRectTransformScreenPosition>& type) {
    using C = BindGameObjectToRectTransformScreenPosition;
    type.Base<BindGameObjectListener>()
        .Field("updateOnce", &C::updateOnce, Stored | Script)
        .Field("bindPoint", &C::bindPoint, Stored | Script)
        .Field("bindPointRuntimeKey", &C::bindPointRuntimeKey, Stored | Script)
        .Field("bindOffset", &C::bindOffset, Stored | Script)
        .Field("bindOffsetRuntimeKey", &C::bindOffsetRuntimeKey, Stored | Script)
        .Field("useRoleOffset", &C::useRoleOffset, Stored | Script)
        .Field("useUICameraPropName", &C::useUICameraPropName, Stored | Script)
        .Method("Place", &C::Place, Script);
}

} // namespace Vantor
