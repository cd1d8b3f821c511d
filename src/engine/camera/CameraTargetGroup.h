#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"

namespace Vantor {

class Transform;

/// Where a target group puts itself among its members.
enum class TargetGroupPositionMode : int32_t {
    GroupCenter = 0,  ///< The centre of the box around the members and their radii.
    GroupAverage = 1, ///< The members' positions averaged by weight.
};

/// How a target group turns.
enum class TargetGroupRotationMode : int32_t {
    Manual = 0,       ///< As scripts and content set it.
    GroupAverage = 1, ///< The members' rotations averaged by weight.
};

/// A set of transforms, each with a weight and a radius, that a virtual camera may follow or
/// look at as one: the group's own object is placed among its members every frame, in the
/// camera-brain stage before the brains (also when there is no brain). Members with no weight, and
/// destroyed ones, count for nothing; an empty group stays where it is.
class CameraTargetGroup final : public Behaviour {
public:
    static void Describe(TypeBuilder<CameraTargetGroup>& type);
    ~CameraTargetGroup() override;

    struct Target {
        static void Describe(TypeBuilder<Target>& type);
        Handle<Transform> target;
        float weight = 1.0f;
        float radius = 0.5f;
        bool operator==(const Target&) const = default;
    };

    TargetGroupPositionMode positionMode = TargetGroupPositionMode::GroupCenter;
    TargetGroupRotationMode rotationMode = TargetGroupRotationMode::Manual;
    std::vector<Target> targets; ///< In the order that callers weight them by.

    /// Adds a member, or sets the weight and radius of one that is there.
    void AddMember(Transform* target, float weight = 1.0f, float radius = 0.5f);
    void RemoveMember(Transform* target);
    /// The index of the member, or -1.
    int FindMember(const Transform* target) const;
    /// No member with weight.
    bool IsEmpty() const;
    /// The box around the weighted members and their radii; around the group's own position
    /// when it is empty.
    Bounds BoundingBox() const;
    /// The members' positions averaged by weight.
    Vector3 AveragePosition() const;

    /// Places the group's object now.
    void DoUpdate();
    /// Places every enabled group; the camera-brain stage calls it.
    static void UpdateGroups();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The group's transform; `InvalidOperationError` once its object is destroyed.
    Transform& Own() const;

    int m_Slot = -1;
};

} // namespace Vantor
