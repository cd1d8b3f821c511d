#include "character/EmotionAdjustData.h"

#include <gmock/gmock.h>

#include "character/CharacterTypes.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ObjectJson.h"
#include "engine/script/LuaState.h"
#include "support/character/SkinnedCharacter.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

/// Slot 0 drives "Smile" twice over (scale 2 each, so 30 gives 60 and then 100) through "Grin",
/// which the face lacks; slot 1 drives "Brow" as it is. "Smile" has two rules: a step rule
/// that halves it while "Brow" is at least 10, and a smooth rule on "Brow" reaching 40.
constexpr const char* kFace = R"({"$type": "EmotionAdjustData",
    "values": [
        {"keyId": 1, "name": "Grin", "index": 0, "scale": 2, "offset": 0},
        {"keyId": 2, "name": "Smile", "index": 0, "scale": 2, "offset": 0},
        {"keyId": 3, "name": "Brow", "index": 1, "scale": 1, "offset": 0}],
    "emotionRules": [
        {"dstBoneId": "Smile", "isPercent": true, "dstValue": 50,
         "conditions": [{"srcBoneId": "Brow", "method": "GreatEqual", "srcValue": 10}]},
        {"dstBoneId": "Other", "dstValue": 7,
         "conditions": [{"srcBoneId": "Brow", "method": 9, "srcValue": 10}]}]})";

class EmotionAdjustTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterCharacterTypes();
        face = SkinnedCharacter::Create("Face");
        data = ObjectJson::Load<EmotionAdjustData>(kFace, "face.asset.json");
        lua.Create();
        lua.SetGlobal("data", data);
        lua.SetGlobal("face", face.root);
    }
    void TearDown() override {
        lua.Close();
        data = nullptr;
        face = {};
        Engine::Shutdown();
    }
    std::string Run(const std::string& source) {
        auto results = lua.Run(source, "=test");
        return results.empty() ? "" : results[0].ToString();
    }
    float Smile() const { return face.body->GetBlendShapeWeight(0); }

    SkinnedCharacter face;
    Ref<EmotionAdjustData> data;
    LuaState lua;
};

TEST_F(EmotionAdjustTest, ChainsAndRulesPoseTheFace) {
    EXPECT_EQ(data->Count, 3);
    ASSERT_EQ(data->EmotionVars.size(), 2u);
    float before = face.TopCorner().x;
    // Slot 0 at 30: "Grin" 60, "Smile" 100; "Brow" 80 passes the step rule: 100 x 50 %.
    Run("data:Adjust(face, {30, 80})");
    EXPECT_FLOAT_EQ(Smile(), 50.0f);
    EXPECT_NEAR(face.TopCorner().x, before - 0.5f, 1e-4f);
    // Without "Brow" the rule's source is missing and "Smile" stays as the chain made it.
    Run("data:Adjust(face, {30})");
    EXPECT_FLOAT_EQ(Smile(), 100.0f);
    EXPECT_NEAR(face.TopCorner().x, before - 1.0f, 1e-4f);
    // "Brow" below the threshold: the rule fails and the value is only held to 0 .. 100.
    Run("data:Adjust(face, {10, 5})");
    EXPECT_FLOAT_EQ(Smile(), 40.0f);
    // The chain reports every step under its own name.
    EXPECT_EQ(Run(R"lua(
        local heard = {}
        data:AdjustData(0, 30, function(name, value) heard[#heard + 1] = name .. "=" .. value end)
        data:AdjustData(7, 30, function() heard[#heard + 1] = "none" end)
        return table.concat(heard, " ")
    )lua"),
              "Grin=60.0 Smile=100.0");
}

TEST_F(EmotionAdjustTest, SingleRulesFollowTheirMethods) {
    Run("data:Adjust(face, {10, 20})"); // Puts Grin 20, Smile 40, Brow 20 in this call's values.
    auto rule = [](bool smooth, EmotionAdjustRuleMethod method, float threshold, float dst,
                   bool percent, std::string source = "Brow") {
        EmotionAdjustRules r;
        r.isSmooth = smooth;
        r.isPercent = percent;
        r.dstValue = dst;
        r.dstBoneId = "Smile";
        r.conditions.push_back({source, false, method, threshold});
        return r;
    };
    using M = EmotionAdjustRuleMethod;
    struct Case {
        EmotionAdjustRules rule;
        float p;
        float expected;
    };
    const Case cases[] = {
        {rule(false, M::Great, 10, 50, true), 80, 40},            // all pass, percent
        {rule(false, M::Less, 10, 50, false), 80, 80},            // fails: p held
        {rule(false, M::Less, 10, 50, false), 150, 100},          // fails: p clamped
        {rule(false, M::Great, 10, 50, false, "Nose"), 150, 150}, // no source: p as it is
        {rule(false, M::Equal, 20.005f, 30, false), 80, 30},      // within 0.01
        {rule(false, static_cast<M>(9), 99, 30, false), 80, 30},  // unknown codes pass
        {rule(true, M::GreatEqual, 40, 100, false), 60, 80},      // smooth: the midpoint
        {rule(true, M::Great, 0, 100, false), 60, 60},            // zero threshold: p
        {rule(true, M::Great, 40, 100, true), 60, 80},            // smooth Great ignores percent
        {rule(true, M::LessEqual, 60, 0, false), 80, 0},          // (100 - 20) / (100 - 60) > 1
        {rule(true, M::Less, 100, 30, false), 80, 30},            // 100 - t = 0: dst
        {rule(true, M::Less, 0, 0, true), 80, 12.8f},             // lerp to 16, times 80 %
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p << " -> " << c.expected);
        EXPECT_FLOAT_EQ(data->CheckRule(c.rule, c.p), c.expected);
    }
    EmotionAdjustRules disabled = cases[0].rule;
    disabled.disable = true;
    EXPECT_FLOAT_EQ(data->CheckRule(disabled, 80), 80);
    disabled.disable = false;
    disabled.conditions[0].disable = true; // A disabled condition passes.
    EXPECT_FLOAT_EQ(data->CheckRule(disabled, 80), 40);
}

TEST_F(EmotionAdjustTest, FacesAndRenderersAreFoundAgainWhenTheyChange) {
    Run("data:Adjust(face, {20})");
    EXPECT_EQ(data->face(), face.root.Get());
    // A face without a skinned renderer stops, and is forgotten: the previous face is looked
    // up again and written to.
    Ref<GameObject> bare = GameObject::Create("bare");
    lua.SetGlobal("bare", bare);
    Run("data:Adjust(bare, {30})");
    EXPECT_EQ(data->face(), nullptr);
    Run("data:Adjust(face, {10})");
    EXPECT_FLOAT_EQ(Smile(), 40.0f);
    EXPECT_EQ(data->renderer(), face.body);
    // The renderer form cuts weights to hundredths; on another renderer it forgets the face,
    // so that the face is written to again afterwards.
    data->EmotionVars.At(0)[0].scale = 1;
    data->EmotionVars.At(0)[1].scale = 1;
    lua.SetGlobal("body", Ref<SkinnedMeshRenderer>(face.body));
    Run("data:Adjust(body, {12.349})");
    EXPECT_FLOAT_EQ(Smile(), 12.34f);
    SkinnedCharacter other = SkinnedCharacter::Create("Other");
    lua.SetGlobal("otherBody", Ref<SkinnedMeshRenderer>(other.body));
    Run("data:Adjust(otherBody, {70})");
    EXPECT_EQ(data->face(), nullptr);
    EXPECT_FLOAT_EQ(other.body->GetBlendShapeWeight(0), 70.0f);
    Run("data:Adjust(face, {20})");
    EXPECT_FLOAT_EQ(Smile(), 20.0f);
    EXPECT_FLOAT_EQ(other.body->GetBlendShapeWeight(0), 70.0f);
    // A face destroyed while held counts as none.
    Object::DestroyImmediate(face.root.Get());
    Run("data:Adjust(face, {10})");
    EXPECT_EQ(data->renderer(), nullptr);
}

TEST_F(EmotionAdjustTest, TwoSlotsOnOneShapeWriteNothingAndValuesCount) {
    Run("data:Adjust(face, {10})");
    EXPECT_FLOAT_EQ(Smile(), 40.0f);
    Run("local v = EmotionAdjustValue() v.name = 'Smile' v.index = 1 v.scale = 1 "
        "data:AddEmotionAdjustValue(v)");
    EXPECT_EQ(data->Count, 4);
    EXPECT_THAT([&] { Run("data:Adjust(face, {30, 5})"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("\"Smile\" is driven by "
                                                                          "two slots")));
    EXPECT_FLOAT_EQ(Smile(), 40.0f);
    EXPECT_EQ(Run("return data:GetAdjustDataByName('Smile').keyId .. ' ' .. "
                  "tostring(data:GetAdjustDataByName('Nose')) .. ' ' .. "
                  "tostring(data:GetAdjustData(5)) .. ' ' .. data:GetAdjustData(1).Count"),
              "2 nil nil 2");
    Run("data:RemoveEmotionAdjustValue(data:GetAdjustData(1)[1])");
    Run("data:RemoveEmotionAdjustValue(nil)");
    EXPECT_EQ(data->Count, 3);
    Run("step = EmotionAdjustValue() step.scale = 3 step.offset = -10");
    EXPECT_EQ(Run("return data:AdjustValue(nil, 130) .. ' ' .. "
                  "data:AdjustValue(step, 20)"),
              "130.0 50.0");
    // Stored again, the chains come back in the same order.
    data->values.clear();
    std::string json = ObjectJson::Write(*data);
    Ref<EmotionAdjustData> again = ObjectJson::Load<EmotionAdjustData>(json, "again.asset.json");
    EXPECT_EQ(again->EmotionVars, data->EmotionVars);
    EXPECT_EQ(again->Count, 3);
}

} // namespace
} // namespace Vantor

namespace Vantor {
namespace {

class EmotionDrawingTest : public DrawingTest {};

TEST_F(EmotionDrawingTest, APosedFaceMovesItsPixels) {
    VANTOR_NEED_DRAWING();
    RegisterCharacterTypes();
    SkinnedCharacter face = SkinnedCharacter::Create("Face");
    Ref<GameObject> eye = GameObject::Create("eye");
    auto* camera = eye->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(2.5f);
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::black;
    eye->transform()->SetPosition({0, 1.5f, -10});
    Ref<EmotionAdjustData> data = ObjectJson::Load<EmotionAdjustData>(kFace, "face.asset.json");
    auto frame = [&] {
        Frame();
        RenderTexture::SetActive(nullptr);
        return RenderTexture::ReadActivePixels(0, 0, 320, 240);
    };
    std::vector<Color> before = frame();
    data->Adjust(face.root.Get(), {30});
    std::vector<Color> after = frame();
    SavePicture("emotion-smile-100");
    int moved = 0;
    int lit = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        moved += Near(before[i], after[i], 0.05f) ? 0 : 1;
        lit += after[i].r + after[i].g + after[i].b > 0.1f ? 1 : 0;
    }
    EXPECT_GT(lit, 100);   // The face is drawn...
    EXPECT_GT(moved, 100); // ...and its smile moves a band of pixels.
    face = {};
    data = nullptr;
}

} // namespace
} // namespace Vantor
