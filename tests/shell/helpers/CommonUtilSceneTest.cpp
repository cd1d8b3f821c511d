#include <gmock/gmock.h>

#include "HelpersFixture.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Shader.h"
#include "engine/os/RecordingNativeBridge.h"
#include "engine/pool/PoolManager.h"
#include "engine/scene/Transform.h"
#include "shell/helpers/CommonUtil.h"
#include "shell/helpers/SceneTimer.h"

namespace Vantor::HelpersTests {
namespace {

class CommonUtilSceneTest : public HelpersTest {
protected:
    Ref<GameObject> Tree() {
        Ref<GameObject> root = GameObject::Create("root");
        Ref<GameObject> hidden = GameObject::Create("hidden");
        hidden->transform()->SetParent(root->transform());
        hidden->SetActive(false);
        return root;
    }
    static Ref<AnimationClip> Clip(const char* name, float seconds, WrapMode wrap) {
        Ref<AnimationClip> clip = MakeRef<AnimationClip>();
        clip->name = name;
        clip->wrapMode = wrap;
        clip->SetCurve("", "Transform", "localPosition.x",
                       AnimationCurve{Keyframe(0.0f, 0.0f), Keyframe(seconds, 1.0f)});
        return clip;
    }
};

TEST_F(CommonUtilSceneTest, LayersAndSharedMaterialsOfTheActiveHierarchy) {
    Ref<GameObject> root = Tree();
    CommonUtil::SetTargetLayer(root.Get(), 4);
    EXPECT_EQ(root->layer(), 4);
    EXPECT_EQ(root->transform()->GetChild(0)->gameObject()->layer(), 0); // Inactive.
    CommonUtil::SetTargetLayer(nullptr, 4);

    const int outline = Shader::PropertyToID("_OutlineLength");
    Ref<Material> outlined = MakeRef<Material>();
    outlined->SetFloat(outline, 1.0f);
    Ref<Material> plain = MakeRef<Material>();
    auto* renderer = root->AddComponent<MeshRenderer>();
    renderer->SetMaterials({outlined, plain});
    CommonUtil::SetTargetOutLine(root.Get(), true);
    EXPECT_EQ(outlined->GetFloat(outline), 0.005f);
    EXPECT_FALSE(plain->HasProperty(outline));
    CommonUtil::SetTargetOutLine(root.Get(), false);
    EXPECT_EQ(outlined->GetFloat(outline), 0.0f);
    CommonUtil::SetTargetNotReceiveShadow(root.Get(), true);
    EXPECT_TRUE(plain->IsKeywordEnabled("_RECEIVE_SHADOWS_OFF"));
    CommonUtil::SetTargetNotReceiveShadow(root.Get(), false);
    EXPECT_FALSE(outlined->IsKeywordEnabled("_RECEIVE_SHADOWS_OFF"));
}

TEST_F(CommonUtilSceneTest, ClipLengthIgnoresCaseAndTheLoopTestDoesNot) {
    Ref<AnimatorController> controller = MakeRef<AnimatorController>();
    AnimatorControllerLayer layer;
    layer.states.push_back({"Run", Clip("run", 1.01f, WrapMode::Loop)});
    layer.states.push_back({"Idle", Clip("idle", 0.5f, WrapMode::Once)});
    controller->layers.push_back(layer);
    Ref<GameObject> actor = GameObject::Create("actor");
    auto* animator = actor->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller.Get());

    EXPECT_EQ(CommonUtil::GetAnimatorClipLength(animator, "RUN"), 31);
    EXPECT_EQ(CommonUtil::GetAnimatorClipLength(animator, "idle", 60), 30);
    EXPECT_EQ(CommonUtil::GetAnimatorClipLength(animator, "walk"), 0);
    EXPECT_EQ(CommonUtil::GetAnimatorClipLength(nullptr, "run"), 0);
    EXPECT_TRUE(CommonUtil::GetAnimatorClipIsLoop(animator, "run"));
    EXPECT_FALSE(CommonUtil::GetAnimatorClipIsLoop(animator, "RUN"));
    EXPECT_FALSE(CommonUtil::GetAnimatorClipIsLoop(animator, "idle"));
    state.SetGlobal("animator", animator);
    EXPECT_EQ(Lua("return CommonUtil.GetAnimatorClipLength(animator, 'Run')"), "31");
}

TEST_F(CommonUtilSceneTest, CopiesAComponentsFields) {
    Ref<GameObject> from = GameObject::Create("from");
    Ref<GameObject> to = GameObject::Create("to");
    auto* control = from->AddComponent<SceneTimerControl>();
    control->PushTimer();
    Component* copy = CommonUtil::CopyComponent(control, to.Get());
    ASSERT_NE(dynamic_cast<SceneTimerControl*>(copy), nullptr);
    EXPECT_EQ(copy->gameObject(), to.Get());
    EXPECT_EQ(static_cast<SceneTimerControl*>(copy)->listTimer.size(), 1u);
    EXPECT_EQ(CommonUtil::CopyComponent<SceneTimerControl>(control, to.Get())->listTimer.size(),
              1u);
    EXPECT_THROW(CommonUtil::CopyComponent(nullptr, to.Get()), ArgumentNullError);
}

TEST_F(CommonUtilSceneTest, PoolsAndTheDevice) {
    SpawnPool* pool = CommonUtil::CreatePool("bullets");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(CommonUtil::GetPool("bullets"), pool);
    EXPECT_TRUE(CommonUtil::DestroyPool("bullets"));
    EXPECT_FALSE(CommonUtil::DestroyPool("bullets"));

    // The resolution is only ever lowered from the first size.
    CommonUtil::screenWidth = 0;
    CommonUtil::screenHeight = 0;
    CommonUtil::SetResoultionHeight(720); // Before InitResoultion: nothing.
    CommonUtil::InitResoultion();
    const int width = CommonUtil::screenWidth;
    const int height = CommonUtil::screenHeight;
    ASSERT_GT(height, 0);
    CommonUtil::screenWidth = 2400;
    CommonUtil::screenHeight = 1080;
    CommonUtil::InitResoultion(); // Both set: kept.
    EXPECT_EQ(CommonUtil::screenWidth, 2400);
    CommonUtil::SetResoultionHeight(720);
    EXPECT_EQ(Screen::width(), 1600);
    EXPECT_EQ(Screen::height(), 720);
    CommonUtil::SetResoultionHeight(2000);
    EXPECT_EQ(Screen::width(), 2400);
    EXPECT_EQ(Screen::height(), 1080);
    (void)width;

    Ref<RecordingNativeBridge> bridge = MakeRef<RecordingNativeBridge>();
    NativeBridge::Install(bridge);
    CommonUtil::Vibrate();
    EXPECT_EQ(bridge->CountOf("com.vantor.core.Device", "vibrate"), 1u);
    NativeBridge::Install(nullptr);
    EXPECT_FALSE(CommonUtil::IsDxPlatform());
    EXPECT_EQ(Lua("return CommonUtil.os_id"), "1");
}

} // namespace
} // namespace Vantor::HelpersTests
