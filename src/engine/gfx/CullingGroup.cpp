/*
 * Keeps a list of every live, undisposed group so that a camera's cull can find those that target
 * it. CullFor writes one flag for each counted sphere, and IsVisible reads the flags back until
 * the next cull.
 */
#include "engine/gfx/CullingGroup.h"

#include <algorithm>

#include "engine/gfx/Camera.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

namespace {

// Holds bare pointers, so the constructor adds a group and both Dispose and the destructor take it
// out.
std::vector<CullingGroup*>& Groups() {
    static std::vector<CullingGroup*> groups;
    return groups;
}

bool Inside(std::span<const Plane> frustum, const BoundingSphere& sphere) {
    for (const Plane& plane : frustum) {
        // A sphere is out only when it lies wholly behind one plane: with radius 2, a distance of
        // -1.5 keeps it and -2.5 rejects it. One near a corner of the frustum may pass though it
        // is outside.
        if (plane.GetDistanceToPoint(sphere.position) < -sphere.radius) {
            return false;
        }
    }
    return true;
}

} // namespace

CullingGroup::CullingGroup() {
    name = "CullingGroup";
    Groups().push_back(this);
}

CullingGroup::~CullingGroup() {
    std::erase(Groups(), this);
}

void CullingGroup::SetBoundingSpheres(std::span<const BoundingSphere> spheres) {
    m_Spheres.assign(spheres.begin(), spheres.end());
    // Undoes an earlier SetBoundingSphereCount; spheres added beyond the old number start as not
    // visible.
    m_Count = static_cast<int>(m_Spheres.size());
    // Answers already given stay for the spheres that remain until the next cull.
    m_Visible.resize(m_Spheres.size(), 0);
}

void CullingGroup::SetBoundingSpheres(std::vector<BoundingSphere> spheres) {
    m_Spheres = std::move(spheres);
    m_Count = static_cast<int>(m_Spheres.size());
    m_Visible.resize(m_Spheres.size(), 0);
}

void CullingGroup::SetBoundingSphereCount(int count) {
    m_Count = std::clamp(count, 0, static_cast<int>(m_Spheres.size()));
}

bool CullingGroup::IsVisible(int index) const noexcept {
    if (m_Disposed || index < 0 || index >= m_Count ||
        static_cast<size_t>(index) >= m_Visible.size()) {
        return false;
    }
    return m_Visible[static_cast<size_t>(index)] != 0;
}

void CullingGroup::Dispose() {
    // Stays set, so IsVisible answers false even if spheres are given again.
    m_Disposed = true;
    targetCamera = nullptr;
    m_Spheres.clear();
    m_Visible.clear();
    m_Count = 0;
    std::erase(Groups(), this);
}

void CullingGroup::CullFor(const Camera& camera, std::span<const Plane> frustum) {
    for (CullingGroup* group : Groups()) {
        // Compares identity; a group without a camera is passed over and keeps its flags.
        if (group->targetCamera.TryGet() != &camera) {
            continue;
        }
        group->m_Visible.resize(group->m_Spheres.size(), 0);
        for (int i = 0; i < group->m_Count; ++i) {
            auto index = static_cast<size_t>(i);
            group->m_Visible[index] = Inside(frustum, group->m_Spheres[index]) ? 1 : 0;
        }
        // Counts the cull even when the group has no spheres to test.
        ++group->m_Culls;
    }
}

void BoundingSphere::Describe(TypeBuilder<BoundingSphere>& type) {
    type.Field("position", &BoundingSphere::position, Stored | Script)
        .Field("radius", &BoundingSphere::radius, Stored | Script)
        .Constructor<>()
        .Constructor<Vector3, float>();
}

void CullingGroup::Describe(TypeBuilder<CullingGroup>& type) {
    using T = CullingGroup;
    type.Base<Object>()
        .Constructor<>()
        .Field("targetCamera", &T::targetCamera, Script)
        .Method(
            "SetBoundingSpheres",
            +[](T* group, std::vector<BoundingSphere> spheres) {
                group->SetBoundingSpheres(std::move(spheres));
            },
            Script | Extension)
        .Method("SetBoundingSphereCount", &T::SetBoundingSphereCount, Script)
        .Method("IsVisible", &T::IsVisible, Script)
        .Method("Dispose", &T::Dispose, Script);
}

} // namespace Vantor
