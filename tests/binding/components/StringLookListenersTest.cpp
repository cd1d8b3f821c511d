/*
 * Checks the components that change how a renderer or image looks from a string: hiding materials
 * by name, loading a texture or material by path, and showing a global shader texture by property
 * name. The tests build a renderer with RendererWith, add a listener, bind data and read the
 * renderer's material slots back. Loaded content arrives some frames after the value is set, so
 * those tests poll with FramesUntil. A global texture shows at once when its name is set, and a
 * later change of the global shows on the next frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "binding/components/ComponentsTest.h"
#include "binding/components/StringLookListeners.h"
#include "engine/canvas/Image.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture2D.h"

namespace Vantor {
namespace {

// RendererWith sets up named slots and Shown turns their state into a short string, so a whole
// renderer can be compared with one literal.
class StringLookListenersTest : public ComponentsTest {
protected:
    /// A renderer with materials of the given names ("" for an empty slot).
    MeshRenderer* RendererWith(const std::vector<std::string>& names) {
        auto* renderer = Spawn<MeshRenderer>("body");
        std::vector<Ref<Material>> materials;
        for (const std::string& name : names) {
            Ref<Material> material;
            // An empty name leaves the reference null, which gives the renderer a slot without a
            // material.
            if (!name.empty()) {
                material = MakeRef<Material>(Shader::Find("Vantor/Unlit"));
                material->name = name;
            }
            materials.push_back(material);
        }
        renderer->SetSharedMaterials(materials);
        return renderer;
    }
    /// Which slots show the invisible material, as "v" and "h".
    static std::string Shown(Renderer& renderer) {
        std::string shown;
        for (const Ref<Material>& material : renderer.sharedMaterials()) {
            // Compared by identity with the one shared invisible material, not by name or shader.
            // A null slot is not that material and so reads as "v".
            shown += material.Get() == BindStringToRendererMaterialVisible::invisibleMaterial()
                         ? "h"
                         : "v";
        }
        return shown;
    }
};

TEST_F(StringLookListenersTest, NamedMaterialsAreHiddenOrKept) {
    using ControlType = BindStringToRendererMaterialVisible::ControlType;
    struct Case {
        ControlType type;
        const char* value;
        const char* shown;
    };
    // Invisible hides the listed names; Visible hides the materials that are not listed. In the
    // last row the list splits into "skin" and " hair": the space keeps the second from matching,
    // so hair is hidden together with coat.
    const Case cases[] = {
        {ControlType::Invisible, "hair", "vhvv"},
        {ControlType::Invisible, "", "vvvv"},
        {ControlType::Invisible, "hair,coat,shoes", "vhhv"}, // Unknown names change nothing.
        {ControlType::Visible, "", "hhhv"},                  // The empty slot stays.
        {ControlType::Visible, "skin, hair", "vhhv"},        // Names are not trimmed.
    };
    for (const Case& c : cases) {
        // A new renderer and new data for each row, so slots hidden by one row cannot colour the
        // next.
        MeshRenderer* renderer = RendererWith({"skin", "hair", "coat", ""});
        auto* visible = renderer->gameObject()->AddComponent<BindStringToRendererMaterialVisible>();
        visible->key = "parts";
        visible->controlType = c.type;
        Ref<BindableObject> own(BindableObject::New());
        own->SetString("parts", SharedText(c.value));
        visible->Bind(own.Get());
        EXPECT_EQ(Shown(*renderer), c.shown) << c.value;
    }
    // Shown relies on this material being real: were it null, an empty slot would read as "h".
    EXPECT_NE(BindStringToRendererMaterialVisible::invisibleMaterial()->shader(), nullptr);
}

TEST_F(StringLookListenersTest, ALoadedTextureCrossFadesFromTheOldOne) {
    Mount({{"tex/new.png", {{"tex/new.png", "Texture2D", SolidPng(4, 4, Color::red)}}}});
    MeshRenderer* renderer = RendererWith({"a", "b"});
    Ref<Texture2D> old = MakeRef<Texture2D>(2, 2);
    int mainTex = Shader::PropertyToID("_MainTex");
    int blendTex = Shader::PropertyToID("_BlendTex");
    int factor = Shader::PropertyToID("_BlendMultiply");
    // Reading `materials()` gives the renderer its own copies, and only the copy in slot 1 gets an
    // old texture. Slot 0 starts with none.
    renderer->materials()[1]->SetTexture(mainTex, old.Get());
    auto* look = renderer->gameObject()->AddComponent<BindStringToRendererMaterialTexture>();
    look->key = "skin";
    look->useBlend = true;
    BindableObjectManager::BindDataToGameObject(renderer->gameObject(), data);

    // The path differs in case from the mounted "tex/new.png" and must still find it.
    data->SetString("skin", SharedText("Tex/New.png"));
    // The pointer is kept across the load and the fade, so the listener has to write into this
    // material and not swap it for another copy.
    Material* faded = renderer->sharedMaterials()[1].Get();
    // The old texture leaves "_MainTex" only when the new one has loaded. It then moves to
    // "_BlendTex", from which the fade starts.
    ASSERT_TRUE(FramesUntil([&] { return faded->GetTexture(mainTex) != old.Get(); }));
    EXPECT_EQ(faded->GetTexture(blendTex), old.Get());
    // Set to 1 with the texture, the factor has run one frame of its fade since.
    EXPECT_GT(faded->GetFloat(factor), 0.5f);
    EXPECT_LT(faded->GetFloat(factor), 1.0f);
    EXPECT_NE(renderer->sharedMaterials()[0]->GetTexture(mainTex), nullptr); // Every slot.
    for (int i = 0; i < 15; ++i) {
        Frame(); // A quarter of a second at 60 frames a second.
    }
    // EXPECT_FLOAT_EQ against zero allows practically no remainder, so the fade must end on 0
    // itself and stay there in the frames after it.
    EXPECT_FLOAT_EQ(faded->GetFloat(factor), 0.0f);
    // The finished load must not stay counted while its texture is in use.
    EXPECT_EQ(ResourceManager::ActiveLoadOperationsCount(), 0);
}

TEST_F(StringLookListenersTest, PropertyNamesCountAsTheyWereWhenTheTargetWasFound) {
    Mount({{"tex/a.png", {{"tex/a.png", "Texture2D", SolidPng(4, 4, Color::red)}}},
           {"tex/b.png", {{"tex/b.png", "Texture2D", SolidPng(4, 4, Color::blue)}}}});
    int mainTex = Shader::PropertyToID("_MainTex");
    int detailTex = Shader::PropertyToID("_DetailTex");
    MeshRenderer* renderer = RendererWith({"a"});
    auto* look = renderer->gameObject()->AddComponent<BindStringToRendererMaterialTexture>();
    look->key = "skin";
    BindableObjectManager::BindDataToGameObject(renderer->gameObject(), data);
    auto shownOn = [&](int property) {
        return renderer->sharedMaterials()[0]->GetTexture(property);
    };
    data->SetString("skin", SharedText("tex/a.png"));
    // Waiting for the first texture makes sure the listener has found its renderer before the name
    // is changed.
    ASSERT_TRUE(FramesUntil([&] { return shownOn(mainTex) != nullptr; }));
    Texture* first = shownOn(mainTex);

    look->textureName = "_DetailTex"; // Too late: the renderer has been found.
    data->SetString("skin", SharedText("tex/b.png"));
    EXPECT_TRUE(FramesUntil([&] { return shownOn(mainTex) != first; }));
    // The second texture went to "_MainTex" although `textureName` now says "_DetailTex".
    EXPECT_EQ(shownOn(detailTex), nullptr);

    MeshRenderer* other = RendererWith({"a"});
    auto* global = other->gameObject()->AddComponent<BindStringToShaderTextureToRenderer>();
    global->key = "global";
    BindableObjectManager::BindDataToGameObject(other->gameObject(), data);
    Ref<RenderTexture> before = MakeRef<RenderTexture>(8, 8, 0);
    Ref<RenderTexture> after = MakeRef<RenderTexture>(8, 8, 0);
    int id = Shader::PropertyToID("_Reflection");
    Shader::SetGlobalTexture(id, before.Get());
    data->SetString("global", SharedText("_Reflection"));
    Material* shown = other->sharedMaterials()[0].Get();
    // No frame has run since the name was set: the value change itself copies the global texture.
    EXPECT_EQ(shown->GetTexture(mainTex), before.Get());
    global->materialTexturePropName = "_DetailTex";
    // Clearing and setting the name again runs the listener on two real changes of value. Even
    // that does not make it read the new property name.
    data->SetString("global", SharedText(""));
    data->SetString("global", SharedText("_Reflection"));
    Shader::SetGlobalTexture(id, after.Get());
    Frame();
    EXPECT_EQ(shown->GetTexture(mainTex), after.Get());
    EXPECT_EQ(shown->GetTexture(detailTex), nullptr);
    // Globals belong to the shader system, not to this renderer, so the test takes its texture out
    // again.
    Shader::SetGlobalTexture(id, nullptr);
}

TEST_F(StringLookListenersTest, ALoadedMaterialTakesOnlyItsSlot) {
    Mount({{"mat/gold.mat.json",
            {{"mat/gold.mat.json", "Material",
              Text(R"({"$type": "Material", "shaderName": "Vantor/Unlit"})")}}}});
    MeshRenderer* renderer = RendererWith({"a", "b"});
    // Read before binding, while the slot still holds the material made by RendererWith.
    std::string second = renderer->sharedMaterials()[1]->name;
    auto* swap = renderer->gameObject()->AddComponent<BindStringToRendererMaterial>();
    swap->key = "mat";
    BindableObjectManager::BindDataToGameObject(renderer->gameObject(), data);
    data->SetString("mat", SharedText("mat/gold.mat.json"));
    // The JSON gives the material no name, so "gold" can only come from its path. The null check
    // keeps the poll from reading through an empty slot.
    ASSERT_TRUE(FramesUntil([&] {
        return renderer->sharedMaterials()[0] &&
               renderer->sharedMaterials()[0]->name.find("gold") != std::string::npos;
    }));
    // The suffix shows that slot 1 holds the renderer's copy of its old material: the swap touched
    // slot 0 alone.
    EXPECT_EQ(renderer->sharedMaterials()[1]->name, second + " (Instance)");
}

TEST_F(StringLookListenersTest, GlobalTexturesFollowTheNamedProperty) {
    MeshRenderer* renderer = RendererWith({"a", "b"});
    auto* onRenderer = renderer->gameObject()->AddComponent<BindStringToShaderTextureToRenderer>();
    onRenderer->key = "global";
    onRenderer->matIndex = 1;
    MeshRenderer* other = RendererWith({"a", "b"});
    auto* outOfRange = other->gameObject()->AddComponent<BindStringToShaderTextureToRenderer>();
    outOfRange->key = "global";
    // The renderer has slots 0 and 1, so index 3 names none of them. The listener must then change
    // nothing.
    outOfRange->matIndex = 3;
    Ref<GameObject> canvas = Element("canvas");
    canvas->AddComponent<Canvas>();
    Ref<GameObject> picture = Element("picture", canvas->transform());
    auto* image = picture->AddComponent<RawImage>();
    auto* onImage = picture->AddComponent<BindStringToShaderTextureToRawImage>();
    onImage->key = "global";
    for (GameObject* go : {renderer->gameObject(), other->gameObject(), picture.Get()}) {
        BindableObjectManager::BindDataToGameObject(go, data);
    }
    Frame();
    EXPECT_EQ(image->texture(), nullptr); // No name yet.

    Ref<RenderTexture> first = MakeRef<RenderTexture>(8, 8, 0);
    int id = Shader::PropertyToID("_Reflection");
    Shader::SetGlobalTexture(id, first.Get());
    // One key feeds the three listeners, and each shows the texture without waiting for a frame.
    data->SetString("global", SharedText("_Reflection"));
    EXPECT_EQ(image->texture(), first.Get());
    EXPECT_EQ(onImage->texture(), first.Get());
    int mainTex = Shader::PropertyToID("_MainTex");
    EXPECT_EQ(renderer->sharedMaterials()[1]->GetTexture(mainTex), first.Get());

    Ref<RenderTexture> second = MakeRef<RenderTexture>(8, 8, 0);
    // Only the global changes here and the data raises no event, so the listeners must look the
    // texture up again during the frame.
    Shader::SetGlobalTexture(id, second.Get());
    Frame();
    EXPECT_EQ(image->texture(), second.Get());
    EXPECT_EQ(renderer->sharedMaterials()[1]->GetTexture(mainTex), second.Get());
    for (const Ref<Material>& material : other->sharedMaterials()) {
        // The listener with index 3 must not fall back to another slot.
        EXPECT_NE(material->GetTexture(mainTex), second.Get());
    }
    Shader::SetGlobalTexture(id, nullptr);
    Frame();
    EXPECT_EQ(image->texture(), second.Get()); // A missing global keeps the last one shown.
}

} // namespace
} // namespace Vantor
