#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/PoolAllocator.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace Vantor {

/// Position, rotation and scale of a scene object, and its place in the hierarchy. World values
/// are computed lazily from the local pose and cached until the pose of this transform or of one
/// of its parents changes.
class Transform : public Component {
public:
    static void Describe(TypeBuilder<Transform>& type);

    Transform* parent() const noexcept { return m_Parent; }
    /// Keeps the world pose.
    void SetParentProperty(Transform* parent) { SetParent(parent, true); }
    /// Re-parents, keeping either the world pose or the local pose; null makes it a root of its
    /// scene. A parent inside this transform's own subtree is refused.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;

    int childCount() const noexcept { return static_cast<int>(m_Children.size()); }
    Transform* GetChild(int index) const;
    std::span<const Ref<Transform>> Children() const noexcept { return m_Children; }
    /// A direct child by name, or a slash path of names below this transform.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    const Vector3& localPosition() const noexcept { return m_LocalPosition; }
    void SetLocalPosition(const Vector3& position);
    const Quaternion& localRotation() const noexcept { return m_LocalRotation; }
    void SetLocalRotation(const Quaternion& rotation);
    const Vector3& localScale() const noexcept { return m_LocalScale; }
    void SetLocalScale(const Vector3& scale);
    /// The Euler angles last set, when the rotation has not changed since; otherwise derived
    /// from the rotation. Tracks that rewrite one axis every frame rely on this past 90 degrees.
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& angles);

    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& angles);
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 right() const;
    /// Turns by the shortest rotation that takes the world x axis onto `right`.
    void SetRight(const Vector3& right);
    Vector3 up() const;
    Vector3 forward() const;
    void SetForward(const Vector3& forward);

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    void Translate(const Vector3& translation, bool relativeToSelf = true);
    void Rotate(const Vector3& eulers, bool relativeToSelf = true);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3(0, 1, 0));

    /// Set whenever the pose of this transform or of a parent changes; cleared by the owner.
    bool hasChanged() const noexcept { return m_HasChanged; }
    void SetHasChanged(bool changed) noexcept { m_HasChanged = changed; }
    /// Counts changes of the world pose, as `hasChanged` marks them; unlike that flag it is never
    /// cleared, so that several systems (physics, for one) can each tell what moved since they
    /// last looked.
    uint32_t poseVersion() const noexcept { return m_PoseVersion; }
    /// Counts pose changes of every transform, so that a system can tell in one look that
    /// nothing at all has moved.
    static uint64_t PoseChanges() noexcept;
    /// Counts changes of any parent, child list or sibling order, so that a system that walks
    /// a hierarchy can tell in one look that its walk still holds.
    static uint64_t HierarchyChanges() noexcept;

protected:
    bool CanBeDestroyed() const override;
    /// A plain transform only: a derived one may be listed by the systems that lay it out.
    bool FreesAtOnce() const override;
    /// After `SetParent` moved it under a new parent (`previous` is the old one, or null) and,
    /// with `worldPositionStays`, kept its place in the world. A transform that is placed
    /// relative to its parent in its own terms places itself again here.
    virtual void ParentReplaced(Transform* previous, bool worldPositionStays) {
        (void)previous;
        (void)worldPositionStays;
    }

private:
    friend class GameObject;

    void PoseChanged();
    static void HierarchyChanged() noexcept;
    void InsertChild(Ref<Transform> child, size_t index);
    Ref<Transform> RemoveChild(Transform& child);

    // What a move reads and writes comes first, together: a script that moves thousands of
    // transforms a frame touches each of them once, and the move should cost as few cache lines.
    Transform* m_Parent = nullptr;
    PooledVector<Ref<Transform>> m_Children;
    Vector3 m_LocalPosition{0, 0, 0};
    Quaternion m_LocalRotation = Quaternion::identity;
    mutable bool m_WorldDirty = true;
    bool m_HasChanged = true;
    uint32_t m_PoseVersion = 0;
    Vector3 m_LocalScale{1, 1, 1};
    std::optional<Vector3> m_EulerHint;
    /// Left unset when made: the world matrix is computed before its first read
    /// (`m_WorldDirty`), so a transform that is never asked for it never touches it.
    union WorldMatrix {
        WorldMatrix() noexcept {}
        Matrix4x4 value;
    };
    mutable WorldMatrix m_LocalToWorld;
};

} // namespace Vantor
