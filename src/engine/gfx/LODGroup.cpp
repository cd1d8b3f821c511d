/*
 * Works out how tall a group stands on a camera's screen and picks the first level whose threshold
 * that height reaches. Enabled groups enter themselves in a shared list, which All hands out, and
 * leave it when disabled or destroyed.
 */
#include "engine/gfx/LODGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Renderer.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Transform.h"

namespace Vantor {

namespace {

std::vector<LODGroup*>& Groups() {
    static std::vector<LODGroup*> groups;
    return groups;
}

} // namespace

void LOD::Describe(TypeBuilder<LOD>& type) {
    type.Constructor<>()
        .Constructor<float, std::vector<Handle<Renderer>>>()
        .Field("screenRelativeTransitionHeight", &LOD::screenRelativeTransitionHeight,
               Stored | Script)
        .Field("renderers", &LOD::renderers, Stored | Script);
}

// Scripts get no direct access to `m_Levels`, which is only stored; they go through GetLODs and
// SetLODs.
void LODGroup::Describe(TypeBuilder<LODGroup>& type) {
    type.Base<Behaviour>()
        .Field("localReferencePoint", &LODGroup::localReferencePoint, Stored | Script)
        .Field("size", &LODGroup::size, Stored | Script)
        .Field("m_Levels", &LODGroup::m_Levels, Stored)
        .Property("lodCount", &LODGroup::lodCount, Script)
        .Method("GetLODs", &LODGroup::GetLODs, Script)
        .Method("SetLODs", &LODGroup::SetLODs, Script);
}

LODGroup::~LODGroup() {
    // The list holds plain pointers, so a group must be gone from it before its memory is; erasing
    // an absent one does nothing.
    std::erase(Groups(), this);
}

void LODGroup::OnEnable() {
    Groups().push_back(this);
}

void LODGroup::OnDisable() {
    std::erase(Groups(), this);
}

const std::vector<LODGroup*>& LODGroup::All() {
    // This is the live list: enabling or disabling a group while looping over it invalidates the
    // iterators.
    return Groups();
}

void LODGroup::SetLODs(std::vector<LOD> levels) {
    m_Levels = std::move(levels);
}

float LODGroup::ScreenRelativeHeight(const Camera& camera) const {
    Transform* t = transform();
    if (!t) {
        return 0.0f;
    }
    Vector3 scale = t->lossyScale();
    // Absolute values keep a mirrored (negative) scale from shrinking the group: scale (1, 3, -4)
    // gives 4.
    float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    float worldSize = size * largest;
    if (camera.orthographic()) {
        float span = 2.0f * camera.orthographicSize();
        return span > 0.0f ? worldSize / span : 0.0f;
    }
    Vector3 centre = t->TransformPoint(localReferencePoint);
    Vector3 eye = camera.transform() ? camera.transform()->position() : Vector3::zero;
    float distance = (centre - eye).magnitude();
    float halfAngle = std::tan(camera.fieldOfView() * Mathf::Deg2Rad * 0.5f);
    // The height of the view at the group's distance: 10 units away with a 90 degree field of view
    // it is 20, so a group 5 units tall yields 0.25.
    float span = 2.0f * distance * halfAngle;
    // At the eye the group fills the screen.
    return span > 0.0f ? worldSize / span : 1.0f;
}

// The first match wins and nothing sorts the levels, so thresholds must run from high to low. With
// 0.6, 0.3 and 0.1, a height of 0.4 gives level 1 and 0.05 gives -1, as does an empty list.
int LODGroup::LevelFor(const Camera& camera) const {
    float height = ScreenRelativeHeight(camera);
    for (size_t i = 0; i < m_Levels.size(); ++i) {
        if (height >= m_Levels[i].screenRelativeTransitionHeight) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace Vantor
