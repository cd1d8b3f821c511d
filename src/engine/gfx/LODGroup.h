#pragma once

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"

namespace Vantor {

class Camera;
class Renderer;

/// One level of a level-of-detail group: the renderers drawn while the group's height on screen
/// is at least `screenRelativeTransitionHeight` (a fraction of the screen's height) and below
/// the previous level's threshold.
struct LOD {
    static void Describe(TypeBuilder<LOD>& type);

    LOD() = default;
    LOD(float height, std::vector<Handle<Renderer>> list)
        : screenRelativeTransitionHeight(height)
        , renderers(std::move(list)) {}

    float screenRelativeTransitionHeight = 0.0f;
    std::vector<Handle<Renderer>> renderers;
    bool operator==(const LOD&) const = default;
};

/// Draws one level of its renderers per camera, picked by how tall the group stands on that
/// camera's screen; below the last level's threshold none is drawn. Levels are read and written
/// whole.
class LODGroup final : public Behaviour {
public:
    static void Describe(TypeBuilder<LODGroup>& type);
    ~LODGroup() override;

    /// The group's centre in its own space.
    Vector3 localReferencePoint;
    /// The group's size in its own space, along its largest axis.
    float size = 1.0f;

    std::vector<LOD> GetLODs() const { return m_Levels; }
    /// The levels without a copy, for the cull.
    const std::vector<LOD>& Levels() const noexcept { return m_Levels; }
    void SetLODs(std::vector<LOD> levels);
    int lodCount() const noexcept { return static_cast<int>(m_Levels.size()); }
    /// The group's height over the camera's screen height, as the levels compare it.
    float ScreenRelativeHeight(const Camera& camera) const;
    /// The level that `camera` draws, or -1 when none is.
    int LevelFor(const Camera& camera) const;

    /// Enabled groups in active objects.
    static const std::vector<LODGroup*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<LOD> m_Levels;
};

} // namespace Vantor
