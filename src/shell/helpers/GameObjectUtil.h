#pragma once

#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/Registry.h"
#include "engine/tween/Tweener.h"

namespace Vantor {

class Camera;
class CanvasGroup;
class Component;
class GameObject;
class Object;
class RectTransform;
class ScrollRect;
class Tweener;
class Renderer;
class Transform;

/// The transform helpers taken by scene object, a guarded destroy, the renderers of an object
/// and a layer setter for a whole hierarchy. Getters write zeros and setters do nothing for a
/// null or destroyed object.
class GameObjectUtil {
public:
    static void Describe(TypeBuilder<GameObjectUtil>& type);

    /// Destroys, at the end of the frame, a scene object or a component made at run time.
    /// Refuses, with an error in the log, transforms, loaded assets and templates, and anything
    /// that is neither a scene object nor a component.
    static void Destroy(Object* go);

    static void GetPosition(GameObject* go, float& x, float& y, float& z);
    static void GetRotation(GameObject* go, float& x, float& y, float& z);
    static void GetEulerAngles(GameObject* go, float& x, float& y, float& z);
    static void GetForward(GameObject* go, float& x, float& y, float& z);
    static void GetRight(GameObject* go, float& x, float& y, float& z);
    static void GetUp(GameObject* go, float& x, float& y, float& z);
    static void GetLocalPosition(GameObject* go, float& x, float& y, float& z);
    static void GetLocalRotation(GameObject* go, float& x, float& y, float& z);
    static void GetLocalEulerAngles(GameObject* go, float& x, float& y, float& z);
    static void GetLocalScale(GameObject* go, float& x, float& y, float& z);

    static void SetPosition(GameObject* go, float x, float y, float z);
    static void SetRotation(GameObject* go, float x, float y, float z);
    static void SetPositionAndRotation(GameObject* go, float px, float py, float pz, float rx,
                                       float ry, float rz);
    static void SetEulerAngles(GameObject* go, float x, float y, float z);
    static void SetFoward(GameObject* go, float x, float y, float z);
    static void SetRight(GameObject* go, float x, float y, float z);
    static void SetUp(GameObject* go, float x, float y, float z);
    static void SetLocalPosition(GameObject* go, float x, float y, float z);
    static void SetLocalRotation(GameObject* go, float x, float y, float z);
    static void SetLocalEulerAngles(GameObject* go, float x, float y, float z);
    static void SetLocalScale(GameObject* go, float x, float y, float z);

    /// The renderers on `go` and on its active descendants.
    static std::vector<Renderer*> GetRenderComponent(GameObject* go);
    /// Sets the layer of `go` and of every descendant, inactive ones included.
    static void SetEntireLayer(GameObject* go, int layer);

    /// The 3D anchored position of a rectangle; zeros for a plain transform or no object.
    static void GetRectPosition(GameObject* go, float& x, float& y, float& z);
    /// Sets the 3D anchored position of a rectangle; nothing for a plain transform.
    static void SetRectPosition(GameObject* go, float x, float y, float z);
    /// The size delta; zeros for no object, an error for a plain transform.
    static Vector2 GetRectSize(GameObject* go);
    /// The centre of `go`'s rectangle as a local point of `target`'s, through `camera`.
    static void GetRectCenterPos(Camera* camera, GameObject* target, GameObject* go, float& x,
                                 float& y, float& z);
    static RectTransform* GetRectTransform(GameObject* go);

    /// Scratch space for the corners of `GetRectCenterPos`, open to scripts.
    static std::vector<Vector3> corners;
    static Vector3 temp;
};

/// Chainable operations that scripts call as methods of a scene object: each returns the object
/// that it was called on. They need a live object: a null or destroyed one is an error.
class GameObjectExt {
public:
    static void Describe(TypeBuilder<GameObjectExt>& type);

    static Component* GetOrAddComponent(GameObject* go, const TypeInfo* type);
    template <class T>
    static T* GetOrAddComponent(GameObject* go) {
        return static_cast<T*>(GetOrAddComponent(go, &TypeOf<T>()));
    }
    static void DestroyMe(GameObject* go);
    static void DestroyNow(GameObject* go);
    static GameObject* Name(GameObject* go, std::string_view Name);
    static GameObject* DontDestroy(GameObject* go);
    /// Its own layer; the children keep theirs.
    static GameObject* Layer(GameObject* go, int SetLayer);
    /// Sets the active state to the current one, so nothing changes. Stored scripts may rely on
    /// either reading of the name, so it stays as it was.
    static GameObject* ReversalActive(GameObject* go);
    static GameObject* Active(GameObject* go, bool active);
    static GameObject* OutGameObject(GameObject* go, GameObject*& out);
    static GameObject* SetPosition(GameObject* go, const Vector3& Position);
    static GameObject* SetLocalPosition(GameObject* go, const Vector3& localPosition);
    static GameObject* SetRotation(GameObject* go, const Quaternion& rotation);
    static GameObject* SetLocalEulerAngles(GameObject* go, const Vector3& localEulerAngles);
    /// A uniform scale.
    static GameObject* SetLocalScale(GameObject* go, float value);
    /// Keeps the world pose.
    static GameObject* SetParent(GameObject* go, GameObject* ParentGo);
    static GameObject* SetParent(GameObject* go, Transform* ParentTrans);
    /// Moves the world position to `TargetPosition`; `snapping` rounds to whole units.
    static GameObject* DoMove(GameObject* go, const Vector3& TargetPosition, float duration,
                              bool snapping = false);
    /// Writes the object's rectangle transform, or null, into `rect`.
    static GameObject* OutRectTransform(GameObject* go, RectTransform*& rect);
    static RectTransform* GetRectTransform(GameObject* go);
    static GameObject* SetUISizeDelta(GameObject* go, Vector2 size);
    static GameObject* SetUIAnchoredPosition(GameObject* go, Vector2 anchoredPosition);
    /// Fades the group to `tarVal`; once the fade completes, whether it blocks pointer
    /// raycasts becomes `canClick`.
    static Ref<Tweener> DOCanvasGrooup(CanvasGroup* group, float tarVal, float duration,
                                       bool canClick = true, bool snapping = false);
    /// Scrolls the view from its vertical normalized position to `endValue`; the tween is
    /// targeted at the scroll view and dies with it.
    static Ref<Tweener> DOVerticalNormalizedPos(ScrollRect* scroll, float endValue, float duration,
                                                bool snapping = false);
};

} // namespace Vantor
