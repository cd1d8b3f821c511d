#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/gfx/Cubemap.h"
#include "engine/gfx/Renderer.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

/// Gives the shared materials of its renderers the box and cube map of the reflection probe on
/// its own object, with the box-reflection switch, when it is enabled.
class PlanerCubeReflection final : public Behaviour {
public:
    static void Describe(TypeBuilder<PlanerCubeReflection>& type);

    std::vector<Handle<Renderer>> rendererList;

    void ApplyNow();

protected:
    void OnEnable() override { ApplyNow(); }
};

/// Gives each of its renderers' own material copies an authored capture position, distance
/// coefficient and box, with the static cube shadow switch, when it is enabled.
class ReflectionCubeStaticShadow final : public Behaviour {
public:
    static void Describe(TypeBuilder<ReflectionCubeStaticShadow>& type);

    std::vector<Handle<Renderer>> cubeStaticShadowRenderers;
    float distanceCoefficient = 0.0f;
    /// Authoring only: not written to the materials.
    Ref<Cubemap> cubemap;
    /// World space.
    Vector3 enviCubeMapPos;
    Vector3 bBoxMax;
    Vector3 bBoxMin;

    void Apply();

protected:
    void OnEnable() override { Apply(); }
};

} // namespace Vantor
