/*
 * Checks that warming up shader variant collections compiles their programs ahead of use, and that
 * a small test component turns slider values into a material, a screen size and a level of detail.
 * The warm-up tests compare the count of built programs before and after a request, so the order
 * of requests within a test matters. The slider tests set fields, run a frame and read back what
 * the component applied.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/ShaderProgram.h"
#include "engine/gfx/ShaderVariantCollection.h"
#include "engine/scene/GameObject.h"
#include "engine/script/LuaState.h"
#include "render/tools/RenderToolsTypes.h"
#include "render/tools/ShaderWarmUp.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

/// A one-pass shader with a keyword of its own, so that each name compiles apart.
Ref<Shader> KeywordShader(const std::string& name) {
    // The multi_compile line gives the pass two variants: blue without a keyword and red with
    // TINT_ON. The name is part of the source text, so shaders with different names also differ in
    // their source.
    return Shader::FromSource(
        "#shader \"" + name +
            "\"\n#pass \"Flat\"\n#multi_compile _ TINT_ON\n#glsl\n"
            "#ifdef VERTEX\nvoid main() { gl_Position = ObjectToClip(a_Position); }\n#endif\n"
            "#ifdef FRAGMENT\nvoid main() {\n#ifdef TINT_ON\no_Color = vec4(1, 0, 0, 1);\n#else\n"
            "o_Color = vec4(0, 0, 1, 1);\n#endif\n}\n#endif\n#endglsl\n",
        name + ".shader");
}

class ShaderWarmUp : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterRenderToolsTypes();
    }

    /// A holder of three collections, one shader each, the middle one with its keyword on.
    SVCWarnUp* ThreeCollections() {
        // The component returned belongs to this object, so the pointer is good only while the
        // object stands. Call this once per test: a second call would replace the holder and
        // append to m_Shaders, whose indexes 0 to 2 the tests use.
        m_Holder = GameObject::Create("warm");
        SVCWarnUp* warm = m_Holder->AddComponent<SVCWarnUp>();
        for (int i = 0; i < 3; ++i) {
            m_Shaders.push_back(KeywordShader("Test/Warm" + std::to_string(i)));
            auto collection = MakeRef<ShaderVariantCollection>();
            std::vector<std::string> keywords;
            if (i == 1) {
                keywords.push_back("TINT_ON");
            }
            EXPECT_TRUE(collection->Add({m_Shaders.back(), keywords}));
            EXPECT_FALSE(collection->Add({m_Shaders.back(), keywords})) << "a repeat";
            warm->SVCArray.push_back(collection);
        }
        return warm;
    }

    /// Whether asking for a variant's program compiles anything.
    static bool Compiles(Shader& shader, std::vector<int> keywords) {
        // Asking is not free of effects: a program built here is already there for the next
        // request, so a variant counts as cold only the first time.
        uint64_t before = ShaderProgram::BuildCount();
        shader.ProgramFor(0, keywords, false);
        return ShaderProgram::BuildCount() != before;
    }

    Ref<GameObject> m_Holder;
    std::vector<Ref<Shader>> m_Shaders;
};

TEST_F(ShaderWarmUp, AnIndexWarmsOneCollectionAndMinusOneWarmsAll) {
    VANTOR_NEED_DRAWING();
    struct Case {
        int index;
        std::vector<bool> warmed;
    };
    // The rows run in this order on the same three collections, and a warmed collection stays
    // warm. The indexes out of range, 3 and -2, therefore come first, and -1 comes last.
    const Case cases[] = {{3, {false, false, false}},
                          {-2, {false, false, false}},
                          {1, {false, true, false}},
                          {-1, {true, true, true}}};
    SVCWarnUp* warm = ThreeCollections();
    for (const Case& c : cases) {
        warm->DoWarnUp(c.index);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(warm->SVCArray[i]->isWarmedUp(), c.warmed[i])
                << "index " << c.index << ", collection " << i;
        }
    }
    // With an empty array neither the index for all nor the first index may reach for an element.
    SVCWarnUp* empty = m_Holder->AddComponent<SVCWarnUp>();
    empty->DoWarnUp(-1);
    empty->DoWarnUp(0);
}

TEST_F(ShaderWarmUp, WarmedVariantsCompileNothingWhenFirstDrawn) {
    VANTOR_NEED_DRAWING();
    SVCWarnUp* warm = ThreeCollections();
    int tint = Shader::KeywordToID("TINT_ON");
    // This has to run before the warm-up, which would build the same program and leave nothing to
    // compile.
    EXPECT_TRUE(Compiles(*m_Shaders[2], {})) << "cold, the first use compiles";
    warm->DoWarnUp(-1);
    EXPECT_FALSE(Compiles(*m_Shaders[0], {}));
    EXPECT_FALSE(Compiles(*m_Shaders[1], {tint}));
    // The second collection lists its shader only with TINT_ON, so warming it leaves the variant
    // without keywords cold.
    EXPECT_TRUE(Compiles(*m_Shaders[1], {})) << "a variant the collection does not list";

    // Through a frame: the warmed variant draws without a compile of its own.
    auto quad = GameObject::Create("quad");
    auto material = MakeRef<Material>(m_Shaders[0].Get());
    quad->AddComponent<MeshRenderer>()->SetSharedMaterial(material.Get());
    Frame();
    EXPECT_FALSE(Compiles(*m_Shaders[0], {}));
}

TEST_F(ShaderWarmUp, ScriptsWarmUp) {
    VANTOR_NEED_DRAWING();
    SVCWarnUp* warm = ThreeCollections();
    LuaState lua;
    lua.Create();
    lua.SetGlobal("warm", warm);
    // The array keeps its zero-based index in scripts, so collections[2] is the one that
    // DoWarnUp(2) warmed. The state and the count are read as properties, without a call.
    auto results = lua.Run(R"lua(
        warm:DoWarnUp(2)
        local collections = warm.SVCArray
        return collections[2].isWarmedUp, collections[0].isWarmedUp, collections[0].variantCount
    )lua",
                           "warm");
    EXPECT_TRUE(ScriptCast<bool>(results.at(0)));
    EXPECT_FALSE(ScriptCast<bool>(results.at(1)));
    // One variant, because the repeated Add in ThreeCollections was refused.
    EXPECT_EQ(ScriptCast<int>(results.at(2)), 1);
    lua.Close();
}

// A scene for ShaderTestLogic: a target with a renderer, and five materials named m0 to m4 that
// share one shader. The logic is given the target object rather than the renderer, so it has to
// find the renderer itself.
class ShaderTestScene : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterRenderToolsTypes();
        m_Shader = KeywordShader("Test/Scene");
        m_Target = GameObject::Create("target");
        m_Renderer = m_Target->AddComponent<MeshRenderer>();
        m_Holder = GameObject::Create("logic");
        m_Logic = m_Holder->AddComponent<ShaderTestLogic>();
        for (int i = 0; i < 5; ++i) {
            auto material = MakeRef<Material>(m_Shader.Get());
            material->name = "m" + std::to_string(i);
            m_Logic->materials.push_back(material);
        }
        m_Logic->target = m_Target;
    }

    Ref<Shader> m_Shader;
    Ref<GameObject> m_Target;
    // Owned by the target. One test destroys it and stores a new one here.
    MeshRenderer* m_Renderer = nullptr;
    Ref<GameObject> m_Holder;
    ShaderTestLogic* m_Logic = nullptr;
};

TEST_F(ShaderTestScene, SlidersPickTheMaterialSizeAndLevelOfDetail) {
    // A limit that no row expects, so the first row cannot pass on a value left from before.
    Shader::SetGlobalMaximumLOD(123);
    struct Case {
        float matIndex;
        float screenScale;
        int shaderLod;
        int material;
        float storedScale;
        int size;
        int lod;
    };
    // The material index is the slider times the last index, cut to a whole number: 0.3 * 4 = 1.2
    // gives 1, and 0.7 * 4 = 2.8 gives 2. The size is 8192 times the stored scale, which is at
    // least 0.25, so 0.1 is raised to 0.25 and gives 2048. Levels 1, 2 and 3 set limits of 800,
    // 400 and 200; in the rows for 4 and 0 the limit is still 200.
    const Case cases[] = {
        {0.5f, 1.0f, 1, 2, 1.0f, 8192, 800},   {1.0f, 0.5f, 2, 4, 0.5f, 4096, 400},
        {0.0f, 0.1f, 3, 0, 0.25f, 2048, 200},  {0.3f, 0.25f, 4, 1, 0.25f, 2048, 200},
        {0.7f, 0.25f, 0, 2, 0.25f, 2048, 200},
    };
    for (const Case& c : cases) {
        m_Logic->m_matIndex = c.matIndex;
        m_Logic->m_screenScale = c.screenScale;
        m_Logic->m_shaderLod = c.shaderLod;
        Frame();
        EXPECT_EQ(m_Renderer->sharedMaterial(), m_Logic->materials[c.material].Get()) << c.matIndex;
        EXPECT_EQ(m_Logic->_matIndex, c.material);
        EXPECT_EQ(m_Logic->_matName, "m" + std::to_string(c.material));
        EXPECT_EQ(m_Logic->_shaderName, "Test/Scene");
        // The component writes the limited scale back into its own field, so the slider shows the
        // value in use.
        EXPECT_FLOAT_EQ(m_Logic->m_screenScale, c.storedScale);
        EXPECT_EQ(m_Logic->screenSize, c.size);
        EXPECT_EQ(Shader::globalMaximumLOD(), c.lod) << "level " << c.shaderLod;
    }
}

TEST_F(ShaderTestScene, WithoutRendererTheChangeIsTriedEachFrame) {
    // Only the component goes; the target object stays. The pointer must not be used until the new
    // renderer is stored in it.
    Object::DestroyImmediate(m_Renderer);
    m_Logic->m_matIndex = 0.5f;
    Frame();
    Frame();
    // The wanted index follows the slider even without a renderer, while the applied one stays at
    // -1. That difference keeps the change pending, so a later renderer gets its material without
    // the slider moving again.
    EXPECT_EQ(m_Logic->matIndex, 2);
    EXPECT_EQ(m_Logic->_matIndex, -1);
    EXPECT_EQ(m_Logic->_matName, "");
    // A renderer that turns up later is served at once.
    m_Renderer = m_Target->AddComponent<MeshRenderer>();
    Frame();
    EXPECT_EQ(m_Logic->_matIndex, 2);
    EXPECT_EQ(m_Renderer->sharedMaterial(), m_Logic->materials[2].Get());
}

} // namespace
} // namespace Vantor
