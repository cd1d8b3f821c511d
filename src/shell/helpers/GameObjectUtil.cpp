#include "shell/helpers/GameObjectUtil.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/canvas/ScrollRect.h"

#include "engine/core/Error.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Renderer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "shell/core/Logger.h"
#include "shell/helpers/TransformUtil.h"

namespace Vantor {

namespace {

Transform* TransformOf(GameObject* go) {
    return IsAlive(go) ? go->transform() : nullptr;
}

GameObject& Live(GameObject* go) {
    if (!IsAlive(go)) {
        throw NullReferenceError("the scene object is null or destroyed");
    }
    return *go;
}

/// A component shows its scene object's name.
const std::string& NameOf(const Object& object) {
    if (const auto* component = dynamic_cast<const Component*>(&object)) {
        if (GameObject* owner = component->gameObject()) {
            return owner->name;
        }
    }
    return object.name;
}

void SetLayerBelow(Transform& node, int layer) {
    node.gameObject()->SetLayer(layer);
    for (int i = 0; i < node.childCount(); ++i) {
        SetLayerBelow(*node.GetChild(i), layer);
    }
}

} // namespace

void GameObjectUtil::Describe(TypeBuilder<GameObjectUtil>& type) {
    using Self = GameObjectUtil;
    type.Method("Destroy", &Self::Destroy, Script)
        .Method("GetPosition", &Self::GetPosition, Script)
        .Method("GetRotation", &Self::GetRotation, Script)
        .Method("GetEulerAngles", &Self::GetEulerAngles, Script)
        .Method("GetForward", &Self::GetForward, Script)
        .Method("GetRight", &Self::GetRight, Script)
        .Method("GetUp", &Self::GetUp, Script)
        .Method("GetLocalPosition", &Self::GetLocalPosition, Script)
        .Method("GetLocalRotation", &Self::GetLocalRotation, Script)
        .Method("GetLocalEulerAngles", &Self::GetLocalEulerAngles, Script)
        .Method("GetLocalScale", &Self::GetLocalScale, Script)
        .Method("SetPosition", &Self::SetPosition, Script)
        .Method("SetRotation", &Self::SetRotation, Script)
        .Method("SetPositionAndRotation", &Self::SetPositionAndRotation, Script)
        .Method("SetEulerAngles", &Self::SetEulerAngles, Script)
        .Method("SetFoward", &Self::SetFoward, Script)
        .Method("SetRight", &Self::SetRight, Script)
        .Method("SetUp", &Self::SetUp, Script)
        .Method("SetLocalPosition", &Self::SetLocalPosition, Script)
        .Method("SetLocalRotation", &Self::SetLocalRotation, Script)
        .Method("SetLocalEulerAngles", &Self::SetLocalEulerAngles, Script)
        .Method("SetLocalScale", &Self::SetLocalScale, Script)
        .Method("GetRenderComponent", &Self::GetRenderComponent, Script)
        .Method("SetEntireLayer", &Self::SetEntireLayer, Script)
        .Method("GetRectPosition", &Self::GetRectPosition, Script)
        .Method("SetRectPosition", &Self::SetRectPosition, Script)
        .Method("GetRectSize", &Self::GetRectSize, Script)
        .Method("GetRectCenterPos", &Self::GetRectCenterPos, Script)
        .Method("GetRectTransform", &Self::GetRectTransform, Script)
        .Field("corners", &Self::corners, Script);
}

void GameObjectUtil::Destroy(Object* go) {
    if (!IsAlive(go)) {
        return;
    }
    if (dynamic_cast<Transform*>(go) != nullptr) {
        ZQ_LOG_ERROR_CALL(Logger::LogError("Destroying transform component is not allowed. (" +
                                           NameOf(*go) + ")"));
        return;
    }
    auto* object = dynamic_cast<GameObject*>(go);
    if (go->GetInstanceID() > 0 && (object != nullptr || dynamic_cast<DataAsset*>(go) != nullptr)) {
        ZQ_LOG_ERROR_CALL(Logger::LogError("Destroying an asset or prefab is not allowed. (" +
                                           NameOf(*go) + ")"));
        return;
    }
    if (object != nullptr || dynamic_cast<Component*>(go) != nullptr) {
        Object::Destroy(go);
        return;
    }
    ZQ_LOG_ERROR_CALL(
        Logger::LogError("Destroy type error :" + NameOf(*go) + "==>" + go->GetType().FullName()));
}

#define VANTOR_FORWARD_GETTER(Name)                                                                \
    void GameObjectUtil::Name(GameObject* go, float& x, float& y, float& z) {                      \
        TransformUtil::Name(TransformOf(go), x, y, z);                                             \
    }
#define VANTOR_FORWARD_SETTER(Name)                                                                \
    void GameObjectUtil::Name(GameObject* go, float x, float y, float z) {                         \
        TransformUtil::Name(TransformOf(go), x, y, z);                                             \
    }

VANTOR_FORWARD_GETTER(GetPosition)
VANTOR_FORWARD_GETTER(GetRotation)
VANTOR_FORWARD_GETTER(GetEulerAngles)
VANTOR_FORWARD_GETTER(GetForward)
VANTOR_FORWARD_GETTER(GetRight)
VANTOR_FORWARD_GETTER(GetUp)
VANTOR_FORWARD_GETTER(GetLocalPosition)
VANTOR_FORWARD_GETTER(GetLocalRotation)
VANTOR_FORWARD_GETTER(GetLocalEulerAngles)
VANTOR_FORWARD_GETTER(GetLocalScale)
VANTOR_FORWARD_SETTER(SetPosition)
VANTOR_FORWARD_SETTER(SetRotation)
VANTOR_FORWARD_SETTER(SetEulerAngles)
VANTOR_FORWARD_SETTER(SetFoward)
VANTOR_FORWARD_SETTER(SetRight)
VANTOR_FORWARD_SETTER(SetUp)
VANTOR_FORWARD_SETTER(SetLocalPosition)
VANTOR_FORWARD_SETTER(SetLocalRotation)
VANTOR_FORWARD_SETTER(SetLocalEulerAngles)
VANTOR_FORWARD_SETTER(SetLocalScale)

#undef VANTOR_FORWARD_GETTER
#undef VANTOR_FORWARD_SETTER

void GameObjectUtil::SetPositionAndRotation(GameObject* go, float px, float py, float pz, float rx,
                                            float ry, float rz) {
    TransformUtil::SetPositionAndRotation(TransformOf(go), px, py, pz, rx, ry, rz);
}

std::vector<Renderer*> GameObjectUtil::GetRenderComponent(GameObject* go) {
    std::vector<Renderer*> renderers;
    if (!IsAlive(go)) {
        return renderers;
    }
    std::vector<Component*> found;
    go->GetComponentsInChildren(TypeOf<Renderer>(), false, found);
    renderers.reserve(found.size());
    for (Component* component : found) {
        renderers.push_back(static_cast<Renderer*>(component));
    }
    return renderers;
}

void GameObjectUtil::SetEntireLayer(GameObject* go, int layer) {
    if (IsAlive(go)) {
        SetLayerBelow(*go->transform(), layer);
    }
}

void GameObjectExt::Describe(TypeBuilder<GameObjectExt>& type) {
    using Self = GameObjectExt;
    constexpr uint32_t flags = Script | Extension;
    type.Method("GetOrAddComponent",
                static_cast<Component* (*)(GameObject*, const TypeInfo*)>(&Self::GetOrAddComponent),
                flags)
        .Method("DestroyMe", &Self::DestroyMe, flags)
        .Method("DestroyNow", &Self::DestroyNow, flags)
        .Method("Name", &Self::Name, flags)
        .Method("DontDestroy", &Self::DontDestroy, flags)
        .Method("Layer", &Self::Layer, flags)
        .Method("ReversalActive", &Self::ReversalActive, flags)
        .Method("Active", &Self::Active, flags)
        .Method("OutGameObject", &Self::OutGameObject, flags)
        .Method("SetPosition", &Self::SetPosition, flags)
        .Method("SetLocalPosition", &Self::SetLocalPosition, flags)
        .Method("SetRotation", &Self::SetRotation, flags)
        .Method("SetLocalEulerAngles", &Self::SetLocalEulerAngles, flags)
        .Method("SetLocalScale", &Self::SetLocalScale, flags)
        .Method("SetParent",
                static_cast<GameObject* (*)(GameObject*, GameObject*)>(&Self::SetParent), flags)
        .Method("SetParent",
                static_cast<GameObject* (*)(GameObject*, Transform*)>(&Self::SetParent), flags)
        .Method("DoMove", &Self::DoMove, flags)
        .Defaults(false)
        .Method("OutRectTransform", &Self::OutRectTransform, flags)
        .Method("GetRectTransform", &Self::GetRectTransform, flags)
        .Method("SetUISizeDelta", &Self::SetUISizeDelta, flags)
        .Method("SetUIAnchoredPosition", &Self::SetUIAnchoredPosition, flags)
        .Method("DOCanvasGrooup", &Self::DOCanvasGrooup, flags)
        .Defaults(true, false)
        // The recycling list binds it as its own method; the engine's scroll view has none.
        .Method("DOVerticalNormalizedPos", &Self::DOVerticalNormalizedPos, Script)
        .Defaults(false);
}

Component* GameObjectExt::GetOrAddComponent(GameObject* go, const TypeInfo* type) {
    GameObject& object = Live(go);
    if (type == nullptr) {
        throw ArgumentNullError("GetOrAddComponent: type is null");
    }
    if (Component* found = object.GetComponent(*type)) {
        return found;
    }
    return object.AddComponent(*type);
}

void GameObjectExt::DestroyMe(GameObject* go) {
    Object::Destroy(&Live(go));
}

void GameObjectExt::DestroyNow(GameObject* go) {
    Object::DestroyImmediate(&Live(go));
}

GameObject* GameObjectExt::Name(GameObject* go, std::string_view Name) {
    Live(go).name = Name;
    return go;
}

GameObject* GameObjectExt::DontDestroy(GameObject* go) {
    SceneManager::DontDestroyOnLoad(&Live(go));
    return go;
}

GameObject* GameObjectExt::Layer(GameObject* go, int SetLayer) {
    Live(go).SetLayer(SetLayer);
    return go;
}

GameObject* GameObjectExt::ReversalActive(GameObject* go) {
    Live(go).SetActive(go->activeSelf());
    return go;
}

GameObject* GameObjectExt::Active(GameObject* go, bool active) {
    Live(go).SetActive(active);
    return go;
}

GameObject* GameObjectExt::OutGameObject(GameObject* go, GameObject*& out) {
    out = &Live(go);
    return go;
}

GameObject* GameObjectExt::SetPosition(GameObject* go, const Vector3& Position) {
    Live(go).transform()->SetPosition(Position);
    return go;
}

GameObject* GameObjectExt::SetLocalPosition(GameObject* go, const Vector3& localPosition) {
    Live(go).transform()->SetLocalPosition(localPosition);
    return go;
}

GameObject* GameObjectExt::SetRotation(GameObject* go, const Quaternion& rotation) {
    Live(go).transform()->SetRotation(rotation);
    return go;
}

GameObject* GameObjectExt::SetLocalEulerAngles(GameObject* go, const Vector3& localEulerAngles) {
    Live(go).transform()->SetLocalEulerAngles(localEulerAngles);
    return go;
}

GameObject* GameObjectExt::SetLocalScale(GameObject* go, float value) {
    Live(go).transform()->SetLocalScale(Vector3(value, value, value));
    return go;
}

GameObject* GameObjectExt::SetParent(GameObject* go, GameObject* ParentGo) {
    GameObject& parent = Live(ParentGo);
    Live(go).transform()->SetParent(parent.transform(), true);
    return go;
}

GameObject* GameObjectExt::SetParent(GameObject* go, Transform* ParentTrans) {
    Live(go).transform()->SetParent(ParentTrans, true);
    return go;
}

GameObject* GameObjectExt::DoMove(GameObject* go, const Vector3& TargetPosition, float duration,
                                  bool snapping) {
    TweenShortcuts::DOMove(Live(go).transform(), TargetPosition, duration, snapping);
    return go;
}

std::vector<Vector3> GameObjectUtil::corners(4);
Vector3 GameObjectUtil::temp;

namespace {

RectTransform* RectOf(GameObject* go) {
    return IsAlive(go) ? dynamic_cast<RectTransform*>(go->transform()) : nullptr;
}

} // namespace

void GameObjectUtil::GetRectPosition(GameObject* go, float& x, float& y, float& z) {
    Vector3 position = RectOf(go) ? RectOf(go)->anchoredPosition3D() : Vector3();
    x = position.x;
    y = position.y;
    z = position.z;
}

void GameObjectUtil::SetRectPosition(GameObject* go, float x, float y, float z) {
    if (RectTransform* rect = RectOf(go)) {
        temp = Vector3(x, y, z);
        rect->SetAnchoredPosition3D(temp);
    }
}

Vector2 GameObjectUtil::GetRectSize(GameObject* go) {
    if (!IsAlive(go)) {
        return {};
    }
    RectTransform* rect = RectOf(go);
    if (!rect) {
        throw ArgumentError(Format("{} has no rectangle transform", go->name));
    }
    return rect->sizeDelta();
}

void GameObjectUtil::GetRectCenterPos(Camera* camera, GameObject* target, GameObject* go, float& x,
                                      float& y, float& z) {
    x = y = z = 0.0f;
    RectTransform* rect = RectOf(go);
    RectTransform* area = RectOf(target);
    if (!rect || !area) {
        return;
    }
    if (corners.size() < 4) {
        throw ArgumentError("GameObjectUtil.corners needs room for four corners");
    }
    std::vector<Vector3> world;
    rect->GetWorldCorners(world);
    Vector3 centre;
    for (size_t i = 0; i < 4; ++i) {
        corners[i] = world[i];
        centre += world[i];
    }
    centre /= 4.0f;
    Vector2 screen = RectTransformUtility::WorldToScreenPoint(camera, centre);
    Vector2 local;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(area, screen, camera, local);
    x = local.x;
    y = local.y;
}

RectTransform* GameObjectUtil::GetRectTransform(GameObject* go) {
    return RectOf(go);
}

GameObject* GameObjectExt::OutRectTransform(GameObject* go, RectTransform*& rect) {
    rect = RectOf(go);
    return go;
}

RectTransform* GameObjectExt::GetRectTransform(GameObject* go) {
    return RectOf(go);
}

GameObject* GameObjectExt::SetUISizeDelta(GameObject* go, Vector2 size) {
    if (RectTransform* rect = RectOf(go)) {
        rect->SetSizeDelta(size);
    }
    return go;
}

GameObject* GameObjectExt::SetUIAnchoredPosition(GameObject* go, Vector2 anchoredPosition) {
    if (RectTransform* rect = RectOf(go)) {
        rect->SetAnchoredPosition(anchoredPosition);
    }
    return go;
}

Ref<Tweener> GameObjectExt::DOCanvasGrooup(CanvasGroup* group, float tarVal, float duration,
                                           bool canClick, bool snapping) {
    if (!IsAlive(group)) {
        throw ArgumentNullError("DOCanvasGrooup: the canvas group is null or destroyed");
    }
    Handle<CanvasGroup> weak(group);
    Ref<Tweener> tween = CanvasTweens::DOFade(group, tarVal, duration);
    tween->SetSnapping(snapping);
    tween->OnComplete([weak, canClick] {
        if (CanvasGroup* live = weak.TryGet()) {
            live->SetBlocksRaycasts(canClick);
        }
    });
    return tween;
}

Ref<Tweener> GameObjectExt::DOVerticalNormalizedPos(ScrollRect* scroll, float endValue,
                                                    float duration, bool snapping) {
    if (!IsAlive(scroll)) {
        throw ArgumentNullError("DOVerticalNormalizedPos: the scroll view is null or destroyed");
    }
    Ref<Tweener> tween =
        Tweens::ToProperty<float>(scroll, &ScrollRect::verticalNormalizedPosition,
                                  &ScrollRect::SetVerticalNormalizedPosition, endValue, duration);
    tween->SetSnapping(snapping);
    return tween;
}

} // namespace Vantor
