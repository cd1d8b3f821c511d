/*
 * Drives UIEffectLoader and UIRendererSorting on objects under an overlay canvas, stepping frames
 * so that loading and sorting can happen. One test mounts a prefab, toggles the holder and
 * destroys it, comparing the load operation and the instance by identity. The other reads sorting
 * orders after a frame. Both need the canvas that SetUp makes.
 */
#include "UITest.h"

#include "engine/gfx/Renderer.h"
#include "ui/EffectLoader.h"

namespace Vantor {
namespace {

using testing::IsEmpty;

class EffectLoaderTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = OverlayCanvas();
    }

    Canvas* canvas = nullptr;
};

TEST_F(EffectLoaderTest, AnEffectLoadsOnceAndSurvivesDisableAndEnable) {
    const std::string path = "assets/arts/effects/prefabs/Spark.prefab";
    Mount({{path, {{path, "GameObject", Text(R"({"$type": "GameObject", "name": "Spark"})")}}}});
    Ref<GameObject> holder = Element("Holder", canvas->transform());
    // The holder stays inactive until EffPrefabName is set, so the loader is not enabled before it
    // knows what to load.
    holder->SetActive(false);
    auto* loader = holder->AddComponent<UIEffectLoader>();
    loader->EffPrefabName = "Spark";
    holder->SetActive(true);
    ASSERT_TRUE(FramesUntil([&] { return static_cast<bool>(loader->effObj); }));
    GameObject* effect = loader->effObj.TryGet();
    EXPECT_EQ(effect->transform()->parent(), holder->transform());
    Ref<LoadAssetOperation> first = loader->op;
    holder->SetActive(false);
    holder->SetActive(true);
    Frame();
    EXPECT_EQ(loader->op, first) << "no second load";
    EXPECT_EQ(loader->effObj.TryGet(), effect);
    // The raw pointer would dangle after the destruction; the handle can still be tested.
    Handle<GameObject> made(effect);
    Object::DestroyImmediate(holder.Get());
    Frame();
    EXPECT_FALSE(made) << "the copy goes with its loader";
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(EffectLoaderTest, SortingPutsAGroupOrACanvasAboveItsCanvas) {
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(10);
    Ref<GameObject> both = Element("Both", canvas->transform());
    auto* group = both->AddComponent<SortingGroup>();
    auto* nested = both->AddComponent<Canvas>();
    // The canvas's order 10 plus this offset gives 12.
    both->AddComponent<UIRendererSorting>()->offsetSorting = 2;
    Frame();
    EXPECT_EQ(group->sortingOrder, 12);
    EXPECT_EQ(nested->sortingOrder(), 0) << "the group alone changes";

    Ref<GameObject> canvasOnly = Element("Nested", canvas->transform());
    auto* own = canvasOnly->AddComponent<Canvas>();
    // With the offset left alone the result is 11, so it defaults to 1.
    canvasOnly->AddComponent<UIRendererSorting>();
    Frame();
    EXPECT_EQ(own->sortingOrder(), 11);

    Ref<GameObject> loose = Element("Loose");
    Ref<GameObject> child = Element("Child", loose->transform());
    child->AddComponent<UIRendererSorting>();
    Frame();
    EXPECT_TRUE(Logged("parentCanvas is null"));
}

} // namespace
} // namespace Vantor
