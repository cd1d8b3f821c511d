/*
 * Checks how two reflection components hand box and cube map data to the materials of the
 * renderers they list. Both tests make two cubes with one shared material and fill the component
 * while its object is inactive, since activating it triggers the work. The components differ in
 * ownership: PlanerCubeReflection writes into the shared material itself, while
 * ReflectionCubeStaticShadow gives each renderer its own copy and leaves the original alone.
 */
#include <gmock/gmock.h>

#include "engine/gfx/Cubemap.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Primitives.h"
#include "engine/gfx/ReflectionProbe.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Shader.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneTypes.h"
#include "engine/scene/Transform.h"
#include "render/reflection/CubeReflection.h"
#include "render/reflection/RenderReflectionTypes.h"

namespace Vantor {
namespace {

class CubeReflection : public testing::Test {
protected:
    void SetUp() override {
        RegisterCoreTypes();
        RegisterSceneTypes();
        RegisterGfxTypes();
        RegisterRenderReflectionTypes();
    }
    void TearDown() override { Engine::Shutdown(); }

    /// Two cubes that share one material.
    void TwoCubes() {
        // Both renderers point at m_Shared, so comparing their materials with it later tells
        // whether a component copied or wrote in place.
        for (int i = 0; i < 2; ++i) {
            m_Cubes.push_back(Primitives::CreatePrimitive(PrimitiveType::Cube));
            m_Renderers.push_back(m_Cubes.back()->GetComponent<MeshRenderer>());
            m_Renderers.back()->SetSharedMaterial(m_Shared.Get());
        }
    }
    Vector4 Vector(const Material& material, const char* name) const {
        return material.GetVector(Shader::PropertyToID(name));
    }

    Ref<Material> m_Shared = MakeRef<Material>();
    std::vector<Ref<GameObject>> m_Cubes;
    std::vector<Renderer*> m_Renderers;
};

TEST_F(CubeReflection, TheProbesBoxReachesTheSharedMaterials) {
    TwoCubes();
    auto holder = GameObject::Create("probe");
    holder->SetActive(false);
    auto* probe = holder->AddComponent<ReflectionProbe>();
    // The holder sits at the origin, so the box is centre plus or minus half the size: (0, 1, 0)
    // with half extents (2, 1, 3) gives a maximum of (2, 2, 3) and a minimum of (-2, 0, -3).
    probe->center = {0.0f, 1.0f, 0.0f};
    probe->size = {4.0f, 2.0f, 6.0f};
    // In custom mode the probe's cube is the one assigned by hand, and this is the texture
    // expected in the material.
    probe->mode = ReflectionProbeMode::Custom;
    probe->customBakedTexture = MakeRef<Cubemap>();
    auto* reflection = holder->AddComponent<PlanerCubeReflection>();
    reflection->rendererList = {m_Renderers[0], m_Renderers[1]};
    holder->SetActive(true);

    EXPECT_TRUE(m_Shared->IsKeywordEnabled("USE_BOX_REFLECTION"));
    EXPECT_EQ(Vector(*m_Shared, "_EnviCubeMapPos"), (Vector4{0.0f, 1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Vector(*m_Shared, "_BBoxMax"), (Vector4{2.0f, 2.0f, 3.0f, 0.0f}));
    EXPECT_EQ(Vector(*m_Shared, "_BBoxMin"), (Vector4{-2.0f, 0.0f, -3.0f, 0.0f}));
    EXPECT_EQ(m_Shared->GetTexture(Shader::PropertyToID("_CubmapSampler")),
              probe->customBakedTexture.Get());
    EXPECT_EQ(m_Renderers[1]->sharedMaterials().at(0), m_Shared) << "no copies are made";
}

TEST_F(CubeReflection, TheStaticShadowGivesEachRendererItsOwnCopy) {
    TwoCubes();
    auto holder = GameObject::Create("shadow");
    holder->SetActive(false);
    auto* shadow = holder->AddComponent<ReflectionCubeStaticShadow>();
    shadow->cubeStaticShadowRenderers = {m_Renderers[0], m_Renderers[1]};
    shadow->enviCubeMapPos = {1.0f, 2.0f, 3.0f};
    // Has no shader property of its own here: it travels in w of _EnviCubeMapPos, next to the
    // position.
    shadow->distanceCoefficient = 0.5f;
    shadow->bBoxMax = {4.0f, 4.0f, 4.0f};
    holder->SetActive(true);

    Material* first = m_Renderers[0]->sharedMaterials().at(0).Get();
    Material* second = m_Renderers[1]->sharedMaterials().at(0).Get();
    EXPECT_NE(first, second);
    EXPECT_NE(first, m_Shared.Get());
    EXPECT_EQ(Vector(*first, "_EnviCubeMapPos"), (Vector4{1.0f, 2.0f, 3.0f, 0.5f}));
    EXPECT_EQ(Vector(*second, "_BBoxMax"), (Vector4{4.0f, 4.0f, 4.0f, 0.0f}));
    EXPECT_TRUE(second->IsKeywordEnabled("_USE_CUBE_STATIC_SHADOW"));
    // A keyword on the shared material would reach other users of it, so it may appear on the
    // copies alone.
    EXPECT_FALSE(m_Shared->IsKeywordEnabled("_USE_CUBE_STATIC_SHADOW"));
}

} // namespace
} // namespace Vantor
