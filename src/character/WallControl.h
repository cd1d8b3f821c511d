#pragma once

#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace Vantor {

/// One side of a wall: the floor it belongs to and the direction it faces.
struct WallInfo {
    static void Describe(TypeBuilder<WallInfo>& type);

    int layer = 0;
    int dir = 0;

    bool operator==(const WallInfo&) const = default;
};

/// Hides or shows its wall object for the camera that its caller reports: a wall facing a
/// direction listed for the camera's direction is hidden on the camera's floor, while the
/// camera is turned and placed within the limits.
class wallControl final : public Component {
public:
    static void Describe(TypeBuilder<wallControl>& type);

    /// Camera direction (from 1) to the wall directions hidden from it.
    OrderedMap<int, std::vector<int>> configInfo;
    /// The largest camera rotation, and the largest distance, for which walls hide.
    float m_rotateY = 0.0f;
    float m_distance = 0.0f;
    std::vector<WallInfo> wallInfos;

    /// Lists entry i under camera direction i + 1 where that direction has none yet, and
    /// replaces the limits.
    void InitWall(const std::vector<std::vector<int>>& directions, float rotateY, float distance);
    /// Shows or hides the object; a camera direction without a list leaves it as it is.
    void UpdateWall(int camLayer, int camDir, float rotatey, float distance);
};

} // namespace Vantor
