/*
 * Writes the centre and bounds of a reflection box into materials, from two components.
 * PlanerCubeReflection takes them from the reflection probe on its own object and writes to shared
 * materials; ReflectionCubeStaticShadow takes stored values and writes to each renderer's own
 * materials. Both use the same position and box properties. The values are written just once per
 * call, so after a change to the probe or the fields the method must be called again.
 */
#include "render/reflection/CubeReflection.h"

#include "engine/gfx/Material.h"
#include "engine/gfx/ReflectionProbe.h"
#include "engine/gfx/Shader.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

namespace {

struct CubeIds {
    int useBox = Shader::PropertyToID("_UseBoxReflection");
    int position = Shader::PropertyToID("_EnviCubeMapPos");
    int boxMax = Shader::PropertyToID("_BBoxMax");
    int boxMin = Shader::PropertyToID("_BBoxMin");
    int sampler = Shader::PropertyToID("_CubmapSampler");
    int useShadow = Shader::PropertyToID("_UseCubeStaticShadow");
};

const CubeIds& Ids() {
    static const CubeIds ids;
    return ids;
}

// w carries an extra number where one is needed; for plain points it stays 0.
Vector4 Point(Vector3 v, float w = 0.0f) {
    return {v.x, v.y, v.z, w};
}

} // namespace

void PlanerCubeReflection::Describe(TypeBuilder<PlanerCubeReflection>& type) {
    type.Base<Behaviour>()
        .Field("rendererList", &PlanerCubeReflection::rendererList, Stored | Script)
        .Method("ApplyNow", &PlanerCubeReflection::ApplyNow, Script);
}

void PlanerCubeReflection::ApplyNow() {
    ReflectionProbe* probe = gameObject() ? gameObject()->GetComponent<ReflectionProbe>() : nullptr;
    if (rendererList.empty() || !probe) {
        return;
    }
    // The box offset is added as it stands, without the object's rotation or scale.
    Vector3 centre = probe->transform()->position() + probe->center;
    // The probe's size is the full extent, so half of it goes to each side. A centre of (0, 2, 0)
    // and size (10, 4, 6) give a half of (5, 2, 3) and a box from (-5, 0, -3) to (5, 4, 3).
    Vector3 half = probe->size * 0.5f;
    Vector3 max = centre + half;
    Vector3 min = centre - half;
    const CubeIds& ids = Ids();
    for (const Handle<Renderer>& handle : rendererList) {
        Renderer* renderer = handle.TryGet();
        if (!renderer) {
            continue;
        }
        // The shared assets: every renderer that uses them reflects the same box.
        for (const Ref<Material>& material : renderer->sharedMaterials()) {
            if (!material) {
                continue;
            }
            // A material shared by two listed renderers is written twice with equal values, which
            // changes nothing.
            material->EnableKeyword("USE_BOX_REFLECTION");
            material->SetFloat(ids.useBox, 1.0f);
            material->SetVector(ids.position, Point(centre));
            material->SetVector(ids.boxMax, Point(max));
            material->SetVector(ids.boxMin, Point(min));
            // This is the probe's texture at the time of the call; a probe given another one later
            // needs a new ApplyNow.
            material->SetTexture(ids.sampler, probe->texture());
        }
    }
}

void ReflectionCubeStaticShadow::Describe(TypeBuilder<ReflectionCubeStaticShadow>& type) {
    using T = ReflectionCubeStaticShadow;
    type.Base<Behaviour>()
        .Field("cubeStaticShadowRenderers", &T::cubeStaticShadowRenderers, Stored | Script)
        .Field("distanceCoefficient", &T::distanceCoefficient, Stored | Script)
        .Field("cubemap", &T::cubemap, Stored | Script)
        .Field("enviCubeMapPos", &T::enviCubeMapPos, Stored | Script)
        .Field("bBoxMax", &T::bBoxMax, Stored | Script)
        .Field("bBoxMin", &T::bBoxMin, Stored | Script)
        .Method("Apply", &T::Apply, Script);
}

void ReflectionCubeStaticShadow::Apply() {
    if (cubeStaticShadowRenderers.empty()) {
        return;
    }
    const CubeIds& ids = Ids();
    for (const Handle<Renderer>& handle : cubeStaticShadowRenderers) {
        Renderer* renderer = handle.TryGet();
        if (!renderer) {
            continue;
        }
        // Each renderer's own copies: the shadow box belongs to this placement alone.
        for (const Ref<Material>& material : renderer->materials()) {
            if (!material) {
                continue;
            }
            // The coefficient travels in w: position (1, 2, 3) with 0.5 is sent as (1, 2, 3, 0.5).
            // The box corners keep w at 0.
            material->SetVector(ids.position, Point(enviCubeMapPos, distanceCoefficient));
            material->SetVector(ids.boxMax, Point(bBoxMax));
            material->SetVector(ids.boxMin, Point(bBoxMin));
            material->EnableKeyword("_USE_CUBE_STATIC_SHADOW");
            material->SetFloat(ids.useShadow, 1.0f);
        }
    }
}

} // namespace Vantor
