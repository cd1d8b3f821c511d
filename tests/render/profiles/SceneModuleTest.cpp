/*
 * Drives a SceneModule the way a scene would, directly and from Lua, and checks what it does to
 * the objects it refers to. The fixture builds a small hierarchy under one root and wires it into
 * the module's fields; each test then calls the module and reads the children, the camera's
 * pipeline data, the light or a mirror. Several checks are about calls that must change nothing: a
 * repeated glass state, an unknown name, a missing camera.
 */
#include "render/profiles/SceneModule.h"
#include "ProfilesFixture.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Light.h"
#include "engine/pipeline/CameraPipelineData.h"
#include "engine/pipeline/Volume.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/script/LuaState.h"
#include "engine/script/LuaValue.h"
#include "render/reflection/MirrorSystem.h"

namespace Vantor {
namespace {

/// A scene root with its module, a day and a night variant, two glass objects, a main camera
/// with pipeline data and a main light.
class SceneModuleTest : public ProfilesTest {
protected:
    void SetUp() override {
        ProfilesTest::SetUp();
        m_Root = GameObject::Create("Scene");
        m_Module = m_Root->AddComponent<SceneModule>();
        // The tests reach the children by their place in this list: 0 day, 1 night, 2 and 3 glass,
        // 4 camera, 5 light. Reordering the names would silently hand them other objects.
        for (const char* name : {"Day", "Night", "Glass A", "Glass B", "Camera", "Light"}) {
            auto child = GameObject::Create(name);
            child->transform()->SetParent(m_Root->transform());
            m_Children.push_back(child);
        }
        m_Module->day = m_Children[0]->transform();
        m_Module->night = m_Children[1]->transform();
        m_Module->_glassGameObject = {m_Children[2].Get(), m_Children[3].Get()};
        m_Module->mainCamera = m_Children[4]->AddComponent<Camera>();
        m_Module->_cameraData = m_Children[4]->AddComponent<CameraPipelineData>();
        m_Module->mianLight = m_Children[5]->AddComponent<Light>();
    }

    Ref<GameObject> m_Root;
    SceneModule* m_Module = nullptr;
    std::vector<Ref<GameObject>> m_Children;
};

TEST_F(SceneModuleTest, GlassChangesOnlyWhenItsStateDoes) {
    GameObject& glass = *m_Children[2];
    // The module starts out taking the glass as shown, so this call matches its state and returns
    // without touching the objects.
    m_Module->GlassShowOrHidden(true);
    EXPECT_TRUE(glass.activeSelf()) << "glass counts as shown";
    // Switching the object directly makes it disagree with the module. The next call shows that
    // the module compares with the state it remembers, not with activeSelf.
    glass.SetActive(false);
    m_Module->GlassShowOrHidden(true);
    EXPECT_FALSE(glass.activeSelf()) << "no change, nothing done";
    glass.SetActive(true);
    m_Module->GlassShowOrHidden(false);
    EXPECT_FALSE(glass.activeSelf());
    EXPECT_FALSE(m_Children[3]->activeSelf());
    glass.SetActive(true);
    m_Module->GlassShowOrHidden(false);
    EXPECT_TRUE(glass.activeSelf()) << "a second hide does nothing";
}

TEST_F(SceneModuleTest, ShadowsFollowATargetOrADistance) {
    CameraPipelineData& data = *m_Module->_cameraData.TryGet();
    // A null target does not mean following nothing: the casters fall back to the camera distance.
    m_Module->SetCameraShadowByTarget(nullptr);
    EXPECT_EQ(data.renderShadowCasterType, RenderShadowCasterType::RSCT_CameraDistance);
    m_Module->SetCameraShadowByTarget(m_Children[0].Get());
    EXPECT_EQ(data.renderShadowCasterType, RenderShadowCasterType::RSCT_FollowTarget);
    EXPECT_EQ(data.renderShadowTarget.TryGet(), m_Children[0].Get());

    m_Module->SetCameraShadowByDistance(30.0f);
    EXPECT_EQ(data.renderShadowCasterType, RenderShadowCasterType::RSCT_CameraDistance);
    EXPECT_TRUE(data.enableRuntimeMaxShadowDistance);
    EXPECT_FLOAT_EQ(data.runtimeMaxShadowDistance, 30.0f);
    m_Module->SetCameraShadowByTarget(m_Children[0].Get());
    // Zero leaves target following and switches the distance override off, but it is not written
    // as a distance, so the earlier 30 survives.
    m_Module->SetCameraShadowByDistance(0.0f);
    EXPECT_EQ(data.renderShadowCasterType, RenderShadowCasterType::RSCT_CameraDistance);
    EXPECT_FALSE(data.enableRuntimeMaxShadowDistance);
    EXPECT_FLOAT_EQ(data.runtimeMaxShadowDistance, 30.0f) << "the distance keeps its value";

    m_Module->SetShadowNum(2);
    EXPECT_EQ(m_Module->mianLight.TryGet()->shadows, LightShadows::Soft);
}

TEST_F(SceneModuleTest, LookUpsFindDescendantsAndExactTypes) {
    auto deep = GameObject::Create("Door");
    deep->transform()->SetParent(m_Children[0]->transform());
    // The path starts below the module's root, so a grandchild is named through its parent.
    EXPECT_EQ(m_Module->GetTransformByName("Day/Door"), deep->transform());
    EXPECT_EQ(m_Module->GetTransformByName("Nowhere"), nullptr);
    EXPECT_EQ(m_Module->GetComponeByName("Camera", &TypeOf<Camera>()),
              m_Module->mainCamera.TryGet());
    EXPECT_EQ(m_Module->GetComponeByName("Camera", &TypeOf<Behaviour>()), nullptr)
        << "a base class is not the exact type";
    EXPECT_EQ(m_Module->GetComponeByName("Nowhere", &TypeOf<Camera>()), nullptr);

    EXPECT_EQ(m_Module->GetEffectSettingss(&TypeOf<VolumeComponent>()), nullptr);
    auto* volume = m_Children[0]->AddComponent<Volume>();
    m_Module->_volume = volume;
    EXPECT_EQ(m_Module->GetEffectSettingss(&TypeOf<VolumeComponent>()), nullptr) << "no profile";
    volume->sharedProfile = MakeRef<VolumeProfile>();
    auto effect = MakeRef<VolumeComponent>();
    // The null entry comes first, so the search has to step over a gap in the list before it finds
    // the effect.
    volume->sharedProfile->components = {nullptr, effect};
    EXPECT_EQ(m_Module->GetEffectSettingss(&TypeOf<VolumeComponent>()), effect.Get());
}

TEST_F(SceneModuleTest, ScriptsSwitchDayNightMirrorsAndCameras) {
    auto surface = GameObject::Create("Mirror");
    // Kept inactive until MainCamera is set, because activating the object is what builds the
    // mirror's own camera.
    surface->SetActive(false);
    auto* mirror = surface->AddComponent<MirrorSystem>();
    mirror->MainCamera = m_Module->mainCamera.TryGet();
    surface->SetActive(true);
    // The null entry stays in the list for all the script calls below, so the module's loops over
    // the mirrors have to skip it.
    m_Module->mirrors = {mirror, nullptr};
    ASSERT_TRUE(mirror->m_MirrorCameraGO.TryGet());
    auto other = GameObject::Create("Other camera");
    auto* otherCamera = other->AddComponent<Camera>();

    LuaState lua;
    lua.Create();
    lua.Globals().Set("module", m_Module);
    lua.Globals().Set("other", otherCamera);
    lua.Run("module:SetDayState(false)\nmodule:SetNightState(true)\n"
            "module:SetMirrorsState(false)",
            "scene");
    EXPECT_FALSE(m_Children[0]->activeSelf());
    EXPECT_TRUE(m_Children[1]->activeSelf());
    // Switching the mirrors off releases the mirror's camera object; the next script switches them
    // on again and expects a new one.
    EXPECT_FALSE(mirror->m_MirrorCameraGO.TryGet());

    lua.Run("module:SetMirrorsState(true)\nmodule:ChangeMirrorsCamera(other)", "scene");
    EXPECT_EQ(mirror->MainCamera.TryGet(), otherCamera);
    EXPECT_TRUE(mirror->m_MirrorCameraGO.TryGet());
    lua.Run("module:ChangeMirrorsCamera(nil)", "scene");
    EXPECT_EQ(mirror->MainCamera.TryGet(), otherCamera) << "a missing camera changes nothing";
    // The state is closed while the module and the camera it was given still exist.
    lua.Close();
}

} // namespace
} // namespace Vantor
