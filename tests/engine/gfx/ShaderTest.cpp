/*
 * Checks shaders from their source text to the pixel they draw. The first tests need no picture:
 * they parse text and look at errors, tags, properties and global values. The drawing tests share
 * a fixture with a camera facing one large quad, and DrawWith puts a material on it, draws a frame
 * and returns the centre colour. Global keywords and level limits outlive a single draw, so tests
 * that change them set them back afterwards.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Primitives.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

/// A one-pass shader whose fragment stage is `body`; `directives` go before the pass.
std::string FlatShader(const std::string& name, const std::string& body,
                       const std::string& directives = "", const std::string& passLines = "") {
    // The body lands inside the fragment main and has to write o_Color. That name, a_Position and
    // ObjectToClip are not declared in the text, because the engine provides them. Lines for one
    // pass, such as #multi_compile, go between #pass and #glsl.
    return "#shader \"" + name + "\"\n" + directives + "#pass \"Flat\"\n" + passLines +
           "#glsl\n"
           "#ifdef VERTEX\nvoid main() { gl_Position = ObjectToClip(a_Position); }\n#endif\n"
           "#ifdef FRAGMENT\nvoid main() {\n" +
           body + "\n}\n#endif\n#endglsl\n";
}

TEST(ShaderText, MistakesNameTheFileAndLine) {
    // The first string only labels a failing case in the test output, and the second is the text
    // to parse.
    const std::pair<const char*, std::string> cases[] = {
        {"no name", "#pass\n#glsl\n#endglsl\n"},
        {"unknown directive", "#shader \"A\"\n#pass\n#frobnicate\n"},
        {"unclosed block", "#shader \"A\"\n#pass\n#glsl\nvoid main() {}\n"},
        {"missing include", "#shader \"A\"\n#pass\n#glsl\n#include \"Nope.glsl\"\n#endglsl\n"},
        {"state outside a pass", "#shader \"A\"\n#zwrite off\n"},
        {"bad blend factor", "#shader \"A\"\n#pass\n#blend Sideways One\n"},
        {"bad property type", "#shader \"A\"\n#property _X banana 1\n"},
        {"no pass", "#shader \"A\"\n"},
    };
    // The broken shaders below are expected, so their messages are swallowed while the loop runs.
    Log::SetOutput([](LogType, std::string_view) {});
    for (const auto& [name, text] : cases) {
        Ref<Shader> shader = Shader::FromSource(text, "broken.shader");
        EXPECT_FALSE(shader->isSupported()) << name;
        // An assert rather than an expect, because front() on an empty list is undefined.
        ASSERT_FALSE(shader->errors().empty()) << name;
        EXPECT_THAT(shader->errors().front(), testing::StartsWith("broken.shader:")) << name;
    }
    Log::SetOutput(nullptr);
}

TEST(ShaderText, PassesTagsStatesAndPropertiesAreRead) {
    Ref<Shader> shader = Shader::FromSource(
        "#shader \"Test/Parsed\"\n"
        "#property _Tint color 1 0.5 0 1 \"Tint\"\n"
        "#property _Spec range 0 4 2\n"
        "#property _Detail texture black\n"
        "#tags Queue=Transparent+5 RenderType=Transparent\n"
        "#pass \"First\"\n#tags LightMode=UniversalForward\n#blend SrcAlpha OneMinusSrcAlpha\n"
        "#zwrite [_ZWrite]\n#glsl\nvoid main() {}\n#endglsl\n"
        "#pass \"Second\"\n#glsl\nvoid main() {}\n#endglsl\n",
        "parsed.shader");
    // The streamed message is evaluated only when the check fails, so front() is not called on the
    // empty error list of a good shader.
    ASSERT_TRUE(shader->isSupported()) << shader->errors().front();
    EXPECT_EQ(shader->name, "Test/Parsed");
    EXPECT_EQ(Shader::Find("Test/Parsed"), shader.Get());
    // Transparent stands for 3000, and the +5 in the tag makes it 3005.
    EXPECT_EQ(shader->renderQueue(), 3005);
    EXPECT_EQ(shader->passCount(), 2);
    EXPECT_EQ(shader->FindPassByLightMode("UniversalForward"), 0);
    EXPECT_EQ(shader->FindPassByLightMode("SRPDefaultUnlit"), 1) << "a pass without a LightMode";
    EXPECT_EQ(shader->FindPassTagValue(0, "LightMode"), "UniversalForward");
    EXPECT_EQ(shader->GetTag("RenderType"), "Transparent");
    const ShaderPassInfo* first = shader->GetPass(0);
    EXPECT_TRUE(first->state.blend);
    // A state in square brackets is read from a material property, so the pass stores the
    // property's id instead of a fixed on or off.
    EXPECT_EQ(first->state.zWrite.property, Shader::PropertyToID("_ZWrite"));
    ASSERT_EQ(shader->GetPropertyCount(), 3);
    // Properties are numbered in the order they are declared, so index 1 is _Spec.
    EXPECT_EQ(shader->GetPropertyType(1), ShaderPropertyType::Range);
    Material material(shader.Get());
    EXPECT_EQ(material.GetColor(Shader::PropertyToID("_Tint")), Color(1.0f, 0.5f, 0.0f, 1.0f))
        << "a material reads the shader's defaults";
    // In range 0 4 2 the first two numbers are the limits and the last is the default.
    EXPECT_EQ(material.GetFloat(Shader::PropertyToID("_Spec")), 2.0f);
}

TEST(ShaderGlobals, ValuesAndKeywordsReadBackAsSet) {
    int id = Shader::PropertyToID("_TestGlobal");
    // Asking again for a known name must return the same id, since callers keep ids and use them
    // in place of names.
    EXPECT_EQ(Shader::PropertyToID("_TestGlobal"), id);
    EXPECT_EQ(Shader::PropertyName(id), "_TestGlobal");
    // The value reads back exactly as it was given. The conversion to linear light belongs to
    // drawing and must not show here.
    Shader::SetGlobalColor(id, Color(0.5f, 0.25f, 1.0f, 1.0f));
    EXPECT_EQ(Shader::GetGlobalColor(id), Color(0.5f, 0.25f, 1.0f, 1.0f)) << "no conversion";
    // Reuses the id that held a colour, so a property is not bound to the type it was first set
    // with.
    Shader::SetGlobalFloat(id, 3.0f);
    EXPECT_EQ(Shader::GetGlobalFloat(id), 3.0f);
    Shader::EnableKeyword("_TEST_KEYWORD");
    EXPECT_TRUE(Shader::IsKeywordEnabled("_TEST_KEYWORD"));
    EXPECT_THAT(Shader::enabledGlobalKeywords(), testing::Contains("_TEST_KEYWORD"));
    Shader::DisableKeyword("_TEST_KEYWORD");
    EXPECT_FALSE(Shader::IsKeywordEnabled("_TEST_KEYWORD"));
}

// The camera stands at z = -2 and looks along +Z at a quad of 3 by 3 units at the origin, so the
// centre of the screen always falls on the quad. The background is black, which makes a quad that
// fails to draw easy to tell apart.
class ShaderDrawing : public DrawingTest {
protected:
    void SetUp() override {
        // The base class goes first, before any object is made.
        DrawingTest::SetUp();
        m_Camera = GameObject::Create("Camera");
        m_Camera->transform()->SetPosition({0.0f, 0.0f, -2.0f});
        auto* camera = m_Camera->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::black;
        m_Quad = Primitives::CreatePrimitive(PrimitiveType::Quad);
        m_Quad->transform()->SetLocalScale({3.0f, 3.0f, 1.0f});
    }
    // Draws one full frame per call, so changes made to the material or to global state since the
    // last call show up in the returned colour.
    Color DrawWith(Material* material) {
        m_Quad->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
        Frame();
        return Pixel(Screen::width() / 2, Screen::height() / 2);
    }
    Ref<GameObject> m_Camera;
    Ref<GameObject> m_Quad;
};

TEST_F(ShaderDrawing, ACompileErrorIsLoggedOnceAndDrawsMagenta) {
    VANTOR_NEED_DRAWING();
    std::vector<std::string> errors;
    // Keeps errors only, so other log messages do not upset the count. The handler refers to the
    // local list and must be taken off before the test ends.
    Log::SetOutput([&](LogType type, std::string_view text) {
        if (type == LogType::Error) {
            errors.emplace_back(text);
        }
    });
    // The directives are well formed. Only the GLSL compiler can object to the undeclared name.
    Ref<Shader> broken = Shader::FromSource(
        FlatShader("Test/Broken", "o_Color = vec4(undeclared_thing, 1.0);"), "broken.shader");
    auto material = MakeRef<Material>(broken.Get());
    Color drawn = DrawWith(material.Get());
    // A second frame with the same broken material, to show that the error is not reported again.
    Frame();
    Log::SetOutput(nullptr);
    SavePicture("shader-compile-error");
    EXPECT_TRUE(Near(drawn, Color::magenta)) << drawn.ToString();
    ASSERT_EQ(errors.size(), 1u) << "once, however many frames draw it";
    EXPECT_THAT(errors.front(), testing::HasSubstr("Test/Broken"));
    EXPECT_THAT(errors.front(), testing::HasSubstr("undeclared_thing"));
}

TEST_F(ShaderDrawing, KeywordsChooseTheVariant) {
    VANTOR_NEED_DRAWING();
    // The line #multi_compile _ RED_ON asks for two variants, one with no keyword and one with
    // RED_ON.
    Ref<Shader> shader = Shader::FromSource(
        FlatShader("Test/Keyword",
                   "#ifdef RED_ON\no_Color = vec4(1, 0, 0, 1);\n#else\no_Color = vec4(0, 0, 1, "
                   "1);\n#endif",
                   "", "#multi_compile _ RED_ON\n"),
        "keyword.shader");
    auto material = MakeRef<Material>(shader.Get());
    EXPECT_TRUE(Near(DrawWith(material.Get()), Color::blue));
    material->EnableKeyword("RED_ON");
    EXPECT_TRUE(Near(DrawWith(material.Get()), Color::red)) << "the material's keyword";
    // The material's keyword goes off before the global one goes on, so the red that follows can
    // come only from the global keyword.
    material->DisableKeyword("RED_ON");
    Shader::EnableKeyword("RED_ON");
    EXPECT_TRUE(Near(DrawWith(material.Get()), Color::red)) << "a global keyword";
    // Global keywords apply to every shader that knows them, so this one must not stay on.
    Shader::DisableKeyword("RED_ON");
}

TEST_F(ShaderDrawing, TheLevelOfDetailChoosesTheSubShader) {
    VANTOR_NEED_DRAWING();
    // Two subshaders tell their level by colour: red needs a limit of at least 300, green one of
    // at least 100.
    std::string text =
        "#shader \"Test/Lod\"\n#subshader\n#lod 300\n#pass\n#glsl\n"
        "#ifdef VERTEX\nvoid main() { gl_Position = ObjectToClip(a_Position); }\n#endif\n"
        "#ifdef FRAGMENT\nvoid main() { o_Color = vec4(1, 0, 0, 1); }\n#endif\n#endglsl\n"
        "#subshader\n#lod 100\n#pass\n#glsl\n"
        "#ifdef VERTEX\nvoid main() { gl_Position = ObjectToClip(a_Position); }\n#endif\n"
        "#ifdef FRAGMENT\nvoid main() { o_Color = vec4(0, 1, 0, 1); }\n#endif\n#endglsl\n";
    Ref<Shader> shader = Shader::FromSource(text, "lod.shader");
    Shader::SetGlobalMaximumLOD(INT_MAX);
    auto material = MakeRef<Material>(shader.Get());
    EXPECT_TRUE(Near(DrawWith(material.Get()), Color::red));
    // A limit of 200 rules out the level 300 subshader, and the next one, at 100, fits.
    shader->SetMaximumLOD(200);
    EXPECT_TRUE(Near(DrawWith(material.Get()), Color::green));
    // -1 removes the shader's own limit, so the global 150 set next is what decides, and it too
    // leaves only green.
    shader->SetMaximumLOD(-1);
    Shader::SetGlobalMaximumLOD(150);
    EXPECT_TRUE(Near(DrawWith(material.Get()), Color::green)) << "the global limit";
    // Lifts the global limit again, since it would hold for shaders drawn later.
    Shader::SetGlobalMaximumLOD(INT_MAX);
}

TEST_F(ShaderDrawing, ColoursAreConvertedToLinearAndVectorsAreNot) {
    VANTOR_NEED_DRAWING();
    // _Value is declared only as a uniform, with no #property line. Whether it is converted
    // therefore depends on the setter used, SetColor or SetVector.
    Ref<Shader> shader = Shader::FromSource(
        "#shader \"Test/Value\"\n#pass\n#glsl\nuniform vec4 _Value;\n"
        "#ifdef VERTEX\nvoid main() { gl_Position = ObjectToClip(a_Position); }\n#endif\n"
        "#ifdef FRAGMENT\nvoid main() { o_Color = vec4(_Value.rgb, 1.0); }\n#endif\n#endglsl\n",
        "value.shader");
    auto material = MakeRef<Material>(shader.Get());
    int value = Shader::PropertyToID("_Value");
    // A grey of 0.5 picked by a designer is 0.5 on screen: converted to linear, then encoded
    // again by the sRGB target.
    material->SetColor(value, Color(0.5f, 0.5f, 0.5f, 1.0f));
    // 0.5 becomes about 0.214 in linear light, and the target encodes that back to 0.5.
    EXPECT_NEAR(DrawWith(material.Get()).r, 0.5f, 0.01f);
    // A vector of 0.5 is a linear value: the target encodes it to 0.735.
    material->SetVector(value, Vector4(0.5f, 0.5f, 0.5f, 1.0f));
    // The encoding is 1.055 * 0.5^(1 / 2.4) - 0.055 = 0.735.
    EXPECT_NEAR(DrawWith(material.Get()).r, 0.735f, 0.01f);
    // A property block beats the material; a global only fills what neither sets.
    MaterialPropertyBlock block;
    block.SetColor(value, Color(1.0f, 0.0f, 0.0f, 1.0f));
    m_Quad->GetComponent<MeshRenderer>()->SetPropertyBlock(&block);
    // The material still holds the grey vector, so pure red can come only from the block.
    EXPECT_TRUE(Near(DrawWith(material.Get()), Color::red));
}

TEST_F(ShaderDrawing, TextureTilingReachesTheShaderAsST) {
    VANTOR_NEED_DRAWING();
    auto stripes = MakeRef<Texture2D>(2, 1, TextureFormat::RGBA32, false);
    // With smooth filtering, a sample between the two texels would mix red and blue. Point
    // filtering gives one of them unmixed.
    stripes->SetFilterMode(FilterMode::Point);
    const Color32 texels[2] = {{255, 0, 0, 255}, {0, 0, 255, 255}};
    stripes->SetPixels32(texels);
    stripes->Apply();
    auto material = MakeRef<Material>(Shader::Find("Vantor/Unlit"));
    material->SetMainTexture(stripes.Get());
    // The centre of the quad samples u = 0.5: the second texel; offset by half a stripe, the
    // first.
    EXPECT_TRUE(Near(DrawWith(material.Get()), Color::blue));
    material->SetMainTextureOffset({0.5f, 0.0f});
    // The offset moves u from 0.5 to 1.0, which wraps round to the start of the texture.
    EXPECT_TRUE(Near(DrawWith(material.Get()), Color::red));
}

} // namespace
} // namespace Vantor

namespace Vantor {
namespace {

TEST_F(ShaderDrawing, TheInterfaceShaderClipsToItsRectangle) {
    VANTOR_NEED_DRAWING();
    auto material = MakeRef<Material>(Shader::Find("UI/Default"));
    ASSERT_TRUE(material->shader()->isSupported());
    material->SetColor(Color::green);
    EXPECT_TRUE(Near(DrawWith(material.Get()), Color::green));
    // The quad spans -0.5 .. 0.5 in its own space; keep its left half.
    material->EnableKeyword("_UI_CLIP_RECT");
    // The four numbers are the left, bottom, right and top edges in the quad's own space. The
    // right edge at 0 is the middle of the quad, which is also the middle of the screen.
    material->SetVector(Shader::PropertyToID("_ClipRect"), Vector4(-0.5f, -0.5f, 0.0f, 0.5f));
    Frame();
    m_Quad->GetComponent<MeshRenderer>()->SetSharedMaterial(material.Get());
    Frame();
    int middle = Screen::height() / 2;
    // The two samples lie 20 pixels either side of the cut. The left one keeps the material's
    // green, and on the right the black background shows because nothing was drawn.
    EXPECT_TRUE(Near(Pixel(Screen::width() / 2 - 20, middle), Color::green))
        << SavePicture("ui-clip");
    EXPECT_TRUE(Near(Pixel(Screen::width() / 2 + 20, middle), Color::black));
}

} // namespace
} // namespace Vantor
