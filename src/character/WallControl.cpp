/*
 * Switches a wall object on or off as the camera moves round it. `InitWall` supplies the lists of
 * hidden directions and the limits that `UpdateWall` then tests on each call against the sides in
 * `wallInfos`.
 */
#include "character/WallControl.h"

#include <algorithm>

#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

void WallInfo::Describe(TypeBuilder<WallInfo>& type) {
    type.Constructor<>()
        .Field("layer", &WallInfo::layer, Stored | Script)
        .Field("dir", &WallInfo::dir, Stored | Script);
}

void wallControl::Describe(TypeBuilder<wallControl>& type) {
    using W = wallControl;
    type.Base<Component>()
        .Field("configInfo", &W::configInfo, Stored | Script)
        .Field("m_rotateY", &W::m_rotateY, Stored | Script)
        .Field("m_distance", &W::m_distance, Stored | Script)
        .Field("wallInfos", &W::wallInfos, Stored | Script)
        .Method("InitWall", &W::InitWall, Script)
        .Method("UpdateWall", &W::UpdateWall, Script);
}

void wallControl::InitWall(const std::vector<std::vector<int>>& directions, float rotateY,
                           float distance) {
    // Keys start at 1: {{2, 3}, {4}} lists 2 and 3 under camera direction 1, and 4 under direction
    // 2.
    for (size_t i = 0; i < directions.size(); ++i) {
        configInfo.TryAdd(static_cast<int>(i) + 1, directions[i]);
    }
    m_rotateY = rotateY;
    m_distance = distance;
}

void wallControl::UpdateWall(int camLayer, int camDir, float rotatey, float distance) {
    GameObject* wall = gameObject();
    // Values equal to the limits still allow hiding; camera layer 0 shows the wall whatever the
    // other values are.
    if (camLayer == 0 || m_rotateY < rotatey || distance > m_distance) {
        wall->SetActive(true);
        return;
    }
    // By index: showing or hiding the object runs its hooks, which may change the entries.
    for (size_t i = 0; i < wallInfos.size(); ++i) {
        if (wallInfos[i].layer != camLayer) {
            continue;
        }
        const std::vector<int>* hidden = configInfo.Find(camDir);
        if (hidden == nullptr) {
            continue;
        }
        // One hidden side on the camera's layer is enough, so the loop stops here; otherwise a
        // later side could show the wall again.
        if (std::find(hidden->begin(), hidden->end(), wallInfos[i].dir) != hidden->end()) {
            wall->SetActive(false);
            return;
        }
        wall->SetActive(true);
    }
}

} // namespace Vantor
