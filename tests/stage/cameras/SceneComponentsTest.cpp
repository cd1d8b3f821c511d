/*
 * Checks the smaller scene parts of the stage: a camera that renders into a texture named and
 * sized by bound data, a handful of components and math helpers called from Lua, and the
 * configuration list carried by an interface template. Types have to be registered before JSON or
 * scripts can name them, which the fixture and the last test do up front. The Lua test gathers its
 * results into one text, compared at the end.
 */
#include <gmock/gmock.h>

#include "binding/data/BindableObjectManager.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectJson.h"
#include "engine/scene/Transform.h"
#include "engine/script/LuaState.h"
#include "stage/StageTypes.h"
#include "stage/cameras/RTCamera.h"
#include "stage/cameras/SceneUtility.h"
#include "stage/cameras/StageCameraTypes.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

class SceneComponents : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterStageCameraTypes();
    }
};

TEST_F(SceneComponents, ARenderTextureCameraFollowsItsDataAndItsName) {
    // The holder stays inactive while the camera, the data and the property names are put in
    // place. Activating it afterwards lets the behaviour enable with everything set; otherwise it
    // would start without its data.
    Ref<GameObject> holder = GameObject::Create("rt");
    holder->SetActive(false);
    holder->AddComponent<Camera>();
    BindableObject* data = BindableObject::New();
    BindableObjectManager::BindDataToGameObject(holder.Get(), data);
    auto* rt = holder->AddComponent<RTCameraBehaviour>();
    rt->useAspect = true;
    rt->widthProperty = "w";
    rt->textureNameProperty = "name";
    holder->SetActive(true);

    // 320 x 240 cut to 9:16, then a width from the data, then a stored 0 that falls back.
    EXPECT_EQ(rt->textureWidth(), 135);
    // The height is kept and the width follows from it: 240 * 9 / 16 = 135, since the data has no
    // `w` yet.
    EXPECT_EQ(rt->textureHeight(), 240);
    RenderTexture* first = rt->renderTexture();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(rt->targetCamera->targetTexture(), first);
    // The data holds no `name` yet either, so the texture is published under the default
    // `_ScreenRT1`.
    EXPECT_EQ(Shader::GetGlobalTexture(Shader::PropertyToID("_ScreenRT1")), first);
    data->SetInt("w", 512);
    rt->Create();
    EXPECT_EQ(rt->textureWidth(), 512);
    data->SetInt("w", 0);
    data->SetString("name", SharedText("_Other"));
    EXPECT_EQ(rt->textureWidth(), 135);
    EXPECT_EQ(rt->shaderTexturePropName(), "_Other");
    // No `Create` follows the new name here, yet the texture is now found under `_Other` and the
    // old name is unset, so shaders cannot go on reading it from there.
    EXPECT_EQ(Shader::GetGlobalTexture(Shader::PropertyToID("_ScreenRT1")), nullptr);
    EXPECT_EQ(Shader::GetGlobalTexture(Shader::PropertyToID("_Other")), rt->renderTexture());

    // Disabling undoes three things: the camera is switched off, it lets go of its target texture,
    // and the global name is unset.
    rt->SetEnabled(false);
    EXPECT_FALSE(rt->targetCamera->enabled());
    EXPECT_EQ(rt->targetCamera->targetTexture(), nullptr);
    EXPECT_EQ(Shader::GetGlobalTexture(Shader::PropertyToID("_Other")), nullptr);
    Object::DestroyImmediate(holder.Get());
    // The data was made with `New` and is deleted by hand, after the holder bound to it is gone.
    data->Delete();
}

TEST_F(SceneComponents, SmallComponentsFromScripts) {
    LuaState lua;
    lua.Create();
    // The changed states are assigned back as a whole list, so the test holds whether indexing
    // gives a copy or the stored state. Two entries stand for state 1, and the first one, which is
    // visible, decides: the inactive role becomes active.
    auto results = lua.Run(R"lua(
        local out = {}
        local role = GameObject("role")
        local visible = role:AddComponent(RoleVisibleController)
        visible.stateAnimations = {RoleVisibleController.State(), RoleVisibleController.State()}
        local shown, hidden = visible.stateAnimations[0], visible.stateAnimations[1]
        shown.state, hidden.state, hidden.visible = 1, 1, false
        visible.stateAnimations = {shown, hidden}
        role:SetActive(false)
        visible:Play(1)
        out[#out + 1] = tostring(role.activeSelf)

        local target = GameObject("target")
        target.transform.eulerAngles = Vector3(0, 30, 0)
        target.transform.localScale = Vector3(1, 3, 1)
        target.transform.position = Vector3(1, 2, 3)
        local follower = GameObject("follower"):AddComponent(TranformContraint)
        follower.OT = follower.transform
        follower.target = target.transform
        follower.useOffsetRot, follower.offsetRot = true, Vector3(0, 90, 0)
        follower.useOffsetScl, follower.offsetScl = true, Vector3(2, 1, 1)
        follower:Follow()
        local t = follower.transform
        out[#out + 1] = string.format("%.0f %.0f %.0f %.0f", t.eulerAngles.y, t.localScale.x,
            t.localScale.y, t.position.z)

        local slot = GameObject("slot"):AddComponent(FurnSlot)
        slot.PosX = 4
        out[#out + 1] = slot:GetPos("X") .. " " .. slot:GetPos("x") .. " " ..
            tostring(slot:GetStatic("Z"))
        out[#out + 1] = FloatExtension.Remap(5, 0, 10, 100, 200)
        out[#out + 1] = tostring(VectorExtension.Remap(Vector3(5, 0, 1), Vector3.zero,
            Vector3(10, 10, 2), Vector3(100, 0, 0), Vector3(200, 1, 4)))
        return table.concat(out, "; ")
    )lua",
                           "=test");
    // The yaw is 30 + 90 = 120 and the scale is multiplied per axis: 1 * 2 = 2 and 3 * 1 = 3.
    // `GetPos` tells upper from lower case, so `x` gives 0. 5 of 0 to 10 lands halfway between 100
    // and 200, and the vector form does the same per component: z is 1 of 0 to 2, hence 2 of 0 to
    // 4.
    EXPECT_EQ(results.at(0).ToString(),
              "true; 120 2 3 3; 4.0 0.0 false; 150.0; (150.00, 0.00, 2.00)");
    lua.Close();
}

TEST_F(SceneComponents, AnInterfaceTemplateCarriesItsStageConfigurations) {
    // `UIConfig` and `StageConfigData` are named by `$type` in the JSON below, so their types are
    // registered first.
    RegisterStageTypes();
    Ref<Object> loaded = ObjectJson::Load(R"({
        "$type": "GameObject", "name": "Shop",
        "components": [{"$type": "UIConfig", "stageCfgs": [
            {"$type": "StageConfigData", "desc": "counter", "group": "shop"},
            {"$type": "StageConfigData", "desc": "window"}]}]})",
                                          "shop.template.json");
    auto* shop = dynamic_cast<GameObject*>(loaded.Get());
    ASSERT_NE(shop, nullptr);
    auto* config = shop->GetComponent<UIConfig>();
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(config->stageCfgs.size(), 2u);
    EXPECT_EQ(config->stageCfgs[0]->desc, "counter");
    EXPECT_EQ(config->stageCfgs[0]->group, "shop");
    // A component made in code starts with an empty list, so the template's entries have not
    // leaked into new instances.
    EXPECT_TRUE(GameObject::Create("made")->AddComponent<UIConfig>()->stageCfgs.empty());
    Object::DestroyImmediate(shop);
}

} // namespace
} // namespace Vantor
