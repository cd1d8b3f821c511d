/*
 * Checks the components that pass numbers, colours and vectors from the data to materials,
 * graphics, transforms and lines. Each test puts a target beside its listener, sets the listener's
 * options and binds it, and sets the value before or after that. The expected numbers cover range
 * mapping, choice of slot, offsets from a start and the change from world to local space. Painted
 * and FloatsOf build and read renderers with several materials.
 */
#include "binding/components/ValueListeners.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Shader.h"
#include "tests/binding/components/ComponentFixture.h"

namespace Vantor::BindingTests {
namespace {

using testing::ElementsAre;

/// A renderer with materials of the given colours under "_Color".
MeshRenderer* Painted(GameObject* go, std::vector<Color> colors) {
    // Each colour gets a material of its own, so a write to one slot cannot show in another.
    auto* renderer = go->AddComponent<MeshRenderer>();
    std::vector<Ref<Material>> materials;
    for (Color color : colors) {
        auto material = MakeRef<Material>();
        material->SetColor(Shader::PropertyToID("_Color"), color);
        materials.push_back(material);
    }
    renderer->SetSharedMaterials(materials);
    return renderer;
}

std::vector<float> FloatsOf(MeshRenderer* renderer, const char* name) {
    std::vector<float> values;
    // Reads through the renderer's own copies, one value per slot. A slot that was never given the
    // property counts as 0 in the tables below.
    for (const Ref<Material>& material : renderer->materials()) {
        values.push_back(material->GetFloat(Shader::PropertyToID(name)));
    }
    return values;
}

TEST_F(ComponentTest, FloatRemapClampsAndMatIndexSelects) {
    struct Case {
        int32_t matIndex;
        float value;
        std::vector<float> expected;
    };
    // The range 0..10 maps 5 to 0.5, while 20 and -3 are held at 1 and 0. Index -1 means all
    // slots, 1 the second alone, and 2 is past the end and changes nothing.
    const Case cases[] = {
        {-1, 5.0f, {0.5f, 0.5f}}, {-1, 20.0f, {1.0f, 1.0f}}, {-1, -3.0f, {0.0f, 0.0f}},
        {1, 5.0f, {0.0f, 0.5f}},  {2, 5.0f, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        auto* listener = Spawn<BindFloatToRendererMaterialValue>();
        MeshRenderer* renderer = Painted(listener->gameObject(), {Color(), Color()});
        listener->valueName = "_Glow";
        listener->remap = true;
        listener->inMinMax = Vector2(0, 10);
        listener->matIndex = c.matIndex;
        listener->Bind(data);
        data->SetFloat("k", c.value);
        EXPECT_EQ(FloatsOf(renderer, "_Glow"), c.expected) << c.matIndex << " " << c.value;
        // Cleared so that the listener of the next row does not pick up this row's value when it
        // binds.
        data->ClearValue();
    }
    // Remap needs only the fields, so the listener can stand here without an object or data.
    BindFloatToRendererMaterialValue flat;
    // An empty range has no width to divide by. The result becomes a step: 0 below the bound and 1
    // at it.
    flat.inMinMax = Vector2(2, 2);
    EXPECT_EQ(flat.Remap(1.0f), 0.0f);
    EXPECT_EQ(flat.Remap(2.0f), 1.0f);
}

TEST_F(ComponentTest, AlphaModeGivesEveryMaterialTheFirstColourWithTheNewAlpha) {
    auto* listener = Spawn<BindFloatToRendererMaterialValue>();
    MeshRenderer* renderer =
        Painted(listener->gameObject(), {Color(1, 0, 0, 1), Color(0, 0, 1, 1)});
    listener->valueName = "_Color";
    listener->valueType = BindFloatValueType::Alpha;
    listener->Bind(data);
    data->SetFloat("k", 0.25f);
    for (const Ref<Material>& material : renderer->materials()) {
        // The second material was blue and turns red: the colour is read from the first slot and
        // written to both, with only the alpha taken from the value.
        EXPECT_EQ(material->GetColor(Shader::PropertyToID("_Color")), Color(1, 0, 0, 0.25f));
    }
}

TEST_F(ComponentTest, ColourReachesTheFirstMaterialAndTheGraphic) {
    auto* listener = Spawn<BindColorToRendererMaterialColor>();
    MeshRenderer* renderer = Painted(listener->gameObject(), {Color(), Color()});
    listener->matColorKey = "_Tint";
    listener->Bind(data);
    data->SetColor("k", Color(0, 1, 0, 1));
    std::vector<Ref<Material>> own = renderer->materials();
    EXPECT_EQ(own[0]->GetColor(Shader::PropertyToID("_Tint")), Color(0, 1, 0, 1));
    // Only slot 0 is written here, unlike the alpha mode above, which reaches the other slots too.
    EXPECT_NE(own[1]->GetColor(Shader::PropertyToID("_Tint")), Color(0, 1, 0, 1));

    auto* tint = Spawn<BindColorToGraphicColor>();
    auto* image = tint->gameObject()->AddComponent<RawImage>();
    // The colour was set earlier in the test, so binding alone must deliver it.
    tint->Bind(data);
    EXPECT_EQ(image->color(), Color(0, 1, 0, 1));
}

TEST_F(ComponentTest, TransformsTakeTheirStartOnceAndOffsetFromIt) {
    auto* position = Spawn<BindVectorToTransformPosition>();
    position->isOffset = true;
    position->transform()->SetPosition(Vector3(10, 0, 0));
    auto* scale = Spawn<BindVectorToTransformScale>();
    scale->isOffset = true;
    auto* uniform = Spawn<BindFloatToTransformScale>("f");
    // The three listeners have different types, so the list names their common base; a plain
    // braced list could not deduce one.
    for (IBindableListener* listener :
         std::initializer_list<IBindableListener*>{position, scale, uniform}) {
        listener->Bind(data);
    }
    data->SetVector("k", Vector4(1, 0, 0, 0));
    // The offset is added to the start and not to the last result: 10 + 2 gives 12, where adding
    // up would give 13. The scale starts at 1 and becomes 3 in x.
    data->SetVector("k", Vector4(2, 0, 0, 0));
    EXPECT_EQ(position->transform()->position(), Vector3(12, 0, 0));
    EXPECT_EQ(scale->transform()->localScale(), Vector3(3, 1, 1));
    position->Unbind();
    // Binding applies the 2 again. Were the start taken anew at 12, the position would become 14.
    position->Bind(data); // A rebind keeps the start taken at the first update.
    EXPECT_EQ(position->transform()->position(), Vector3(12, 0, 0));
    data->SetFloat("f", 0.5f);
    // Without an offset the float replaces the scale on all three axes.
    EXPECT_EQ(uniform->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
}

TEST_F(ComponentTest, LineBendsThroughItsMiddlePointInLocalSpace) {
    auto* listener = Spawn<BindVectorToLineRendererPositions>();
    listener->transform()->SetPosition(Vector3(1, 1, 1));
    listener->transform()->SetLocalScale(Vector3(2, 2, 2));
    auto* line = listener->gameObject()->AddComponent<LineRenderer>();
    listener->Bind(data);
    // The value is a world position. Less the origin (1, 1, 1) and divided by the scale of 2, it
    // becomes the local end point (0, 5, 0).
    data->SetVector("k", Vector4(1, 11, 1, 0));
    EXPECT_FALSE(line->useWorldSpace);
    EXPECT_THAT(line->GetPositions(),
                ElementsAre(Vector3(0, 0, 0), Vector3(0, 0, 0), Vector3(0, 5, 0)));
    // Here the end is (4, 0, 8) / 2 = (2, 0, 4). The middle point takes half of its x and all of
    // its z, and its y is 0 in both cases.
    data->SetVector("k", Vector4(5, 1, 9, 0));
    EXPECT_THAT(line->GetPositions(),
                ElementsAre(Vector3(0, 0, 0), Vector3(1, 0, 4), Vector3(2, 0, 4)));
}

TEST_F(ComponentTest, VectorsMoveRectanglesAndPickTextureParts) {
    auto* uv = Spawn<BindVectorToRawImageUVRect>();
    auto* image = uv->gameObject()->AddComponent<RawImage>();
    auto* anchored = Spawn<BindVectorToRectTransformAnchoredPosition>();
    anchored->gameObject()->AddComponent<RectTransform>();
    auto* deep = Spawn<BindVectorToRectTransformAnchoredPosition>();
    deep->gameObject()->AddComponent<RectTransform>();
    deep->is3D = true;
    // Set before binding, with a different number in z and w, so the checks can tell which parts
    // each listener takes.
    data->SetVector("k", Vector4(0, 0, 0.5f, 1));
    for (IBindableListener* listener :
         std::initializer_list<IBindableListener*>{uv, anchored, deep}) {
        listener->Bind(data);
    }
    // The four parts are read as x, y, width and height.
    EXPECT_EQ(image->uvRect(), Rect(0, 0, 0.5f, 1));
    auto* rect = anchored->gameObject()->GetComponent<RectTransform>();
    // The flat form uses x and y only, so the 0.5 in z does not appear. With `is3D` it becomes the
    // depth, and w is left out.
    EXPECT_EQ(rect->anchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(deep->gameObject()->GetComponent<RectTransform>()->anchoredPosition3D(),
              Vector3(0, 0, 0.5f));
}

} // namespace
} // namespace Vantor::BindingTests
