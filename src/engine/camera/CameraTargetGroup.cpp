/*
 * Keeps a list of the enabled target groups and places each group's object among its members.
 * OnEnable and OnDisable maintain the list, and UpdateGroups walks it, calling DoUpdate on each
 * group. DoUpdate takes its position from BoundingBox or AveragePosition and, if asked, averages
 * the rotations as well. One test, Counts, decides throughout which members take part, so that
 * emptiness, box and averages agree.
 */
#include "engine/camera/CameraTargetGroup.h"

#include <algorithm>

#include "engine/camera/CameraBrain.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Transform.h"

namespace Vantor {

namespace {

// The pointers do not own their groups, so a group has to leave the list before it dies. As a
// function-local static, the list is built on first use and needs no particular initialisation
// order between source files.
std::vector<CameraTargetGroup*>& Groups() {
    static std::vector<CameraTargetGroup*> groups;
    return groups;
}

bool Counts(const CameraTargetGroup::Target& member) {
    // NaN fails the first weight comparison, and IsFinite rejects infinity, which would otherwise
    // turn the weighted average into NaN.
    return member.target && member.weight > 0.0f && Mathf::IsFinite(member.weight);
}

} // namespace

Transform& CameraTargetGroup::Own() const {
    Transform* own = transform();
    if (own == nullptr) {
        throw InvalidOperationError("the target group's object has been destroyed");
    }
    return *own;
}

void CameraTargetGroup::Target::Describe(TypeBuilder<Target>& type) {
    type.Field("target", &Target::target, Stored | Script)
        .Field("weight", &Target::weight, Stored | Script)
        .Field("radius", &Target::radius, Stored | Script)
        .Constructor<>();
}

void CameraTargetGroup::Describe(TypeBuilder<CameraTargetGroup>& type) {
    type.Base<Behaviour>()
        .Field("positionMode", &CameraTargetGroup::positionMode, Stored | Script)
        .Field("rotationMode", &CameraTargetGroup::rotationMode, Stored | Script)
        .Field("targets", &CameraTargetGroup::targets, Stored | Script)
        .Method("AddMember", &CameraTargetGroup::AddMember, Script)
        .Defaults(1.0f, 0.5f)
        .Method("RemoveMember", &CameraTargetGroup::RemoveMember, Script)
        .Method("FindMember", &CameraTargetGroup::FindMember, Script)
        .Property("IsEmpty", &CameraTargetGroup::IsEmpty, Script)
        .Property("BoundingBox", &CameraTargetGroup::BoundingBox, Script)
        .Property("AveragePosition", &CameraTargetGroup::AveragePosition, Script)
        .Method("DoUpdate", &CameraTargetGroup::DoUpdate, Script);
}

CameraTargetGroup::~CameraTargetGroup() {
    // A group destroyed while still enabled would leave a dangling pointer in the list. The slot
    // is -1 once OnDisable has run, so nothing is removed twice.
    if (m_Slot >= 0) {
        OnDisable();
    }
}

void CameraTargetGroup::OnEnable() {
    // The group asks for the stage itself, since it must be placed even when there is no brain.
    CameraBrain::EnsureStage();
    auto& groups = Groups();
    if (m_Slot < 0) {
        m_Slot = static_cast<int>(groups.size());
        groups.push_back(this);
    }
}

void CameraTargetGroup::OnDisable() {
    auto& groups = Groups();
    if (m_Slot >= 0) {
        groups.erase(groups.begin() + m_Slot);
        // Each later group moves down one place, so its slot must follow: after removing slot 1 of
        // 0, 1, 2, the group that had slot 2 has slot 1. A stale slot would make a later OnDisable
        // erase the wrong group.
        for (size_t i = static_cast<size_t>(m_Slot); i < groups.size(); ++i) {
            groups[i]->m_Slot = static_cast<int>(i);
        }
        m_Slot = -1;
    }
}

void CameraTargetGroup::UpdateGroups() {
    auto& groups = Groups();
    for (size_t i = 0; i < groups.size(); ++i) {
        // The reference keeps the group alive through its own update and for the log call in the
        // handler.
        Ref<CameraTargetGroup> keep(groups[i]);
        try {
            keep->DoUpdate();
        } catch (const std::exception& error) {
            // The error is logged and the loop goes on, so one failing group does not stop the
            // others from being placed.
            Log::WriteException(error, keep.Get());
        }
    }
}

void CameraTargetGroup::AddMember(Transform* target, float weight, float radius) {
    if (target == nullptr) {
        throw ArgumentNullError("a target group member needs a transform");
    }
    // Looking first keeps a transform from being added twice; a second call for it overwrites
    // weight and radius in place and leaves its index unchanged.
    int index = FindMember(target);
    if (index < 0) {
        targets.push_back(Target{target, weight, radius});
    } else {
        targets[static_cast<size_t>(index)].weight = weight;
        targets[static_cast<size_t>(index)].radius = radius;
    }
}

void CameraTargetGroup::RemoveMember(Transform* target) {
    // An unknown or null target gives -1 and changes nothing. Only the first match is removed,
    // which matters if `targets` was filled directly with duplicates.
    int index = FindMember(target);
    if (index >= 0) {
        targets.erase(targets.begin() + index);
    }
}

int CameraTargetGroup::FindMember(const Transform* target) const {
    for (size_t i = 0; i < targets.size(); ++i) {
        // The null test keeps a null argument from matching a member whose handle no longer yields
        // a transform.
        if (target != nullptr && targets[i].target.TryGet() == target) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool CameraTargetGroup::IsEmpty() const {
    return std::none_of(targets.begin(), targets.end(), Counts);
}

Bounds CameraTargetGroup::BoundingBox() const {
    bool first = true;
    // This zero-size box is the answer for an empty group. Own is called first in either case, so
    // a destroyed group throws even if it has members.
    Bounds box(Own().position(), Vector3::zero);
    for (const Target& member : targets) {
        if (!Counts(member)) {
            continue;
        }
        float radius = Mathf::Max(member.radius, 0.0f);
        // The size is the full width, hence twice the radius; a negative radius has become 0, a
        // plain point.
        Bounds around(member.target->position(), Vector3::one * (2.0f * radius));
        // The first member replaces the initial box instead of growing it; otherwise the group's
        // own position would stretch the box and pull on its centre. Members at x = 0 with radius
        // 1 and x = 10 with radius 3 span -1 to 13, so the centre is 6.
        if (first) {
            box = around;
            first = false;
        } else {
            box.Encapsulate(around);
        }
    }
    return box;
}

Vector3 CameraTargetGroup::AveragePosition() const {
    Vector3 sum;
    float total = 0.0f;
    for (const Target& member : targets) {
        if (Counts(member)) {
            sum += member.target->position() * member.weight;
            total += member.weight;
        }
    }
    // Positions 0 and 10 with weights 1 and 3 give 30 / 4 = 7.5. Own is evaluated only when
    // nothing counted, so the division never meets a zero total.
    return total > 0.0f ? sum / total : Own().position();
}

void CameraTargetGroup::DoUpdate() {
    if (IsEmpty()) {
        return;
    }
    Transform* own = &Own();
    // Everything is read from the members before the group's transform is written, so members
    // parented under the group are measured before they move with it.
    Vector3 position = positionMode == TargetGroupPositionMode::GroupAverage ? AveragePosition()
                                                                             : BoundingBox().center;
    if (rotationMode == TargetGroupRotationMode::GroupAverage) {
        // Weighted rotations summed on one hemisphere, then normalised.
        Quaternion sum(0.0f, 0.0f, 0.0f, 0.0f);
        Quaternion reference;
        bool first = true;
        for (const Target& member : targets) {
            if (!Counts(member)) {
                continue;
            }
            Quaternion rotation = member.target->rotation();
            if (first) {
                reference = rotation;
                first = false;
            }
            // A quaternion and its negation are the same rotation, yet their plain sum cancels
            // out. Flipping those that point away from the first counting member prevents this:
            // (0, 0, 0, 1) and (0, 0, 0, -1) add up to w = 2, not 0.
            float sign = Quaternion::Dot(reference, rotation) < 0.0f ? -1.0f : 1.0f;
            float w = member.weight * sign;
            sum = Quaternion(sum.x + rotation.x * w, sum.y + rotation.y * w, sum.z + rotation.z * w,
                             sum.w + rotation.w * w);
        }
        own->SetPositionAndRotation(position, Quaternion::Normalize(sum));
    } else {
        own->SetPosition(position);
    }
}

} // namespace Vantor
