/*
 * Checks scene-side render code against exact numbers: per-renderer harmonics copies, a frustum
 * shadow's shader values, and the rotation of a decal on a mesh triangle. The first two tests
 * build game objects, let a component act, and read the outcome back from materials or from global
 * shader state. The decal test calls a static function directly with a hand-made hit, so no ray is
 * cast. Triangle builds its mesh, with texture coordinates chosen by the caller.
 */
#include <cmath>

#include "ProfilesFixture.h"
#include "engine/core/Quaternion.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Renderer.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/script/LuaState.h"
#include "render/profiles/FrustumShadow.h"
#include "render/profiles/SRPSceneItemSH.h"

namespace Vantor {
namespace {

using testing::IsEmpty;

TEST_F(ProfilesTest, SceneItemsGetTheirOwnHarmonicsCopies) {
    auto shared = MakeRef<Material>();
    auto root = GameObject::Create("props");
    auto* setup = root->AddComponent<SRPSceneItemSHSetup>();
    std::vector<MeshRenderer*> renderers;
    for (const char* name : {"cup", "plate"}) {
        auto item = GameObject::Create(name);
        item->transform()->SetParent(root->transform());
        renderers.push_back(item->AddComponent<MeshRenderer>());
        // Both renderers start from one material, so a write that skipped the copy would show up
        // in `shared`, which the last checks rule out.
        renderers.back()->SetMaterial(shared.Get());
    }
    setup->profile = MakeRef<SRPSceneItemSHProfile>();

    setup->ApplyToMaterils(); // an empty profile leaves every material alone
    EXPECT_TRUE(Close(shared->GetVector(Shader::PropertyToID("ZQ_SHC")), {}));

    // With 27 values present the profile takes effect. One value stands out so that its place can
    // be traced: index 26 arrives in z of ZQ_SHC, while w is 1.
    setup->profile->coefficients.assign(27, 0.0f);
    setup->profile->coefficients[26] = 0.5f;
    setup->ApplyToMaterils();
    ASSERT_EQ(setup->mats.size(), 2u);
    EXPECT_NE(setup->mats[0], setup->mats[1]) << "per-renderer copies";
    EXPECT_TRUE(
        Close(renderers[1]->sharedMaterials().at(0)->GetVector(Shader::PropertyToID("ZQ_SHC")),
              {0.0f, 0.0f, 0.5f, 1.0f}));
    EXPECT_TRUE(Close(shared->GetVector(Shader::PropertyToID("ZQ_SHC")), {}));
    EXPECT_TRUE(Close(Global("ZQ_SHC"), {})) << "no global is written";
}

TEST_F(ProfilesTest, AFrustumShadowFeedsTheShadersWhileEnabled) {
    auto object = GameObject::Create("shadow");
    object->transform()->SetPosition({0.0f, 5.0f, 0.0f});
    object->transform()->SetRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
    auto* shadow = object->AddComponent<FrustumShadow>();
    EXPECT_TRUE(Shader::IsKeywordEnabled("_USE_FRUSTUM_SHADOW"));
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Shader::PropertyToID("_FrustumShadowType")), 0.0f);
    // The rows the shadow shaders expect: GL's perspective with the planes at -near and -far.
    // At the shadow's own origin that leaves only 2 far near / (far - near) in z; a point one
    // unit along its local -Z has w 1.
    Matrix4x4 written = Shader::GetGlobalMatrix(Shader::PropertyToID("_FrustumShadowMatrix"));
    auto clip = [&](Vector3 local) {
        Vector3 world = object->transform()->TransformPoint(local);
        return written * Vector4{world.x, world.y, world.z, 1.0f};
    };
    // The depth range the component uses without being told. Here 2fn / (f - n) is 4 / 19.9, about
    // 0.201, and (f + n) / (f - n) is about 1.010, so the second point's z is about 1.211.
    float n = 0.1f, f = 20.0f;
    EXPECT_TRUE(Close(clip({0.0f, 0.0f, 0.0f}), {0.0f, 0.0f, 2.0f * f * n / (f - n), 0.0f}, 1e-4f));
    EXPECT_TRUE(Close(clip({0.0f, 0.0f, -1.0f}),
                      {0.0f, 0.0f, (f + n) / (f - n) + 2.0f * f * n / (f - n), 1.0f}, 1e-4f));
    // Half of a 30 degree opening: 1 / tan(15 degrees) is about 3.732, the factor on x before the
    // divide by w.
    float c = 1.0f / std::tan(15.0f * 3.1415927f / 180.0f);
    EXPECT_NEAR(clip({1.0f, 0.0f, 0.0f}).x, c, 1e-4f);
    // Looking down: the third row of the pose holds the forward's z components.
    Vector4 dirLum = Global("_FrustumShadowDirLum");
    EXPECT_FLOAT_EQ(dirLum.w, 0.05f);

    LuaState lua;
    lua.Create();
    lua.Globals().Set("shadow", shadow);
    lua.Run("shadow.bSpot = true", "spot");
    // A frame runs between the script's write and the check, which gives the component its turn to
    // publish type 1 in place of 0.
    Frame();
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Shader::PropertyToID("_FrustumShadowType")), 1.0f);
    lua.Close();
    // The keyword is global, so disabling has to take it back; otherwise it would stay on after
    // the shadow has gone.
    shadow->SetEnabled(false);
    EXPECT_FALSE(Shader::IsKeywordEnabled("_USE_FRUSTUM_SHADOW"));
}

// A right triangle of side 2 in the z = 0 plane, mapped onto the unit square's lower half.
Ref<Mesh> Triangle(Vector2 uv1, Vector2 uv2) {
    auto mesh = MakeRef<Mesh>();
    mesh->name = "decal target";
    Vector3 vertices[] = {{0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {0.0f, 2.0f, 0.0f}};
    Vector2 uvs[] = {{0.0f, 0.0f}, uv1, uv2};
    int triangles[] = {0, 1, 2};
    mesh->SetVertices(vertices);
    mesh->SetUV(0, uvs);
    mesh->SetTriangles(triangles);
    return mesh;
}

TEST_F(ProfilesTest, DecalsTurnWithTheProxyInTheTrianglesPlane) {
    struct Case {
        const char* what;
        Vector3 proxyEuler;
        Vector2 uv1, uv2;
        float rot;
    };
    // Angles are in degrees and signed like the proxy's turn about z. In the degenerate row both
    // uv edges are (1, 1), so their determinant is 1 * 1 - 1 * 1 = 0 and no texture direction can
    // be solved; the expected answer is 0, not NaN.
    const Case cases[] = {
        {"upright", {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, 0.0f},
        {"turned in the plane", {0.0f, 0.0f, 30.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, 30.0f},
        {"turned the other way", {0.0f, 0.0f, -30.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, -30.0f},
        // Tilted out of the plane: only the in-plane part of up counts, even though the
        // texture axes here are twice the length of a unit.
        {"tilted out of the plane", {-45.0f, 0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, 0.0f},
        {"degenerate texture", {0.0f, 0.0f, 30.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, 0.0f},
    };
    auto proxy = GameObject::Create("decal");
    proxy->transform()->SetLocalScale({2.0f, 4.0f, 1.0f});
    for (const Case& row : cases) {
        Ref<Mesh> mesh = Triangle(row.uv1, row.uv2);
        proxy->transform()->SetRotation(Quaternion::Euler(row.proxyEuler));
        RaycastHit hit;
        hit.triangleIndex = 0;
        hit.textureCoord = {0.5f, 0.5f};
        SRPUtilt::DecalInfo info =
            SRPUtilt::CalcRot(hit, mesh.Get(), Matrix4x4::identity, proxy->transform());
        EXPECT_NEAR(info.rot, row.rot, 1e-3f) << row.what;
        EXPECT_FALSE(std::isnan(info.rotInfo.x) || std::isnan(info.rotInfo.y)) << row.what;
        // The sine of the angle travels in x: 30 degrees gives 0.5 and -30 gives -0.5.
        EXPECT_NEAR(info.rotInfo.x, std::sin(row.rot * 3.1415927f / 180.0f), 1e-5f) << row.what;
        EXPECT_EQ(info.uvPos, (Vector2{0.0f, 0.0f})) << row.what;
        // The reciprocals of the proxy's scale: 1 / 2 and 1 / 4. The z scale plays no part.
        EXPECT_EQ(info.uvScale, (Vector2{0.5f, 0.25f})) << row.what;
    }

    RaycastHit none; // a hit that carries no triangle
    Ref<Mesh> mesh = Triangle({1.0f, 0.0f}, {0.0f, 1.0f});
    try {
        SRPUtilt::CalcRot(none, mesh.Get(), Matrix4x4::identity, proxy->transform());
        ADD_FAILURE() << "a hit without a triangle is refused";
    } catch (const ArgumentError& error) {
        // The message has to carry the mesh's name, which Triangle sets.
        EXPECT_THAT(error.what(), testing::HasSubstr("decal target"));
    }
}

} // namespace
} // namespace Vantor
