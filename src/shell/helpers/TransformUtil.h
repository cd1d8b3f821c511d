#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

class GameObject;
class RectTransform;

class Transform;

/// Searches a transform subtree by name, and reads and writes a transform's pose as separate
/// numbers, so that scripts exchange plain numbers rather than vector objects. Angles are in
/// degrees. Getters write zeros and setters do nothing for a null or destroyed transform.
class TransformUtil {
public:
    static void Describe(TypeBuilder<TransformUtil>& type);

    /// Depth first, `transform` included: the first node whose name, with the white space at
    /// its ends removed, is `name`; null when none is.
    static Transform* Search(Transform* transform, std::string_view name);
    /// Breadth first, `transform` included: every node whose name is exactly `name`.
    static std::vector<Transform*> SearchChildWithName(Transform* transform, std::string_view name);

    static void GetPosition(Transform* transform, float& x, float& y, float& z);
    static void GetRotation(Transform* transform, float& x, float& y, float& z);
    static void GetEulerAngles(Transform* transform, float& x, float& y, float& z);
    static void GetForward(Transform* transform, float& x, float& y, float& z);
    static void GetRight(Transform* transform, float& x, float& y, float& z);
    static void GetUp(Transform* transform, float& x, float& y, float& z);
    static void GetLocalPosition(Transform* transform, float& x, float& y, float& z);
    static void GetLocalRotation(Transform* transform, float& x, float& y, float& z);
    static void GetLocalEulerAngles(Transform* transform, float& x, float& y, float& z);
    static void GetLocalScale(Transform* transform, float& x, float& y, float& z);

    static void SetPosition(Transform* transform, float x, float y, float z);
    static void SetRotation(Transform* transform, float x, float y, float z);
    static void SetPositionAndRotation(Transform* transform, float px, float py, float pz, float rx,
                                       float ry, float rz);
    static void SetEulerAngles(Transform* transform, float x, float y, float z);
    /// Stored scripts use this spelling.
    static void SetFoward(Transform* transform, float x, float y, float z);
    static void SetRight(Transform* transform, float x, float y, float z);
    static void SetUp(Transform* transform, float x, float y, float z);
    static void SetLocalPosition(Transform* transform, float x, float y, float z);
    static void SetLocalRotation(Transform* transform, float x, float y, float z);
    static void SetLocalEulerAngles(Transform* transform, float x, float y, float z);
    static void SetLocalScale(Transform* transform, float x, float y, float z);
};

/// Rectangle-transform helpers for scripts. Getters of a null or destroyed rectangle give
/// zeros, and setters do nothing to one.
class RectTransformUtil {
public:
    static void Describe(TypeBuilder<RectTransformUtil>& type);

    /// The object's rectangle transform; null for no object or one with a plain transform.
    static void GetRectTransform(GameObject* gameObject, RectTransform*& rectTrans);
    static void GetAnchoredPosition(RectTransform* rectTrans, float& x, float& y);
    static void GetSizeDelta(RectTransform* rectTrans, float& x, float& y);
    /// The rectangle in its own space.
    static void GetRect(RectTransform* rectTrans, float& x, float& y, float& width, float& height);
    static void SetAnchoredPosition(RectTransform* rectTrans, float x, float y);
    static void SetSizeDelta(RectTransform* rectTrans, float width, float height);
    static void SetAnchor(RectTransform* rectTrans, float minX, float minY, float maxX, float maxY);
    static void SetOffset(RectTransform* rectTrans, float minX, float minY, float maxX, float maxY);
    /// Turns the rectangle to `z` degrees about its z axis, undoing any x and y rotation.
    static void SetAngles(RectTransform* rectTrans, float z);

    /// The unsigned angle, 0 to 180 degrees, between (1, 0) and `startPos` - `endPos`.
    static float GetVectorAngle(Vector2 startPos, Vector2 endPos);
};

/// Searches of descendants by exact name, and activation by name, for the system's own code.
/// Unlike `TransformUtil`, these need a live root: a null one is an `ArgumentNullError`.
class TransformUtils {
public:
    /// Walks the children of `root` (not `root` itself) in order: a child named `name` becomes
    /// `target` and ends its level; any other child's descendants are searched the same way. A
    /// later match at a shallower level so replaces one found inside an earlier sibling.
    /// `target` is left as it was when nothing matches.
    static void FindChildByName(Transform* root, std::string_view name, Transform*& target);
    /// Appends each descendant named `name`, without looking inside a match.
    static void FindChildsByName(Transform* root, std::string_view name,
                                 std::vector<Transform*>& childs);
    /// Sets each match of `FindChildsByName` active or inactive; `childs` is a new list of them.
    static void SetChildsActiveByName(Transform* root, std::string_view name, bool value,
                                      std::vector<Transform*>& childs);
    /// The local Euler angles as an editor shows them. Transforms here have one rotation order
    /// (Z, X, Y), so these are the plain local Euler angles.
    static Vector3 GetLocalEulerAngles(Transform* t);
    static void SetLocalEulerAngles(Transform* t, const Vector3& v);
};

} // namespace Vantor
