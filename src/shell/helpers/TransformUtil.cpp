/*
 * Gives scripts flat access to transforms, passing vectors as separate floats, and searches
 * hierarchies by object name. The script getters and setters accept a null or destroyed object:
 * getters then write default values through Write or an equivalent test, and setters do nothing.
 * The searches, and the Euler angle pair of TransformUtils, go through Live instead and throw. The
 * searches differ in order, in whether the starting node counts and in whether they look below a
 * match, so one cannot simply replace another.
 */
#include "shell/helpers/TransformUtil.h"

#include <deque>

#include "engine/canvas/RectTransform.h"
#include "engine/core/Error.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

namespace {

using Getter = Vector3 (*)(const Transform&);

// Writes all three outputs even for a dead transform, so a caller never reads leftovers from an
// earlier call. The getter is a plain function pointer, which is why the lambdas passed in capture
// nothing.
void Write(Transform* transform, Getter get, float& x, float& y, float& z) {
    const Vector3 value = IsAlive(transform) ? get(*transform) : Vector3();
    x = value.x;
    y = value.y;
    z = value.z;
}

// The argument name goes into the error text, so pass the name that the caller's own parameter
// has.
Transform& Live(Transform* transform, const char* argument) {
    if (!IsAlive(transform)) {
        throw ArgumentNullError(std::string(argument) + " is null or destroyed");
    }
    return *transform;
}

} // namespace

void TransformUtil::Describe(TypeBuilder<TransformUtil>& type) {
    type.Method("Search", &TransformUtil::Search, Script)
        .Method("SearchChildWithName", &TransformUtil::SearchChildWithName, Script)
        .Method("GetPosition", &TransformUtil::GetPosition, Script)
        .Method("GetRotation", &TransformUtil::GetRotation, Script)
        .Method("GetEulerAngles", &TransformUtil::GetEulerAngles, Script)
        .Method("GetForward", &TransformUtil::GetForward, Script)
        .Method("GetRight", &TransformUtil::GetRight, Script)
        .Method("GetUp", &TransformUtil::GetUp, Script)
        .Method("GetLocalPosition", &TransformUtil::GetLocalPosition, Script)
        .Method("GetLocalRotation", &TransformUtil::GetLocalRotation, Script)
        .Method("GetLocalEulerAngles", &TransformUtil::GetLocalEulerAngles, Script)
        .Method("GetLocalScale", &TransformUtil::GetLocalScale, Script)
        .Method("SetPosition", &TransformUtil::SetPosition, Script)
        .Method("SetRotation", &TransformUtil::SetRotation, Script)
        .Method("SetPositionAndRotation", &TransformUtil::SetPositionAndRotation, Script)
        .Method("SetEulerAngles", &TransformUtil::SetEulerAngles, Script)
        .Method("SetFoward", &TransformUtil::SetFoward, Script)
        .Method("SetRight", &TransformUtil::SetRight, Script)
        .Method("SetUp", &TransformUtil::SetUp, Script)
        .Method("SetLocalPosition", &TransformUtil::SetLocalPosition, Script)
        .Method("SetLocalRotation", &TransformUtil::SetLocalRotation, Script)
        .Method("SetLocalEulerAngles", &TransformUtil::SetLocalEulerAngles, Script)
        .Method("SetLocalScale", &TransformUtil::SetLocalScale, Script);
}

// Depth first, the node itself before its children, and the first match ends the search. A whole
// branch is therefore searched before the next sibling, and a deep match there wins over a
// shallower one further on. Gives null when nothing matches.
Transform* TransformUtil::Search(Transform* transform, std::string_view name) {
    Transform& node = Live(transform, "transform");
    // Only the object's name is trimmed: an object called " Head " is found by "Head", but a
    // search text with outer spaces matches nothing.
    if (Trim(node.gameObject()->name) == name) {
        return &node;
    }
    for (int i = 0; i < node.childCount(); ++i) {
        if (Transform* found = Search(node.GetChild(i), name)) {
            return found;
        }
    }
    return nullptr;
}

// Breadth first, so matches come back level by level, starting with the given transform itself. If
// A has children B and C, and B has a child D, the visit order is A, B, C, D. Names must match
// exactly, without the trimming that Search does.
std::vector<Transform*> TransformUtil::SearchChildWithName(Transform* transform,
                                                           std::string_view name) {
    std::vector<Transform*> found;
    std::deque<Transform*> queue{&Live(transform, "transform")};
    while (!queue.empty()) {
        Transform* node = queue.front();
        queue.pop_front();
        if (node->gameObject()->name == name) {
            found.push_back(node);
        }
        // Children are queued whether or not the node matched, so matches below a match are found
        // too.
        for (int i = 0; i < node->childCount(); ++i) {
            queue.push_back(node->GetChild(i));
        }
    }
    return found;
}

void TransformUtil::GetPosition(Transform* transform, float& x, float& y, float& z) {
    Write(
        transform, [](const Transform& t) { return t.position(); }, x, y, z);
}

// Yields Euler angles, not quaternion parts; SetRotation takes the same three angles back.
void TransformUtil::GetRotation(Transform* transform, float& x, float& y, float& z) {
    GetEulerAngles(transform, x, y, z);
}

void TransformUtil::GetEulerAngles(Transform* transform, float& x, float& y, float& z) {
    Write(
        transform, [](const Transform& t) { return t.eulerAngles(); }, x, y, z);
}

void TransformUtil::GetForward(Transform* transform, float& x, float& y, float& z) {
    Write(
        transform, [](const Transform& t) { return t.forward(); }, x, y, z);
}

void TransformUtil::GetRight(Transform* transform, float& x, float& y, float& z) {
    Write(
        transform, [](const Transform& t) { return t.right(); }, x, y, z);
}

void TransformUtil::GetUp(Transform* transform, float& x, float& y, float& z) {
    Write(
        transform, [](const Transform& t) { return t.up(); }, x, y, z);
}

void TransformUtil::GetLocalPosition(Transform* transform, float& x, float& y, float& z) {
    Write(
        transform, [](const Transform& t) { return t.localPosition(); }, x, y, z);
}

// Euler angles again, the counterpart of SetLocalRotation.
void TransformUtil::GetLocalRotation(Transform* transform, float& x, float& y, float& z) {
    GetLocalEulerAngles(transform, x, y, z);
}

void TransformUtil::GetLocalEulerAngles(Transform* transform, float& x, float& y, float& z) {
    Write(
        transform, [](const Transform& t) { return t.localEulerAngles(); }, x, y, z);
}

void TransformUtil::GetLocalScale(Transform* transform, float& x, float& y, float& z) {
    Write(
        transform, [](const Transform& t) { return t.localScale(); }, x, y, z);
}

void TransformUtil::SetPosition(Transform* transform, float x, float y, float z) {
    if (IsAlive(transform)) {
        transform->SetPosition(Vector3(x, y, z));
    }
}

// The angles become a quaternion here, whereas SetEulerAngles hands them to the transform as they
// are.
void TransformUtil::SetRotation(Transform* transform, float x, float y, float z) {
    if (IsAlive(transform)) {
        transform->SetRotation(Quaternion::Euler(x, y, z));
    }
}

void TransformUtil::SetPositionAndRotation(Transform* transform, float px, float py, float pz,
                                           float rx, float ry, float rz) {
    if (IsAlive(transform)) {
        transform->SetPositionAndRotation(Vector3(px, py, pz), Quaternion::Euler(rx, ry, rz));
    }
}

void TransformUtil::SetEulerAngles(Transform* transform, float x, float y, float z) {
    if (IsAlive(transform)) {
        transform->SetEulerAngles(Vector3(x, y, z));
    }
}

void TransformUtil::SetFoward(Transform* transform, float x, float y, float z) {
    if (IsAlive(transform)) {
        transform->SetForward(Vector3(x, y, z));
    }
}

// Replaces the whole world rotation by the turn that carries the world's right axis onto the given
// direction; the earlier rotation has no influence. For (0, 1, 0) that is a quarter turn about z,
// after which the object's up axis points along negative x.
void TransformUtil::SetRight(Transform* transform, float x, float y, float z) {
    if (IsAlive(transform)) {
        transform->SetRotation(Quaternion::FromToRotation(Vector3::right, Vector3(x, y, z)));
    }
}

// Works as SetRight does, but from the world's up axis. For (1, 0, 0) the object's right axis ends
// up along negative y.
void TransformUtil::SetUp(Transform* transform, float x, float y, float z) {
    if (IsAlive(transform)) {
        transform->SetRotation(Quaternion::FromToRotation(Vector3::up, Vector3(x, y, z)));
    }
}

void TransformUtil::SetLocalPosition(Transform* transform, float x, float y, float z) {
    if (IsAlive(transform)) {
        transform->SetLocalPosition(Vector3(x, y, z));
    }
}

void TransformUtil::SetLocalRotation(Transform* transform, float x, float y, float z) {
    if (IsAlive(transform)) {
        transform->SetLocalRotation(Quaternion::Euler(x, y, z));
    }
}

void TransformUtil::SetLocalEulerAngles(Transform* transform, float x, float y, float z) {
    if (IsAlive(transform)) {
        transform->SetLocalEulerAngles(Vector3(x, y, z));
    }
}

void TransformUtil::SetLocalScale(Transform* transform, float x, float y, float z) {
    if (IsAlive(transform)) {
        transform->SetLocalScale(Vector3(x, y, z));
    }
}

void RectTransformUtil::Describe(TypeBuilder<RectTransformUtil>& type) {
    using Self = RectTransformUtil;
    type.Method("GetRectTransform", &Self::GetRectTransform, Script)
        .Method("GetAnchoredPosition", &Self::GetAnchoredPosition, Script)
        .Method("GetSizeDelta", &Self::GetSizeDelta, Script)
        .Method("GetRect", &Self::GetRect, Script)
        .Method("SetAnchoredPosition", &Self::SetAnchoredPosition, Script)
        .Method("SetSizeDelta", &Self::SetSizeDelta, Script)
        .Method("SetAnchor", &Self::SetAnchor, Script)
        .Method("SetOffset", &Self::SetOffset, Script)
        .Method("SetAngles", &Self::SetAngles, Script)
        .Method("GetVectorAngle", &Self::GetVectorAngle, Script);
}

// Null means either a dead object or one whose transform is a plain Transform, since the cast
// fails for the latter. The other methods here accept that null, so the result can be passed on
// unchecked.
void RectTransformUtil::GetRectTransform(GameObject* gameObject, RectTransform*& rectTrans) {
    rectTrans =
        IsAlive(gameObject) ? dynamic_cast<RectTransform*>(gameObject->transform()) : nullptr;
}

void RectTransformUtil::GetAnchoredPosition(RectTransform* rectTrans, float& x, float& y) {
    Vector2 position = IsAlive(rectTrans) ? rectTrans->anchoredPosition() : Vector2();
    x = position.x;
    y = position.y;
}

void RectTransformUtil::GetSizeDelta(RectTransform* rectTrans, float& x, float& y) {
    Vector2 size = IsAlive(rectTrans) ? rectTrans->sizeDelta() : Vector2();
    x = size.x;
    y = size.y;
}

// Reads the rectangle once, so the four outputs belong to the same state.
void RectTransformUtil::GetRect(RectTransform* rectTrans, float& x, float& y, float& width,
                                float& height) {
    Rect rect = IsAlive(rectTrans) ? rectTrans->rect() : Rect();
    x = rect.x;
    y = rect.y;
    width = rect.width;
    height = rect.height;
}

void RectTransformUtil::SetAnchoredPosition(RectTransform* rectTrans, float x, float y) {
    if (IsAlive(rectTrans)) {
        rectTrans->SetAnchoredPosition({x, y});
    }
}

void RectTransformUtil::SetSizeDelta(RectTransform* rectTrans, float width, float height) {
    if (IsAlive(rectTrans)) {
        rectTrans->SetSizeDelta({width, height});
    }
}

void RectTransformUtil::SetAnchor(RectTransform* rectTrans, float minX, float minY, float maxX,
                                  float maxY) {
    if (IsAlive(rectTrans)) {
        rectTrans->SetAnchorMin({minX, minY});
        rectTrans->SetAnchorMax({maxX, maxY});
    }
}

void RectTransformUtil::SetOffset(RectTransform* rectTrans, float minX, float minY, float maxX,
                                  float maxY) {
    if (IsAlive(rectTrans)) {
        rectTrans->SetOffsetMin({minX, minY});
        rectTrans->SetOffsetMax({maxX, maxY});
    }
}

// Sets x and y to zero as well, so any tilt about those axes is lost.
void RectTransformUtil::SetAngles(RectTransform* rectTrans, float z) {
    if (IsAlive(rectTrans)) {
        rectTrans->SetLocalEulerAngles({0.0f, 0.0f, z});
    }
}

// Measures from the positive x axis to the direction that leads from endPos to startPos, so the
// order matters. Start (3, 0) and end (1, 0) give (2, 0) and an angle of zero; swapped, they give
// (-2, 0), the opposite direction.
float RectTransformUtil::GetVectorAngle(Vector2 startPos, Vector2 endPos) {
    return Vector2::Angle(Vector2(1, 0), startPos - endPos);
}

// The root's own name is not tested. Without a match, target keeps its value, so set it to null
// beforehand to tell the cases apart.
void TransformUtils::FindChildByName(Transform* root, std::string_view name, Transform*& target) {
    Transform& node = Live(root, "root");
    for (int i = 0; i < node.childCount(); ++i) {
        Transform* child = node.GetChild(i);
        if (child->gameObject()->name == name) {
            target = child;
            return;
        }
        FindChildByName(child, name, target);
    }
}

// Appends to childs without clearing it, which lets the recursion gather into one list. The root
// itself is not tested.
void TransformUtils::FindChildsByName(Transform* root, std::string_view name,
                                      std::vector<Transform*>& childs) {
    Transform& node = Live(root, "root");
    for (int i = 0; i < node.childCount(); ++i) {
        Transform* child = node.GetChild(i);
        if (child->gameObject()->name == name) {
            childs.push_back(child);
        } else {
            // Only children that do not match are searched further. With a "Slot" inside another
            // "Slot", just the outer one is listed, unlike in SearchChildWithName.
            FindChildsByName(child, name, childs);
        }
    }
}

// Collects every match before switching the first, so hooks that change the hierarchy cannot
// disturb the search. The list stays with the caller and may hold transforms that a hook has
// destroyed; test them with IsAlive before use.
void TransformUtils::SetChildsActiveByName(Transform* root, std::string_view name, bool value,
                                           std::vector<Transform*>& childs) {
    // Needed because FindChildsByName only appends; matches of an earlier call would otherwise be
    // switched again.
    childs.clear();
    FindChildsByName(root, name, childs);
    for (size_t i = 0; i < childs.size(); ++i) {
        // Activation runs hooks, which may destroy later matches.
        if (IsAlive(childs[i])) {
            childs[i]->gameObject()->SetActive(value);
        }
    }
}

// Throws for a dead transform, where the method of the same name in TransformUtil writes default
// values.
Vector3 TransformUtils::GetLocalEulerAngles(Transform* t) {
    return Live(t, "t").localEulerAngles();
}

// Throws as well, instead of skipping the write as TransformUtil does.
void TransformUtils::SetLocalEulerAngles(Transform* t, const Vector3& v) {
    Live(t, "t").SetLocalEulerAngles(v);
}

} // namespace Vantor
