/*
 * Keeps the tree of scene objects and derives world poses from each transform's local position,
 * rotation and scale. A parent holds references to its children and each child points back through
 * `m_Parent`; `InsertChild` and `RemoveChild` change both sides together, while a transform
 * without a parent has its place among the scene's roots. Pose setters write local values and call
 * `PoseChanged`, which marks the matrices of the whole subtree stale, and `localToWorldMatrix`
 * rebuilds them when next read. World setters first convert into the parent's space and then use
 * the local ones.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "engine/core/Format.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Vantor {

// Only the local position, rotation and scale are stored, because the world values and Euler
// angles are worked out from them. Each `Defaults` belongs to the method just before it: world
// position stays for `SetParent`, relative to self for `Translate` and `Rotate`, and an up of (0,
// 1, 0) for `LookAt`.
void Transform::Describe(TypeBuilder<Transform>& type) {
    type.Base<Component>()
        .Property("parent", &Transform::parent, &Transform::SetParentProperty, Script)
        .Method("SetParent", &Transform::SetParent, Script)
        .Defaults(true)
        .Property("root", &Transform::root, Script)
        .Property("childCount", &Transform::childCount, Script)
        .Method("GetChild", &Transform::GetChild, Script)
        .Method("Find", &Transform::Find, Script)
        .Method("IsChildOf", &Transform::IsChildOf, Script)
        .Method("GetSiblingIndex", &Transform::GetSiblingIndex, Script)
        .Method("SetSiblingIndex", &Transform::SetSiblingIndex, Script)
        .Method("SetAsFirstSibling", &Transform::SetAsFirstSibling, Script)
        .Method("SetAsLastSibling", &Transform::SetAsLastSibling, Script)
        .Method("DetachChildren", &Transform::DetachChildren, Script)
        .Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition,
                  Stored | Script)
        .Property("localRotation", &Transform::localRotation, &Transform::SetLocalRotation,
                  Stored | Script)
        .Property("localScale", &Transform::localScale, &Transform::SetLocalScale, Stored | Script)
        .Property("localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles,
                  Script)
        .Property("position", &Transform::position, &Transform::SetPosition, Script)
        .Property("rotation", &Transform::rotation, &Transform::SetRotation, Script)
        .Property("eulerAngles", &Transform::eulerAngles, &Transform::SetEulerAngles, Script)
        .Property("lossyScale", &Transform::lossyScale, Script)
        .Method("SetPositionAndRotation", &Transform::SetPositionAndRotation, Script)
        .Method("SetLocalPositionAndRotation", &Transform::SetLocalPositionAndRotation, Script)
        .Property("right", &Transform::right, &Transform::SetRight, Script)
        .Property("up", &Transform::up, Script)
        .Property("forward", &Transform::forward, &Transform::SetForward, Script)
        .Property("localToWorldMatrix", &Transform::localToWorldMatrix, Script)
        .Property("worldToLocalMatrix", &Transform::worldToLocalMatrix, Script)
        .Method("TransformPoint", &Transform::TransformPoint, Script)
        .Method("InverseTransformPoint", &Transform::InverseTransformPoint, Script)
        .Method("TransformDirection", &Transform::TransformDirection, Script)
        .Method("InverseTransformDirection", &Transform::InverseTransformDirection, Script)
        .Method("TransformVector", &Transform::TransformVector, Script)
        .Method("InverseTransformVector", &Transform::InverseTransformVector, Script)
        .Method("Translate", &Transform::Translate, Script)
        .Defaults(true)
        .Method("Rotate", &Transform::Rotate, Script)
        .Defaults(true)
        .Method("RotateAround", &Transform::RotateAround, Script)
        .Method("LookAt", &Transform::LookAt, Script)
        .Defaults(Vector3(0, 1, 0))
        .Property("hasChanged", &Transform::hasChanged, &Transform::SetHasChanged, Script);
}

bool Transform::CanBeDestroyed() const {
    // A transform goes only with its scene object.
    return gameObject() == nullptr || gameObject()->IsBeingDestroyed();
}

// Compares the exact dynamic type, so an instance of a derived class answers false.
bool Transform::FreesAtOnce() const {
    return typeid(*this) == typeid(Transform);
}

// A transform without a parent is its own root, so the result is never null.
Transform* Transform::root() const {
    const Transform* at = this;
    while (at->m_Parent) {
        at = at->m_Parent;
    }
    return const_cast<Transform*>(at);
}

Transform* Transform::GetChild(int index) const {
    // Tested while still signed: after the cast to `size_t`, -1 would be a huge index.
    if (index < 0 || index >= childCount()) {
        throw IndexError(
            Format("child index {} is out of range (the transform has {})", index, childCount()));
    }
    return m_Children[static_cast<size_t>(index)].Get();
}

// Matches one path segment per level, among direct children only. With two children named "Arm" of
// which only the second has a "Hand", "Arm/Hand" fails inside the first, and the loop goes on to
// find it in the second.
Transform* Transform::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (const Ref<Transform>& child : m_Children) {
        if (child->gameObject()->name == first) {
            if (slash == std::string_view::npos) {
                return child.Get();
            }
            if (Transform* found = child->Find(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

// A transform counts as its own child here. `SetParent` relies on that to refuse a transform as
// its own parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* at = this; at; at = at->m_Parent) {
        if (at == ancestor) {
            return true;
        }
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    if (m_Parent) {
        const auto& siblings = m_Parent->m_Children;
        for (size_t i = 0; i < siblings.size(); ++i) {
            if (siblings[i].Get() == this) {
                return static_cast<int>(i);
            }
        }
        return 0;
    }
    // A root's place is its index in the scene's list. Without an object or a scene, or with a
    // negative `RootIndex`, the answer is 0.
    Scene* scene = gameObject() ? gameObject()->scene() : nullptr;
    return scene ? std::max(0, scene->RootIndex(*gameObject())) : 0;
}

// Takes the transform out and puts it back, so the index counts the list without it: in [a, b, c],
// moving a to 1 gives [b, a, c]. A negative index means first. The local pose is untouched, since
// the parent stays the same.
void Transform::SetSiblingIndex(int index) {
    size_t at = index < 0 ? 0 : static_cast<size_t>(index);
    if (Transform* parent = m_Parent) {
        // Between the two calls the parent no longer holds the child, so `self` keeps it alive.
        Ref<Transform> self = parent->RemoveChild(*this);
        parent->InsertChild(std::move(self), at);
    } else if (GameObject* object = gameObject(); object && object->scene()) {
        Scene* scene = object->scene();
        scene->AddRoot(scene->RemoveRoot(*object), at);
    }
}

// Among children, `InsertChild` cuts this down to the end of the list.
void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Transform::DetachChildren() {
    while (!m_Children.empty()) {
        // Going from the back, no other child has to shift, and the children join the scene's
        // roots last first.
        m_Children.back()->SetParent(nullptr, true);
    }
}

namespace {

// One count for all transforms that only goes up: a reader that kept an earlier value can tell
// that some hierarchy changed, but not which. Moving from one parent to another adds at least two,
// for the removal and the insertion.
uint64_t g_HierarchyChanges = 0;

} // namespace

uint64_t Transform::HierarchyChanges() noexcept {
    return g_HierarchyChanges;
}

void Transform::HierarchyChanged() noexcept {
    ++g_HierarchyChanges;
}

// The child must already be out of its old parent's list, as only the new side is written here.
// Marking the pose stale is left to the caller.
void Transform::InsertChild(Ref<Transform> child, size_t index) {
    ++g_HierarchyChanges;
    // Has to come before the `std::move` below, which leaves `child` empty.
    child->m_Parent = this;
    if (m_Children.capacity() == 0) {
        // Room for a few at once: a parent mostly gets its children one after another.
        m_Children.reserve(4);
    }
    // Any index past the end means append.
    index = std::min(index, m_Children.size());
    m_Children.insert(m_Children.begin() + static_cast<ptrdiff_t>(index), std::move(child));
}

// Gives the caller the reference that the list held, or null if `child` is not in it.
Ref<Transform> Transform::RemoveChild(Transform& child) {
    // From the back: a destroy takes the children last first.
    auto last = std::find_if(m_Children.rbegin(), m_Children.rend(),
                             [&](const Ref<Transform>& item) { return item.Get() == &child; });
    if (last == m_Children.rend()) {
        return nullptr;
    }
    // The base of a reverse iterator lies one past the element it refers to: for the last of three
    // children it is the end, and one step back gives index 2.
    auto found = std::prev(last.base());
    ++g_HierarchyChanges;
    // Taken out before the erase, which could otherwise drop the last reference and leave nothing
    // to clear `m_Parent` on.
    Ref<Transform> removed = std::move(*found);
    m_Children.erase(found);
    removed->m_Parent = nullptr;
    return removed;
}

// Checks first, then moves the transform between lists, then repairs scene and pose. The refusals
// all come before the first change, so a throw from them leaves the tree as it was. Asking for the
// current parent does nothing.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* object = gameObject();
    if (parent == m_Parent || object == nullptr || object->IsDestroyed()) {
        return;
    }
    // Without this the parent chain would form a ring, and the loops that climb it, such as
    // `root`, would never end.
    if (parent && parent->IsChildOf(this)) {
        throw ArgumentError("a transform cannot be parented under its own child");
    }
    if (parent && parent->IsDestroyed()) {
        throw ArgumentError("the new parent has been destroyed");
    }
    if (parent && parent->gameObject()->IsBeingDestroyed()) {
        // Its children have gone already: a new one would be left behind, in no scene.
        throw InvalidOperationError("cannot parent under an object that is being destroyed");
    }
    Vector3 worldPosition;
    Quaternion worldRotation;
    Vector3 worldScale;
    // Read before the move, because these values are derived through the old parent.
    if (worldPositionStays) {
        worldPosition = position();
        worldRotation = rotation();
        worldScale = lossyScale();
    }

    // The parent's list or the scene's roots may hold the only reference, and both are about to
    // let go. `previous` keeps the old parent alive for `ParentReplaced`.
    Ref<Transform> self(this);
    Ref<GameObject> keep(object);
    Ref<Transform> previous(m_Parent);
    if (m_Parent) {
        m_Parent->RemoveChild(*this);
    } else if (object->scene()) {
        object->scene()->RemoveRoot(*object);
    }
    Scene* scene = nullptr;
    if (parent) {
        parent->InsertChild(self, parent->m_Children.size());
        scene = parent->gameObject()->scene();
    } else {
        // A detached object becomes a root of the scene it is already in; one that has no scene
        // goes to the active scene, if there is one.
        scene = object->scene() ? object->scene() : SceneManager::GetActiveScene();
        if (scene) {
            scene->AddRoot(keep);
        }
    }
    object->SetSceneRecursive(scene);

    // Solves world = parent * local for the local part. By axis, a world scale of 6 under a parent
    // scale of 2 becomes 3. Under a parent scale of 0 no local value could restore the size, so 0
    // is used instead of dividing.
    if (worldPositionStays) {
        Quaternion parentRotation = parent ? parent->rotation() : Quaternion::identity;
        Vector3 parentScale = parent ? parent->lossyScale() : Vector3(1, 1, 1);
        m_LocalPosition = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
        m_LocalRotation = Quaternion::Inverse(parentRotation) * worldRotation;
        auto divide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
        m_LocalScale =
            Vector3(divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                    divide(worldScale.z, parentScale.z));
        // The remembered angles described the old local rotation.
        m_EulerHint.reset();
    }
    ParentReplaced(previous.Get(), worldPositionStays);
    // Needed even when the local values were kept, because the same local pose gives another world
    // pose under a new parent.
    PoseChanged();
    object->RefreshActive();
}

namespace {

// Counts every transform reached, not every setter call: moving a parent with three childless
// children adds 4.
uint64_t g_PoseChanges = 0;

} // namespace

uint64_t Transform::PoseChanges() noexcept {
    return g_PoseChanges;
}

// Visits the whole subtree each time and does not stop at a child that is already stale, since its
// version and changed flag must move on as well. A setter therefore costs as much as the subtree
// is large.
void Transform::PoseChanged() {
    m_HasChanged = true;
    ++m_PoseVersion;
    ++g_PoseChanges;
    m_WorldDirty = true;
    for (const Ref<Transform>& child : m_Children) {
        child->PoseChanged();
    }
}

void Transform::SetLocalPosition(const Vector3& position) {
    m_LocalPosition = position;
    PoseChanged();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    m_LocalRotation = rotation;
    // A new quaternion makes the remembered Euler angles wrong, so they are dropped.
    m_EulerHint.reset();
    PoseChanged();
}

void Transform::SetLocalScale(const Vector3& scale) {
    m_LocalScale = scale;
    PoseChanged();
}

// Many sets of angles give the same rotation, and the quaternion cannot tell which was meant. The
// hint lets angles read back as they were set, an extra full turn included.
Vector3 Transform::localEulerAngles() const {
    return m_EulerHint ? *m_EulerHint : m_LocalRotation.eulerAngles();
}

void Transform::SetLocalEulerAngles(const Vector3& angles) {
    m_LocalRotation = Quaternion::Euler(angles);
    m_EulerHint = angles;
    PoseChanged();
}

// Rebuilds only when stale, asking the parent first, so stale ancestors are brought up to date on
// the way. The result refers to the cached matrix, which a later rebuild overwrites: copy it to
// keep a pose.
const Matrix4x4& Transform::localToWorldMatrix() const {
    if (m_WorldDirty) {
        Matrix4x4 local = Matrix4x4::TRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
        m_LocalToWorld.value = m_Parent ? m_Parent->localToWorldMatrix() * local : local;
        m_WorldDirty = false;
    }
    return m_LocalToWorld.value;
}

// Inverted afresh at every call, so a caller with many points does better to keep the result.
Matrix4x4 Transform::worldToLocalMatrix() const {
    return localToWorldMatrix().inverse();
}

// The local position is already in the parent's space, so the parent's matrix is enough and this
// transform's own need not be rebuilt.
Vector3 Transform::position() const {
    return m_Parent ? m_Parent->localToWorldMatrix().MultiplyPoint3x4(m_LocalPosition)
                    : m_LocalPosition;
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

// Multiplies rotations up the chain and leaves scale out, unlike the matrix.
Quaternion Transform::rotation() const {
    return m_Parent ? m_Parent->rotation() * m_LocalRotation : m_LocalRotation;
}

// World is parent * local, so local is the inverse of the parent's rotation times the world
// rotation. The order matters, as quaternion products do not commute.
void Transform::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(m_Parent ? Quaternion::Inverse(m_Parent->rotation()) * rotation : rotation);
}

Vector3 Transform::eulerAngles() const {
    return rotation().eulerAngles();
}

void Transform::SetEulerAngles(const Vector3& angles) {
    SetRotation(Quaternion::Euler(angles));
}

// Multiplies the scales axis by axis: 2 under 3 under 0.5 gives 3. Rotations between the levels
// are ignored, so with uneven scales this can differ from what the matrix does.
Vector3 Transform::lossyScale() const {
    Vector3 scale = m_LocalScale;
    for (const Transform* at = m_Parent; at; at = at->m_Parent) {
        scale = Vector3::Scale(scale, at->m_LocalScale);
    }
    return scale;
}

// The order does not matter, since a position does not depend on the transform's own rotation.
// Each call walks the subtree once.
void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

// Writes both values before a single `PoseChanged`, so the subtree is walked once instead of
// twice.
void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    m_LocalPosition = position;
    m_LocalRotation = rotation;
    m_EulerHint.reset();
    PoseChanged();
}

Vector3 Transform::right() const {
    return rotation() * Vector3(1, 0, 0);
}

// Replaces the whole rotation with the turn that takes the x axis to `right`; any earlier roll is
// lost.
void Transform::SetRight(const Vector3& right) {
    SetRotation(Quaternion::FromToRotation(Vector3(1, 0, 0), right));
}

Vector3 Transform::up() const {
    return rotation() * Vector3(0, 1, 0);
}

Vector3 Transform::forward() const {
    return rotation() * Vector3(0, 0, 1);
}

void Transform::SetForward(const Vector3& forward) {
    SetRotation(Quaternion::LookRotation(forward));
}

// Applies scale, rotation and position. For an unrotated root at (5, 0, 0) with scale 2, (1, 0, 0)
// becomes (7, 0, 0) as a point, (2, 0, 0) as a vector and stays (1, 0, 0) as a direction.
Vector3 Transform::TransformPoint(const Vector3& point) const {
    return localToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return worldToLocalMatrix().MultiplyPoint3x4(point);
}

// Rotation only, so the length is kept whatever the scale.
Vector3 Transform::TransformDirection(const Vector3& direction) const {
    return rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

// Rotation and scale without position, which suits offsets between two points.
Vector3 Transform::TransformVector(const Vector3& vector) const {
    return localToWorldMatrix().MultiplyVector(vector);
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return worldToLocalMatrix().MultiplyVector(vector);
}

// Relative to self, the step follows the transform's axes but not its scale, so a length of 1
// moves it one world unit.
void Transform::Translate(const Vector3& translation, bool relativeToSelf) {
    SetPosition(position() + (relativeToSelf ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulers, bool relativeToSelf) {
    Quaternion turn = Quaternion::Euler(eulers);
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's. The first needs no parent, because parent * local * turn changes only the local
    // part.
    if (relativeToSelf) {
        SetLocalRotation(m_LocalRotation * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

// Turns the offset from `point` and adds it back: a half turn about y around (1, 0, 0) takes (3,
// 0, 0) to (-1, 0, 0). The rotation is turned by the same amount, so the same side keeps facing
// the point.
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion turn = Quaternion::AngleAxis(angle, axis);
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

// The direction runs from this position to the target, so move the transform first if both are to
// change; `worldUp` settles the roll about that direction.
void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    SetRotation(Quaternion::LookRotation(worldPosition - position(), worldUp));
}

} // namespace Vantor
