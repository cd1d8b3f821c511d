// Material binds and curve players on an interface graphic's material.

#include <gmock/gmock.h>

#include "dialogue/presentation/GraphicMaterialBinds.h"
#include "dialogue/presentation/PresentationTypes.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Shader.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace Vantor {
namespace {

// Checks components that write shader properties into the material of an Image. The fixture keeps
// its object inactive while components are added and given their keys, because a bind turns its
// key into a property id on waking. Binds write their current value when Bind is called, and the
// player writes its curves at the time given to Simulate.
class GraphicMaterialBindsTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterPresentationTypes();
        Registry::Instance().Finish();
        m_Object = GameObject::Create("icon");
        m_Object->SetActive(false);
        m_Object->AddComponent<RectTransform>();
        m_Material = MakeRef<Material>();
        m_Object->AddComponent<Image>()->SetMaterial(m_Material.Get());
    }
    void TearDown() override {
        m_Object.Reset();
        Engine::Shutdown();
    }

    Ref<GameObject> m_Object;
    Ref<Material> m_Material;
};

TEST_F(GraphicMaterialBindsTest, BindsWriteTheirValuesAndAPlayerMeasuresItsCurves) {
    auto* glow = m_Object->AddComponent<GraphicMaterialFloatBind>();
    glow->key = "_Glow";
    auto* tiling = m_Object->AddComponent<GraphicMaterialTextureScaleOffsetBind>();
    tiling->key = "_MainTex";
    auto* player = m_Object->AddComponent<GraphicMaterialAnimationPlayer>();
    GraphicMaterialAnimationPlayer::Animation late{"_Fade", 0.5f,
                                                   AnimationCurve::Linear(0, 0, 1, 1)};
    GraphicMaterialAnimationPlayer::Animation early{"_Pulse", 0.0f,
                                                    AnimationCurve::Linear(0, 0, 1.2f, 1)};
    GraphicMaterialAnimationPlayer::Animation empty{"_None", 3.0f, AnimationCurve()};
    // Each animation ends at its delay plus the last key of its curve: 0.5 + 1 = 1.5 for the
    // first, 0 + 1.2 = 1.2 for the second. The one without keys does not count, or its delay of 3
    // would be the length.
    player->animations = {late, early, empty};
    m_Object->SetActive(true);

    glow->value = 0.75f;
    glow->Bind();
    tiling->Bind();
    EXPECT_FLOAT_EQ(m_Material->GetFloat(Shader::PropertyToID("_Glow")), 0.75f);
    EXPECT_EQ(m_Material->GetTextureScale(Shader::PropertyToID("_MainTex")), Vector2(1, 1));
    EXPECT_FLOAT_EQ(player->length(), 1.5f);
    player->Simulate(1.0f);
    // At 1.0 the curve delayed by 0.5 has run for 0.5, where the line from 0 to 1 is at 0.5.
    EXPECT_FLOAT_EQ(m_Material->GetFloat(Shader::PropertyToID("_Fade")), 0.5f);

    // Disabling stops it; enabling again does not resume.
    player->Play();
    player->SetEnabled(false);
    player->SetEnabled(true);
    EXPECT_FALSE(player->playing());
}

TEST_F(GraphicMaterialBindsTest, ABindWithoutAMaterialWritesNothing) {
    Ref<GameObject> bare = GameObject::Create("bare");
    bare->SetActive(false);
    auto* bind = bare->AddComponent<GraphicMaterialColorBind>();
    bind->key = "_Tint"; // Its id is taken when it wakes.
    bare->SetActive(true);
    bind->Bind(); // No graphic: nothing, and no error.
    bind->SetTarget(nullptr);
    // The target may be another object than the bind's own, even an inactive one: m_Object is not
    // activated in this test, and its material is still found and written.
    bind->SetTarget(m_Object.Get());
    bind->value = Color(1, 0, 0, 1);
    bind->Bind();
    EXPECT_EQ(m_Material->GetColor(Shader::PropertyToID("_Tint")), Color(1, 0, 0, 1));
}

} // namespace
} // namespace Vantor
