/*
 * Exercises the drawing types through Lua instead of C++. One test sweeps the bound members of a
 * chosen set of types with junk arguments and expects no failures. The other runs a script that
 * uses shaders and materials, then checks the values it returns. Each test creates its own
 * LuaState and closes it at the end.
 */
#include <gmock/gmock.h>

#include "engine/gfx/Camera.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/Primitives.h"
#include "engine/gfx/Renderer.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneTypes.h"
#include "engine/script/LuaState.h"
#include "support/gfx/DrawingTest.h"
#include "support/script/ScriptSweep.h"

namespace Vantor {
namespace {

// The filter that picks which types the sweep covers. It matches whole names, so a type bound
// later is swept only once its name is added here.
bool IsDrawingType(const TypeInfo& type) {
    static const char* const names[] = {
        "Texture",
        "Texture2D",
        "Texture3D",
        "RenderTexture",
        "Shader",
        "Material",
        "MaterialPropertyBlock",
        "Mesh",
        "Renderer",
        "MeshFilter",
        "MeshRenderer",
        "SortingGroup",
        "Camera",
        "Light",
        "RenderSettings",
        "QualitySettings",
        "Screen",
        "Graphics",
        "ScreenCapture",
        "Primitives",
        "CommandBuffer",
        "SortingLayer",
        "Input",
        "Gyroscope",
        "Touch",
        "InputAxis",
        "RenderTextureDescriptor",
        "BoneWeight",
        "StencilState",
    };
    for (const char* name : names) {
        if (type.Name() == name) {
            return true;
        }
    }
    return false;
}

class DrawingScriptApi : public DrawingTest {};

TEST_F(DrawingScriptApi, EveryMemberSurvivesJunkArguments) {
    LuaState state;
    state.Create();
    auto object = Primitives::CreatePrimitive(PrimitiveType::Cube);
    // Puts a camera beside the cube's renderer, so the scene holds both while the sweep runs.
    object->AddComponent<Camera>();
    ScriptSweepResult result = SweepScriptApi(state, IsDrawingType);
    // Guards against an empty sweep: if the filter matched nothing, the failure list would be
    // empty too and the next check would pass without testing anything.
    EXPECT_GT(result.calls, 1000);
    EXPECT_THAT(result.failures, testing::IsEmpty());
    EXPECT_TRUE(state.IsOpen());
    state.Close();
}

TEST_F(DrawingScriptApi, MaterialsFromLua) {
    LuaState state;
    state.Create();
    auto cube = Primitives::CreatePrimitive(PrimitiveType::Cube);
    // Passed as the base Renderer type, which is how the script sees it.
    state.SetGlobal("renderer", Ref<Renderer>(cube->GetComponent<MeshRenderer>()));
    // The script's own asserts check the steps on the way, and only three values come back to C++.
    // Reading renderer.material makes a copy of the shared material the first time and returns
    // that copy afterwards.
    auto results = state.Run(R"lua(
        local shader = Shader.Find("Vantor/Unlit")
        assert(shader and shader.isSupported, "the built-in unlit shader")
        local material = Material(shader)
        material.name = "Paint"
        material:SetColor("_Color", Color(1, 0, 0, 1))
        local id = Shader.PropertyToID("_Color")
        assert(material:GetColor(id).r == 1, "by name and by id reach the same value")
        material:SetFloat(id, 0.25)
        assert(material:GetFloat("_Color") == 0.25)
        material:SetTextureScale("_MainTex", Vector2(2, 3))
        assert(material:GetTextureScale("_MainTex").y == 3)
        material.renderQueue = 3000
        local copy = Material(material)
        assert(copy.renderQueue == 3000 and copy.name == "Paint")

        renderer.sharedMaterial = material
        local own = renderer.material
        assert(own ~= material, "a renderer's material is its own copy")
        assert(renderer.material == own, "the same copy every time")
        Shader.SetGlobalVector("_Wind", Vector4(1, 2, 3, 4))
        Shader.EnableKeyword("_RAIN")
        return own.name, Shader.GetGlobalVector("_Wind").z, Shader.IsKeywordEnabled("_RAIN")
    )lua",
                             "materials");
    // Results keep the order of the script's return. The suffix shows that the name came from the
    // renderer's own copy and not from the material called Paint.
    EXPECT_EQ(ScriptCast<std::string>(results.at(0)), "Paint (Instance)");
    EXPECT_EQ(ScriptCast<float>(results.at(1)), 3.0f);
    EXPECT_TRUE(ScriptCast<bool>(results.at(2)));
    state.Close();
}

} // namespace
} // namespace Vantor
